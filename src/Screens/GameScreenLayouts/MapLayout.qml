import QtQuick
import Torvane

// The map tab: the current country's neighbours beside ("hor") or under ("ver") the world map.
// The game screen sets `cntr` to the current country at every change of turn; the list is made
// anew then, and the map shows the running game's world.
Item {
    id: tab
    objectName: "MapLayout"

    property alias cntr: neibs.cntr
    property alias mainMap: mainMap
    property alias neibList: neibs

    anchors.fill: parent
    state: width > height ? "hor" : "ver"

    NeibList {
        id: neibs
        onCntrChanged: mainMap.world = neibs.world
    }

    states: [
        State {
            name: "hor"
            PropertyChanges { target: scroller; x: 0; y: 0; width: tab.width * 0.3; height: tab.height }
            PropertyChanges { target: mainMap; x: tab.width * 0.3; y: 0; width: tab.width * 0.7
                height: tab.height }
        },
        State {
            name: "ver"
            PropertyChanges { target: mainMap; x: 0; y: 0; width: tab.width; height: tab.height * 0.7 }
            PropertyChanges { target: scroller; x: 0; y: tab.height * 0.7; width: tab.width
                height: tab.height * 0.3 }
        }
    ]

    ListView {
        id: scroller
        objectName: "neibRows"
        clip: true
        model: neibs.rows
        delegate: NeibItemRenderer {
            required property var modelData
            width: ListView.view.width
            neibName: modelData.neibName
            territory: modelData.territory
            population: modelData.population
            face: modelData.face
            flag: modelData.flag
        }
    }
    MapControl {
        id: mainMap
        objectName: "MainMap"
    }
}
