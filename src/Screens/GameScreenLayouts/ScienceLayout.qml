pragma ComponentBehavior: Bound
import QtQuick
import Torvane

// The science tab: a panel for each research branch of the current country, six in a row on a
// wide tab ("hor") and one above the other otherwise ("ver").
ScienceLayoutBase {
    id: sci
    objectName: "ScienceLayout"

    readonly property var c: sci.live ? sci.cntr : null
    readonly property var eco: sci.c ? sci.c.eco : null
    // The panels' tints, in the order of their branches.
    readonly property var tints: [0x42A5F5, 0xFFB74D, 0xFFF176, 0x81C784, 0xE57373, 0xBA68C8]

    implicitWidth: 360
    implicitHeight: 640
    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight
    state: sci.getState(width, height)

    states: [
        State { name: "hor"; PropertyChanges { target: content; columns: 6 } },
        State { name: "ver"; PropertyChanges { target: content; columns: 1 } }
    ]

    Rectangle {
        anchors.fill: parent
        color: Colors.listColor
    }

    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: content
            objectName: "content"
            width: scroller.width
            // Six panels for the life of the tab: a new turn hands them new branches.
            Repeater {
                model: 6
                ScienceRenderer {
                    id: branchPanel
                    required property int index
                    branch: branchPanel.index < sci.branches.length ? sci.branches[branchPanel.index]
                                                                    : null
                    tubeColor: sci.tints[branchPanel.index]
                    live: sci.live
                    freeScientists: sci.eco ? sci.eco.scientists : 0
                    width: content.width / content.columns
                    height: sci.state === "hor" ? Math.min(Math.max(scroller.height, 126), 200)
                                                : Math.min(Math.max(scroller.height / 6, 126), 200)
                }
            }
        }
    }
}
