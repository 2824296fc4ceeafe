import QtQuick
import Torvane

// The saved games: loaded or deleted from the main menu ("load"), written from the game screen
// ("save").
PopupBase {
    id: popup
    objectName: "PopupSaveLoad"

    readonly property SaveLoadControl control: control

    title: state === "save" ? qsTrId("SL_SaveTitle") : qsTrId("SL_LoadTitle")
    paddingLeft: 0
    paddingRight: 0
    paddingBottom: 0
    paddingTop: 80
    maxWidth: 480
    maxHeight: 800
    state: "load"

    onStateChanged: control.mode = state
    Component.onCompleted: {
        control.mode = state
        control.open()
    }

    states: [
        State { name: "load" },
        State { name: "save" }
    ]

    SaveLoadControl { id: control }

    TextInputSkin {
        id: gameName
        objectName: "gameName"
        visible: popup.state === "save"
        height: visible ? 48 : 0
        anchors { left: parent.left; right: parent.right; top: parent.top
            leftMargin: 16; rightMargin: 16 }
        borderVisible: true
        maximumLength: 64
        placeholderText: qsTrId("SL_NameHint")
        placeholderTextColor: Colors.c300
        text: control.gameName
        onTextEdited: control.typeName(text)
    }

    ListView {
        id: savesDG
        objectName: "savesDG"
        anchors { left: parent.left; right: parent.right; top: gameName.bottom
            topMargin: popup.state === "save" ? 12 : 0; bottom: infoLabel.top; bottomMargin: 4 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: control.rows
        // A press on a row reaches the list as its current index, and goes on to the control.
        currentIndex: -1
        highlightFollowsCurrentItem: false
        onCurrentIndexChanged: {
            if (currentIndex < 0)
                return
            control.pressRow(currentIndex)
            currentIndex = -1
        }
        delegate: SaveGameRenderer {
            id: row
            required property int index
            required gameName
            required detail
            required selected
            objectName: "saveRow_" + index
            onPressed: row.ListView.view.currentIndex = row.index
        }
    }
    Text {
        objectName: "emptyLabel"
        visible: control.count === 0
        anchors { centerIn: savesDG; }
        width: savesDG.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTrId("SL_NoSaves")
        color: Colors.c300
        font { family: "Roboto"; pixelSize: 16 }
    }

    Text {
        id: infoLabel
        objectName: "infoLabel"
        anchors { left: parent.left; right: parent.right; bottom: buttons.top
            leftMargin: 16; rightMargin: 16; bottomMargin: 4 }
        height: text === "" ? 0 : implicitHeight
        text: control.infoText
        color: "#ff8a80"
        wrapMode: Text.Wrap
        font { family: "Roboto"; pixelSize: 15 }
    }

    Row {
        id: buttons
        anchors { bottom: parent.bottom; bottomMargin: 16; horizontalCenter: parent.horizontalCenter }
        spacing: 12
        ButSkin {
            objectName: "saveBut"
            visible: popup.state === "save"
            text: qsTrId("SL_Save")
            onClicked: control.save()
        }
        ButSkin {
            objectName: "loadBut"
            visible: popup.state === "load"
            enabled: control.selectedCount > 0
            text: qsTrId("SL_Load")
            onClicked: control.load()
        }
        ButSkin {
            objectName: "deleteBut"
            enabled: control.selectedCount > 0
            text: qsTrId("SL_Delete")
            onClicked: control.deleteGame()
        }
    }
}
