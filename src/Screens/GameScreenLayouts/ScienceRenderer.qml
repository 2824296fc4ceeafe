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
    // Whether the panel follows its branch now: not while its tab is hidden or a next-turn press
    // is worked through, when the year changes the branch many times over.
    property bool live: true
    readonly property var br: panel.live ? panel.branch : null
    readonly property int busy: panel.br ? panel.br.BusyMen : 0
    readonly property int need: panel.br ? panel.br.NeedMen : 0
    property alias busyMenSlider: busyMenSlider

    state: width > 300 ? "big" : "small"

    states: [
        State {
            name: "big"
            PropertyChanges { target: tube; x: 10; y: 8; width: 48; height: panel.height - 16 }
            PropertyChanges { target: levelLbl; font.pixelSize: 32 }
            PropertyChanges { target: textCol; visible: true }
            PropertyChanges { target: smallCol; visible: false }
            PropertyChanges { target: oneYbtn; visible: true }
            PropertyChanges { target: oneYicn; visible: false }
        },
        State {
            name: "small"
            // Stacked: level and the one-year icon, the name, the tube, the scientists, the slider.
            PropertyChanges { target: tube; x: (panel.width - 30) / 2; y: 50; width: 30
                height: Math.max(24, panel.height - 50 - 20 - 54) }
            PropertyChanges { target: levelLbl; font.pixelSize: 20 }
            PropertyChanges { target: textCol; visible: false }
            PropertyChanges { target: smallCol; visible: true }
            PropertyChanges { target: oneYbtn; visible: false }
            PropertyChanges { target: oneYicn; visible: true }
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
        x: 70
        y: 6
        width: panel.width - 80
        spacing: 0
        Item {
            width: parent.width
            height: panel.state === "big" ? 38 : 24
            Text {
                id: levelLbl
                objectName: "levelLbl"
                anchors.verticalCenter: parent.verticalCenter
                text: panel.br ? panel.br.CurLevel : ""
                color: Colors.c50
                font { family: "Roboto"; weight: Font.Bold }
            }
            Text {
                id: iconLbl
                objectName: "iconLbl"
                anchors { left: levelLbl.right; leftMargin: 6; verticalCenter: parent.verticalCenter }
                text: panel.br ? panel.br.icon : ""
                color: Colors.c200
                font { family: "TorvaneIcons"; pixelSize: 18 }
            }
            Text {
                id: nameLbl
                objectName: "nameLbl"
                anchors {
                    left: iconLbl.right; leftMargin: 6; verticalCenter: parent.verticalCenter
                    right: effectLbl.visible ? effectLbl.left : parent.right; rightMargin: 6
                }
                elide: Text.ElideRight
                text: panel.br ? qsTrId(panel.br.Name) : ""
                color: Colors.c100
                font { family: "Roboto"; pixelSize: 15; weight: Font.Medium }
            }
            Text {
                id: effectLbl
                objectName: "effectLbl"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: panel.br ? qsTrId("Sci_Effect").arg(panel.br.Coeff.toFixed(2)) : ""
                color: Colors.c200
                font { family: "Roboto"; pixelSize: 13 }
            }
        }
        Item {
            width: parent.width
            height: 20
            Text {
                objectName: "scientistsLbl"
                anchors { left: parent.left; right: progressLbl.visible ? progressLbl.left : parent.right; rightMargin: 6 }
                elide: Text.ElideRight
                text: panel.getNeedScText(panel.busy, panel.need, panel.width)
                color: panel.busy >= panel.need ? "#a5d6a7" : Colors.c50
                font { family: "Roboto"; pixelSize: 14; weight: Font.Medium }
            }
            Text {
                id: progressLbl
                objectName: "progressLbl"
                anchors.right: parent.right
                text: panel.br ? qsTrId("Sci_Progress").arg(panel.br.Progress).arg(panel.br.ToNextLevel) : ""
                color: Colors.c200
                font { family: "Roboto"; pixelSize: 13 }
            }
        }
    }

    Item {
        id: smallCol
        anchors.fill: parent
        Text {
            id: smallLevel
            objectName: "smallLevel"
            x: 8; y: 6
            text: panel.br ? panel.br.CurLevel : ""
            color: Colors.c50
            font { family: "Roboto"; pixelSize: 20; weight: Font.Bold }
        }
        Text {
            anchors { left: smallLevel.right; leftMargin: 5; verticalCenter: smallLevel.verticalCenter }
            text: panel.br ? panel.br.icon : ""
            color: Colors.c200
            font { family: "TorvaneIcons"; pixelSize: 16 }
        }
        Text {
            x: 8; y: 30
            width: panel.width - 16
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: panel.br ? qsTrId(panel.br.Name) : ""
            color: Colors.c100
            font { family: "Roboto"; pixelSize: 13; weight: Font.Medium }
        }
        Text {
            objectName: "smallScientistsLbl"
            x: 4
            y: tube.y + tube.height + 2
            width: panel.width - 8
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: panel.getNeedScText(panel.busy, panel.need, panel.width)
            color: panel.busy >= panel.need ? "#a5d6a7" : Colors.c50
            font { family: "Roboto"; pixelSize: 12; weight: Font.Medium }
        }
    }

    Item {
        id: controls
        x: panel.state === "big" ? textCol.x - 8 : 2
        width: panel.width - 6 - x
        anchors { bottom: parent.bottom; bottomMargin: 4 }
        height: 48
        HSliderSkin {
            id: busyMenSlider
            objectName: "busyMenSlider"
            anchors { left: parent.left; right: oneYbtn.visible ? oneYbtn.left : parent.right; rightMargin: 4 }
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
            // A new range may have cut the value; show the branch's own again.
            onToChanged: busyMenSlider.value = Qt.binding(() => panel.busy)
        }
        ButSkin {
            id: oneYbtn
            objectName: "oneYbtn"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: qsTrId("Sci_OneYear")
            enabled: panel.need > 0 && !panel.filling
            onClicked: panel.toOneYear()
        }
    }
    BtnIcon {
        id: oneYicn
        objectName: "oneYicn"
        width: 32; height: 32
        iconSize: 18
        anchors { right: parent.right; rightMargin: 6; top: parent.top; topMargin: 6 }
        icon: Glyphs.science
        opacity: panel.need > 0 ? 1 : 0.5
        onClicked: panel.toOneYear()
    }

    FrameAnimation {
        running: panel.filling
        onTriggered: panel.tick()
    }
}
