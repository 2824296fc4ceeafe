import QtQuick
import QtQuick.Templates as T
import Torvane

// The game's one-line text field. With `borderVisible` a 2 px frame surrounds it and the text sits
// 8 px in (30 px from the right); without, the text is flush with the field's edges. The frame is
// c600 while the field has the focus and c200 otherwise. The inner spacing (paddingLeft ...) adds
// to those insets.
T.TextField {
    id: control

    property bool borderVisible: false
    property real paddingLeft: 0
    property real paddingTop: 0
    property real paddingRight: 0
    property real paddingBottom: 0
    property color borderStroke: Colors.c200
    property color bgFill: "#1e2529"
    readonly property bool hasPrompt: placeholderText !== ""

    implicitWidth: 144
    implicitHeight: 48
    leftPadding: (borderVisible ? 8 : 0) + paddingLeft
    topPadding: (borderVisible ? 8 : 0) + paddingTop
    rightPadding: (borderVisible ? 30 : 0) + paddingRight
    bottomPadding: (borderVisible ? 8 : 0) + paddingBottom
    verticalAlignment: TextInput.AlignVCenter
    color: Colors.c50
    selectionColor: Colors.c500
    selectedTextColor: Colors.c50
    font { family: "Roboto"; pixelSize: 17 }
    state: (enabled ? "normal" : "disabled") + (hasPrompt ? "WithPrompt" : "")

    onActiveFocusChanged: borderStroke = activeFocus ? Colors.c600 : Colors.c200

    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { target: control; opacity: 0.5 } },
        State { name: "normalWithPrompt" },
        State { name: "disabledWithPrompt"; PropertyChanges { target: control; opacity: 0.5 } }
    ]

    background: Item {
        Rectangle {
            id: border
            objectName: "border"
            anchors.fill: parent
            visible: control.borderVisible
            color: control.borderStroke
        }
        Rectangle {
            objectName: "background"
            anchors { fill: parent; margins: control.borderVisible ? 2 : 0 }
            color: control.bgFill
        }
    }
}
