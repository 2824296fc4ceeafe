import QtQuick
import Torvane

// One tile of the rules' row: a picture on a plate, marked while its section is shown. A press
// anywhere on it, the picture included, counts for the tile.
RulesSectionBase {
    id: tile

    // img: a glyph of the icon font, or a picture's address.
    signal pressed()

    implicitWidth: 64
    implicitHeight: 64
    state: "norm"

    states: [
        State { name: "norm" },
        State { name: "over"; PropertyChanges { target: plate; border.color: Colors.c100 } }
    ]

    Rectangle {
        id: plate
        objectName: "plate"
        anchors.fill: parent
        radius: 6
        color: tile.isSelected ? Colors.c500 : Colors.c900
        border { color: tile.isSelected ? Colors.c200 : Colors.c700; width: 2 }
    }
    Image {
        objectName: "picture"
        visible: tile.img.indexOf(":") >= 0
        anchors { fill: parent; margins: 6 }
        source: visible ? tile.img : ""
        fillMode: Image.PreserveAspectFit
    }
    Text {
        objectName: "glyph"
        visible: tile.img.indexOf(":") < 0
        anchors.centerIn: parent
        text: tile.img
        color: Colors.c50
        font { family: "TorvaneIcons"; pixelSize: tile.height * 0.55 }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: tile.state = "over"
        onExited: tile.state = "norm"
        onPressed: tile.pressed()
    }
}
