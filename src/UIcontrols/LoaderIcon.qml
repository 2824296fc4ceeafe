import QtQuick
import Torvane

// The busy spinner: its glyph turns 10 degrees a frame while it is seen. Where the renderer draws
// on the CPU it steps less often, by as many frames' turn at a time.
Item {
    id: loader
    width: 37
    height: 36

    Text {
        id: icn
        objectName: "icn"
        anchors.centerIn: parent
        text: Glyphs.busy
        color: Colors.c100
        font { family: "TorvaneIcons"; pixelSize: 32 }
    }
    FrameAnimation {
        property real nextStep: 0
        running: loader.Stage.shown
        onRunningChanged: nextStep = 0
        onTriggered: {
            if (elapsedTime * 1000 < nextStep)
                return
            nextStep = elapsedTime * 1000 + loader.Stage.effectInterval
            icn.rotation = (icn.rotation + 10 * loader.Stage.framesPerStep) % 360
        }
    }
}
