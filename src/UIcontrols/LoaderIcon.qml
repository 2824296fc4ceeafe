import QtQuick
import Torvane

// The busy spinner: its glyph turns 10 degrees every frame, shown or not.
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
        running: true
        onTriggered: icn.rotation = (icn.rotation + 10) % 360
    }
}
