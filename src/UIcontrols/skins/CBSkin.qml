import QtQuick
import QtQuick.Templates as T
import Torvane

// The game's check box: a box that fills and shows a check mark when selected, and its label.
T.CheckBox {
    id: control

    readonly property string baseState: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"

    implicitWidth: checkDisplay.width + 12 + labelDisplay.implicitWidth + 8
    implicitHeight: 48
    hoverEnabled: true
    state: checked ? baseState + "AndSelected" : baseState

    states: [
        State { name: "up" },
        State { name: "over"; PropertyChanges { target: box; border.color: Colors.c100 } },
        State { name: "down"; PropertyChanges { target: box; color: Colors.c700 } },
        State { name: "disabled"; PropertyChanges { target: control; opacity: 0.5 } },
        State { name: "upAndSelected"; PropertyChanges { target: box; opacity: 1; color: Colors.c400 }
            PropertyChanges { target: mark; visible: true } },
        State { name: "overAndSelected"; PropertyChanges { target: box; opacity: 1; color: Colors.c300 }
            PropertyChanges { target: mark; visible: true } },
        State { name: "downAndSelected"; PropertyChanges { target: box; opacity: 1; color: Colors.c600 }
            PropertyChanges { target: mark; visible: true } },
        State { name: "disabledAndSelected"; PropertyChanges { target: control; opacity: 0.5 }
            PropertyChanges { target: box; opacity: 1; color: Colors.c400 }
            PropertyChanges { target: mark; visible: true } }
    ]

    background: Rectangle { color: "transparent" }
    indicator: Item {
        id: checkDisplay
        objectName: "checkDisplay"
        width: 24; height: 24
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            id: box
            anchors.fill: parent
            radius: 3
            color: Colors.c500
            opacity: 0.35
            border { color: Colors.c200; width: 2 }
        }
        Text {
            id: mark
            objectName: "checkMark"
            visible: false
            anchors.centerIn: parent
            text: Glyphs.check
            color: Colors.c50
            font { family: "TorvaneIcons"; pixelSize: 20 }
        }
    }
    contentItem: Text {
        id: labelDisplay
        objectName: "labelDisplay"
        leftPadding: checkDisplay.width + 16
        text: control.text
        color: Colors.c50
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        font { family: "Roboto"; pixelSize: 16 }
    }
}
