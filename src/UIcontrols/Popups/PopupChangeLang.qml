import QtQuick
import Torvane

// The language chooser: one row per language, a flag and the language's own name.
PopupBase {
    id: popup
    objectName: "PopupChangeLang"

    title: "Select language"
    paddingLeft: 0
    paddingRight: 0
    paddingBottom: 0
    paddingTop: 80
    maxWidth: 400
    maxHeight: 648

    ListView {
        id: rows
        objectName: "langRows"
        anchors.fill: parent
        clip: true
        model: LangChoice.rows
        boundsBehavior: Flickable.StopAtBounds
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            objectName: "langRow_" + row.modelData.code
            width: ListView.view.width
            height: 64

            Rectangle {
                anchors.fill: parent
                color: area.pressed ? Colors.c800 : (row.index % 2 ? "#00000000" : "#14ffffff")
            }
            Image {
                id: flag
                anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
                width: 48; height: 36
                source: row.modelData.flag
                sourceSize: Qt.size(96, 72)
            }
            Text {
                anchors { left: flag.right; leftMargin: 18; right: parent.right; rightMargin: 16
                    verticalCenter: parent.verticalCenter }
                text: row.modelData.lang
                color: Colors.c50
                elide: Text.ElideRight
                font { family: "Roboto"; pixelSize: 20 }
            }
            MouseArea {
                id: area
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: LangChoice.select(row.modelData.code)
            }
        }
    }
}
