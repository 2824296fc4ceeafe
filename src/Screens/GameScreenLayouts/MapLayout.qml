pragma ComponentBehavior: Bound
import QtQuick
import Torvane

// The map tab: the current country's neighbours beside ("hor") or under ("ver") the world map.
// The game screen sets `cntr` to the current country at every change of turn; the list is filled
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
        // The rows made stay while the number of neighbours does; a new turn refills them.
        model: neibs.rows.length
        delegate: NeibItemRenderer {
            id: neibRow
            required property int index
            readonly property var row: neibRow.index < neibs.rows.length ? neibs.rows[neibRow.index]
                                                                          : ({})
            width: ListView.view.width
            neibName: neibRow.row.neibName ?? ""
            territory: neibRow.row.territory ?? 0
            population: neibRow.row.population ?? 0
            face: neibRow.row.face ?? ""
            flag: neibRow.row.flag ?? ""
        }
    }
    MapControl {
        id: mainMap
        objectName: "MainMap"
    }
}
