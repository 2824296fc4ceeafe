import QtQuick
import QtQuick.Window
import QtTest
import Torvane

Item {
    id: top
    width: 360
    height: 640

    Rectangle { anchors.fill: parent; color: "#0b0b2b" }

    Flow {
        anchors { fill: parent; margins: 16 }
        spacing: 12

        BtnIcon { id: icon; objectName: "icon" }
        BtnIcon { icon: "\ue805" }
        BtnIcon { icon: "\ue811"; state: "disabled" }
        LoaderIcon { id: loader }
        Item {
            width: 240; height: 56
            Row {
                anchors.fill: parent
                MDTab { id: tabMap; width: 80; height: 56; tabName: "Map"; icon: "\ue819"; state: "selected" }
                MDTab { id: tabInfo; width: 80; height: 56; tabName: "Info"; icon: "\ue818" }
                MDTab { width: 80; height: 56; tabName: "Science"; icon: "\ue816" }
            }
        }
        ButSkin { id: button; text: "Start" }
        ButSkin { text: "Disabled"; enabled: false }
        CBSkin { id: check; text: "Hot seat"; checked: true }
        CBSkin { id: offCheck; text: "Disabled"; checked: true; enabled: false }
        RBSkin { text: "Option"; checked: true }
        RBSkin { text: "Other option" }
        TextInputSkin { id: plainField; width: 200; text: "Flush text" }
        TextInputSkin { id: framed; width: 200; borderVisible: true; text: "Framed text" }
        TextInputSkin { id: second; width: 200; borderVisible: true; text: "Second" }
        MainMenuBtn { id: menuBtn; btnText: "New game" }
    }

    TestCase {
        name: "Controls"
        when: windowShown

        function test_iconButtonFollowsThePointer() {
            compare(icon.state, "up")
            mouseMove(icon, 10, 10)
            tryCompare(icon, "state", "over")
            mousePress(icon, 10, 10)
            compare(icon.state, "down")
            mouseRelease(icon, 10, 10)
            compare(icon.state, "over")
            mouseMove(top, 350, 630)
            tryCompare(icon, "state", "up")
        }

        function test_menuButtonPressedAndReleasedEndsOver() {
            var clicks = 0
            menuBtn.clicked.connect(function() { clicks++ })
            compare(menuBtn.state, "norm")
            mouseMove(menuBtn, 10, 10)
            tryCompare(menuBtn, "state", "over")
            mousePress(menuBtn, 10, 10)
            compare(menuBtn.state, "down")
            compare(menuBtn.txtFilter.opacity, 0.6)
            mouseRelease(menuBtn, 10, 10)
            compare(menuBtn.state, "over")
            compare(menuBtn.txtFilter.opacity, 1)
            compare(clicks, 1)
            mouseMove(top, 350, 630)
            tryCompare(menuBtn, "state", "norm")
        }

        function test_spinnerTurnsTenDegreesAFrame() {
            var icn = findChild(loader, "icn")
            var before = icn.rotation
            tryVerify(function() { return icn.rotation !== before })
            verify(icn.rotation % 10 === 0)
            verify(icn.rotation < 360)
        }

        // Out of sight the spinner rests, and no frame is asked for it.
        function test_spinnerRestsWhileHidden() {
            var icn = findChild(loader, "icn")
            loader.visible = false
            var resting = icn.rotation
            wait(100)
            compare(icn.rotation, resting)
            loader.visible = true
            tryVerify(function() { return icn.rotation !== resting })
        }

        function test_tabsDimUnlessSelected() {
            compare(findChild(tabMap, "chat").opacity, 1)
            verify(findChild(tabInfo, "chat").opacity < 1)
        }

        function test_checkBoxStates() {
            compare(check.state, "upAndSelected")
            compare(offCheck.state, "disabledAndSelected")
            compare(offCheck.opacity, 0.5)
            verify(findChild(offCheck, "checkMark").visible)
        }

        function test_textFieldInsets() {
            compare(plainField.leftPadding, 0)
            compare(plainField.rightPadding, 0)
            compare(framed.leftPadding, 8)
            compare(framed.topPadding, 8)
            compare(framed.bottomPadding, 8)
            compare(framed.rightPadding, 30)
            verify(!findChild(plainField, "border").visible)
            verify(findChild(framed, "border").visible)
            framed.paddingLeft = 4
            compare(framed.leftPadding, 12)
        }

        function test_focusMovesTheBorderColour() {
            framed.forceActiveFocus()
            compare(framed.borderStroke, Colors.c600)
            second.forceActiveFocus()
            compare(framed.borderStroke, Colors.c200)
            compare(second.borderStroke, Colors.c600)
        }

        function test_screenshots() {
            var sizes = [[360, 640], [640, 360], [800, 1280]]
            for (var s = 0; s < sizes.length; ++s) {
                top.Window.window.width = sizes[s][0]
                top.Window.window.height = sizes[s][1]
                top.width = sizes[s][0]
                top.height = sizes[s][1]
                waitForRendering(top)
                grabImage(top).save(screenshotDir + "/Controls_" + sizes[s][0] + "x" + sizes[s][1] + ".png")
            }
        }
    }
}
