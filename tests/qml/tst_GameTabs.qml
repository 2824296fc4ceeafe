import QtQuick
import QtQuick.Window
import QtTest
import Torvane

// The game screen's tabs before a game runs (a tab loaded while the screen is still being set
// up): each lays out at every phone size in its state and takes touches without a game.
Item {
    id: top
    width: 360
    height: 640

    Component { id: info; InfoLayout {} }
    Component { id: science; ScienceLayout {} }
    Component { id: warlords; WarlordLayout {} }
    Component { id: hiring; HireLayout {} }

    TestCase {
        id: tc
        name: "GameTabs"
        when: windowShown

        readonly property var sizes: [[360, 640, "ver"], [640, 360, "hor"], [800, 1280, "ver"]]

        function setSize(w, h) {
            top.Window.window.width = w
            top.Window.window.height = h
            top.width = w
            top.height = h
            waitForRendering(top)
        }
        function init() {
            LangChoice.select("en_US")
        }

        function test_tabsWithoutAGame_data() {
            return [
                { tag: "info", component: info, states: false },
                { tag: "science", component: science, states: true },
                { tag: "warlords", component: warlords, states: true },
                { tag: "hiring", component: hiring, states: true }
            ]
        }
        function test_tabsWithoutAGame(data) {
            var tab = createTemporaryObject(data.component, top)
            verify(tab)
            compare(tab.cntr, null)
            for (var i = 0; i < sizes.length; ++i) {
                setSize(sizes[i][0], sizes[i][1])
                compare(tab.width, sizes[i][0])
                if (data.states)
                    compare(tab.state, sizes[i][2])
                var img = grabImage(top)
                img.save(screenshotDir + "/tabs_nogame_" + data.tag + "_" + sizes[i][0] + "x"
                         + sizes[i][1] + ".png")
            }
        }

        function test_touchesWithoutAGameChangeNothing() {
            setSize(360, 640)
            var hire = createTemporaryObject(hiring, top)
            var name = hire.wlName
            verify(name !== "")
            mouseClick(findChild(hire, "wlHireBtn"))
            compare(hire.wlAge, 15)
            compare(findChild(hire, "scSlider").enabled, false)

            var wl = createTemporaryObject(warlords, top)
            verify(findChild(wl, "noWarlords").visible)
            verify(findChild(wl, "noSelection").visible)
            mouseClick(findChild(wl, "fireBtn"))
            wl.setUnits(0)
            wl.onOrderChanged(3)
            compare(wl.selected, -1)

            var sci = createTemporaryObject(science, top)
            compare(sci.branches.length, 0)
            var inf = createTemporaryObject(info, top)
            inf.onNextTurn()
            compare(findChild(inf, "eventsDG").count, 0)
        }
    }
}
