import QtQuick
import QtQuick.Window
import Torvane

// The tab row of the game screen with its sliding selection line. Only the tabs the flags offer
// take a place in the row.
GameTabBarBase {
    id: bar
    objectName: "MainTabs"

    width: parent ? parent.width : 360
    height: 42

    readonly property var stage: Window.window
    readonly property var tabs: [map, map_warlords, info, info_hiring, hiring, science, warlords, chat]

    // The stage is measured in Qt's device-independent pixels, which Qt has already scaled for
    // the screen's DPI, and the merge sizes are in the same units: the scale is not applied again.
    function resize() {
        if (bar.stage)
            bar.applyStage(bar.stage.width, bar.stage.height, 1)
    }
    function tabFor(name) {
        for (var i = 0; i < tabs.length; ++i)
            if (tabs[i].objectName === name)
                return tabs[i]
        return null
    }

    onWidthChanged: resize()
    onStageChanged: resize()
    Component.onCompleted: resize()
    // Turning the device changes the stage's size.
    readonly property real stageWidth: stage ? stage.width : 0
    readonly property real stageHeight: stage ? stage.height : 0
    onStageWidthChanged: resize()
    onStageHeightChanged: resize()

    state: currentState
    states: [
        State { name: "map"; PropertyChanges { target: map; state: "selected" } },
        State { name: "map_warlords"; PropertyChanges { target: map_warlords; state: "selected" } },
        State { name: "info"; PropertyChanges { target: info; state: "selected" } },
        State { name: "info_hiring"; PropertyChanges { target: info_hiring; state: "selected" } },
        State { name: "hiring"; PropertyChanges { target: hiring; state: "selected" } },
        State { name: "science"; PropertyChanges { target: science; state: "selected" } },
        State { name: "warlords"; PropertyChanges { target: warlords; state: "selected" } },
        State { name: "chat"; PropertyChanges { target: chat; state: "selected" } }
    ]

    Rectangle {
        anchors.fill: parent
        color: Colors.c800
    }

    Row {
        id: row
        anchors.fill: parent
        readonly property int shown: (bar.mergeMapWar ? 1 : 2) + (bar.mergeInfoHire ? 1 : 2) + 1
                                     + (bar.showChatTab ? 1 : 0)
        readonly property real tabWidth: width / shown

        MDTab { id: map; objectName: "map"; visible: !bar.mergeMapWar; width: row.tabWidth; height: row.height
            tabName: qsTrId("GS_TabMap"); onClicked: bar.currentState = "map" }
        MDTab { id: map_warlords; objectName: "map_warlords"; visible: bar.mergeMapWar; width: row.tabWidth
            height: row.height; tabName: qsTrId("GS_TabMapWarlords"); onClicked: bar.currentState = "map_warlords" }
        MDTab { id: info; objectName: "info"; visible: !bar.mergeInfoHire; width: row.tabWidth; height: row.height
            tabName: qsTrId("GS_TabInfo"); onClicked: bar.currentState = "info" }
        MDTab { id: info_hiring; objectName: "info_hiring"; visible: bar.mergeInfoHire; width: row.tabWidth
            height: row.height; tabName: qsTrId("GS_TabInfoHiring"); onClicked: bar.currentState = "info_hiring" }
        MDTab { id: hiring; objectName: "hiring"; visible: !bar.mergeInfoHire; width: row.tabWidth; height: row.height
            tabName: qsTrId("GS_TabHiring"); onClicked: bar.currentState = "hiring" }
        MDTab { id: science; objectName: "science"; width: row.tabWidth; height: row.height
            tabName: qsTrId("GS_TabScience"); onClicked: bar.currentState = "science" }
        MDTab { id: warlords; objectName: "warlords"; visible: !bar.mergeMapWar; width: row.tabWidth; height: row.height
            tabName: qsTrId("GS_TabWarlords"); onClicked: bar.currentState = "warlords" }
        MDTab { id: chat; objectName: "chat"; visible: bar.showChatTab; width: row.tabWidth; height: row.height
            tabName: qsTrId("GS_TabChat"); onClicked: bar.currentState = "chat" }
    }

    Rectangle {
        id: selectLine
        objectName: "selectLine"
        width: row.tabWidth
        height: 3
        anchors.bottom: parent.bottom
        color: Colors.c200
        readonly property var target: bar.tabFor(bar.currentState)
        readonly property real targetX: target ? target.x : 0
    }
    FrameAnimation {
        running: selectLine.x !== selectLine.targetX
        onTriggered: selectLine.x = bar.lineStep(selectLine.x, selectLine.targetX)
    }
}
