import QtQuick
import QtQuick.Window
import QtTest
import Torvane

Item {
    id: top
    width: 360
    height: 640

    Rectangle { anchors.fill: parent; color: "#0b0b2b" }

    Column {
        x: 20; y: 40
        spacing: 24
        FatHSlider {
            id: fat
            width: 228
            from: 0; to: 10; value: 3
            slText: "Countries"
        }
        HSliderSkin {
            id: plain
            width: 228
            from: 0; to: 10; value: 7
        }
        FatHSlider {
            id: off
            width: 228
            from: 0; to: 100; value: 40
            slText: "Map size"
            enabled: false
        }
    }

    // A tab that is not shown, with a slider of each kind.
    Item {
        id: hiddenTab
        visible: false
        HSliderSkin { id: hiddenPlain; width: 228; from: 0; to: 10 }
        FatHSlider { id: hiddenFat; y: 60; width: 228; from: 0; to: 10 }
    }

    Component {
        id: shortLived
        FatHSlider { width: 228; from: 0; to: 10 }
    }

    SignalSpy { id: dragged; target: fat; signalName: "trackDragged" }
    SignalSpy { id: finished; target: fat; signalName: "trackDragFinished" }

    TestCase {
        name: "Slider"
        when: windowShown

        function init() {
            dragged.clear()
            finished.clear()
        }

        function test_trackDragFollowsTheFingerBeyondTheEnds() {
            mousePress(fat, 114, 24)
            verify(KavoGlobal.noSwipe)
            tryVerify(function() { return dragged.count >= 3 })
            compare(dragged.signalArguments[dragged.count - 1][0], 5)
            compare(fat.value, 5)
            mouseMove(fat, 124, 24)
            tryCompare(fat, "value", 6)
            mouseMove(fat, 0, 24)
            tryVerify(function() { return dragged.signalArguments[dragged.count - 1][0] === -1 })
            compare(fat.value, 0) // the control itself stays in range
            mouseMove(fat, 400, 24)
            tryVerify(function() { return dragged.signalArguments[dragged.count - 1][0] > 10 })
            // Let go far outside the slider.
            mouseRelease(fat, 400, 300)
            verify(!KavoGlobal.noSwipe)
            compare(finished.count, 1)
            var n = dragged.count
            wait(50)
            compare(dragged.count, n)
        }

        function test_holdingStillStillReportsEveryFrame() {
            mousePress(fat, 14, 24)
            tryVerify(function() { return dragged.count >= 4 })
            for (var i = 0; i < dragged.count; ++i)
                compare(dragged.signalArguments[i][0], 0)
            mouseRelease(fat, 14, 24)
        }

        function test_plainSliderDragsToo() {
            mousePress(plain, 214, 24)
            tryCompare(plain, "value", 10)
            verify(KavoGlobal.noSwipe)
            mouseRelease(plain, 214, 24)
            verify(!KavoGlobal.noSwipe)
        }

        function test_sliderLeavingMidDragEndsIt() {
            var s = createTemporaryObject(shortLived, top)
            mousePress(s, 50, 24)
            verify(KavoGlobal.noSwipe)
            s.parent = null
            tryVerify(function() { return !KavoGlobal.noSwipe })
            s.destroy()
        }

        function test_disabledSliderKeepsItsCaptionDimmedWithoutAThumb() {
            compare(off.state, "disabled")
            verify(!findChild(off, "thumb").visible)
            verify(findChild(off, "caption").visible)
            verify(findChild(off, "valueLabel").visible)
            compare(findChild(off, "valueLabel").text, "40")
            verify(off.opacity < 1)
            verify(findChild(fat, "caption").visible)
        }

        function rectIn(item, of) {
            var p = item.mapToItem(of, 0, 0)
            return Qt.rect(p.x, p.y, item.width, item.height)
        }
        function textRectIn(label, of) {
            var p = label.mapToItem(of, 0, 0)
            return Qt.rect(p.x, p.y + (label.height - label.contentHeight) / 2, label.contentWidth,
                           label.contentHeight)
        }
        function apart(a, b) {
            return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y
                    || b.y + b.height <= a.y
        }

        function test_theThumbNeverCoversTheCaptionOrTheValue() {
            var captions = ["Map size", "Размер карты", "Kartengröße", "Countries"]
            for (var c = 0; c < captions.length; ++c) {
                fat.slText = captions[c]
                fat.to = 200
                var values = [0, 1, 50, 100, 150, 199, 200]
                for (var v = 0; v < values.length; ++v) {
                    fat.value = values[v]
                    waitForRendering(fat)
                    var tag = captions[c] + " at " + values[v]
                    var thumb = rectIn(findChild(fat, "thumb"), fat)
                    var caption = findChild(fat, "caption")
                    verify(!caption.truncated, tag)
                    verify(apart(thumb, textRectIn(caption, fat)), tag)
                    verify(apart(thumb, textRectIn(findChild(fat, "valueLabel"), fat)), tag)
                    verify(apart(textRectIn(caption, fat),
                                 textRectIn(findChild(fat, "valueLabel"), fat)), tag)
                }
            }
            fat.slText = "Countries"
            fat.to = 10
            fat.value = 3
        }

        function test_aThumbComesBackWhenTheSliderCanBeUsedAgain() {
            // Disabled and enabled again while its tab was hidden (a turn that emptied the purse
            // and filled it again), the slider shows its thumb once the tab is shown.
            var sliders = [hiddenPlain, hiddenFat]
            for (var i = 0; i < sliders.length; ++i) {
                sliders[i].enabled = false
                sliders[i].enabled = true
            }
            hiddenTab.visible = true
            for (i = 0; i < sliders.length; ++i)
                verify(findChild(sliders[i], "thumb").visible, sliders[i].objectName)
            hiddenTab.visible = false
        }

        function test_screenshots() {
            var sizes = [[360, 640], [640, 360], [800, 1280]]
            for (var s = 0; s < sizes.length; ++s) {
                top.Window.window.width = sizes[s][0]
                top.Window.window.height = sizes[s][1]
                top.width = sizes[s][0]
                top.height = sizes[s][1]
                waitForRendering(top)
                grabImage(top).save(screenshotDir + "/Sliders_" + sizes[s][0] + "x" + sizes[s][1] + ".png")
            }
        }
    }
}
