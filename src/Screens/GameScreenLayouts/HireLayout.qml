pragma ComponentBehavior: Bound
import QtQuick
import Torvane

// The hiring tab: scientists, soldiers and ships a chosen number at a time, all free ones let
// go at once, and a new commander with a chosen age, skill and speed under a drawn name.
HireLayoutBase {
    id: hire
    objectName: "HireLayout"

    readonly property var c: hire.live ? hire.cntr : null
    readonly property var eco: hire.c ? hire.c.eco : null
    readonly property int money: hire.eco ? hire.eco.money : 0
    readonly property int citizens: hire.eco ? hire.eco.citizens : 0
    // Read again whenever the purse or the citizens change.
    readonly property int maxPeople: hire.money >= 0 && hire.citizens >= 0 ? hire.maxHire() : 0
    readonly property int maxShipCount: hire.money >= 0 && hire.citizens >= 0 ? hire.maxShips() : 0
    readonly property bool horizontal: state === "hor"
    readonly property real unitWidth: horizontal ? (content.width - 2 * content.spacing) / 3 : content.width

    implicitWidth: 360
    implicitHeight: 640
    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight
    state: hire.getState(width, height)

    states: [
        State { name: "hor" },
        State { name: "ver" }
    ]

    Rectangle {
        anchors.fill: parent
        color: Colors.listColor
    }

    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: content.height + 20
        boundsBehavior: Flickable.StopAtBounds

        Flow {
            id: content
            x: 10; y: 10
            width: scroller.width - 20
            spacing: 10

            Text {
                objectName: "moneyLbl"
                width: content.width
                text: qsTrId("Hire_Money").arg(hire.money + "$").arg(hire.citizens)
                color: Colors.c100
                font { family: "Roboto"; pixelSize: 15; weight: Font.Medium }
            }
            HireSection {
                id: sciHire
                objectName: "sciHire"
                width: hire.unitWidth
                title: qsTrId("Hire_Scientists")
                icon: Glyphs.science
                free: hire.eco ? hire.eco.scientists : 0
                price: 100
                maxCount: hire.maxPeople
                count: hire.scValue
                hireText: qsTrId("Hire_Hire")
                fireText: qsTrId("Hire_Dismiss")
                onMoved: value => hire.scValue = value
                onHire: hire.hireScientists()
                onFire: hire.fireScientists()
                Component.onCompleted: {
                    sciHire.slider.objectName = "scSlider"
                    sciHire.countLabel.objectName = "scCount"
                    sciHire.hireBtn.objectName = "scHireBtn"
                    sciHire.fireBtn.objectName = "scFireBtn"
                }
            }
            HireSection {
                id: solHire
                objectName: "solHire"
                width: hire.unitWidth
                title: qsTrId("Hire_Soldiers")
                icon: Glyphs.attack
                free: hire.eco ? hire.eco.soldiers : 0
                price: 100
                maxCount: hire.maxPeople
                count: hire.slValue
                hireText: qsTrId("Hire_Hire")
                fireText: qsTrId("Hire_Dismiss")
                onMoved: value => hire.slValue = value
                onHire: hire.hireSoldiers()
                onFire: hire.fireSoldiers()
                Component.onCompleted: {
                    solHire.slider.objectName = "slSlider"
                    solHire.countLabel.objectName = "slCount"
                    solHire.hireBtn.objectName = "slHireBtn"
                    solHire.fireBtn.objectName = "slFireBtn"
                }
            }
            HireSection {
                id: shipHire
                objectName: "shipHire"
                width: hire.unitWidth
                title: qsTrId("Hire_Ships")
                icon: Glyphs.explore
                free: hire.eco ? hire.eco.ships : 0
                price: 1500
                maxCount: hire.maxShipCount
                count: hire.shValue
                hireText: qsTrId("Hire_Buy")
                fireText: qsTrId("Hire_Sell")
                onMoved: value => hire.shValue = value
                onHire: hire.hireShips()
                onFire: hire.fireShips()
                Component.onCompleted: {
                    shipHire.slider.objectName = "shSlider"
                    shipHire.countLabel.objectName = "shCount"
                    shipHire.hireBtn.objectName = "shHireBtn"
                    shipHire.fireBtn.objectName = "shFireBtn"
                }
            }

            Rectangle {
                id: warlordHire
                objectName: "WarlordHire"
                width: hire.horizontal ? content.width * 0.75 : content.width
                x: hire.horizontal ? (content.width - width) / 2 : 0
                height: wlCol.height + 20
                radius: 6
                color: "#283238"

                Column {
                    id: wlCol
                    x: 12; y: 10
                    width: parent.width - 24
                    spacing: 2
                    Row {
                        spacing: 8
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Glyphs.defend
                            color: Colors.c300
                            font { family: "TorvaneIcons"; pixelSize: 22 }
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("Hire_Warlord")
                            color: Colors.c50
                            font { family: "Roboto"; pixelSize: 17; weight: Font.Bold }
                        }
                    }
                    Text {
                        id: wlName
                        objectName: "wl_name"
                        width: parent.width
                        elide: Text.ElideRight
                        text: hire.wlName
                        color: Colors.c50
                        font { family: "Roboto"; pixelSize: 22; weight: Font.Medium }
                    }
                    Repeater {
                        model: [
                            { name: "wl_age", key: "Hire_Age", from: 15, to: 60 },
                            { name: "wl_skill", key: "Hire_Skill", from: 1, to: 100 },
                            { name: "wl_speed", key: "Hire_Speed", from: 1, to: 100 }
                        ]
                        Item {
                            id: statRow
                            required property var modelData
                            required property int index
                            readonly property int shown: statRow.index === 0 ? hire.wlAge
                                                                              : statRow.index === 1 ? hire.wlSkill : hire.wlSpeed
                            width: wlCol.width
                            height: 48
                            Text {
                                id: statLbl
                                width: 120
                                anchors.verticalCenter: parent.verticalCenter
                                elide: Text.ElideRight
                                text: qsTrId(statRow.modelData.key).arg(statRow.shown)
                                color: Colors.c100
                                font { family: "Roboto"; pixelSize: 14 }
                            }
                            HSliderSkin {
                                id: statSlider
                                objectName: statRow.modelData.name
                                anchors { left: statLbl.right; right: parent.right; verticalCenter: parent.verticalCenter }
                                from: statRow.modelData.from
                                to: statRow.modelData.to
                                stepSize: 1
                                value: statRow.shown
                                onMoved: {
                                    if (statRow.index === 0)
                                        hire.wlAge = statSlider.value
                                    else if (statRow.index === 1)
                                        hire.wlSkill = statSlider.value
                                    else
                                        hire.wlSpeed = statSlider.value
                                    statSlider.value = Qt.binding(() => statRow.shown)
                                }
                            }
                        }
                    }
                    Item {
                        width: parent.width
                        height: 50
                        Text {
                            objectName: "wlPrice"
                            anchors { left: parent.left; right: wlHireBtn.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                            elide: Text.ElideRight
                            text: qsTrId("Hire_Price").arg(hire.wlPrice + "$")
                            color: hire.wlPrice <= hire.money ? Colors.c50 : "#ef9a9a"
                            font { family: "Roboto"; pixelSize: 15; weight: Font.Medium }
                        }
                        ButSkin {
                            id: wlHireBtn
                            objectName: "wlHireBtn"
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            text: qsTrId("Hire_Hire")
                            onClicked: hire.hireWarlord()
                        }
                    }
                }
            }
        }
    }
}
