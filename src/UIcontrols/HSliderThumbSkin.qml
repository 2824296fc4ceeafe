import QtQuick
import Torvane

// The slider's thumb: a disc that swells a little under the pointer and when pressed.
Item {
    id: thumb
    property bool pressed: false
    property bool hovered: false

    implicitWidth: 28
    implicitHeight: 28
    state: !enabled ? "disabled" : pressed ? "down" : hovered ? "over" : "up"

    states: [
        State { name: "up"; PropertyChanges { target: disc; anchors.margins: 0; color: Colors.c300 } },
        State { name: "over"; PropertyChanges { target: disc; anchors.margins: -2; color: Colors.c200 } },
        State { name: "down"; PropertyChanges { target: disc; anchors.margins: -1; color: Colors.c100 } },
        State { name: "disabled"; PropertyChanges { target: disc; anchors.margins: 0; color: Colors.c700 } }
    ]

    Rectangle {
        id: disc
        anchors.fill: parent
        radius: width / 2
        border { color: Colors.c50; width: 2 }
    }
}
