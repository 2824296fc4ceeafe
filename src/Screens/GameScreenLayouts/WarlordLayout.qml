pragma ComponentBehavior: Bound
import QtQuick
import Torvane

// The commanders tab: the list of the current country's commanders beside ("hor") or above
// ("ver") the panel of the selected one: its orders, its soldiers and ships, its dismissal.
WarlordLayoutBase {
    id: wl
    objectName: "WarlordLayout"

    readonly property var sel: wl.selectedWarlord

    implicitWidth: 360
    implicitHeight: 640
    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight
    state: wl.getState(width, height)

    states: [
        State {
            name: "hor"
            PropertyChanges { target: listPart; width: wl.width * 0.4; height: wl.height }
            PropertyChanges { target: torInfo; x: wl.width * 0.4; y: 0; width: wl.width * 0.6; height: wl.height }
        },
        State {
            name: "ver"
            PropertyChanges { target: listPart; width: wl.width; height: wl.height * 0.4 }
            PropertyChanges { target: torInfo; x: 0; y: wl.height * 0.4; width: wl.width; height: wl.height * 0.6 }
        }
    ]

    Rectangle {
        anchors.fill: parent
        color: Colors.listColor
    }

    Item {
        id: listPart
        Text {
            id: title
            objectName: "title"
            x: 12
            height: 34
            width: parent.width - 24
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: qsTrId("Wl_Title").arg(wlScroller.count)
            color: Colors.c100
            font { family: "Roboto"; pixelSize: 16; weight: Font.Medium; capitalization: Font.AllUppercase }
        }
        ListView {
            id: wlScroller
            objectName: "wlScroller"
            anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: parent.bottom }
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: wl.warlords
            currentIndex: wl.selected
            delegate: WarlordRenderer {
                id: wlRow
                width: wlScroller.width
                selected: wlRow.index === wl.selected
                onClicked: wl.setUnits(wlRow.index)
            }
        }
        Text {
            objectName: "noWarlords"
            visible: wlScroller.count === 0
            anchors { left: parent.left; right: parent.right; top: title.bottom; margins: 12 }
            wrapMode: Text.Wrap
            text: qsTrId("Wl_NoWarlords")
            color: Colors.c300
            font { family: "Roboto"; pixelSize: 15; italic: true }
        }
    }

    Rectangle {
        id: torInfo
        objectName: "torInfo"
        color: "#20292e"

        Text {
            objectName: "noSelection"
            visible: wl.sel === null
            anchors { fill: parent; margins: 20 }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            text: qsTrId("Wl_Choose")
            color: Colors.c300
            font { family: "Roboto"; pixelSize: 16 }
        }

        Item {
            id: panel
            visible: wl.sel !== null
            anchors { fill: parent; margins: 10 }

            Text {
                id: panelLbl
                objectName: "panelLbl"
                width: parent.width
                height: 26
                elide: Text.ElideRight
                text: wl.sel ? qsTrId("Wl_Orders").arg(wl.sel.Name) : ""
                color: Colors.c50
                font { family: "Roboto"; pixelSize: 17; weight: Font.Bold }
            }
            ListView {
                id: ordersList
                objectName: "ordersList"
                anchors { left: parent.left; right: parent.right; top: panelLbl.bottom; bottom: soldierSlider.top; bottomMargin: 8 }
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: wl.orders
                currentIndex: wl.curOrder
                delegate: OrderRenderer {
                    id: orderRow
                    width: ordersList.width
                    selected: orderRow.index === wl.curOrder
                    onClicked: wl.onOrderChanged(orderRow.index)
                }
            }
            FatHSlider {
                id: soldierSlider
                objectName: "soldierSlider"
                anchors { left: parent.left; right: parent.right; bottom: shipSlider.top; bottomMargin: 8 }
                from: 0
                to: Math.max(1, wl.maxSoldiers)
                stepSize: 1
                enabled: wl.maxSoldiers > 0
                slText: qsTrId("Wl_Soldiers")
                value: wl.soldierValue
                onMoved: {
                    wl.soldierSliderChanged(soldierSlider.value)
                    soldierSlider.value = Qt.binding(() => wl.soldierValue)
                }
                onTrackDragFinished: wl.reportSlider()
                // A new range may have cut the value; show the commander's own again.
                onToChanged: soldierSlider.value = Qt.binding(() => wl.soldierValue)
            }
            FatHSlider {
                id: shipSlider
                objectName: "shipSlider"
                anchors { left: parent.left; right: parent.right; bottom: fireBtn.top; bottomMargin: 10 }
                from: 0
                to: Math.max(1, wl.maxShips)
                stepSize: 1
                enabled: wl.maxShips > 0
                slText: qsTrId("Wl_Ships")
                value: wl.shipValue
                onMoved: {
                    wl.shipSliderChanged(shipSlider.value)
                    shipSlider.value = Qt.binding(() => wl.shipValue)
                }
                onTrackDragFinished: wl.reportSlider()
                onToChanged: shipSlider.value = Qt.binding(() => wl.shipValue)
            }
            ButSkin {
                id: fireBtn
                objectName: "fireBtn"
                anchors { right: parent.right; bottom: parent.bottom }
                text: qsTrId("Wl_Fire")
                onClicked: wl.fireWL()
            }
        }
    }
}
