pragma ComponentBehavior: Bound
import QtQuick
import Torvane

// The info tab: the current country's flag and figures above the year's events that concern it.
InfoLayoutBase {
    id: info
    objectName: "InfoLayout"

    // Untyped, so the figures are read through the country's own notices.
    readonly property var c: info.cntr
    readonly property var eco: info.c ? info.c.eco : null

    implicitWidth: 360
    implicitHeight: 640
    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight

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

        Column {
            id: content
            width: scroller.width
            spacing: 0

            Item {
                id: header
                width: parent.width
                height: 92
                Image {
                    id: flag
                    objectName: "flag"
                    x: 12
                    width: 90; height: 60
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
                x: 12
                width: parent.width - 24
                columns: cols
                rowSpacing: 6
                columnSpacing: 8
                Repeater {
                    model: [
                        { key: "Info_Money", icon: "\ue804", value: info.eco ? info.eco.money + "$" : "" },
                        { key: "Info_Terr", icon: "\ue807", value: info.c ? info.c.TerrQuantity : "" },
                        { key: "Info_Sea", icon: "\ue80d", value: info.c ? info.c.SeaTerrQuantity : "" },
                        { key: "Info_Citizens", icon: "\ue815", value: info.eco ? info.eco.citizens : "" },
                        { key: "Info_Scientists", icon: "\ue816", value: info.eco ? info.eco.scientists : "" },
                        { key: "Info_Soldiers", icon: "\ue810", value: info.eco ? info.eco.soldiers : "" },
                        { key: "Info_Ships", icon: "\ue814", value: info.eco ? info.eco.ships : "" },
                        { key: "Info_Warlords", icon: "\ue80c", value: info.c ? info.c.warlordCount : "" }
                    ]
                    Rectangle {
                        id: cell
                        required property var modelData
                        width: (figures.width - (figures.cols - 1) * figures.columnSpacing) / figures.cols
                        height: 48
                        radius: 4
                        color: "#283238"
                        Text {
                            id: cellIcon
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: cell.modelData.icon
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
                                text: qsTrId(cell.modelData.key)
                                color: Colors.c200
                                font { family: "Roboto"; pixelSize: 12 }
                            }
                            Text {
                                objectName: cell.modelData.key
                                width: parent.width
                                elide: Text.ElideRight
                                text: cell.modelData.value
                                color: Colors.c50
                                font { family: "Roboto"; pixelSize: 17; weight: Font.Medium }
                            }
                        }
                    }
                }
            }

            Text {
                x: 12
                height: 40
                verticalAlignment: Text.AlignBottom
                bottomPadding: 6
                text: qsTrId("Info_Events")
                color: Colors.c100
                font { family: "Roboto"; pixelSize: 16; weight: Font.Medium; capitalization: Font.AllUppercase }
            }

            ListView {
                id: eventsDG
                objectName: "eventsDG"
                width: parent.width
                height: contentHeight
                interactive: false
                reuseItems: true
                model: info.events
                delegate: TorEventRenderer {
                    id: eventRow
                    width: eventsDG.width
                    height: eventRow.implicitHeight
                }
            }
            Text {
                objectName: "noEvents"
                visible: eventsDG.count === 0
                x: 12
                width: parent.width - 24
                height: 44
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                text: qsTrId("Info_NoEvents")
                color: Colors.c300
                font { family: "Roboto"; pixelSize: 15; italic: true }
            }
        }
    }
}
