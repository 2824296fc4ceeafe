import QtQuick
import Torvane

// The main menu: the title, six entries, the language flag and the music switch over the world.
ScrMainMenuBase {
    id: menu
    objectName: "ScrMainMenu"

    state: menu.stateForHeight(height)
    // The sweep (rot) plays whenever the menu is seen, from its creation on.
    Component.onCompleted: titleAnimation.start()

    states: [
        State { name: "normal" },
        State {
            name: "small"
            PropertyChanges { target: titleLabel; font.pixelSize: 60 }
            PropertyChanges { target: buttons; centreOffset: 20; gap: 12 }
            PropertyChanges { target: btn1; fSize: 22 }
            PropertyChanges { target: btn2; fSize: 22 }
            PropertyChanges { target: btn3; fSize: 22 }
            PropertyChanges { target: btn4; fSize: 22 }
            PropertyChanges { target: btn5; fSize: 22 }
            PropertyChanges { target: btn6; fSize: 22 }
        }
    ]

    ScreenSkin {
        host: menu

        Image {
            anchors.fill: parent
            source: "qrc:/Images/MenuBackground.svg"
            sourceSize: Qt.size(1200, 1200)
            fillMode: Image.PreserveAspectCrop
            asynchronous: false
        }

        // Decorations: a radar sweeping over the sea.
        Item {
            id: decorations
            width: Math.min(menu.width, menu.height) * 0.9
            height: width
            anchors.centerIn: parent
            opacity: 0.5

            Repeater {
                model: 3
                Rectangle {
                    id: ring
                    required property int index
                    anchors.centerIn: parent
                    width: ring.parent.width * (ring.index + 1) / 3
                    height: width
                    radius: width / 2
                    color: "transparent"
                    border { color: Colors.c300; width: 1.5 }
                    opacity: 0.7 - ring.index * 0.15
                }
            }
            Rectangle {
                anchors.centerIn: parent
                width: decorations.width; height: 1.5
                color: Colors.c300; opacity: 0.4
            }
            Rectangle {
                anchors.centerIn: parent
                width: 1.5; height: decorations.height
                color: Colors.c300; opacity: 0.4
            }
            Item {
                id: sweep
                objectName: "sweep"
                anchors.fill: parent
                // Turns with a power easing and starts over whenever it ends, while the menu is
                // seen; where the renderer draws on the CPU it steps at a lower rate.
                FrameAnimation {
                    id: rot
                    objectName: "rot"
                    property real nextStep: 0
                    running: menu.Stage.shown
                    onRunningChanged: nextStep = 0
                    onTriggered: {
                        const ms = elapsedTime * 1000
                        if (ms < nextStep)
                            return
                        nextStep = ms + menu.Stage.effectInterval
                        sweep.rotation = menu.sweepAngle(ms)
                    }
                }
                Rectangle {
                    id: radarWave
                    x: parent.width / 2
                    y: parent.height / 2 - 1
                    width: parent.width / 2
                    height: 3
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#00000000" }
                        GradientStop { position: 1; color: Colors.c200 }
                    }
                }
            }
        }

        // The title sits below the flag and the music switch, or between them when a small menu
        // leaves it room there. The buttons keep their gap and offset while they fit between the
        // title and the bottom margin, and close up when they do not; only when even that is not
        // enough does the title shrink into what is left above them.
        Item {
            id: layout
            readonly property real topRowBottom: Math.max(langChanger.y + langChanger.height,
                                                          soundBtn.y + soundBtn.height)
            readonly property real sideRoom: Math.max(langChanger.x + langChanger.width,
                                                      menu.width - soundBtn.x) + 8
            readonly property bool titleInRow: menu.state === "small"
                                               && menu.width - 2 * sideRoom >= titleLabel.implicitWidth
            readonly property real titleTop: titleInRow ? 6
                                            : menu.state === "small" ? topRowBottom + 4
                                            : Math.max(topRowBottom + 4, Math.min(60, menu.height * 0.12))
            readonly property real titleWidth: titleInRow ? menu.width - 2 * sideRoom : menu.width - 24
            readonly property real titleHeight: Math.ceil(titleLabel.font.pixelSize * 1.15)
            readonly property real gapBelowTitle: 8
            readonly property real bottomLimit: menu.height - 12
            readonly property real buttonsHeight: 6 * btn1.implicitHeight
            readonly property real spacing: Math.max(4, Math.min(buttons.gap,
                (bottomLimit - titleTop - titleHeight - gapBelowTitle - buttonsHeight) / 5))
            readonly property real columnHeight: buttonsHeight + 5 * spacing
            readonly property real columnTop: Math.min(
                Math.max(menu.height / 2 + buttons.centreOffset - columnHeight / 2,
                         titleTop + titleHeight + gapBelowTitle),
                bottomLimit - columnHeight)
        }

        Text {
            id: titleLabel
            objectName: "Title"
            text: qsTrId("MM_Title")
            color: Colors.c50
            style: Text.Raised
            styleColor: Colors.c700
            font { family: "Roboto"; pixelSize: 72; weight: Font.Bold }
            height: Math.max(0, Math.min(layout.titleHeight,
                                         layout.columnTop - layout.gapBelowTitle - layout.titleTop))
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 20
            width: Math.min(implicitWidth, layout.titleWidth)
            horizontalAlignment: Text.AlignHCenter
            y: layout.titleTop
            anchors.horizontalCenter: parent.horizontalCenter
            SequentialAnimation {
                id: titleAnimation
                NumberAnimation { target: titleLabel; property: "opacity"; from: 0; to: 1; duration: 700
                    easing.type: Easing.OutCubic }
                NumberAnimation { target: titleLabel; property: "scale"; from: 1; to: 1.06; duration: 250 }
                NumberAnimation { target: titleLabel; property: "scale"; to: 1; duration: 350
                    easing.type: Easing.OutBack }
            }
        }

        Column {
            id: buttons
            objectName: "buttons"
            // Where the group would like its centre below the middle, and its gap.
            property real centreOffset: 50
            property real gap: 18
            anchors.horizontalCenter: parent.horizontalCenter
            y: layout.columnTop
            spacing: layout.spacing

            MainMenuBtn { id: btn1; objectName: "btn1"; btnText: qsTrId("MM_NewGame")
                anchors.horizontalCenter: parent.horizontalCenter
                enabled: menu.entryAvailable(1); onClicked: menu.openEntry(1) }
            MainMenuBtn { id: btn2; objectName: "btn2"; btnText: qsTrId("MM_Online")
                anchors.horizontalCenter: parent.horizontalCenter
                enabled: menu.entryAvailable(2); onClicked: menu.openEntry(2) }
            MainMenuBtn { id: btn3; objectName: "btn3"; btnText: qsTrId("MM_Load")
                anchors.horizontalCenter: parent.horizontalCenter
                enabled: menu.entryAvailable(3); onClicked: menu.openEntry(3) }
            MainMenuBtn { id: btn4; objectName: "btn4"; btnText: qsTrId("MM_Ratings")
                anchors.horizontalCenter: parent.horizontalCenter
                enabled: menu.entryAvailable(4); onClicked: menu.openEntry(4) }
            MainMenuBtn { id: btn5; objectName: "btn5"; btnText: qsTrId("MM_Rules")
                anchors.horizontalCenter: parent.horizontalCenter
                enabled: menu.entryAvailable(5); onClicked: menu.openEntry(5) }
            MainMenuBtn { id: btn6; objectName: "btn6"; btnText: qsTrId("MM_Authors")
                anchors.horizontalCenter: parent.horizontalCenter
                enabled: menu.entryAvailable(6); onClicked: menu.openEntry(6) }
        }

        LangChanger {
            id: langChanger
            objectName: "langChanger"
            anchors { left: parent.left; top: parent.top; margins: 10 }
        }
        SoundBtn {
            id: soundBtn
            objectName: "soundBtn"
            anchors { right: parent.right; top: parent.top; margins: 10 }
        }
    }
}
