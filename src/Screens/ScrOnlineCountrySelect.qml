import QtQuick
import Torvane

// The waiting room: the game's map beside (wide screens) or above the room's chat and Start;
// while connecting or reconnecting, when the connection failed or the room is full, an overlay
// says so and offers the way back to the lobby.
ScrOnlineCountrySelectBase {
    id: scr
    objectName: "ScrOnlineCountrySelect"
    title: qsTrId("OC_Title")
    map: countryMap
    backScreen: Component { ScrOnlineHall {} }

    // The map takes the larger square of the two arrangements; the chat and Start need 180 px
    // below it or 260 px beside it.
    readonly property real mapBeside: Math.min(height - 20, width - 20 - 260)
    readonly property real mapAbove: Math.min(width - 20, height - 20 - 180)
    readonly property bool wide: mapBeside > mapAbove

    states: [
        State { name: "connection" },
        State { name: "connection_error" },
        State { name: "full" },
        State { name: "reconnecting" },
        State { name: "normal" }
    ]

    onScrollToEnd: chat.positionViewAtEnd()

    function send() {
        if (scr.sendMessage(msgTxt.text))
            msgTxt.text = ""
    }

    Image {
        anchors.fill: parent
        source: "qrc:/Images/World_map.png"
        fillMode: Image.PreserveAspectCrop
        opacity: 0.18
    }

    ScreenSkin {
        host: scr

        Item {
            id: mainGR
            objectName: "MainGR"
            anchors { fill: parent; margins: 10 }

            Item {
                id: mapArea
                objectName: "mapArea"
                width: Math.max(0, scr.wide ? scr.mapBeside : scr.mapAbove)
                height: width
                x: scr.wide ? 0 : (mainGR.width - width) / 2
                y: scr.wide ? (mainGR.height - height) / 2 : 0
                MapControl {
                    id: countryMap
                    objectName: "Map"
                    anchors.fill: parent
                }
            }

            Item {
                id: side
                objectName: "side"
                x: scr.wide ? mapArea.width + 12 : 0
                y: scr.wide ? 0 : mapArea.height + 12
                width: scr.wide ? mainGR.width - mapArea.width - 12 : mainGR.width
                height: scr.wide ? mainGR.height : mainGR.height - mapArea.height - 12

                Text {
                    id: usersText
                    objectName: "usersText"
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    elide: Text.ElideRight
                    text: qsTrId("OC_Players").arg(scr.usersOnline)
                    color: Colors.c300
                    font { family: "Roboto"; pixelSize: 14 }
                }
                ListView {
                    id: chat
                    objectName: "chat"
                    anchors { left: parent.left; right: parent.right; top: usersText.bottom; topMargin: 4
                        bottom: inputRow.top; bottomMargin: 4 }
                    clip: true
                    model: scr.messages
                    delegate: Text {
                        objectName: "chatMsg"
                        required property string line
                        width: ListView.view.width
                        text: line
                        wrapMode: Text.Wrap
                        color: Colors.c50
                        font { family: "Roboto"; pixelSize: 15 }
                        bottomPadding: 4
                    }
                }
                Item {
                    id: inputRow
                    anchors { left: parent.left; right: parent.right; bottom: startGameButton.top; bottomMargin: 8 }
                    height: 48
                    TextInputSkin {
                        id: msgTxt
                        objectName: "msgTxt"
                        maximumLength: 300 // the service's cut of a chat line
                        anchors { left: parent.left; right: sendBtn.left; rightMargin: 8
                            verticalCenter: parent.verticalCenter }
                        borderVisible: true
                        Keys.onReturnPressed: scr.send()
                        Keys.onEnterPressed: scr.send()
                    }
                    BtnIcon {
                        id: sendBtn
                        objectName: "sendBtn"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        icon: Glyphs.nextTurn
                        onClicked: scr.send()
                    }
                }
                ButSkin {
                    id: startGameButton
                    objectName: "startGameButton"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    // Only the room's host starts the game.
                    enabled: scr.canStart
                    text: scr.canStart ? qsTrId("OC_Start") : qsTrId("OC_WaitHost")
                    onClicked: scr.Play()
                }
            }
        }

        Rectangle {
            id: overlay
            objectName: "overlay"
            visible: scr.state !== "normal"
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 360)
            height: overlayColumn.implicitHeight + 48
            color: "#e00b0b2b"
            border { color: Colors.c700; width: 1 }
            radius: 4
            MouseArea { anchors.fill: parent }
            Column {
                id: overlayColumn
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                    margins: 16 }
                spacing: 14
                Text {
                    id: overlayText
                    objectName: "overlayText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: scr.state === "full" ? qsTrId("OC_Full")
                          : scr.state === "connection_error" ? (scr.failureText !== "" ? scr.failureText
                                                                                       : qsTrId("OC_ConnectionError"))
                          : scr.state === "reconnecting" ? qsTrId("NET_Reconnecting")
                          : qsTrId("OC_Connecting")
                    color: Colors.c50
                    font { family: "Roboto"; pixelSize: 18; weight: Font.Medium }
                }
                ButSkin {
                    objectName: "overlayRetryBtn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: scr.state === "connection_error" && scr.canRetry
                    text: qsTrId("NET_Retry")
                    onClicked: scr.retry()
                }
                ButSkin {
                    objectName: "overlayLeaveBtn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: scr.state !== "connection"
                    text: qsTrId("NET_Leave")
                    onClicked: scr.leave()
                }
            }
        }
    }
}
