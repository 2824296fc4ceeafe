import QtQuick
import Torvane

// The look of every popup: the panel, the title, the content inset by the popup's margins and the
// close button.
Item {
    id: skin

    property string title
    property color backgroundColor
    property int paddingLeft
    property int paddingRight
    property int paddingTop
    property int paddingBottom
    property alias contentData: contentGroup.data
    signal closeClicked()

    Rectangle {
        anchors.fill: parent
        color: skin.backgroundColor
        border { color: Colors.c700; width: 1 }
        radius: 4
        // The panel takes its presses, so only a press beside it closes the popups.
        MouseArea { anchors.fill: parent }
    }
    Text {
        objectName: "popupTitle"
        text: skin.title
        color: Colors.c50
        font { family: "Roboto"; pixelSize: 22; weight: Font.Medium }
        elide: Text.ElideRight
        anchors {
            left: parent.left; leftMargin: 24; right: closeBtn.left; rightMargin: 8
            verticalCenter: closeBtn.verticalCenter
        }
    }
    Item {
        id: contentGroup
        objectName: "contentGroup"
        anchors {
            fill: parent
            leftMargin: skin.paddingLeft
            rightMargin: skin.paddingRight
            topMargin: skin.paddingTop
            bottomMargin: skin.paddingBottom
        }
    }
    BtnIcon {
        id: closeBtn
        objectName: "closeBtn"
        icon: Glyphs.close
        width: 40; height: 40
        anchors { right: parent.right; top: parent.top; margins: 16 }
        onClicked: skin.closeClicked()
    }
}
