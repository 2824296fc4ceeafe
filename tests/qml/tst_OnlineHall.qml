import QtQuick
import QtQuick.Window
import QtTest
import Torvane

// The lobby's view without a service: its panels are shown by hand, as once the hall is joined.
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
        name: "OnlineHall"
        when: windowShown

        property var hall: null

        function setSize(w, h) {
            top.Window.window.width = w
            top.Window.window.height = h
            top.width = w
            top.height = h
            waitForRendering(top)
        }
        function find(name) {
            return findChild(kavo.curScreen, name)
        }
        function shot(tag) {
            grabImage(top).save(screenshotDir + "/" + tag + ".png")
        }

        function init() {
            LangChoice.select("en_US")
            setSize(360, 640)
            hall = kavo.openScreenNamed(ScreenFile.OnlineHall)
            verify(hall)
            hall.state = "normal"
            waitForRendering(top)
        }
        function cleanup() {
            kavo.openScreen(kavo.mainMenu)
        }

        function test_theEditButtonLeavesTheNameReadyForTyping() {
            var sizes = [[360, 640], [640, 360]]
            for (var s = 0; s < sizes.length; ++s) {
                var tag = sizes[s][0] + "x" + sizes[s][1]
                setSize(sizes[s][0], sizes[s][1])
                mouseClick(find("editNameBtn"))
                var input = find("setNameTxt")
                tryCompare(input, "selectedText", Settings.PlayerName, 1000, tag)
                compare(input.text, Settings.PlayerName, tag)
                verify(input.activeFocus, tag)
                verify(input.visible, tag)
                verify(!find("yourName").visible, tag)
                shot("ScrOnlineHall_editName_" + tag)
                // Typing replaces the old name at once.
                keyClick(Qt.Key_Z)
                compare(input.text, "z", tag)
                keyClick(Qt.Key_Return)
                verify(find("yourName").visible, tag)
                verify(!input.visible, tag)
            }
        }
    }
}
