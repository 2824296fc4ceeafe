import QtQuick
import Torvane

// A message with OK and Cancel. Each button runs its callback, if any, and then closes every
// popup, so a popup the callback opens is closed at once as well.
PopupBase {
    id: popup
    objectName: "PopupMessage"

    property string msg
    property var okClick: null
    property var cancelClick: null

    function okClickHandler() {
        if (typeof okClick === "function")
            okClick.call(popup)
        hide()
    }
    function cancelClickHandler() {
        if (typeof cancelClick === "function")
            cancelClick.call(popup)
        hide()
    }

    maxWidth: 300
    maxHeight: 220

    Text {
        objectName: "msg"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top
            bottomMargin: 8 }
        text: popup.msg
        color: Colors.c50
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        font { family: "Roboto"; pixelSize: 16 }
    }
    Row {
        id: buttons
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 12
        ButSkin { objectName: "okBtn"; text: qsTrId("Msg_Ok"); onClicked: popup.okClickHandler() }
        ButSkin { objectName: "cancelBtn"; text: qsTrId("Msg_Cancel")
            onClicked: popup.cancelClickHandler() }
    }
}
