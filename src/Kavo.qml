import QtQuick
import Torvane

// The root view: the current screen, and above it the popup layer.
KavoView {
    id: kavo
    objectName: "Kavo"

    screenContainer: screenContainer
    popupArea: popupArea
    popupHolder: popupHolder
    mainMenu: Component { ScrMainMenu {} }
    messagePopup: Component { PopupMessage {} }

    Rectangle {
        anchors.fill: parent
        color: "#0b0b2b"
    }

    Item {
        id: screenContainer
        objectName: "ScreenContainer"
        anchors.fill: parent
    }

    Item {
        id: popupArea
        objectName: "PopupArea"
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            color: "#000000"
            opacity: 0.6
        }
        // A press beside every popup closes them all.
        MouseArea {
            objectName: "PopupAreaShade"
            anchors.fill: parent
            onPressed: kavo.HidePopup()
        }
        Item {
            id: popupHolder
            objectName: "PopupHolder"
            anchors.fill: parent
        }
    }
}
