import QtQuick
import Torvane

// The music switch: a label that says whether music plays; a press toggles it.
SoundBtnBase {
    id: sound
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        spacing: 6
        Rectangle {
            width: content.implicitWidth + 24
            height: 36
            radius: 18
            color: "#990b0b2b"
            border { color: Colors.c400; width: 1 }
            Row {
                id: content
                anchors.centerIn: parent
                spacing: 4
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Glyphs.music
                    color: label.color
                    font { family: "TorvaneIcons"; pixelSize: 18 }
                }
                Text {
                    id: label
                    objectName: "musicLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: sound.isMusicOn ? qsTrId("Music_On") : qsTrId("Music_Off")
                    color: sound.isMusicOn ? Colors.c50 : Colors.c200
                    font { family: "Roboto"; pixelSize: 16; weight: Font.Medium }
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: sound.Music_changeHandler()
            }
        }
    }
}
