import QtQuick
import Torvane

// One neighbour row, 48 px high: the flag and the name, the land and the people, and the face
// that shows how the neighbour regards the player. Narrow rows put land and people under the name.
Item {
    id: row
    objectName: "NeibItemRenderer"

    required property string neibName
    required property int territory
    required property int population
    required property string face
    required property string flag

    height: 48
    state: width < 300 ? "short" : "normal"

    states: [
        State {
            name: "normal"
            PropertyChanges { target: labels; x: flagPic.width + 16 }
            PropertyChanges { target: counts; visible: true }
            PropertyChanges { target: shortCounts; visible: false }
        },
        State {
            name: "short"
            PropertyChanges { target: labels; x: flagPic.width + 12 }
            PropertyChanges { target: counts; visible: false }
            PropertyChanges { target: shortCounts; visible: true }
        }
    ]

    Rectangle {
        anchors { fill: parent; margins: 2 }
        radius: 3
        color: Colors.listColor
    }
    Image {
        id: flagPic
        objectName: "flag"
        width: 36; height: 24
        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 8 }
        source: row.flag
        sourceSize: Qt.size(72, 48)
    }
    Image {
        id: facePic
        objectName: "face"
        width: 32; height: 32
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        source: row.face
        sourceSize: Qt.size(64, 64)
    }
    Column {
        id: labels
        anchors.verticalCenter: parent.verticalCenter
        width: facePic.x - x - 8
        Text {
            objectName: "neibName"
            width: parent.width
            text: row.neibName
            color: Colors.c50
            elide: Text.ElideRight
            font { family: "Roboto"; pixelSize: 15; weight: Font.Medium }
        }
        Text {
            id: shortCounts
            objectName: "shortCounts"
            width: parent.width
            text: row.territory + " · " + row.population
            color: Colors.c200
            elide: Text.ElideRight
            font { family: "Roboto"; pixelSize: 12 }
        }
        Row {
            id: counts
            spacing: 4
            Text {
                text: Glyphs.map
                color: Colors.c300
                font { family: "TorvaneIcons"; pixelSize: 14 }
            }
            Text {
                objectName: "Terr"
                text: row.territory
                color: Colors.c200
                font { family: "Roboto"; pixelSize: 13 }
            }
            Item { width: 10; height: 1 }
            Text {
                text: Glyphs.growth
                color: Colors.c300
                font { family: "TorvaneIcons"; pixelSize: 14 }
            }
            Text {
                objectName: "People"
                text: row.population
                color: Colors.c200
                font { family: "Roboto"; pixelSize: 13 }
            }
        }
    }
}
