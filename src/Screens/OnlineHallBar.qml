import QtQuick
import Torvane

// The lobby's tabs: the chat, the games and the users online.
OnlineHallBarBase {
    id: bar
    objectName: "bar"
    height: 42
    state: "chat"

    property int usersOnline: 0
    property int gamesCreated: 0

    states: [
        State { name: "chat"; PropertyChanges { target: chat; state: "selected" } },
        State { name: "games"; PropertyChanges { target: games; state: "selected" } },
        State { name: "players"; PropertyChanges { target: players; state: "selected" } }
    ]

    Rectangle {
        anchors.fill: parent
        color: Colors.c800
    }
    Row {
        id: row
        anchors.fill: parent
        readonly property int tabWidth: Math.floor(width / 3)
        MDTab { id: chat; objectName: "chat"; width: row.tabWidth; height: row.height
            tabName: qsTrId("OH_TabChat"); onClicked: bar.state = "chat" }
        MDTab { id: games; objectName: "games"; width: row.tabWidth; height: row.height
            tabName: qsTrId("OH_TabGames").arg(bar.gamesCreated); onClicked: bar.state = "games" }
        MDTab { id: players; objectName: "players"; width: row.tabWidth; height: row.height
            tabName: qsTrId("OH_TabPlayers").arg(bar.usersOnline); onClicked: bar.state = "players" }
    }
    Rectangle {
        id: selectLine
        objectName: "selectLine"
        width: row.tabWidth
        height: 3
        anchors.bottom: parent.bottom
        color: Colors.c200
        readonly property real targetX: bar.state === "games" ? games.x
                                        : bar.state === "players" ? players.x : chat.x
    }
    FrameAnimation {
        running: selectLine.x !== selectLine.targetX
        onTriggered: selectLine.x = bar.lineStep(selectLine.x, selectLine.targetX)
    }
}
