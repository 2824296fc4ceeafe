import QtQuick
import QtQuick.Templates as T
import Torvane

// The plain slider of the research rows and the hiring tab.
T.Slider {
    id: control
    objectName: "HSliderSkin"

    // Every frame of a track drag, with the finger's value, which may lie outside the range.
    signal trackDragged(real value)
    signal trackDragFinished(real value)

    implicitWidth: 200
    implicitHeight: 48
    padding: 0
    hoverEnabled: true
    state: enabled ? "normal" : "disabled"

    states: [
        State { name: "normal" },
        State {
            name: "disabled"
            PropertyChanges { target: control; opacity: 0.5 }
            PropertyChanges { target: lTrack; color: Colors.c700 }
        }
    ]

    background: Item {
        HSliderTrackSkin {
            id: track
            objectName: "track"
            x: 14
            width: control.width - 28
            height: 6
            anchors.verticalCenter: parent.verticalCenter
        }
        Rectangle {
            id: lTrack
            objectName: "l_track"
            x: track.x
            width: control.visualPosition * track.width
            height: track.height
            radius: height / 2
            anchors.verticalCenter: parent.verticalCenter
            color: Colors.c400
        }
        Rectangle {
            id: rTrack
            objectName: "r_track"
            x: lTrack.x + lTrack.width
            width: track.width - lTrack.width
            height: track.height
            radius: height / 2
            anchors.verticalCenter: parent.verticalCenter
            color: Colors.c800
        }
        Rectangle {
            id: disabledDot
            visible: !control.enabled
            width: 14; height: 14; radius: 7
            x: 14 + control.visualPosition * track.width - 7
            anchors.verticalCenter: parent.verticalCenter
            color: Colors.c300
        }
    }

    handle: HSliderThumbSkin {
        id: thumb
        objectName: "thumb"
        // A binding, not a state's change: a state entered while the slider is hidden would
        // keep the thumb hidden for good.
        visible: control.enabled
        x: control.visualPosition * (control.width - width)
        y: (control.height - height) / 2
        pressed: dragArea.dragging
        hovered: control.hovered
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
