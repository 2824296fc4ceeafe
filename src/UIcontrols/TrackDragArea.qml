import QtQuick
import QtQuick.Templates as T
import QtQuick.Window
import Torvane

// The track drag of both slider skins: a press anywhere on the slider starts it; on every frame
// until the finger lifts (anywhere) the slider's value follows the finger, and the change is
// reported whether or not the value moved. Leaving the stage ends the drag.
MouseArea {
    id: area

    required property T.Slider slider
    // Called on every frame of the drag with the finger's value, which may lie outside the range.
    signal dragged(real value)
    signal finished(real value)

    property real lastValue: 0
    readonly property bool dragging: drag.dragging
    readonly property var stage: Window.window

    anchors.fill: parent
    preventStealing: true

    function step() {
        lastValue = drag.valueAt(area.mouseX, area.width, slider.from, slider.to)
        area.dragged(lastValue)
    }
    function end() {
        if (!drag.dragging)
            return
        drag.release()
        frames.stop()
        area.finished(lastValue)
    }

    TrackDrag { id: drag }
    FrameAnimation {
        id: frames
        running: false
        onTriggered: area.step()
    }

    onPressed: {
        if (drag.dragging)
            return
        drag.press()
        area.step()
        frames.start()
    }
    onReleased: end()
    onCanceled: end()
    onStageChanged: if (!stage) end()
    Component.onDestruction: end()
}
