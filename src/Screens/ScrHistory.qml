import QtQuick
import QtQuick.Templates as T
import Torvane

// The replay: the map as it stood after the chosen year, the year slider, and the ways on to the
// chart and the main menu. Tall screens put the controls under the map, wide ones beside it.
ScrHistoryBase {
    id: screen
    objectName: "ScrHistory"

    readonly property bool wide: width > height

    map: mapView

    ScreenSkin {
        host: screen

        Rectangle { anchors.fill: parent; color: Colors.listColor }

        MapControl {
            id: mapView
            objectName: "Map"
            x: 0; y: 0
            width: screen.wide ? screen.width - controls.width : screen.width
            height: screen.wide ? screen.height : screen.height - controls.height
        }

        Item {
            id: controls
            objectName: "controls"
            x: screen.wide ? screen.width - width : 0
            y: screen.wide ? 0 : screen.height - height
            width: screen.wide ? Math.min(300, screen.width * 0.45) : screen.width
            height: screen.wide ? screen.height : sliderGr.height + buttons.height + 40

            Item {
                id: sliderGr
                objectName: "sliderGr"
                x: 16
                y: screen.wide ? (parent.height - height - buttons.height - 16) / 2 : 12
                width: parent.width - 32
                height: historySl.height

                FatHSlider {
                    id: historySl
                    objectName: "historySl"
                    width: parent.width
                    height: 48 // a slider is never lower than a finger needs
                    from: 1
                    to: Math.max(1, screen.yearsNum)
                    value: 1
                    stepSize: 1
                    snapMode: T.Slider.SnapAlways
                    enabled: screen.yearsNum > 1
                    slText: qsTrId("GS_Year").arg("").trim()
                    valueText: screen.yearText
                    onValueChanged: screen.changeYear(value)
                }
            }

            Row {
                id: buttons
                objectName: "buttons"
                anchors { horizontalCenter: parent.horizontalCenter; top: sliderGr.bottom
                    topMargin: 16 }
                spacing: 24
                BtnIcon {
                    objectName: "menuBut"
                    icon: Glyphs.back
                    onClicked: KavoGlobal.goBack()
                }
                BtnIcon {
                    objectName: "chartBut"
                    icon: Glyphs.gain
                    visible: screen.hasChart
                    onClicked: screen.openChart()
                }
            }
        }
    }
}
