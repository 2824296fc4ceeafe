import QtQuick
import Torvane

// One saved game in the saved-games list: its name and, below, its year and map.
Item {
    id: row

    property string gameName
    property string detail
    property bool selected: false
    signal pressed()

    width: ListView.view ? ListView.view.width : 320
    height: 48

    Rectangle {
        anchors.fill: parent
        color: row.selected ? Colors.c700 : (area.pressed ? Colors.c800 : Colors.listColor)
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Colors.c900
    }
    Text {
        objectName: "nameLabel"
        anchors { left: parent.left; leftMargin: 16; right: parent.right; rightMargin: 16
            top: parent.top; topMargin: 4 }
        text: row.gameName
        color: Colors.c50
        elide: Text.ElideRight
        font { family: "Roboto"; pixelSize: 17; weight: Font.Medium }
    }
    Text {
        objectName: "detailLabel"
        anchors { left: parent.left; leftMargin: 16; right: parent.right; rightMargin: 16
            bottom: parent.bottom; bottomMargin: 5 }
        text: row.detail
        color: Colors.c200
        elide: Text.ElideRight
        font { family: "Roboto"; pixelSize: 13 }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.pressed()
    }
}
