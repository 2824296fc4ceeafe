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
            var log = findChild(chatPanel, "chat")
            input.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(input.text, "")
            compare(log.count, 0)
            input.text = "hello"
            keyClick(Qt.Key_Return)
            compare(input.text, "")
            // The line shows only when the room sends it back.
            compare(log.count, 0)
        }

        function test_logKeepsTheNewestHundredAndShowsTheEnd() {
            for (var i = 1; i <= 130; ++i)
                chatPanel.addMessage("Player " + (i % 3) + ": line " + i)
            var log = findChild(chatPanel, "chat")
            compare(log.count, 100)
            tryVerify(function() { return log.atYEnd })
            tryVerify(function() { return log.itemAtIndex(99) !== null })
            compare(log.itemAtIndex(99).text, "Player 1: line 130")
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
