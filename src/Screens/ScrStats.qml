import QtQuick
import Torvane

// The statistics chart: the statistic's name (a tap chooses another), the value column, the
// plot that drags sideways, and the countries whose lines are drawn.
ScrStatsBase {
    id: screen
    objectName: "ScrStats"

    readonly property bool wide: width > height

    meterImg: meter
    dataImg: plot
    // Back goes to the main menu, asking nothing.
    askBeforeBack: function() {
        screen.askBeforeBack = null
        KavoGlobal.goBack()
    }

    function openChooser() {
        if (KavoGlobal.app)
            KavoGlobal.app.openPopupNamed(ScreenFile.ChangeStat)
    }

    ScreenSkin {
        host: screen

        Rectangle { anchors.fill: parent; color: Colors.listColor }

        Item {
            id: topBar
            height: 56
            anchors { left: parent.left; right: parent.right; top: parent.top }

            BtnIcon {
                id: back
                objectName: "backBut"
                icon: Glyphs.back
                anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                onClicked: KavoGlobal.goBack()
            }
            Text {
                id: curStatTB
                objectName: "CurStatTB"
                anchors { left: back.right; leftMargin: 12; right: change.left; rightMargin: 8
                    verticalCenter: parent.verticalCenter }
                text: screen.statName
                color: Colors.c50
                elide: Text.ElideRight
                font { family: "Roboto"; pixelSize: 22; weight: Font.Medium }
                MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor
                    enabled: screen.hasChart; onClicked: screen.openChooser() }
            }
            Text {
                id: change
                objectName: "changeLabel"
                anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                visible: screen.hasChart
                text: qsTrId("ST_Change")
                color: "#80d8ff"
                font { family: "Roboto"; pixelSize: 16; underline: true }
                MouseArea { anchors.fill: parent; anchors.margins: -8
                    cursorShape: Qt.PointingHandCursor; onClicked: screen.openChooser() }
            }
        }

        // The chart: the value column and, right of it, the window onto the plot.
        Item {
            id: chartArea
            objectName: "chartArea"
            visible: screen.hasChart
            x: 0
            y: topBar.height
            width: screen.wide ? flags.x : screen.width
            height: (screen.wide ? screen.height : flags.y) - topBar.height
        }
        ChartCanvas {
            id: meter
            objectName: "MeterImg"
            visible: screen.hasChart
            meter: true
            x: 0
            y: chartArea.y
            width: 76
            height: chartArea.height
        }
        ChartCanvas {
            id: plot
            objectName: "DataImg"
            visible: screen.hasChart
            x: meter.width
            y: chartArea.y
            width: chartArea.width - meter.width
            height: chartArea.height

            // The plot follows the finger sideways.
            MouseArea {
                id: drag
                objectName: "plotDrag"
                anchors.fill: parent
                property real lastX: 0
                onPressed: (mouse) => { lastX = mouse.x; KavoGlobal.noSwipe = true }
                onPositionChanged: (mouse) => {
                    screen.moveGrid(mouse.x - lastX, 0)
                    lastX = mouse.x
                }
                onReleased: KavoGlobal.noSwipe = false
                onCanceled: KavoGlobal.noSwipe = false
            }
        }
        Text {
            objectName: "noStats"
            visible: !screen.hasChart
            anchors { centerIn: parent }
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("ST_NoStats")
            color: Colors.c200
            font { family: "Roboto"; pixelSize: 18 }
        }

        ListView {
            id: flags
            objectName: "flags"
            visible: screen.hasChart
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // Beside the chart on a wide screen, below it on a tall one.
            width: screen.wide ? Math.min(220, screen.width * 0.32) : screen.width
            height: screen.wide ? screen.height - topBar.height
                                : Math.min(screen.height * 0.34, Math.max(count, 1) * 48)
            x: screen.width - width
            y: screen.height - height
            model: screen.countryRows
            // A tap on a row switches that country's line.
            currentIndex: -1
            highlightFollowsCurrentItem: false
            onCurrentIndexChanged: {
                if (currentIndex < 0)
                    return
                screen.toggleCountry(currentIndex + 1)
                currentIndex = -1
            }
            delegate: Item {
                id: row
                required property int index
                required property int countryId
                required property string name
                required property color colour
                required property bool drawn
                objectName: "countryRow_" + countryId
                width: ListView.view.width
                height: 48

                Rectangle {
                    id: backRect
                    objectName: "backRect"
                    anchors { fill: parent; margins: 2 }
                    radius: 3
                    visible: row.drawn
                    color: Colors.c800
                }
                Rectangle {
                    id: swatch
                    anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                    width: 6; height: 30
                    color: row.colour
                    opacity: row.drawn ? 1 : 0.3
                }
                FlagPicture {
                    id: flag
                    anchors { left: swatch.right; leftMargin: 6; verticalCenter: parent.verticalCenter }
                    width: 42; height: 28
                    opacity: row.drawn ? 1 : 0.4
                    country: row.countryId
                }
                Text {
                    anchors { left: flag.right; leftMargin: 10; right: parent.right; rightMargin: 8
                        verticalCenter: parent.verticalCenter }
                    text: row.name
                    color: row.drawn ? Colors.c50 : Colors.c300
                    elide: Text.ElideRight
                    font { family: "Roboto"; pixelSize: 17 }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: row.ListView.view.currentIndex = row.index
                }
            }
        }
    }
}
