import QtQuick
import QtQuick.Window
import QtTest
import Torvane

Item {
    id: top
    width: 360
    height: 640

    Rectangle { anchors.fill: parent; color: Colors.listColor }
    Item {
        anchors.fill: parent
        ChatControl { id: chatPanel }
    }

    TestCase {
        name: "ChatControl"
        when: windowShown

        function test_enterSendsTheLineAndEmptiesTheInput() {
            var input = findChild(chatPanel, "msgTxt")
            input.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(input.text, "")
            compare(chatPanel.messages.length, 0)
            input.text = "hello"
            keyClick(Qt.Key_Return)
            compare(input.text, "")
            // The line shows only when the room sends it back.
            compare(chatPanel.messages.length, 0)
        }

        function test_logKeepsTheNewestHundredAndShowsTheEnd() {
            for (var i = 1; i <= 130; ++i)
                chatPanel.addMessage("Player " + (i % 3) + ": line " + i)
            compare(chatPanel.messages.length, 100)
            compare(chatPanel.messages[99], "Player 1: line 130")
            var log = findChild(chatPanel, "chat")
            tryVerify(function() { return log.atYEnd })
            var sizes = [[360, 640], [640, 360], [800, 1280]]
            for (var s = 0; s < sizes.length; ++s) {
                top.Window.window.width = sizes[s][0]
                top.Window.window.height = sizes[s][1]
                top.width = sizes[s][0]
                top.height = sizes[s][1]
                waitForRendering(top)
                grabImage(top).save(screenshotDir + "/ChatControl_" + sizes[s][0] + "x" + sizes[s][1] + ".png")
            }
        }
    }
}
