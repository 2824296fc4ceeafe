import QtQuick
import Torvane

// One captioned figure of the info tab: a glyph, the caption and the value.
Rectangle {
    id: cell

    property string caption
    property string icon
    property string value
    property alias valueLabel: valueLabel

    height: 48
    radius: 4
    color: "#283238"

    Text {
        id: cellIcon
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        text: cell.icon
        color: Colors.c300
        font { family: "TorvaneIcons"; pixelSize: 20 }
    }
    Column {
        anchors {
            left: cellIcon.right; leftMargin: 8; right: parent.right; rightMargin: 6
            verticalCenter: parent.verticalCenter
        }
        Text {
            width: parent.width
            elide: Text.ElideRight
            text: cell.caption
            color: Colors.c200
            font { family: "Roboto"; pixelSize: 12 }
        }
        Text {
            id: valueLabel
            width: parent.width
            elide: Text.ElideRight
            text: cell.value
            color: Colors.c50
            font { family: "Roboto"; pixelSize: 17; weight: Font.Medium }
        }
    }
}
