import QtQuick
import Torvane

// The base of every popup: a titled panel centred in the popup layer, as large as the layer up to
// its largest size. `hide` closes every open popup, not only this one.
Item {
    id: popup

    property string title
    property int paddingLeft: 24
    property int paddingRight: 24
    property int paddingBottom: 24
    property int paddingTop: 80
    property color backgroundColor: "#0b0b2b"
    property real maxWidth: 480
    property real maxHeight: 800
    default property alias content: skin.contentData

    function hide() {
        KavoGlobal.HidePopup()
    }

    anchors.centerIn: parent
    width: parent ? Math.min(maxWidth, parent.width) : maxWidth
    height: parent ? Math.min(maxHeight, parent.height) : maxHeight

    PopupSkin {
        id: skin
        anchors.fill: parent
        title: popup.title
        backgroundColor: popup.backgroundColor
        paddingLeft: popup.paddingLeft
        paddingRight: popup.paddingRight
        paddingTop: popup.paddingTop
        paddingBottom: popup.paddingBottom
        onCloseClicked: popup.hide()
    }
}
