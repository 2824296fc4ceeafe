import QtQuick
import QtQuick.Window
import QtTest
import Torvane
import "LayoutSizes.js" as LayoutSizes

Item {
    id: top
    width: 360
    height: 640

    Kavo {
        id: kavo
        anchors.fill: parent
    }

    Component {
        id: titled
        BaseScreen {
            id: screen
            title: "Rules"
            ScreenSkin { host: screen; titleBars: true }
        }
    }
    Component {
        id: plainScreen
        BaseScreen { objectName: "plainScreen" }
    }

    TestCase {
        id: tc
        name: "MainMenu"
        when: windowShown

        readonly property var sizes: LayoutSizes.shots

        function setSize(w, h) {
            top.Window.window.width = w
            top.Window.window.height = h
            top.width = w
            top.height = h
            waitForRendering(top)
        }
        // A size of the sweep: the menu is laid out at once, without waiting for a frame (nothing
        // of it reads the window's own size).
        function layOut(w, h) {
            top.width = w
            top.height = h
            find("buttons").forceLayout()
        }
        function shot(tag) {
            var img = grabImage(top)
            img.save(screenshotDir + "/" + tag + ".png")
        }
        function find(name) {
            return findChild(kavo, name)
        }
        function rectOf(item) {
            var p = item.mapToItem(kavo, 0, 0)
            return Qt.rect(p.x, p.y, item.width, item.height)
        }
        function overlaps(a, b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height
                    && b.y < a.y + a.height
        }
        function inside(r) {
            return r.x >= 0 && r.y >= 0 && r.x + r.width <= kavo.width + 0.5
                    && r.y + r.height <= kavo.height + 0.5
        }

        function init() {
            LangChoice.select("en_US")
            setSize(360, 640)
        }

        function test_menuShowsTitleButtonsFlagAndMusic() {
            compare(kavo.curScreen.objectName, "ScrMainMenu")
            compare(find("Title").text, "Torvane")
            var texts = ["New game", "Online game", "Load game", "Ratings", "Rules", "Authors"]
            for (var i = 1; i <= 6; ++i) {
                var b = find("btn" + i)
                compare(b.btnText, texts[i - 1])
                verify(b.visible)
                // a button is enabled once the screen behind it is built
                compare(b.enabled, find("ScrMainMenu").entryAvailable(i), "button " + i)
            }
            // Map creation and online play are both in the app.
            verify(find("btn1").enabled)
            verify(find("btn2").enabled)
            verify(find("langChanger").visible)
            compare(find("musicLabel").text, "Music: on")
        }

        function test_screensShowNoTitleBar() {
            var content = findChild(kavo.curScreen, "contentGroup")
            compare(content.y, 0)
            verify(!findChild(kavo.curScreen, "backBtn").visible)
        }

        function test_titleBarWhenSwitchedOn() {
            var screen = kavo.openScreen(titled)
            screen.backScreen = plainScreen
            compare(findChild(screen, "contentGroup").y, 58)
            var back = findChild(screen, "backBtn")
            verify(back.visible)
            mouseClick(back)
            compare(kavo.curScreen.objectName, "plainScreen")
            kavo.openScreen(kavo.mainMenu)
        }

        function test_sizeStates() {
            setSize(640, 400)
            compare(kavo.curScreen.state, "small")
            compare(find("btn1").fSize, 22)
            compare(find("Title").font.pixelSize, 60)
            setSize(640, 401)
            compare(kavo.curScreen.state, "normal")
            compare(find("btn1").fSize, 28)
        }

        function test_backWithPopupsOpenClosesThemAll() {
            var screen = kavo.curScreen
            mouseClick(find("langChanger"))
            tryCompare(kavo, "popupCount", 1)
            KavoGlobal.ShowMessage("two popups")
            compare(kavo.popupCount, 2)
            verify(find("PopupArea").visible)
            keyClick(Qt.Key_Escape)
            compare(kavo.popupCount, 0)
            verify(!find("PopupArea").visible)
            compare(kavo.curScreen, screen)
        }

        function test_pressBesidePopupsClosesThem() {
            setSize(800, 1280)
            mouseClick(find("langChanger"))
            tryCompare(kavo, "popupCount", 1)
            mouseClick(kavo, 10, kavo.height - 10)
            compare(kavo.popupCount, 0)
        }

        function test_languagePopupRowsAndChoice() {
            mouseClick(find("langChanger"))
            tryCompare(kavo, "popupCount", 1)
            var rows = find("langRows")
            compare(rows.count, 7)
            var order = ["en_US", "ru_RU", "de_DE", "es_ES", "fr_FR", "it_IT", "pt_BR"]
            for (var i = 0; i < order.length; ++i)
                compare(rows.model[i].code, order[i])
            for (var s = 0; s < sizes.length; ++s) {
                setSize(sizes[s][0], sizes[s][1])
                shot("PopupChangeLang_" + sizes[s][0] + "x" + sizes[s][1])
            }
            setSize(360, 640)
            var row = find("langRow_ru_RU")
            verify(row)
            mouseClick(row)
            compare(kavo.popupCount, 0)
            compare(Settings.Lang, "ru_RU")
            compare(find("langChanger").stateLang, "ru_RU")
            verify(String(find("langChanger").flag).indexOf("ru.svg") >= 0)
            // Relabelled at once.
            compare(find("btn1").btnText, "Новая игра")
            compare(find("musicLabel").text, "Музыка: вкл.")
        }

        function test_musicSwitch() {
            var label = find("musicLabel")
            compare(label.text, "Music: on")
            mouseClick(label)
            compare(label.text, "Music: off")
            compare(Settings.Music, "off")
            mouseClick(label)
            compare(label.text, "Music: on")
            compare(Settings.Music, "on")
        }

        // Every language at every size of the sweep: nothing is cut off or covers anything else.
        function checkLayout(tag) {
            var title = rectOf(find("Title"))
            var flag = rectOf(find("langChanger"))
            var music = rectOf(find("soundBtn"))
            verify(inside(title) && inside(flag) && inside(music), tag)
            verify(!overlaps(flag, music), tag)
            verify(!overlaps(title, flag) && !overlaps(title, music), tag + " title "
                   + JSON.stringify(title))
            // The title keeps a readable size.
            verify(title.height >= 40, tag + " title " + JSON.stringify(title))
            var buttons = rectOf(find("buttons"))
            verify(inside(buttons), tag + " buttons " + JSON.stringify(buttons))
            verify(buttons.y + buttons.height <= kavo.height - 8, tag + " buttons on the edge "
                   + JSON.stringify(buttons))
            verify(!overlaps(buttons, title), tag + " title " + JSON.stringify(title) + " buttons "
                   + JSON.stringify(buttons))
            verify(!overlaps(buttons, flag) && !overlaps(buttons, music), tag)
            for (var i = 1; i <= 6; ++i) {
                var b = find("btn" + i)
                verify(b.txt.implicitWidth <= b.width, tag + " button " + i)
                verify(inside(rectOf(b)), tag + " button " + i)
            }
        }

        // The radar turns while the menu is seen, rests while it is not, and goes on once it
        // is seen again.
        function test_sweepTurnsOnlyWhileSeen() {
            var menu = find("ScrMainMenu")
            var sweep = find("sweep")
            var rot = find("rot")
            verify(rot.running)
            var before = sweep.rotation
            tryVerify(function() { return sweep.rotation !== before })

            menu.visible = false
            verify(!rot.running)
            var resting = sweep.rotation
            wait(100)
            compare(sweep.rotation, resting)

            menu.visible = true
            verify(rot.running)
            tryVerify(function() { return sweep.rotation !== resting })
        }

        function test_layoutInEveryLanguage() {
            var codes = ["en_US", "ru_RU", "es_ES", "de_DE", "fr_FR", "it_IT", "pt_BR", "pt_PT"]
            var sweep = LayoutSizes.sweep()
            for (var c = 0; c < codes.length; ++c) {
                LangChoice.select(codes[c])
                for (var s = 0; s < sweep.length; ++s) {
                    layOut(sweep[s][0], sweep[s][1])
                    checkLayout(codes[c] + " " + sweep[s][0] + "x" + sweep[s][1])
                }
                // The same after a real frame, with the screenshots.
                for (s = 0; s < sizes.length; ++s) {
                    setSize(sizes[s][0], sizes[s][1])
                    checkLayout(codes[c] + " " + sizes[s][0] + "x" + sizes[s][1] + " drawn")
                    shot("ScrMainMenu_" + codes[c] + "_" + sizes[s][0] + "x" + sizes[s][1])
                }
            }
            setSize(360, 400)
            shot("ScrMainMenu_small_360x400")
        }
    }
}
