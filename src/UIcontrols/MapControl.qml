import QtQuick
import Torvane

// The map view: a background, the sea picture showing through the translucent sea of the map, and
// the zoomable map image clipped to the view.
MapControlBase {
    id: control
    objectName: "MapControl"

    mapCanvas: canvas
    mapMask: mask

    Rectangle {
        anchors.fill: parent
        color: Colors.listColor
    }
    Image {
        objectName: "sea"
        anchors.fill: parent
        source: "qrc:/Images/sea.png"
        fillMode: Image.PreserveAspectCrop
        smooth: true
    }
    Item {
        id: mask
        objectName: "mapMask"
        anchors.fill: parent
        clip: true

        // Centred in the area when it is sized; a drag may move it within the area.
        MapImage {
            id: canvas
            objectName: "MapCanvas"
        }
    }
}
