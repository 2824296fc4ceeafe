import QtQuick
import Torvane

// The game screen: the tab bar on top, the selected tab's content, the bottom bar, and over them
// the hot-seat cover, the online wait panel, the leave/save panel and the lost-connection panel;
// above everything, while the link to the room is being restored, the reconnecting panel.
ScrGameBase {
    id: screen
    objectName: "ScrGame"

    mainTabs: tabBar
    mainArea: mainGr
    neibList: mapTab.neibList
    mainMap: mapTab.mainMap
    chatControl: chatControl
    askBeforeBack: function() { screen.onBack() }

    readonly property var game: KavoGlobal.game
    readonly property var cntr: game ? game.curCountry : null
    // Tabs made at their first showing stay for the life of the screen.
    property bool warlordsSeen: false
    property bool hiringSeen: false
    property bool scienceSeen: false

    function follow(tab) {
        // A lost connection stays on screen until the player leaves.
        if (screen.state !== "connection_error")
            screen.state = tab
    }
    function note(tab) {
        if (tab === "warlords" || tab === "map_warlords")
            warlordsSeen = true
        if (tab === "hiring" || tab === "info_hiring")
            hiringSeen = true
        if (tab === "science")
            scienceSeen = true
    }

    state: "map"
    onStateChanged: note(state)
    Component.onCompleted: follow(tabBar.currentState)

    states: [
        State { name: "map" },
        State { name: "map_warlords" },
        State { name: "info" },
        State { name: "info_hiring" },
        State { name: "hiring" },
        State { name: "science" },
        State { name: "warlords" },
        State { name: "chat" },
        State { name: "connection_error" }
    ]

    Rectangle {
        anchors.fill: parent
        color: Colors.listColor
    }

    GameTabBar {
        id: tabBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        showChatTab: screen.online
        onCurrentStateChanged: screen.follow(tabBar.currentState)
    }

    Item {
        id: mainGr
        objectName: "mainGr"
        anchors { left: parent.left; right: parent.right; top: tabBar.bottom; bottom: bottomBar.top }
        clip: true

        readonly property string st: screen.state
        readonly property bool split: st === "map_warlords" || st === "info_hiring"
        // The commanders take the lower half below the map; news and hiring stand side by side
        // on a wide area.
        readonly property bool sideBySide: st === "info_hiring" && width > height

        // The two halves of a merged tab; otherwise the first holds the whole area.
        Item {
            id: firstSlot
            x: 0; y: 0
            width: mainGr.split && mainGr.sideBySide ? Math.floor(mainGr.width / 2) - 1 : mainGr.width
            height: mainGr.split && !mainGr.sideBySide ? Math.floor(mainGr.height / 2) - 1 : mainGr.height
        }
        Rectangle {
            id: divider
            objectName: "divider"
            visible: mainGr.split
            color: Colors.c700
            x: mainGr.sideBySide ? firstSlot.width : 0
            y: mainGr.sideBySide ? 0 : firstSlot.height
            width: mainGr.sideBySide ? 2 : mainGr.width
            height: mainGr.sideBySide ? mainGr.height : 2
        }
        Item {
            id: secondSlot
            x: mainGr.sideBySide ? firstSlot.width + 2 : 0
            y: mainGr.sideBySide ? 0 : firstSlot.height + 2
            width: mainGr.sideBySide ? mainGr.width - x : mainGr.width
            height: mainGr.sideBySide ? mainGr.height : mainGr.height - y
        }

        // The map and the info tab are made with the screen.
        MapLayout {
            id: mapTab
            parent: firstSlot
            visible: mainGr.st === "map" || mainGr.st === "map_warlords"
        }
        InfoLayout {
            id: infoTab
            parent: firstSlot
            visible: mainGr.st === "info" || mainGr.st === "info_hiring"
        }
        Loader {
            id: wlLoader
            objectName: "wlLoader"
            parent: mainGr.st === "map_warlords" ? secondSlot : firstSlot
            anchors.fill: parent
            active: screen.warlordsSeen
            source: active ? "GameScreenLayouts/WarlordLayout.qml" : ""
            visible: mainGr.st === "warlords" || mainGr.st === "map_warlords"
            onLoaded: screen.wlLayout = item
        }
        Loader {
            id: hireLoader
            objectName: "hireLoader"
            parent: mainGr.st === "info_hiring" ? secondSlot : firstSlot
            anchors.fill: parent
            active: screen.hiringSeen
            source: active ? "GameScreenLayouts/HireLayout.qml" : ""
            visible: mainGr.st === "hiring" || mainGr.st === "info_hiring"
        }
        Loader {
            id: scienceLoader
            objectName: "scienceLoader"
            parent: firstSlot
            anchors.fill: parent
            active: screen.scienceSeen
            source: active ? "GameScreenLayouts/ScienceLayout.qml" : ""
            visible: mainGr.st === "science"
        }
        ChatControl {
            id: chatControl
            objectName: "chatControl"
            parent: firstSlot
            visible: mainGr.st === "chat"
        }
    }

    GameBottomBar {
        id: bottomBar
        screen: screen
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }

    // Lost connection: the tabs give way to a notice and a way out.
    Rectangle {
        id: errorPanel
        objectName: "errorPanel"
        visible: screen.state === "connection_error"
        anchors.fill: mainGr
        color: Colors.listColor
        Column {
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 16
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("GS_ConnectionLost")
                color: Colors.c50
                font { family: "Roboto"; pixelSize: 18; weight: Font.Medium }
            }
            ButSkin {
                objectName: "errorLeaveBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("GS_Leave")
                onClicked: screen.leave()
            }
        }
    }

    // Online: waiting for the other players, and the host's way to force the turn.
    Rectangle {
        id: onlineWaitPanel
        objectName: "onlineWaitPanel"
        visible: screen.waitPanelShown
        anchors.fill: mainGr
        color: "#f20b0b2b"
        MouseArea { anchors.fill: parent } // the tabs beneath take no presses
        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width - 32, 320)
            spacing: 12
            Text {
                id: waitText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("GS_Waiting")
                color: Colors.c50
                font { family: "Roboto"; pixelSize: 18; weight: Font.Medium }
            }
            ListView {
                id: waitList
                objectName: "waitList"
                width: parent.width
                // What the panel leaves beside its text, button and bar; the rest scrolls.
                height: Math.max(36, Math.min(contentHeight, onlineWaitPanel.height - waitText.height
                                                             - forceTurn.height - timerRect.height - 64))
                clip: true
                interactive: contentHeight > height
                model: screen.userCountries
                delegate: Item {
                    id: waitRow
                    objectName: "waitRow"
                    required property var modelData
                    readonly property bool away: modelData.away
                    width: ListView.view.width
                    height: 36
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        Item {
                            width: 28; height: 28
                            Text {
                                id: icn
                                objectName: "icn"
                                anchors.centerIn: parent
                                text: waitRow.away ? Glyphs.rest
                                                   : waitRow.modelData.TurnDone ? Glyphs.check : Glyphs.busy
                                color: waitRow.modelData.TurnDone ? Colors.c200 : Colors.c300
                                font { family: "TorvaneIcons"; pixelSize: 20 }
                                // Turns while the player thinks and the panel is seen; stands
                                // upright once he is done or while his link is down.
                                FrameAnimation {
                                    property real nextStep: 0
                                    running: !waitRow.modelData.TurnDone && !waitRow.away
                                             && icn.Stage.shown
                                    onRunningChanged: {
                                        nextStep = 0
                                        if (!running)
                                            icn.rotation = 0
                                    }
                                    onTriggered: {
                                        if (elapsedTime * 1000 < nextStep)
                                            return
                                        nextStep = elapsedTime * 1000 + icn.Stage.effectInterval
                                        icn.rotation = (icn.rotation + 7 * icn.Stage.framesPerStep) % 360
                                    }
                                }
                            }
                        }
                        Text {
                            objectName: "waitNick"
                            width: waitRow.width - 28 - 20 - doneText.implicitWidth
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            text: waitRow.modelData.nick
                            color: Colors.c50
                            font { family: "Roboto"; pixelSize: 16 }
                        }
                        Text {
                            id: doneText
                            objectName: "waitState"
                            anchors.verticalCenter: parent.verticalCenter
                            text: waitRow.away ? qsTrId("GS_Away")
                                  : waitRow.modelData.TurnDone ? qsTrId("GS_TurnDone") : qsTrId("GS_TurnThinking")
                            color: Colors.c300
                            font { family: "Roboto"; pixelSize: 14 }
                        }
                    }
                }
            }
            ButSkin {
                id: forceTurn
                objectName: "forceTurn"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("GS_ForceTurn")
                enabled: screen.forceTurnEnabled
                onClicked: screen.forceTurn()
            }
            Rectangle {
                id: timerRect
                objectName: "timerRect"
                anchors.horizontalCenter: parent.horizontalCenter
                width: screen.timerWidth
                height: 4
                color: Colors.c300
            }
        }
        FrameAnimation {
            running: onlineWaitPanel.Stage.shown && screen.online
            onTriggered: screen.tick()
        }
    }

    // Hot seat: hides one player's board from the next.
    Rectangle {
        id: nextPlayerScreen
        objectName: "nextPlayerScreen"
        visible: screen.coverVisible
        anchors.fill: parent
        color: "#0b0b2b"
        MouseArea { anchors.fill: parent }
        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 400)
            spacing: 18
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("GS_NextPlayer")
                color: Colors.c200
                font { family: "Roboto"; pixelSize: 18 }
            }
            Image {
                objectName: "coverFlag"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72; height: 48
                source: screen.cntr ? "qrc:/flags/f" + screen.cntr.ID + ".svg" : ""
                sourceSize: Qt.size(144, 96)
            }
            Text {
                objectName: "coverRuler"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: screen.cntr ? screen.cntr.rulerName : ""
                color: Colors.c50
                font { family: "Roboto"; pixelSize: 28; weight: Font.Bold }
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: screen.cntr ? screen.cntr.Name : ""
                color: Colors.c100
                font { family: "Roboto"; pixelSize: 18 }
            }
            ButSkin {
                objectName: "coverBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("GS_Ready")
                onClicked: screen.hideCover()
            }
        }
    }

    // Leave or save; a press anywhere on the panel closes it.
    Rectangle {
        id: askBackPanel
        objectName: "askBackPanel"
        visible: screen.askBackVisible
        anchors.fill: parent
        color: "#b3000000"
        MouseArea {
            anchors.fill: parent
            onClicked: screen.hideAskBack()
        }
        Rectangle {
            anchors.centerIn: parent
            width: buttons.width + 48
            height: buttons.height + 48
            radius: 4
            color: Colors.c900
            border { color: Colors.c500; width: 1 }
            Column {
                id: buttons
                anchors.centerIn: parent
                spacing: 14
                ButSkin {
                    objectName: "leaveBtn"
                    width: 220
                    text: qsTrId("GS_Leave")
                    onClicked: screen.leave()
                }
                ButSkin {
                    objectName: "saveBtn"
                    width: 220
                    visible: !screen.online && bottomBar.isSaveVisible(tabBar.currentState)
                    text: qsTrId("GS_Save")
                    onClicked: {
                        screen.hideAskBack()
                        screen.onSave()
                    }
                }
                ButSkin {
                    objectName: "cancelBtn"
                    width: 220
                    text: qsTrId("Msg_Cancel")
                    onClicked: screen.hideAskBack()
                }
            }
        }
    }

    // The link to the room dropped: the game waits for it above every panel, and the player can
    // still leave.
    Rectangle {
        id: reconnectPanel
        objectName: "reconnectPanel"
        visible: screen.reconnecting
        anchors.fill: parent
        color: "#e60b0b2b"
        MouseArea { anchors.fill: parent } // nothing beneath takes a press
        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 360)
            spacing: 16
            Text {
                id: reconnectIcon
                anchors.horizontalCenter: parent.horizontalCenter
                text: Glyphs.busy
                color: Colors.c300
                font { family: "TorvaneIcons"; pixelSize: 28 }
                FrameAnimation {
                    running: reconnectPanel.visible
                    onTriggered: reconnectIcon.rotation = (reconnectIcon.rotation + 7) % 360
                }
            }
            Text {
                objectName: "reconnectText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("NET_Reconnecting")
                color: Colors.c50
                font { family: "Roboto"; pixelSize: 18; weight: Font.Medium }
            }
            ButSkin {
                objectName: "reconnectLeaveBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("GS_Leave")
                onClicked: screen.leave()
            }
        }
    }
}
