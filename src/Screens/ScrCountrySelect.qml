import QtQuick
import Torvane

// Country selection: the map beside ("hor") or above ("ver") the choice area; the confirmation
// panel covers the choice area while it is shown.
ScrCountrySelectBase {
    id: scr
    objectName: "ScrCountrySelect"

    title: qsTrId("CS_Title")
    map: countryMap
    state: width > height ? "hor" : "ver"

    states: [
        State {
            name: "hor"
            PropertyChanges {
                target: mapArea
                width: Math.max(0, Math.min(mainGR.height, mainGR.width - 280))
                height: mapArea.width
                x: 0
                y: (mainGR.height - mapArea.height) / 2
            }
            PropertyChanges {
                target: choice
                width: mainGR.width - mapArea.width - 12
                height: mainGR.height
                x: mapArea.width + 12
                y: 0
            }
        },
        State {
            name: "ver"
            PropertyChanges {
                target: mapArea
                width: Math.max(0, Math.min(mainGR.width, mainGR.height - 250))
                height: mapArea.width
                x: (mainGR.width - mapArea.width) / 2
                y: 0
            }
            PropertyChanges {
                target: choice
                width: mainGR.width
                height: mainGR.height - mapArea.height - 12
                x: 0
                y: mapArea.height + 12
            }
        }
    ]

    ScreenSkin {
        host: scr

        Item {
            id: mainGR
            objectName: "MainGR"
            anchors { fill: parent; margins: 10 }

            Item {
                id: mapArea
                objectName: "mapArea"
                MapControl {
                    id: countryMap
                    objectName: "Map"
                    anchors.fill: parent
                }
            }

            Item {
                id: choice
                objectName: "choice"

                Column {
                    id: choiceColumn
                    anchors.centerIn: parent
                    width: Math.min(parent.width, 360)
                    spacing: 10

                    Text {
                        objectName: "playerChoose"
                        width: parent.width
                        text: qsTrId("CS_PlayerChoose").arg(scr.playersNum)
                        color: Colors.c50
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        font { family: "Roboto"; pixelSize: 18; weight: Font.Medium }
                    }
                    Item {
                        width: parent.width
                        height: 48
                        BtnIcon {
                            objectName: "prevBtn"
                            icon: Glyphs.back
                            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                            onClicked: scr.prevCountry()
                        }
                        Row {
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, parent.width - 112)
                            spacing: 8
                            Image {
                                objectName: "countryFlag"
                                width: 42; height: 28
                                anchors.verticalCenter: parent.verticalCenter
                                source: scr.curCountryId > 0 ? "qrc:/flags/f" + scr.curCountryId + ".svg" : ""
                                sourceSize: Qt.size(84, 56)
                            }
                            Text {
                                objectName: "countryName"
                                width: Math.min(implicitWidth, parent.parent.width - 112 - 50)
                                anchors.verticalCenter: parent.verticalCenter
                                text: scr.curCountryName
                                color: Colors.c50
                                elide: Text.ElideRight
                                font { family: "Roboto"; pixelSize: 20; weight: Font.Bold }
                            }
                        }
                        BtnIcon {
                            objectName: "nextBtn"
                            icon: Glyphs.back
                            rotation: 180
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            onClicked: scr.nextCountry()
                        }
                    }
                    Item {
                        width: parent.width
                        height: 48
                        TextInputSkin {
                            id: nameInput
                            objectName: "rulerName"
                            anchors { left: parent.left; right: refreshBtn.left; rightMargin: 8 }
                            height: 48
                            borderVisible: true
                            maximumLength: 24
                            placeholderText: qsTrId("CS_RulerName")
                            placeholderTextColor: Colors.c300
                            text: scr.rulerName
                            onTextEdited: scr.rulerName = text
                        }
                        BtnIcon {
                            id: refreshBtn
                            objectName: "refreshBtn"
                            icon: Glyphs.busy
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            onClicked: scr.refreshRulerName()
                        }
                    }
                    ButSkin {
                        objectName: "confirmBtn"
                        anchors.horizontalCenter: parent.horizontalCenter
                        enabled: scr.canConfirm
                        text: qsTrId("CS_Confirm")
                        onClicked: scr.confirm()
                    }
                }

                // The confirmation panel: blocks the choice while it is shown.
                Rectangle {
                    id: askPanel
                    objectName: "askPanel"
                    anchors.fill: parent
                    visible: scr.askPanelVisible
                    color: "#0b0b2b"
                    border { color: Colors.c700; width: 1 }
                    radius: 4
                    MouseArea { anchors.fill: parent }

                    Column {
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 24, 360)
                        spacing: 16
                        Text {
                            objectName: "askPanelText"
                            width: parent.width
                            text: scr.askPanelText
                            color: Colors.c50
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignHCenter
                            font { family: "Roboto"; pixelSize: 18; weight: Font.Medium }
                        }
                        Column {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 10
                            ButSkin {
                                objectName: "chooseAnother"
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: scr.chooseAnotherVisible
                                text: qsTrId("CS_ChooseAnother")
                                onClicked: scr.chooseAnother()
                            }
                            ButSkin {
                                objectName: "newPlayerBtn"
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: !scr.chooseAnotherVisible
                                enabled: scr.newPlayerEnabled
                                text: qsTrId("CS_NewPlayer")
                                onClicked: scr.newPlayer()
                            }
                            ButSkin {
                                objectName: "playBtn"
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: !scr.chooseAnotherVisible
                                text: qsTrId("CS_Play")
                                onClicked: scr.Play()
                            }
                        }
                    }
                }
            }
        }
    }
}
