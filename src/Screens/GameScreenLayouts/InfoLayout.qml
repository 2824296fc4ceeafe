import QtQuick
import Torvane

// The info tab: the current country's flag and figures above the year's events that concern it.
InfoLayoutBase {
    id: info
    objectName: "InfoLayout"

    // Untyped, so the figures are read through the country's own notices.
    readonly property var c: info.live ? info.cntr : null
    readonly property var eco: info.c ? info.c.eco : null

    implicitWidth: 360
    implicitHeight: 640
    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight
    state: info.getState(width, height)

    // The country's figures beside the year's events on a wide tab, above them otherwise; the
    // whole tab scrolls as one.
    states: [
        State {
            name: "hor"
            PropertyChanges { target: summary; width: info.width * 0.45 }
            PropertyChanges { target: eventsTitle; y: 0 }
            PropertyChanges { target: eventsDG; x: info.width * 0.45; y: eventsTitle.height
                width: info.width * 0.55 }
        },
        State {
            name: "ver"
            PropertyChanges { target: summary; width: info.width }
            PropertyChanges { target: eventsTitle; y: summary.height }
            PropertyChanges { target: eventsDG; x: 0; y: summary.height + eventsTitle.height
                width: info.width }
        }
    ]

    Rectangle {
        anchors.fill: parent
        color: Colors.listColor
    }

    Flickable {
        id: scroller
        objectName: "infoScroller"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: Math.max(summary.height,
                                eventsDG.y + Math.max(eventsDG.height, noEvents.visible ? noEvents.height : 0)) + 8
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: summary
            objectName: "summary"
            Item {
                id: headRow
                width: parent.width
                height: 76
                Image {
                    id: flag
                    objectName: "flag"
                    x: 12
                    width: 72; height: 48
                    anchors.verticalCenter: parent.verticalCenter
                    source: info.c ? "qrc:/flags/f" + info.c.ID + ".svg" : ""
                    sourceSize: Qt.size(180, 120)
                    visible: info.c !== null
                }
                Column {
                    anchors {
                        left: flag.right; leftMargin: 14; right: parent.right; rightMargin: 12
                        verticalCenter: parent.verticalCenter
                    }
                    Text {
                        objectName: "countryName"
                        width: parent.width
                        elide: Text.ElideRight
                        text: info.c ? info.c.Name : ""
                        color: Colors.c50
                        font { family: "Roboto"; pixelSize: 24; weight: Font.Bold }
                    }
                    Text {
                        objectName: "rulerName"
                        width: parent.width
                        elide: Text.ElideRight
                        visible: text !== ""
                        text: info.c && info.c.rulerName !== "" ? qsTrId("Info_Ruler").arg(info.c.rulerName) : ""
                        color: Colors.c200
                        font { family: "Roboto"; pixelSize: 15 }
                    }
                }
            }

            Grid {
                id: figures
                objectName: "figures"
                readonly property int cols: width > 620 ? 4 : 2
                readonly property real cellWidth: (width - (cols - 1) * columnSpacing) / cols
                x: 12
                width: parent.width - 24
                columns: cols
                rowSpacing: 6
                columnSpacing: 8
                InfoFigure {
                    objectName: "Info_Money"
                    width: figures.cellWidth
                    caption: qsTrId("Info_Money")
                    icon: Glyphs.money
                    value: info.eco ? info.eco.money + "$" : ""
                }
                InfoFigure {
                    objectName: "Info_Terr"
                    width: figures.cellWidth
                    caption: qsTrId("Info_Terr")
                    icon: Glyphs.gain
                    value: info.c ? info.c.TerrQuantity : ""
                }
                InfoFigure {
                    objectName: "Info_Sea"
                    width: figures.cellWidth
                    caption: qsTrId("Info_Sea")
                    icon: Glyphs.fish
                    value: info.c ? info.c.SeaTerrQuantity : ""
                }
                InfoFigure {
                    objectName: "Info_Citizens"
                    width: figures.cellWidth
                    caption: qsTrId("Info_Citizens")
                    icon: Glyphs.growth
                    value: info.eco ? info.eco.citizens : ""
                }
                InfoFigure {
                    objectName: "Info_Scientists"
                    width: figures.cellWidth
                    caption: qsTrId("Info_Scientists")
                    icon: Glyphs.science
                    value: info.eco ? info.eco.scientists : ""
                }
                InfoFigure {
                    objectName: "Info_Soldiers"
                    width: figures.cellWidth
                    caption: qsTrId("Info_Soldiers")
                    icon: Glyphs.attack
                    value: info.eco ? info.eco.soldiers : ""
                }
                InfoFigure {
                    objectName: "Info_Ships"
                    width: figures.cellWidth
                    caption: qsTrId("Info_Ships")
                    icon: Glyphs.explore
                    value: info.eco ? info.eco.ships : ""
                }
                InfoFigure {
                    objectName: "Info_Warlords"
                    width: figures.cellWidth
                    caption: qsTrId("Info_Warlords")
                    icon: Glyphs.defend
                    value: info.c ? info.c.warlordCount : ""
                }
            }
        }

        Text {
            id: eventsTitle
            x: eventsDG.x + 12
            height: 40
            verticalAlignment: Text.AlignBottom
            bottomPadding: 6
            text: qsTrId("Info_Events")
            color: Colors.c100
            font { family: "Roboto"; pixelSize: 16; weight: Font.Medium; capitalization: Font.AllUppercase }
        }

        // The year's events, as tall as its rows: the tab's scroller moves them with the figures.
        ListView {
            id: eventsDG
            objectName: "eventsDG"
            interactive: false
            height: contentHeight
            model: info.events
            delegate: TorEventRenderer {
                id: eventRow
                width: ListView.view.width
                height: eventRow.implicitHeight
            }
        }
        Text {
            id: noEvents
            objectName: "noEvents"
            visible: eventsDG.count === 0
            x: eventsDG.x + 12
            y: eventsDG.y
            width: eventsDG.width - 24
            height: 44
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            text: qsTrId("Info_NoEvents")
            color: Colors.c300
            font { family: "Roboto"; pixelSize: 15; italic: true }
        }
    }
}
