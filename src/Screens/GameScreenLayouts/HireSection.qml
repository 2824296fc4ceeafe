import QtQuick
import Torvane

// One unit section of the hiring tab: what is free now, a slider of how many to hire with the
// price, a hire button and a button that lets every free one go.
Rectangle {
    id: section

    property string title
    property string icon
    property int free: 0
    property int price: 0
    property int maxCount: 0
    property int count: 0
    property string hireText
    property string fireText
    property alias slider: slider
    property alias countLabel: countLabel
    property alias hireBtn: hireBtn
    property alias fireBtn: fireBtn
    signal moved(real value)
    signal hire()
    signal fire()

    implicitHeight: buttons.y + buttons.height + 10
    height: implicitHeight
    radius: 6
    color: "#283238"

    Row {
        id: head
        x: 12; y: 8
        spacing: 8
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: section.icon
            color: Colors.c300
            font { family: "TorvaneIcons"; pixelSize: 22 }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: section.title
            color: Colors.c50
            font { family: "Roboto"; pixelSize: 17; weight: Font.Bold }
        }
    }
    Text {
        id: freeLbl
        anchors { left: parent.left; leftMargin: 12; right: parent.right; rightMargin: 12; top: head.bottom; topMargin: 2 }
        elide: Text.ElideRight
        text: qsTrId("Hire_Free").arg(section.free)
        color: Colors.c200
        font { family: "Roboto"; pixelSize: 13 }
    }
    HSliderSkin {
        id: slider
        anchors { left: parent.left; right: parent.right; top: freeLbl.bottom; leftMargin: 2; rightMargin: 2 }
        from: 0
        to: Math.max(1, section.maxCount)
        stepSize: 1
        enabled: section.maxCount > 0
        value: section.count
        onMoved: {
            section.moved(slider.value)
            slider.value = Qt.binding(() => section.count)
        }
        onToChanged: slider.value = Qt.binding(() => section.count)
    }
    Text {
        id: countLabel
        anchors { left: parent.left; leftMargin: 12; right: parent.right; rightMargin: 12; top: slider.bottom }
        elide: Text.ElideRight
        text: qsTrId("Hire_Count").arg(section.count).arg(section.count * section.price)
        color: Colors.c50
        font { family: "Roboto"; pixelSize: 14; weight: Font.Medium }
    }
    // Side by side when there is room, else one above the other.
    Grid {
        id: buttons
        readonly property bool wide: section.width >= 260
        readonly property real btnWidth: wide ? Math.min(150, (section.width - 28) / 2) : section.width - 20
        anchors { right: parent.right; rightMargin: 10; top: countLabel.bottom; topMargin: 6 }
        columns: wide ? 2 : 1
        spacing: 8
        ButSkin {
            id: fireBtn
            width: buttons.btnWidth
            text: section.fireText
            enabled: section.free > 0
            onClicked: section.fire()
        }
        ButSkin {
            id: hireBtn
            width: buttons.btnWidth
            text: section.hireText
            enabled: section.count > 0
            onClicked: section.hire()
        }
    }
}
