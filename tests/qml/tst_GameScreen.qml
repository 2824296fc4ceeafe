import QtQuick
import QtQuick.Window
import QtTest
import Torvane
import "LayoutSizes.js" as LayoutSizes

Item {
    id: top
    width: 360
    height: 640

    Kavo {
        id: kavo
        anchors.fill: parent
    }

    TestCase {
        id: tc
        name: "GameScreen"
        when: windowShown

        readonly property var sizes: LayoutSizes.shots
        // The sweep, then the screenshot sizes.
        readonly property var everySize: LayoutSizes.sweep().concat(sizes)
        property var screen: null

        function setSize(w, h) {
            top.Window.window.width = w
            top.Window.window.height = h
            top.width = w
            top.height = h
            waitForRendering(top)
        }
        // A size of the sweep, laid out at once; the screenshot sizes wait for a frame.
        function layOut(w, h) {
            if (sizes.some(function(s) { return s[0] === w && s[1] === h })) {
                setSize(w, h)
                return
            }
            top.Window.window.width = w
            top.Window.window.height = h
            top.width = w
            top.height = h
            LayoutSizes.settle(top)
            // The tab bar reads the stage, which has its new size already.
            compare(find("MainTabs").stage.width, w)
        }
        function shot(tag) {
            grabImage(top).save(screenshotDir + "/" + tag + ".png")
        }
        function find(name) {
            return findChild(kavo.curScreen, name)
        }
        function rectOf(item) {
            var p = item.mapToItem(kavo, 0, 0)
            return Qt.rect(p.x, p.y, item.width, item.height)
        }
        function inside(r) {
            return r.x >= 0 && r.y >= 0 && r.x + r.width <= kavo.width + 0.5
                    && r.y + r.height <= kavo.height + 0.5
        }
        function overlaps(a, b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height
                    && b.y < a.y + a.height
        }

        function init() {
            LangChoice.select("en_US")
            setSize(360, 640)
            screen = kavo.openScreenNamed(ScreenFile.Game)
            verify(screen)
            waitForRendering(top)
        }
        function cleanup() {
            kavo.openScreen(kavo.mainMenu)
        }

        function test_barsFrameTheMainArea() {
            for (var s = 0; s < everySize.length; ++s) {
                layOut(everySize[s][0], everySize[s][1])
                var tag = everySize[s][0] + "x" + everySize[s][1]
                var tabs = rectOf(find("MainTabs"))
                var main = rectOf(find("mainGr"))
                var bottom = rectOf(find("GameBottomBar"))
                compare(tabs.y, 0, tag)
                compare(tabs.height, 42, tag)
                compare(main.y, 42, tag)
                compare(bottom.y + bottom.height, kavo.height, tag)
                compare(main.y + main.height, bottom.y, tag)
                verify(inside(rectOf(find("settingsIcn"))), tag)
                var next = find("GameBottomBar").state === "full" ? find("nextBtn") : find("nextIcn")
                verify(next.visible, tag)
                verify(inside(rectOf(next)), tag)
                verify(!overlaps(rectOf(next), rectOf(find("settingsIcn"))), tag)
                verify(!overlaps(rectOf(find("freeUnits")), rectOf(find("settingsIcn"))), tag)
                if (s >= everySize.length - sizes.length)
                    shot("ScrGame_" + tag)
            }
        }

        function test_tabsMergeOnLargeStages() {
            setSize(360, 640)
            verify(find("map").visible && find("warlords").visible)
            verify(!find("map_warlords").visible)
            compare(screen.state, "map")
            setSize(1000, 1000)
            verify(find("map_warlords").visible && find("info_hiring").visible)
            verify(!find("map").visible && !find("hiring").visible)
            compare(screen.state, "map_warlords")
            verify(find("divider").visible)
            shot("ScrGame_merged_1000x1000")
            setSize(360, 640)
            compare(screen.state, "map")
        }

        function test_tabPressSelectsAndTheLineSnapsToIt() {
            var line = find("selectLine")
            mouseClick(find("science"))
            compare(screen.state, "science")
            compare(find("science").state, "selected")
            compare(find("map").state, "normal")
            tryCompare(line, "x", find("science").x)
            mouseClick(find("info"))
            tryCompare(line, "x", find("info").x)
            compare(screen.state, "info")
        }

        function test_backTogglesTheLeavePanel() {
            var panel = find("askBackPanel")
            verify(!panel.visible)
            keyClick(Qt.Key_Escape)
            verify(panel.visible)
            for (var s = 0; s < everySize.length; ++s) {
                layOut(everySize[s][0], everySize[s][1])
                var tag = everySize[s][0] + "x" + everySize[s][1]
                verify(inside(rectOf(find("leaveBtn"))), tag)
                verify(inside(rectOf(find("cancelBtn"))), tag)
                verify(!overlaps(rectOf(find("leaveBtn")), rectOf(find("cancelBtn"))), tag)
                verify(find("saveBtn").visible, tag)
                if (s >= everySize.length - sizes.length)
                    shot("ScrGame_leavePanel_" + tag)
            }
            setSize(360, 640)
            mouseClick(find("cancelBtn"))
            verify(!panel.visible)
            mouseClick(find("settingsIcn"))
            verify(panel.visible)
            mouseClick(kavo, 5, 5) // beside the buttons
            verify(!panel.visible)
        }

        function test_saveIsNotOfferedOnTheScienceTab() {
            mouseClick(find("science"))
            keyClick(Qt.Key_Escape)
            verify(!find("saveBtn").visible)
        }

        function test_theChatTakesInputWhileWaiting() {
            var sizes = [[360, 640], [640, 360]]
            for (var s = 0; s < sizes.length; ++s) {
                var tag = sizes[s][0] + "x" + sizes[s][1]
                setSize(sizes[s][0], sizes[s][1])
                screen.showWaitPanel()
                find("MainTabs").currentState = "map"
                waitForRendering(top)
                verify(find("onlineWaitPanel").visible, tag)
                find("MainTabs").currentState = "chat"
                waitForRendering(top)
                verify(!find("onlineWaitPanel").visible, tag)
                // A press on the input reaches it, and Enter takes the typed line.
                var input = find("msgTxt")
                mouseClick(input)
                verify(input.activeFocus, tag)
                keyClick(Qt.Key_H)
                keyClick(Qt.Key_I)
                compare(input.text, "hi", tag)
                shot("ScrGame_waitChat_" + tag)
                keyClick(Qt.Key_Return)
                compare(input.text, "", tag)
                // Back on the map the panel covers the tabs again.
                find("MainTabs").currentState = "map"
                waitForRendering(top)
                verify(find("onlineWaitPanel").visible, tag)
                screen.hideWaitPanel()
            }
        }

        // The screen runs no game here, so there is no year to replay: Leave goes to the menu.
        function test_leaveWithNothingToReplayGoesToTheMenu() {
            keyClick(Qt.Key_Escape)
            mouseClick(find("leaveBtn"))
            compare(kavo.curScreen.objectName, "ScrMainMenu")
        }

        function test_narrowBarTurnsTheNextButtonIntoAnIcon() {
            var bar = find("GameBottomBar")
            setSize(800, 1280)
            compare(bar.state, "full")
            verify(find("nextBtn").visible)
            setSize(240, 640)
            compare(bar.state, "icons")
            verify(find("nextIcn").visible && !find("nextBtn").visible)
        }

        function test_swipesWaitWhileADragIsOn() {
            var tabs = find("MainTabs")
            KavoGlobal.noSwipe = true
            tabs.swipe(-1)
            compare(screen.state, "map")
            KavoGlobal.noSwipe = false
            tabs.swipe(-1)
            compare(screen.state, "info")
        }
    }
}
