import QtQuick
import Torvane

// One tab of a tab bar: its glyph above its caption, dimmed unless selected.
Item {
    id: tab

    property string tabName
    property string icon
    signal clicked()

    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight
    implicitWidth: 80
    implicitHeight: 56
    state: "normal"

    states: [
        State { name: "normal"; PropertyChanges { target: chat; opacity: 0.55 } },
        State { name: "selected"; PropertyChanges { target: chat; opacity: 1 } }
    ]

    Column {
        id: chat
        objectName: "chat"
        anchors.centerIn: parent
        width: parent.width
        spacing: 0
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: tab.icon !== ""
            text: tab.icon
            color: Colors.c50
            font { family: "TorvaneIcons"; pixelSize: 24 }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: tab.tabName
            color: Colors.c50
            font { family: "Roboto"; pixelSize: 13; weight: Font.Medium }
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: tab.clicked()
    }
}
