import QtQuick
import Torvane

// The language button: the flag of the current language; a press opens the chooser.
LangChangerBase {
    id: changer
    implicitWidth: 52
    implicitHeight: 39

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border { color: Colors.c200; width: 1 }
        radius: 3
        Image {
            objectName: "flag"
            anchors { fill: parent; margins: 2 }
            source: changer.flag
            sourceSize: Qt.size(96, 72)
            fillMode: Image.PreserveAspectFit
        }
    }
    Component {
        id: chooser
        PopupChangeLang {}
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: KavoGlobal.app.openPopup(chooser)
    }
}
