import QtQuick
import QtQuick.Templates as T
import Torvane

// The game's push button.
T.Button {
    id: control

    readonly property string stateUp: "up"
    readonly property string stateOver: "over"
    readonly property string stateDown: "down"
    readonly property string stateDisabled: "disabled"

    implicitWidth: Math.max(110, label.implicitWidth + 32)
    implicitHeight: 42
    hoverEnabled: true
    state: !enabled ? stateDisabled : down ? stateDown : hovered ? stateOver : stateUp

    states: [
        State { name: "up"; PropertyChanges { target: fill; color: Colors.c500 } },
        State { name: "over"; PropertyChanges { target: fill; color: Colors.c400 } },
        State { name: "down"; PropertyChanges { target: fill; color: Colors.c700 } },
        State {
            name: "disabled"
            PropertyChanges { target: fill; color: Colors.c800 }
            PropertyChanges { target: control; opacity: 0.5 }
        }
    ]

    background: Rectangle {
        id: fill
        objectName: "fill"
        radius: 3
    }
    contentItem: Text {
        id: label
        text: control.text
        color: Colors.c50
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font { family: "Roboto"; pixelSize: 16; weight: Font.Medium; capitalization: Font.AllUppercase }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
