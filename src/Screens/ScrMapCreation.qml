import QtQuick
import Torvane

// Map creation: the preview (or the world picture picker) beside or above the sliders, the check
// box of the traced mode and the buttons.
ScrMapCreationBase {
    id: scr
    objectName: "ScrMapCreation"

    title: qsTrId("MC_Title")
    map: previewMap
    realMap: picker

    // Side by side when that leaves the map more room than one above the other.
    readonly property real wideControlsWidth: Math.min(360, Math.max(mainGR.width * 0.45,
                                                                     buttonsRow.implicitWidth))
    readonly property bool wide: Math.min(mainGR.height, mainGR.width - wideControlsWidth - 12)
                                 > Math.min(mainGR.width, mainGR.height - controls.height - 12)
    readonly property bool fat: scr.isSliderFat(mainGR.width, mainGR.height, height)

    states: [
        State { name: "randomMap" },
        State {
            name: "realMap"
            PropertyChanges { target: picker; visible: true }
            PropertyChanges { target: waterSl; enabled: false }
        },
        State {
            name: "generating"
            PropertyChanges { target: statusLabel; text: qsTrId("MC_Generating") }
            PropertyChanges { target: spinner; visible: true }
            PropertyChanges { target: sizeSl; enabled: false }
            PropertyChanges { target: countriesSl; enabled: false }
            PropertyChanges { target: waterSl; enabled: false }
            PropertyChanges { target: realMapCheck; enabled: false }
            PropertyChanges { target: generateBtn; enabled: false }
        },
        State {
            name: "tooMuchWater"
            PropertyChanges { target: statusLabel; text: qsTrId("MC_TooMuchWater") }
            PropertyChanges { target: anotherMapBtn; visible: true }
            PropertyChanges { target: generateBtn; visible: false }
        },
        State {
            name: "realMapReady"
            PropertyChanges { target: anotherMapBtn; visible: true }
            PropertyChanges { target: generateBtn; visible: false }
            PropertyChanges { target: nextBtn; enabled: true }
        },
        State {
            name: "randomMapReady"
            PropertyChanges { target: nextBtn; enabled: true }
        }
    ]

    ScreenSkin {
        host: scr

        Item {
            id: mainGR
            objectName: "MainGR"
            anchors { fill: parent; margins: 10 }

            // The map area: a square as large as the controls leave room for.
            Item {
                id: mapArea
                objectName: "mapArea"
                readonly property real side: scr.wide
                    ? Math.min(mainGR.height, mainGR.width - controls.width - 12)
                    : Math.min(mainGR.width, mainGR.height - controls.height - 12)
                width: Math.max(0, side)
                height: width
                x: scr.wide ? 0 : (mainGR.width - width) / 2
                // Upright, the map and the controls stand together in the middle.
                y: scr.wide ? (mainGR.height - height) / 2
                            : Math.max(0, (mainGR.height - height - 12 - controls.height) / 2)

                MapControl {
                    id: previewMap
                    objectName: "Map"
                    anchors.fill: parent
                }
                RealMapControl {
                    id: picker
                    anchors.fill: parent
                    visible: false
                }
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 24
                    spacing: 8
                    LoaderIcon {
                        id: spinner
                        objectName: "spinner"
                        visible: false
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                    Text {
                        id: statusLabel
                        objectName: "statusLabel"
                        width: parent.width
                        visible: text !== ""
                        text: ""
                        color: Colors.c50
                        style: Text.Outline
                        styleColor: Colors.c900
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        font { family: "Roboto"; pixelSize: 17; weight: Font.Medium }
                    }
                }
            }

            Column {
                id: controls
                objectName: "controls"
                width: scr.wide ? scr.wideControlsWidth : mainGR.width
                x: scr.wide ? mainGR.width - width : 0
                y: scr.wide ? (mainGR.height - height) / 2 : mapArea.y + mapArea.height + 12
                spacing: scr.fat ? 6 : 10

                FatHSlider {
                    id: sizeSl
                    objectName: "SizeSl"
                    width: parent.width
                    height: 48
                    from: scr.sizeMin; to: scr.sizeMax; stepSize: 1
                    value: scr.startSize
                    slText: qsTrId("MC_Size")
                }
                FatHSlider {
                    id: countriesSl
                    objectName: "CountriesSl"
                    width: parent.width
                    height: 48
                    from: scr.countriesMin; to: scr.countriesMax; stepSize: 1
                    value: scr.startCountries
                    slText: qsTrId("MC_Countries")
                }
                FatHSlider {
                    id: waterSl
                    objectName: "WaterSl"
                    width: parent.width
                    height: 48
                    from: scr.waterMin; to: scr.waterMax; stepSize: 1
                    value: scr.startWater
                    slText: qsTrId("MC_Water")
                }
                CBSkin {
                    id: realMapCheck
                    objectName: "RealMapCheck"
                    width: parent.width
                    height: scr.fat ? 40 : 48
                    text: qsTrId("MC_RealMap")
                    onClicked: scr.MapTypeCB_changeHandler(checked)
                }
                Row {
                    id: buttonsRow
                    objectName: "buttons"
                    spacing: 10
                    anchors.horizontalCenter: parent.horizontalCenter
                    ButSkin {
                        id: generateBtn
                        objectName: "GenerateBtn"
                        text: qsTrId("MC_Generate")
                        onClicked: scr.Generate_clickHandler(sizeSl.value, countriesSl.value,
                                                             waterSl.value)
                    }
                    ButSkin {
                        id: anotherMapBtn
                        objectName: "AnotherMapBtn"
                        visible: false
                        text: qsTrId("MC_AnotherMap")
                        onClicked: scr.AnotherMap_clickHandler()
                    }
                    ButSkin {
                        id: nextBtn
                        objectName: "NextBtn"
                        enabled: false
                        text: qsTrId("MC_Next")
                        onClicked: scr.Next_clickHandler()
                    }
                }
            }
        }
    }
}
