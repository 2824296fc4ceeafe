import QtQuick
import Torvane

// A round button showing one glyph of the icon font.
Item {
    id: btn

    property string icon: Glyphs.loss
    property real iconOffsetX: 0
    property real iconOffsetY: 0
    property int iconSize: 24
    signal clicked()

    implicitWidth: 44
    implicitHeight: 44
    state: "up"

    states: [
        State { name: "up"; PropertyChanges { target: disc; color: Colors.c500 } },
        State { name: "over"; PropertyChanges { target: disc; color: Colors.c400 } },
        State { name: "down"; PropertyChanges { target: disc; color: Colors.c700 } },
        State { name: "disabled"; PropertyChanges { target: disc; color: Colors.c900 } }
    ]

    Rectangle {
        id: disc
        anchors.fill: parent
        radius: Math.min(width, height) / 2
    }
    Text {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: btn.iconOffsetX
        anchors.verticalCenterOffset: btn.iconOffsetY
        text: btn.icon
        color: Colors.c50
        font { family: "TorvaneIcons"; pixelSize: btn.iconSize }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: btn.state = "over"
        onExited: btn.state = "up"
        onPressed: btn.state = "down"
        onReleased: if (containsMouse) btn.state = "over"
        onClicked: btn.clicked()
    }
}
