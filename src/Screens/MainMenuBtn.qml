import QtQuick
import Torvane

// A text button of the main menu, with a soft shadow that brightens under the pointer.
Item {
    id: btn

    property string btnText: "no text"
    property int fSize: 28
    property alias txt: txt
    property alias txtFilter: txtFilter
    signal clicked()

    implicitWidth: txt.implicitWidth + 24
    implicitHeight: txt.implicitHeight
    opacity: enabled ? 1 : 0.6
    state: "norm"

    states: [
        State { name: "norm"; PropertyChanges { target: txtFilter; opacity: 0.35 } },
        State { name: "over"; PropertyChanges { target: txtFilter; opacity: 1 } },
        State { name: "down"; PropertyChanges { target: txtFilter; opacity: 0.6 } }
    ]

    // The shadow: the same text, blurred by being drawn twice slightly apart, below the label.
    Item {
        id: txtFilter
        anchors.fill: txt
        Text {
            x: 2; y: 3
            text: txt.text; font: txt.font; color: Colors.c500
        }
        Text {
            x: -1; y: 1
            text: txt.text; font: txt.font; color: Colors.c700
        }
    }
    Text {
        id: txt
        objectName: "txt"
        anchors.centerIn: parent
        text: btn.btnText
        color: btn.enabled ? Colors.c50 : Colors.c100
        font { family: "Roboto"; pixelSize: btn.fSize; weight: Font.Medium }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        enabled: btn.enabled
        onEntered: btn.state = "over"
        onExited: btn.state = "norm"
        onPressed: btn.state = "down"
        onReleased: btn.state = containsMouse ? "over" : "norm"
        onClicked: btn.clicked()
    }
}
