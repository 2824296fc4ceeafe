import QtQuick
import Torvane

// The chooser of the chart's statistic: fifteen entries; a tap shows that statistic on the
// current screen's chart and closes the popups.
PopupBase {
    id: popup
    objectName: "PopupChangeStat"

    title: qsTrId("ST_Choose")
    paddingLeft: 0
    paddingRight: 0
    paddingBottom: 0
    paddingTop: 80
    maxWidth: 480
    maxHeight: 800

    ListView {
        id: entries
        objectName: "statEntries"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: StatChoice.count
        currentIndex: StatChoice.current()
        highlightFollowsCurrentItem: false
        delegate: Item {
            id: entry
            required property int index
            objectName: "statEntry_" + index
            width: ListView.view.width
            height: 48
            Rectangle {
                anchors.fill: parent
                color: area.pressed ? Colors.c800 : entry.ListView.isCurrentItem ? Colors.c700
                     : (entry.index % 2 ? "#00000000" : "#14ffffff")
            }
            Text {
                anchors { left: parent.left; leftMargin: 24; right: parent.right; rightMargin: 16
                    verticalCenter: parent.verticalCenter }
                text: StatChoice.label(entry.index)
                color: Colors.c50
                elide: Text.ElideRight
                font { family: "Roboto"; pixelSize: 18 }
            }
            MouseArea {
                id: area
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: StatChoice.choose(entry.index)
            }
        }
    }
}
