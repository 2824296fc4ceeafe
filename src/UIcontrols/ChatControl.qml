import QtQuick
import Torvane

// The in-game chat: the room's log above, the line being typed and its send button below.
ChatControlBase {
    id: chatPanel
    anchors.fill: parent

    function send() {
        if (chatPanel.sendMessage(msgTxt.text))
            msgTxt.text = ""
    }

    onScrollToEnd: chat.positionViewAtEnd()

    ListView {
        id: chat
        objectName: "chat"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: inputRow.top
            margins: 6 }
        clip: true
        model: chatPanel.messages
        delegate: Text {
            id: chatMsg
            objectName: "chatMsg"
            required property string line
            width: ListView.view.width
            text: line
            wrapMode: Text.Wrap
            color: Colors.c50
            font { family: "Roboto"; pixelSize: 15 }
            bottomPadding: 4
        }
    }

    Item {
        id: inputRow
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
        height: 48
        TextInputSkin {
            id: msgTxt
            objectName: "msgTxt"
            maximumLength: 300 // the service's cut of a chat line
            anchors { left: parent.left; right: sendBtn.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            borderVisible: true
            Keys.onReturnPressed: chatPanel.send()
            Keys.onEnterPressed: chatPanel.send()
        }
        BtnIcon {
            id: sendBtn
            objectName: "sendBtn"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            icon: Glyphs.nextTurn
            onClicked: chatPanel.send()
        }
    }
}
