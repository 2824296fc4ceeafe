import QtQuick
import Torvane

// How to play: five tiles choose one of five sections of text.
ScrRulesBase {
    id: screen
    objectName: "ScrRules"

    state: "bd"
    states: [
        State { name: "bd" },
        State { name: "eco" },
        State { name: "sci" },
        State { name: "war" },
        State { name: "tor" }
    ]

    ScreenSkin {
        host: screen

        Image {
            anchors.fill: parent
            source: "qrc:/Images/World_map.png"
            fillMode: Image.PreserveAspectCrop
            opacity: 0.2
        }

        BtnIcon {
            id: back
            objectName: "backBut"
            icon: Glyphs.back
            anchors { left: parent.left; leftMargin: 10; verticalCenter: iconsGroup.verticalCenter }
            onClicked: KavoGlobal.goBack()
        }

        Item {
            id: iconsGroup
            objectName: "iconsGroup"
            readonly property real tileSize:
                Math.max(32, Math.min(64, (screen.width - back.width - 40) / 5 - 8))
            anchors { top: parent.top; topMargin: 12; left: back.right; leftMargin: 12 }
            width: 5 * tileSize + 4 * 8
            height: tileSize

            RulesSection { id: bd; objectName: "bd"; img: "qrc:/Images/World_map.png"
                section: "bd"; isSelected: screen.state === "bd"
                x: 0 * (iconsGroup.tileSize + 8); width: iconsGroup.tileSize; height: width
                onPressed: screen.section_clickHandler("bd") }
            RulesSection { id: eco; objectName: "eco"; img: Glyphs.money
                section: "eco"; isSelected: screen.state === "eco"
                x: 1 * (iconsGroup.tileSize + 8); width: iconsGroup.tileSize; height: width
                onPressed: screen.section_clickHandler("eco") }
            RulesSection { id: sci; objectName: "sci"; img: Glyphs.science
                section: "sci"; isSelected: screen.state === "sci"
                x: 2 * (iconsGroup.tileSize + 8); width: iconsGroup.tileSize; height: width
                onPressed: screen.section_clickHandler("sci") }
            RulesSection { id: war; objectName: "war"; img: Glyphs.attack
                section: "war"; isSelected: screen.state === "war"
                x: 3 * (iconsGroup.tileSize + 8); width: iconsGroup.tileSize; height: width
                onPressed: screen.section_clickHandler("war") }
            RulesSection { id: tor; objectName: "tor"; img: Glyphs.hire
                section: "tor"; isSelected: screen.state === "tor"
                x: 4 * (iconsGroup.tileSize + 8); width: iconsGroup.tileSize; height: width
                onPressed: screen.section_clickHandler("tor") }
        }

        // One scroller per section; only the shown section's is visible.
        component Section: Flickable {
            id: scroller
            property ScrRulesBase host
            property string section
            property real topY
            objectName: "scroller_" + section
            visible: host && host.state === section
            y: topY
            height: parent ? parent.height - y : 0
            x: parent ? (parent.width - width) / 2 : 0
            width: host ? Math.min(host.width - 32, 720) : 0
            clip: true
            contentHeight: lines.implicitHeight + 16
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: lines
                width: scroller.width
                spacing: 10
                Repeater {
                    model: scroller.host ? scroller.host.lines(scroller.section) : []
                    Text {
                        id: lineText
                        required property string modelData
                        required property int index
                        width: parent ? parent.width : 0
                        wrapMode: Text.Wrap
                        // The first line of a section is its heading.
                        text: lineText.modelData
                        color: lineText.index === 0 ? Colors.c50 : Colors.c100
                        lineHeight: 1.1
                        font { family: "Roboto"; pixelSize: lineText.index === 0 ? 22 : 16
                            weight: lineText.index === 0 ? Font.Bold : Font.Normal }
                    }
                }
            }
        }
        Section { host: screen; section: "bd"; topY: iconsGroup.y + iconsGroup.height + 14 }
        Section { host: screen; section: "eco"; topY: iconsGroup.y + iconsGroup.height + 14 }
        Section { host: screen; section: "sci"; topY: iconsGroup.y + iconsGroup.height + 14 }
        Section { host: screen; section: "war"; topY: iconsGroup.y + iconsGroup.height + 14 }
        Section { host: screen; section: "tor"; topY: iconsGroup.y + iconsGroup.height + 14 }
    }
}
