import QtQuick
import Torvane

// The frame of every screen. The game is built without title bars (Back is the device key and
// the screens' own controls), so every screen takes "normal"; with the switch off, a screen with
// a title takes "with_back": its title and a back button above the content.
Item {
    id: skin

    property BaseScreen host
    // The build's switch: the game shows no title bars.
    property bool titleBars: false
    default property alias content: contentGroup.data

    anchors.fill: parent
    state: "normal"
    Component.onCompleted: state = (titleBars && host && host.title !== "") ? "with_back" : "normal"

    states: [
        State { name: "normal" },
        State {
            name: "with_back"
            PropertyChanges { target: contentGroup; anchors.topMargin: 58 }
            PropertyChanges { target: titleBar; visible: true }
        }
    ]

    Item {
        id: titleBar
        visible: false
        height: 58
        anchors { left: parent.left; right: parent.right; top: parent.top }

        BtnIcon {
            id: backBtn
            objectName: "backBtn"
            icon: Glyphs.back
            anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
            onClicked: KavoGlobal.goBack()
        }
        Text {
            text: skin.host ? skin.host.title : ""
            color: Colors.c50
            font { family: "Roboto"; pixelSize: 22; weight: Font.Medium }
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            anchors {
                left: backBtn.right; leftMargin: 12; right: parent.right; rightMargin: 12
                verticalCenter: parent.verticalCenter
            }
        }
    }

    Item {
        id: contentGroup
        objectName: "contentGroup"
        anchors.fill: parent
    }
}
