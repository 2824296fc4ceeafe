import QtQuick
import Torvane

// The bottom bar of the game screen: the current country's flag and figures, the two quick
// actions, the settings button and the next-turn control, packed to the right.
GameBottomBarBase {
    id: bar
    objectName: "GameBottomBar"

    readonly property var game: KavoGlobal.game
    readonly property var cntr: game ? game.curCountry : null
    readonly property var eco: cntr ? cntr.eco : null
    property alias nextBtn: nextBtn
    property alias emptyRect: emptyRect
    property alias settingsIcn: settingsIcn

    width: parent ? parent.width : 360
    height: 52
    state: "full"
    // "short" drops the figures a narrow bar has no room for.
    infoType: width < 480 ? "short" : "full"

    function takeWidths() {
        var next = bar.widthState(bar.state, emptyRect.width, settingsIcn.width, nextBtn.width)
        if (next !== bar.state)
            bar.state = next
    }

    states: [
        State { name: "full" },
        State {
            name: "icons"
            PropertyChanges { target: items; spacing: 8 }
        }
    ]

    Rectangle {
        anchors.fill: parent
        color: Colors.c800
    }

    // The figures and quick actions from the left, the settings and next-turn controls at the
    // right end, and the spacer taking the width between them.
    Row {
        id: items
        anchors { left: parent.left; leftMargin: 3; top: parent.top; bottom: parent.bottom }
        spacing: 6

        Image {
            id: flag
            objectName: "flag"
            anchors.verticalCenter: parent.verticalCenter
            width: 30; height: 20
            source: bar.cntr ? "qrc:/flags/f" + bar.cntr.ID + ".svg" : ""
            sourceSize: Qt.size(60, 40)
        }
        // The money with the year under it, at every width.
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text {
                id: infoLbl
                objectName: "infoLbl"
                text: bar.eco ? bar.moneyText(bar.eco.money) : ""
                color: Colors.c50
                font { family: "Roboto"; pixelSize: 15; weight: Font.Bold }
            }
            Text {
                objectName: "yearLbl"
                text: bar.game ? qsTrId("GS_Year").arg(bar.game.curYear) : ""
                color: Colors.c100
                font { family: "Roboto"; pixelSize: 12 }
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Glyphs.growth
            color: Colors.c200
            font { family: "TorvaneIcons"; pixelSize: 16 }
        }
        Text {
            objectName: "citizensLbl"
            anchors.verticalCenter: parent.verticalCenter
            text: bar.eco ? bar.eco.citizens : ""
            color: Colors.c50
            font { family: "Roboto"; pixelSize: 14 }
        }
        BtnIcon {
            id: sciBtn
            objectName: "removeScientists"
            anchors.verticalCenter: parent.verticalCenter
            width: 34; height: 34; iconSize: 18
            icon: Glyphs.science
            onClicked: bar.removeAllScientists()
        }
        Text {
            objectName: "scientistsLbl"
            anchors.verticalCenter: parent.verticalCenter
            text: bar.eco ? bar.eco.scientists : ""
            color: Colors.c50
            font { family: "Roboto"; pixelSize: 14 }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.infoType === "full"
            text: Glyphs.defend
            color: Colors.c200
            font { family: "TorvaneIcons"; pixelSize: 16 }
        }
        Text {
            objectName: "soldiersLbl"
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.infoType === "full"
            text: bar.eco ? bar.eco.soldiers : ""
            color: Colors.c50
            font { family: "Roboto"; pixelSize: 14 }
        }
        Text {
            objectName: "shipsLbl"
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.infoType === "full"
            text: bar.eco ? "/ " + bar.eco.ships : ""
            color: Colors.c100
            font { family: "Roboto"; pixelSize: 14 }
        }
        BtnIcon {
            id: unitsBtn
            objectName: "freeUnits"
            anchors.verticalCenter: parent.verticalCenter
            width: 34; height: 34; iconSize: 18
            icon: Glyphs.attack
            onClicked: bar.freeAllUnits()
        }
    }
    Item {
        id: emptyRect
        objectName: "emptyRect"
        height: 1
        anchors { left: items.right; leftMargin: items.spacing; right: ends.left
            rightMargin: items.spacing }
        onWidthChanged: bar.takeWidths()
    }
    Row {
        id: ends
        anchors { right: parent.right; rightMargin: 6; top: parent.top; bottom: parent.bottom }
        spacing: items.spacing
        BtnIcon {
            id: settingsIcn
            objectName: "settingsIcn"
            anchors.verticalCenter: parent.verticalCenter
            width: 38; height: 38; iconSize: 20
            icon: Glyphs.settings
            onClicked: KavoGlobal.goBack()
        }
        Item {
            id: nextCtl
            anchors.verticalCenter: parent.verticalCenter
            width: bar.state === "full" ? nextBtn.width : 40
            height: 40
            ButSkin {
                id: nextBtn
                objectName: "nextBtn"
                visible: bar.state === "full"
                anchors.verticalCenter: parent.verticalCenter
                height: 38
                text: qsTrId("GS_NextTurn")
                enabled: bar.screen ? bar.screen.canEndTurn : false
                onClicked: bar.endTurn()
            }
            BtnIcon {
                id: nextIcn
                objectName: "nextIcn"
                visible: bar.state === "icons"
                anchors.centerIn: parent
                width: 40; height: 40; iconSize: 22
                icon: Glyphs.nextTurn
                enabled: bar.screen ? bar.screen.canEndTurn : false
                opacity: nextIcn.enabled ? 1 : 0.5
                onClicked: bar.endTurn()
            }
        }
    }
}
