import QtQuick
import QtQuick.Window
import QtTest
import Torvane

Item {
    id: top
    width: 320
    height: 480

    Kavo {
        id: kavo
        anchors.fill: parent
    }

    Component {
        id: plainPopup
        PopupBase { objectName: "plainPopup"; title: "A popup" }
    }
    Component {
        id: message
        PopupMessage {}
    }

    TestCase {
        name: "Popups"
        when: windowShown

        readonly property var sizes: [[360, 640], [640, 360], [800, 1280]]

        function setSize(w, h) {
            top.Window.window.width = w
            top.Window.window.height = h
            top.width = w
            top.height = h
            waitForRendering(top)
        }
        function shot(tag) {
            grabImage(top).save(screenshotDir + "/" + tag + ".png")
        }
        function cleanup() {
            kavo.HidePopup()
            LangChoice.select("en_US")
            setSize(320, 480)
        }

        function test_popupFillsTheLayerUpToItsLargestSize_data() {
            return [
                { tag: "small screen", w: 320, h: 480, pw: 320, ph: 480 },
                { tag: "tablet", w: 800, h: 1280, pw: 480, ph: 800 },
                { tag: "landscape", w: 640, h: 360, pw: 480, ph: 360 }
            ]
        }
        function test_popupFillsTheLayerUpToItsLargestSize(data) {
            setSize(data.w, data.h)
            var p = kavo.openPopup(plainPopup)
            compare(p.width, data.pw)
            compare(p.height, data.ph)
            var at = p.mapToItem(kavo, 0, 0)
            compare(at.x, (data.w - data.pw) / 2)
            compare(at.y, (data.h - data.ph) / 2)
            setSize(200, 300) // the root view shrinks below the popup
            compare(p.width, 200)
            compare(p.height, 300)
        }

        function test_messageCallbackRunsBeforeThePopupsClose() {
            var seen = -1
            var p = kavo.openPopup(message, { msg: "Save the game?" })
            p.okClick = function() { seen = kavo.popupCount }
            mouseClick(findChild(p, "okBtn"))
            compare(seen, 1)
            compare(kavo.popupCount, 0)
        }

        function test_popupOpenedByACallbackIsClosedToo() {
            var p = kavo.openPopup(message, { msg: "Leave?" })
            p.cancelClick = function() { kavo.openPopup(plainPopup) }
            mouseClick(findChild(p, "cancelBtn"))
            compare(kavo.popupCount, 0)
            verify(!findChild(kavo, "PopupArea").visible)
        }

        function test_closeButtonOfOnePopupClosesAll() {
            var first = kavo.openPopup(plainPopup)
            var second = kavo.openPopup(message, { msg: "Two at once" })
            compare(kavo.popupCount, 2)
            mouseClick(findChild(first, "closeBtn"))
            compare(kavo.popupCount, 0)
        }

        function test_pressInsideAPopupKeepsIt() {
            var p = kavo.openPopup(plainPopup)
            mouseClick(p, p.width / 2, p.height / 2)
            compare(kavo.popupCount, 1)
        }

        function test_messageScreenshots() {
            var codes = ["en_US", "ru_RU", "de_DE", "pt_PT"]
            for (var c = 0; c < codes.length; ++c) {
                LangChoice.select(codes[c])
                for (var s = 0; s < sizes.length; ++s) {
                    setSize(sizes[s][0], sizes[s][1])
                    var p = kavo.openPopup(message, {
                        msg: "The game could not be saved: the device has no room left." })
                    var ok = findChild(p, "okBtn"), cancel = findChild(p, "cancelBtn")
                    verify(ok.contentItem.implicitWidth <= ok.width, codes[c])
                    verify(cancel.contentItem.implicitWidth <= cancel.width, codes[c])
                    verify(ok.mapToItem(p, 0, 0).x >= 0)
                    verify(cancel.mapToItem(p, 0, 0).x + cancel.width <= p.width)
                    shot("PopupMessage_" + codes[c] + "_" + sizes[s][0] + "x" + sizes[s][1])
                    kavo.HidePopup()
                }
            }
        }
    }
}
