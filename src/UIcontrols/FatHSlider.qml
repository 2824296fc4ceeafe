import QtQuick
import QtQuick.Templates as T
import Torvane

// The large slider with its caption inside the track: map creation, the replay, the commanders'
// units. The caption is drawn twice, dark over the filled part and light over the rest, with the
// value on top at the right.
T.Slider {
    id: control
    objectName: "FatHSlider"

    property string slText: ""
    // What the label at the right shows: the value, unless a slider names its values otherwise.
    property string valueText: Math.round(value)
    signal trackDragged(real value)
    signal trackDragFinished(real value)

    implicitWidth: 260
    implicitHeight: 48
    padding: 0
    hoverEnabled: true
    stepSize: 0
    state: enabled ? "normal" : "disabled"

    states: [
        State { name: "normal" },
        State {
            name: "disabled"
            PropertyChanges { target: control; opacity: 0.5 }
            PropertyChanges { target: lTrack; color: Colors.c700 }
            PropertyChanges { target: rTrack; color: Colors.c900 }
            PropertyChanges { target: thumb; visible: false }
            PropertyChanges { target: disabledDot; visible: true }
        }
    ]

    background: Item {
        id: bg
        readonly property real fill: 14 + control.visualPosition * (control.width - 28)

        HSliderTrackSkin {
            id: track
            objectName: "track"
            anchors.fill: parent
            radius: 8
            color: Colors.c900
        }
        Rectangle {
            id: lTrack
            objectName: "l_track"
            width: bg.fill
            height: parent.height
            radius: 8
            color: Colors.c300
        }
        Rectangle {
            id: rTrack
            objectName: "r_track"
            x: bg.fill
            width: parent.width - bg.fill
            height: parent.height
            radius: 8
            color: Colors.c900
        }
        Item {
            id: mask1
            visible: control.enabled
            clip: true
            width: bg.fill
            height: parent.height
            Text {
                objectName: "captionOnFill"
                x: 38; width: control.width - 90
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: control.slText
                color: Colors.c900
                font { family: "Roboto"; pixelSize: 17; weight: Font.Medium }
            }
        }
        Item {
            id: mask2
            visible: control.enabled
            clip: true
            x: bg.fill
            width: parent.width - bg.fill
            height: parent.height
            Text {
                objectName: "caption"
                x: 38 - bg.fill; width: control.width - 90
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: control.slText
                color: Colors.c50
                font { family: "Roboto"; pixelSize: 17; weight: Font.Medium }
            }
        }
        Rectangle {
            id: disabledDot
            visible: false
            width: 16; height: 16; radius: 8
            x: bg.fill - 8
            anchors.verticalCenter: parent.verticalCenter
            color: Colors.c200
        }
    }

    handle: HSliderThumbSkin {
        id: thumb
        objectName: "thumb"
        x: control.visualPosition * (control.width - width)
        y: (control.height - height) / 2
        pressed: dragArea.dragging
        hovered: control.hovered
    }

    Text {
        objectName: "valueLabel"
        visible: control.enabled
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        text: control.valueText
        color: Colors.c50
        style: Text.Outline
        styleColor: Colors.c900
        font { family: "Roboto"; pixelSize: 17; weight: Font.Bold }
    }

    TrackDragArea {
        id: dragArea
        slider: control
        enabled: control.enabled
        onDragged: value => {
            control.value = value
            control.moved()
            control.trackDragged(value)
        }
        onFinished: value => control.trackDragFinished(value)
    }
}
