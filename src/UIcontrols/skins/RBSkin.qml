import QtQuick
import QtQuick.Templates as T
import Torvane

// The game's radio button: a ring with a dot when selected, and its label.
T.RadioButton {
    id: control

    readonly property string baseState: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"

    implicitWidth: ringGroup.width + 12 + labelDisplay.implicitWidth + 8
    implicitHeight: 48
    hoverEnabled: true
    state: checked ? baseState + "AndSelected" : baseState

    states: [
        State { name: "up" },
        State { name: "over"; PropertyChanges { target: ring; border.color: Colors.c100 } },
        State { name: "down"; PropertyChanges { target: ring; color: Colors.c700 } },
        State { name: "disabled"; PropertyChanges { target: control; opacity: 0.5 } },
        State { name: "upAndSelected"; PropertyChanges { target: dot; visible: true } },
        State { name: "overAndSelected"; PropertyChanges { target: dot; visible: true }
            PropertyChanges { target: ring; border.color: Colors.c100 } },
        State { name: "downAndSelected"; PropertyChanges { target: dot; visible: true }
            PropertyChanges { target: ring; color: Colors.c700 } },
        State { name: "disabledAndSelected"; PropertyChanges { target: control; opacity: 0.5 }
            PropertyChanges { target: dot; visible: true } }
    ]

    background: Rectangle { color: "transparent" }
    indicator: Item {
        id: ringGroup
        width: 24; height: 24
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            id: ring
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border { color: Colors.c200; width: 2 }
        }
        Rectangle {
            id: dot
            objectName: "dot"
            visible: false
            anchors.centerIn: parent
            width: 12; height: 12; radius: 6
            color: Colors.c100
        }
    }
    contentItem: Text {
        id: labelDisplay
        objectName: "labelDisplay"
        leftPadding: ringGroup.width + 16
        text: control.text
        color: Colors.c50
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        font { family: "Roboto"; pixelSize: 16 }
    }
}
