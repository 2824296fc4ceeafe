import QtQuick
import Torvane

// A row of the order list: the order's text on the rows' one background colour.
Item {
    id: row
    objectName: "OrderRenderer"

    required property int index
    required property string text
    property bool selected: false
    signal clicked()

    implicitHeight: 32
    height: 32

    Rectangle {
        anchors { fill: parent; bottomMargin: 1 }
        color: "#2e3539"
    }
    Rectangle {
        visible: row.selected
        anchors { fill: parent; bottomMargin: 1 }
        color: Colors.c600
        border { color: Colors.c300; width: 1 }
    }
    Text {
        objectName: "orderText"
        anchors { left: parent.left; leftMargin: 12; right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        elide: Text.ElideRight
        text: row.text
        color: Colors.c50
        font { family: "Roboto"; pixelSize: 15; weight: row.selected ? Font.Bold : Font.Normal }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: row.clicked()
    }
}
