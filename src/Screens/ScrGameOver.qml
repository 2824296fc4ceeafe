import QtQuick
import Torvane

// The end of the game: stars over the world for a victory, a grim face for a defeat, the score of
// a single-player game, and the way on.
ScrGameOverBase {
    id: screen
    objectName: "ScrGameOver"

    readonly property bool wide: width > height

    state: result
    askBeforeBack: function() { screen.leave() }

    states: [
        State { name: "victory" },
        State { name: "defeat" }
    ]

    ScreenSkin {
        host: screen

        Image {
            anchors.fill: parent
            source: "qrc:/Images/World_map.png"
            fillMode: Image.PreserveAspectCrop
            opacity: 0.18
        }

        // The picture of the state: stars for a victory, a grim face for a defeat.
        Item {
            id: picture
            objectName: "picture"
            width: screen.wide ? Math.min(screen.height * 0.6, screen.width * 0.4)
                               : Math.min(screen.width * 0.6, screen.height * 0.3)
            height: width
            x: screen.wide ? (screen.width / 2 - width) / 2 : (screen.width - width) / 2
            y: screen.wide ? (screen.height - height) / 2 : 24

            Canvas {
                id: stars
                objectName: "stars"
                anchors.fill: parent
                visible: screen.state === "victory"
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    function star(cx, cy, r, colour) {
                        ctx.beginPath()
                        for (var i = 0; i < 10; ++i) {
                            var rr = i % 2 ? r * 0.42 : r
                            var a = -Math.PI / 2 + i * Math.PI / 5
                            ctx.lineTo(cx + rr * Math.cos(a), cy + rr * Math.sin(a))
                        }
                        ctx.closePath()
                        ctx.fillStyle = colour
                        ctx.fill()
                    }
                    var w = width
                    star(w * 0.5, w * 0.45, w * 0.32, "#ffd54f")
                    star(w * 0.16, w * 0.7, w * 0.13, "#ffe082")
                    star(w * 0.84, w * 0.7, w * 0.13, "#ffe082")
                    star(w * 0.2, w * 0.18, w * 0.08, "#fff8e1")
                    star(w * 0.8, w * 0.18, w * 0.08, "#fff8e1")
                }
                onWidthChanged: requestPaint()
            }
            Text {
                objectName: "skull"
                anchors.centerIn: parent
                visible: screen.state === "defeat"
                text: Glyphs.commanderDied
                color: "#ef9a9a"
                font { family: "TorvaneIcons"; pixelSize: picture.width * 0.9 }
            }
        }

        // The words of the state, the score and the way on.
        Item {
            id: panel
            x: screen.wide ? screen.width / 2 : 16
            y: screen.wide ? 16 : picture.y + picture.height + 12
            width: screen.wide ? screen.width / 2 - 24 : screen.width - 32
            height: screen.height - y - 16

            Text {
                id: headline
                objectName: "headline"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: screen.state === "victory" ? qsTrId("GO_Victory") : qsTrId("GO_Defeat")
                color: screen.state === "victory" ? "#ffd54f" : "#ef9a9a"
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 24
                font { family: "Roboto"; pixelSize: 40; weight: Font.Bold }
            }
            Text {
                id: scoLabel
                objectName: "scoLabel"
                anchors { top: headline.bottom; topMargin: 4 }
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                visible: text !== ""
                text: screen.scoreLine
                color: Colors.c50
                font { family: "Roboto"; pixelSize: 22; weight: Font.Medium }
            }
            Flickable {
                id: story
                objectName: "storyPanel"
                anchors { top: scoLabel.visible ? scoLabel.bottom : headline.bottom; topMargin: 10
                    bottom: buttons.top; bottomMargin: 12 }
                width: parent.width
                clip: true
                contentHeight: storyText.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                Text {
                    id: storyText
                    objectName: "storyText"
                    width: story.width
                    wrapMode: Text.Wrap
                    text: screen.state === "victory" ? qsTrId("GO_VictoryText")
                                                     : qsTrId("GO_DefeatText")
                    color: Colors.c100
                    lineHeight: 1.15
                    font { family: "Roboto"; pixelSize: 17 }
                }
            }
            Row {
                id: buttons
                objectName: "buttons"
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                spacing: 14
                BtnIcon {
                    objectName: "backBut"
                    icon: Glyphs.back
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: screen.settled
                    onClicked: screen.leave()
                }
                ButSkin {
                    objectName: "nextBut"
                    enabled: screen.settled
                    text: qsTrId("GO_Next")
                    onClicked: screen.leave()
                }
            }
        }
    }
}
