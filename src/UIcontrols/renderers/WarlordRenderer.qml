import QtQuick
import Torvane

// A row of the commander list: the country's flag, the commander's name, order and figures, and
// the glyph of its order.
Item {
    id: row
    objectName: "WarlordRenderer"

    required property int index
    required property string name
    required property int age
    required property int skill
    required property int speed
    required property int morale
    required property int soldiers
    required property int ships
    required property string actionIcon
    required property string orderText
    required property int countryId
    property bool selected: false
    signal clicked()

    // The row style "wlItem": dark rows, the selected one lit.
    implicitHeight: 90
    height: 90

    Rectangle {
        anchors { fill: parent; bottomMargin: 1 }
        color: row.selected ? Colors.c700 : (row.index % 2 ? "#232c31" : Colors.listColor)
    }
    Image {
        id: flag
        x: 10; y: 12
        width: 42; height: 28
        source: row.countryId > 0 ? "qrc:/flags/f" + row.countryId + ".svg" : ""
        sourceSize: Qt.size(84, 56)
    }
    Text {
        objectName: "orderIcon"
        anchors { horizontalCenter: flag.horizontalCenter; top: flag.bottom; topMargin: 8 }
        text: row.actionIcon
        color: Colors.c200
        font { family: "TorvaneIcons"; pixelSize: 26 }
    }
    Column {
        anchors { left: flag.right; leftMargin: 12; right: parent.right; rightMargin: 8; top: parent.top; topMargin: 6 }
        spacing: 1
        Text {
            objectName: "wlName"
            width: parent.width
            elide: Text.ElideRight
            text: row.name
            color: Colors.c50
            font { family: "Roboto"; pixelSize: 16; weight: Font.Bold }
        }
        Text {
            objectName: "wlOrder"
            width: parent.width
            elide: Text.ElideRight
            text: row.orderText
            color: Colors.c200
            font { family: "Roboto"; pixelSize: 13 }
        }
        Text {
            width: parent.width
            elide: Text.ElideRight
            text: qsTrId("Wl_Stats").arg(row.age).arg(row.skill).arg(row.speed).arg(row.morale)
            color: Colors.c100
            font { family: "Roboto"; pixelSize: 12 }
        }
        Text {
            objectName: "wlUnits"
            width: parent.width
            elide: Text.ElideRight
            text: qsTrId("Wl_Units").arg(row.soldiers).arg(row.ships)
            color: Colors.c100
            font { family: "Roboto"; pixelSize: 12 }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: row.clicked()
    }
}
