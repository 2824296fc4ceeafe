pragma ComponentBehavior: Bound
import QtQuick
import Torvane

// The lobby: the tab bar and its three panels (chat, games, users), the player's name row and
// Create and Join below; while connecting, reconnecting, or once the connection failed, an overlay
// says so and offers the way out.
ScrOnlineHallBase {
    id: hall
    objectName: "ScrOnlineHall"
    title: qsTrId("OH_Title")

    states: [
        State { name: "connection" },
        State { name: "connection_error" },
        State { name: "reconnecting" },
        State { name: "normal" }
    ]

    onScrollToEnd: chat.positionViewAtEnd()

    function send() {
        if (hall.sendMessage(msgTxt.text))
            msgTxt.text = ""
    }
    function confirmName() {
        hall.setName(setNameTxt.text)
    }

    // The edit button opens the name input ready for typing: focused, the old name selected.
    onEditingNameChanged: {
        if (hall.editingName)
            Qt.callLater(hall.focusNameInput)
    }
    function focusNameInput() {
        if (!hall.editingName)
            return
        setNameTxt.text = hall.nameDraft
        setNameTxt.forceActiveFocus()
        setNameTxt.selectAll()
    }

    Image {
        anchors.fill: parent
        source: "qrc:/Images/World_map.png"
        fillMode: Image.PreserveAspectCrop
        opacity: 0.18
    }

    ScreenSkin {
        host: hall

        Item {
            id: content
            objectName: "content"
            anchors.fill: parent
            visible: hall.state === "normal"

            OnlineHallBar {
                id: bar
                anchors { left: parent.left; right: parent.right; top: parent.top }
                usersOnline: hall.usersOnline
                gamesCreated: hall.gamesCreated
            }

            Item {
                id: panels
                anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: nameRows.top
                    margins: 8 }

                // The hall's chat.
                Item {
                    id: chatPanel
                    objectName: "chatPanel"
                    anchors.fill: parent
                    visible: bar.state === "chat"
                    ListView {
                        id: chat
                        objectName: "chat"
                        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: inputRow.top
                            bottomMargin: 6 }
                        clip: true
                        model: hall.messages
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
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 48
                        TextInputSkin {
                            id: msgTxt
                            objectName: "msgTxt"
                            maximumLength: 300 // the service's cut of a chat line
                            anchors { left: parent.left; right: sendBtn.left; rightMargin: 8
                                verticalCenter: parent.verticalCenter }
                            borderVisible: true
                            Keys.onReturnPressed: hall.send()
                            Keys.onEnterPressed: hall.send()
                        }
                        BtnIcon {
                            id: sendBtn
                            objectName: "sendBtn"
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            icon: Glyphs.nextTurn
                            onClicked: hall.send()
                        }
                    }
                }

                // The games that can be joined.
                ListView {
                    id: createdGamesList
                    objectName: "createdGamesList"
                    anchors.fill: parent
                    visible: bar.state === "games"
                    clip: true
                    model: hall.games
                    delegate: Item {
                        id: gameRow
                        objectName: "gameRow"
                        required property var modelData
                        required property int index
                        width: ListView.view.width
                        height: 48
                        Rectangle {
                            anchors { fill: parent; bottomMargin: 1 }
                            color: hall.selectedGame === gameRow.modelData.gameId ? Colors.c700
                                   : (gameRow.index % 2 ? "#232c31" : Colors.listColor)
                        }
                        Text {
                            objectName: "gameLabel"
                            anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            text: qsTrId("OH_GameRow").arg(gameRow.modelData.ownerNick)
                                  .arg(gameRow.modelData.countries).arg(gameRow.modelData.size)
                                  .arg(gameRow.modelData.players).arg(gameRow.modelData.year)
                            color: Colors.c50
                            font { family: "Roboto"; pixelSize: 15 }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: hall.selectGame(gameRow.modelData.gameId)
                        }
                    }
                    Text {
                        anchors.centerIn: parent
                        width: parent.width - 20
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        visible: createdGamesList.count === 0
                        text: hall.listingText !== "" ? hall.listingText : qsTrId("OH_NoGames")
                        color: Colors.c300
                        font { family: "Roboto"; pixelSize: 15 }
                    }
                }

                // The users in the hall.
                ListView {
                    id: playersList
                    objectName: "playersList"
                    anchors.fill: parent
                    visible: bar.state === "players"
                    clip: true
                    model: hall.players
                    delegate: Item {
                        id: userRow
                        objectName: "userRow"
                        required property var modelData
                        required property int index
                        width: ListView.view.width
                        height: 72
                        readonly property string flag: {
                            const l = userRow.modelData.lang
                            if (l === "ru_RU") return "ru"
                            if (l === "es_ES") return "es"
                            if (l === "de_DE") return "de"
                            if (l === "fr_FR") return "fr"
                            if (l === "it_IT") return "it"
                            if (l === "pt_BR" || l === "pt_PT") return "pt"
                            return "us"
                        }
                        Rectangle {
                            anchors { fill: parent; bottomMargin: 1 }
                            color: userRow.index % 2 ? "#232c31" : Colors.listColor
                        }
                        Image {
                            id: flagPic
                            objectName: "flag"
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            width: 42; height: 28
                            source: "qrc:/CountryFlags/" + userRow.flag + ".svg"
                            sourceSize: Qt.size(84, 56)
                        }
                        Text {
                            id: statusIcon
                            objectName: "statusIcon"
                            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                            text: userRow.modelData.ingame ? Glyphs.attack : Glyphs.chat
                            color: Colors.c200
                            font { family: "TorvaneIcons"; pixelSize: 22 }
                        }
                        Column {
                            anchors { left: flagPic.right; leftMargin: 12; right: statusIcon.left; rightMargin: 8
                                verticalCenter: parent.verticalCenter }
                            Text {
                                objectName: "nick"
                                width: parent.width
                                elide: Text.ElideRight
                                text: userRow.modelData.nick
                                color: Colors.c50
                                font { family: "Roboto"; pixelSize: 17; weight: Font.Medium }
                            }
                            Text {
                                objectName: "where"
                                width: parent.width
                                elide: Text.ElideRight
                                text: userRow.modelData.ingame ? qsTrId("OH_InGame") : qsTrId("OH_InHall")
                                color: Colors.c300
                                font { family: "Roboto"; pixelSize: 14 }
                            }
                        }
                    }
                }
            }

            Column {
                id: nameRows
                // Above the game to resume, when there is one, so that nothing covers the name.
                anchors { left: parent.left; right: parent.right; margins: 8
                    bottom: resumeBtn.visible ? resumeBtn.top : buttons.top }
                spacing: 0
                Item {
                    id: yourName
                    objectName: "yourName"
                    width: parent.width
                    height: visible ? 48 : 0
                    visible: !hall.editingName
                    Text {
                        anchors { left: parent.left; right: editBtn.left; rightMargin: 8
                            verticalCenter: parent.verticalCenter }
                        elide: Text.ElideRight
                        text: qsTrId("OH_YourName").arg(hall.myNick)
                        color: Colors.c50
                        font { family: "Roboto"; pixelSize: 16 }
                    }
                    BtnIcon {
                        id: editBtn
                        objectName: "editNameBtn"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        icon: Glyphs.settings
                        onClicked: hall.newName()
                    }
                }
                Item {
                    id: changeName
                    objectName: "changeName"
                    width: parent.width
                    height: visible ? 48 : 0
                    visible: hall.editingName
                    TextInputSkin {
                        id: setNameTxt
                        objectName: "setNameTxt"
                        anchors { left: parent.left; right: okBtn.left; rightMargin: 8
                            verticalCenter: parent.verticalCenter }
                        borderVisible: true
                        maximumLength: 24
                        Keys.onReturnPressed: hall.confirmName()
                        Keys.onEnterPressed: hall.confirmName()
                    }
                    BtnIcon {
                        id: okBtn
                        objectName: "setNameBtn"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        icon: Glyphs.check
                        onClicked: hall.confirmName()
                    }
                }
            }

            Row {
                id: buttons
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
                spacing: 12
                ButSkin {
                    objectName: "createBtn"
                    text: qsTrId("OH_Create")
                    onClicked: hall.createGame()
                }
                ButSkin {
                    objectName: "joinBtn"
                    text: qsTrId("OH_Join")
                    enabled: hall.selectedGame !== ""
                    onClicked: hall.joinGame(hall.selectedGame)
                }
            }
            // The game the player was in when the app last ran, while it still runs.
            ButSkin {
                id: resumeBtn
                objectName: "resumeBtn"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: buttons.top; bottomMargin: 8 }
                visible: hall.resumeGameId !== ""
                text: qsTrId("OH_Resume")
                onClicked: hall.resumeGame()
            }
        }

        // Connecting, reconnecting, or the connection failed.
        Rectangle {
            id: overlay
            objectName: "overlay"
            visible: hall.state !== "normal"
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
                    text: hall.state === "connection_error" ? hall.failureText
                          : hall.state === "reconnecting" ? qsTrId("NET_Reconnecting")
                          : qsTrId("OH_Connecting")
                    color: Colors.c50
                    font { family: "Roboto"; pixelSize: 18; weight: Font.Medium }
                }
                ButSkin {
                    objectName: "overlayRetryBtn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: hall.state === "connection_error" && hall.canRetry
                    text: qsTrId("NET_Retry")
                    onClicked: hall.retry()
                }
                ButSkin {
                    objectName: "overlayLeaveBtn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: hall.state === "connection_error" || hall.state === "reconnecting"
                    text: qsTrId("NET_Leave")
                    onClicked: hall.leave()
                }
            }
        }
    }
}
