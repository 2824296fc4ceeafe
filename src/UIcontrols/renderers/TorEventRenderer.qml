import QtQuick
import Torvane

// One event of the year: its glyph and text in its colour, and for a battle a line with both
// sides, whose unit counts replay the battle.
TorEventRendererBase {
    id: row
    objectName: "TorEventRenderer"

    required property int index
    required property string info
    required property color eventColor
    required property string icon
    required property bool fight
    required property bool sea
    required property int attacker
    required property int defender
    required property int attBegin
    required property int defBegin
    required property int attEnd
    required property int defEnd

    battle: fight
    attStart: attBegin
    defStart: defBegin
    attFinal: attEnd
    defFinal: defEnd

    implicitHeight: Math.max(44, textCol.implicitHeight + 14)
    Component.onCompleted: row.start(Date.now())

    Rectangle {
        anchors.fill: parent
        color: row.index % 2 ? "#232c31" : Colors.listColor
    }
    Text {
        id: glyph
        objectName: "icon"
        x: 8
        width: 32
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: row.icon
        color: row.eventColor
        font { family: "TorvaneIcons"; pixelSize: 24 }
    }
    Column {
        id: textCol
        anchors {
            left: glyph.right; leftMargin: 8; right: parent.right; rightMargin: 8
            verticalCenter: parent.verticalCenter
        }
        spacing: 4
        Text {
            objectName: "info"
            width: parent.width
            text: row.info
            color: row.eventColor
            wrapMode: Text.Wrap
            font { family: "Roboto"; pixelSize: 15 }
        }
        Row {
            objectName: "battleLine"
            visible: row.fight
            spacing: 8
            Image {
                width: 27; height: 18
                anchors.verticalCenter: parent.verticalCenter
                source: row.attacker > 0 ? "qrc:/flags/f" + row.attacker + ".svg" : ""
                sourceSize: Qt.size(54, 36)
            }
            Text {
                objectName: "attIcon"
                anchors.verticalCenter: parent.verticalCenter
                opacity: row.attOpacity
                text: Glyphs.attack
                color: Colors.c200
                font { family: "TorvaneIcons"; pixelSize: 20 }
            }
            Text {
                objectName: "attUnits"
                anchors.verticalCenter: parent.verticalCenter
                text: row.attUnits
                color: Colors.c50
                font { family: "Roboto"; pixelSize: 17; weight: Font.Bold }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2013"
                color: Colors.c200
                font { family: "Roboto"; pixelSize: 17 }
            }
            Text {
                objectName: "defUnits"
                anchors.verticalCenter: parent.verticalCenter
                text: row.defUnits
                color: Colors.c50
                font { family: "Roboto"; pixelSize: 17; weight: Font.Bold }
            }
            Text {
                objectName: "defIcon"
                anchors.verticalCenter: parent.verticalCenter
                opacity: row.defOpacity
                text: Glyphs.defend
                color: Colors.c200
                font { family: "TorvaneIcons"; pixelSize: 20 }
            }
            Image {
                width: 27; height: 18
                anchors.verticalCenter: parent.verticalCenter
                source: row.defender > 0 ? "qrc:/flags/f" + row.defender + ".svg" : ""
                sourceSize: Qt.size(54, 36)
            }
        }
    }
    FrameAnimation {
        running: row.fight && row.Stage.shown
        onTriggered: row.tick(Date.now())
    }
}
