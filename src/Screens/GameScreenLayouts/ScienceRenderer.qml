import QtQuick
import Torvane

// One research panel: the branch's test tube filling toward the next level, its level and name,
// its scientists against those needed, the scientists slider and the one-year control. "big"
// lays the tube beside the text, "small" (narrow panels) stacks everything.
ScienceRendererBase {
    id: panel
    objectName: "ScienceRenderer"

    property int tubeColor: 0x0000FF
    // The free scientists of the panel's country, who bound the slider with the branch's own.
    property int freeScientists: 0
    readonly property var br: panel.branch
    readonly property int busy: panel.br ? panel.br.BusyMen : 0
    readonly property int need: panel.br ? panel.br.NeedMen : 0
    property alias busyMenSlider: busyMenSlider

    state: width > 300 ? "big" : "small"

    states: [
        State {
            name: "big"
            PropertyChanges { target: tube; x: 10; y: 8; width: 48; height: panel.height - 16 }
            PropertyChanges { target: levelLbl; font.pixelSize: 32 }
            PropertyChanges { target: oneYbtn; visible: true }
            PropertyChanges { target: oneYicn; visible: false }
            PropertyChanges { target: effectLbl; visible: true }
            PropertyChanges { target: progressLbl; visible: true }
            PropertyChanges { target: textCol; x: 70; y: 6; width: panel.width - 80 }
        },
        State {
            name: "small"
            PropertyChanges { target: tube; x: 6; y: 6; width: 22; height: 58 }
            PropertyChanges { target: levelLbl; font.pixelSize: 20 }
            PropertyChanges { target: oneYbtn; visible: false }
            PropertyChanges { target: oneYicn; visible: true }
            PropertyChanges { target: effectLbl; visible: false }
            PropertyChanges { target: progressLbl; visible: false }
            PropertyChanges { target: textCol; x: 32; y: 4; width: panel.width - 36 }
        }
    ]

    Rectangle {
        anchors { fill: parent; margins: 3 }
        radius: 6
        color: "#283238"
        border { color: Qt.rgba(((panel.tubeColor >> 16) & 255) / 255, ((panel.tubeColor >> 8) & 255) / 255,
                                (panel.tubeColor & 255) / 255, 0.45); width: 1 }
    }

    Item {
        id: tube
        Image {
            objectName: "tube"
            anchors.fill: parent
            source: "qrc:/Images/Testtube_show.svg"
            sourceSize: Qt.size(width * 2, height * 2)
        }
        TubeFill {
            id: tubeFill
            objectName: "tube_fill"
            anchors.fill: parent
            source: "qrc:/Images/Testtube_full.svg"
            tubeColor: panel.tubeColor
            // The liquid rises over the tube's body, below the rim.
            fillHeight: panel.br ? panel.getProgressHeigth(height * 0.9, panel.br) : 0
        }
    }

    Column {
        id: textCol
        spacing: 2
        Row {
            width: parent.width
            spacing: 8
            Text {
                id: levelLbl
                objectName: "levelLbl"
                anchors.baseline: nameLbl.baseline
                text: panel.br ? panel.br.CurLevel : ""
                color: Colors.c50
                font { family: "Roboto"; weight: Font.Bold }
            }
            Text {
                objectName: "iconLbl"
                anchors.baseline: nameLbl.baseline
                text: panel.br ? panel.br.icon : ""
                color: Colors.c200
                font { family: "TorvaneIcons"; pixelSize: 18 }
            }
            Text {
                id: nameLbl
                objectName: "nameLbl"
                width: parent.width - x
                elide: Text.ElideRight
                text: panel.br ? qsTrId(panel.br.Name) : ""
                color: Colors.c100
                font { family: "Roboto"; pixelSize: 15; weight: Font.Medium }
            }
        }
        Text {
            id: effectLbl
            objectName: "effectLbl"
            width: parent.width
            elide: Text.ElideRight
            text: panel.br ? qsTrId("Sci_Effect").arg(panel.br.Coeff.toFixed(2)) : ""
            color: Colors.c200
            font { family: "Roboto"; pixelSize: 13 }
        }
        Text {
            id: progressLbl
            objectName: "progressLbl"
            width: parent.width
            elide: Text.ElideRight
            text: panel.br ? qsTrId("Sci_Progress").arg(panel.br.Progress).arg(panel.br.ToNextLevel) : ""
            color: Colors.c200
            font { family: "Roboto"; pixelSize: 13 }
        }
        Text {
            objectName: "scientistsLbl"
            width: parent.width
            elide: Text.ElideRight
            text: panel.getNeedScText(panel.busy, panel.need, panel.width)
            color: panel.busy >= panel.need ? "#a5d6a7" : Colors.c50
            font { family: "Roboto"; pixelSize: 14; weight: Font.Medium }
        }
    }

    Item {
        id: controls
        anchors {
            left: panel.state === "big" ? textCol.left : parent.left
            leftMargin: panel.state === "big" ? -8 : 2
            right: parent.right; rightMargin: 6
            bottom: parent.bottom; bottomMargin: 4
        }
        height: 48
        HSliderSkin {
            id: busyMenSlider
            objectName: "busyMenSlider"
            anchors { left: parent.left; right: oneYbtn.visible ? oneYbtn.left : oneYicn.left; rightMargin: 4 }
            height: 48
            from: 0
            to: Math.max(1, panel.busy + panel.freeScientists)
            stepSize: 1
            enabled: panel.br !== null
            value: panel.busy
            onMoved: {
                panel.setBusyMen(busyMenSlider.value)
                // The drag wrote the value; the slider follows the branch again.
                busyMenSlider.value = Qt.binding(() => panel.busy)
            }
            onTrackDragFinished: panel.sliderReleased()
        }
        ButSkin {
            id: oneYbtn
            objectName: "oneYbtn"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: qsTrId("Sci_OneYear")
            enabled: panel.need > 0 && !panel.filling
            onClicked: panel.toOneYear()
        }
        BtnIcon {
            id: oneYicn
            objectName: "oneYicn"
            width: 36; height: 36
            iconSize: 20
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            icon: "\ue816"
            opacity: panel.need > 0 ? 1 : 0.5
            onClicked: panel.toOneYear()
        }
    }

    FrameAnimation {
        running: panel.filling
        onTriggered: panel.tick()
    }
}
