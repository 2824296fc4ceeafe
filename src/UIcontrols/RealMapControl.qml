import QtQuick
import Torvane

// The world picture under a square frame; outside the frame the picture is shaded.
RealMapControlBase {
    id: picker
    objectName: "RealMap"

    mapSizer: sizer

    Rectangle {
        anchors.fill: parent
        color: "#ffffff"
    }
    Image {
        id: picture
        objectName: "RealMapTemplate"
        x: sizer.x + picker.picX
        y: sizer.y + picker.picY
        width: picker.picWidth * picker.picScale
        height: picker.picHeight * picker.picScale
        source: "qrc:/Images/World_map.png"
        smooth: true
        mipmap: true
    }
    // The shade around the frame.
    Rectangle { color: "#99000000"; x: 0; y: 0; width: parent.width; height: sizer.y }
    Rectangle { color: "#99000000"; x: 0; y: sizer.y + sizer.height; width: parent.width
        height: parent.height - y }
    Rectangle { color: "#99000000"; x: 0; y: sizer.y; width: sizer.x; height: sizer.height }
    Rectangle { color: "#99000000"; x: sizer.x + sizer.width; y: sizer.y
        width: parent.width - x; height: sizer.height }
    Item {
        id: sizer
        objectName: "MapSizer"
        width: Math.max(0, Math.min(picker.width, picker.height) - 24)
        height: width
        anchors.centerIn: parent
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border { color: Colors.c300; width: 2 }
        }
    }
}
