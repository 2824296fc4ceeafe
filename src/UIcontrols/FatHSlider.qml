import QtQuick
import QtQuick.Templates as T
import Torvane

// The large slider with its caption inside the track: map creation, the replay, the commanders'
// units. The caption is drawn twice, dark over the filled part and light over the rest, with the
// value at the right; both stand above the thumb's path.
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
            PropertyChanges { target: captionOnFill; color: Colors.c100 }
        }
    ]

    background: Item {
        id: bg
        readonly property real fill: 14 + control.visualPosition * (control.width - 28)
        readonly property real textLeft: 12
        readonly property real textHeight: control.height - bg.thumbSide - 2
        readonly property real thumbSide: 16
        readonly property real captionWidth: Math.max(0, control.width - bg.textLeft - valueLabel.width - 20)
        readonly property font captionFont: Qt.font({ family: "Roboto", pixelSize: 15, weight: Font.Medium })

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
        // The caption and the value stand in the upper part of the track, the thumb rides along
        // the lower part, so neither is ever under it; a disabled slider keeps them, dimmed.
        Item {
            id: mask1
            clip: true
            width: bg.fill
            height: parent.height
            Text {
                id: captionOnFill
                objectName: "captionOnFill"
                x: bg.textLeft; width: bg.captionWidth
                height: bg.textHeight
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: control.slText
                color: Colors.c900
                font: bg.captionFont
            }
        }
        Item {
            id: mask2
            clip: true
            x: bg.fill
            width: parent.width - bg.fill
            height: parent.height
            Text {
                objectName: "caption"
                x: bg.textLeft - bg.fill; width: bg.captionWidth
                height: bg.textHeight
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: control.slText
                color: Colors.c50
                font: bg.captionFont
            }
        }
        Rectangle {
            id: disabledDot
            visible: !control.enabled
            width: bg.thumbSide; height: bg.thumbSide; radius: width / 2
            x: bg.fill - width / 2
            y: control.height - height - 2
            color: Colors.c200
        }
    }

    handle: HSliderThumbSkin {
        id: thumb
        objectName: "thumb"
        // A binding, not a state's change: a state entered while the slider is hidden would
        // keep the thumb hidden for good.
        visible: control.enabled
        implicitWidth: bg.thumbSide
        implicitHeight: bg.thumbSide
        x: 14 + control.visualPosition * (control.width - 28) - width / 2
        y: control.height - height - 2
        pressed: dragArea.dragging
        hovered: control.hovered
    }

    Text {
        id: valueLabel
        objectName: "valueLabel"
        anchors { right: parent.right; rightMargin: 12; top: parent.top }
        height: bg.textHeight
        verticalAlignment: Text.AlignVCenter
        text: control.valueText
        color: Colors.c50
        style: Text.Outline
        styleColor: Colors.c900
        font { family: "Roboto"; pixelSize: 15; weight: Font.Bold }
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
