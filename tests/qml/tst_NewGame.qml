import QtQuick
import QtQuick.Window
import QtTest
import Torvane
import "LayoutSizes.js" as LayoutSizes

// The road to a new game: the main menu's New game, map creation, country selection.
Item {
    id: top
    width: 360
    height: 640

    Kavo {
        id: kavo
        anchors.fill: parent
    }

    Component {
        id: mapTab
        Rectangle {
            color: "#0b0b2b"
            property alias tab: tab
            MapLayout { id: tab }
        }
    }

    TestCase {
        id: tc
        name: "NewGame"
        when: windowShown

        readonly property var sizes: LayoutSizes.shots

        function setSize(w, h) {
            top.Window.window.width = w
            top.Window.window.height = h
            top.width = w
            top.height = h
            waitForRendering(top)
        }
        // A size of the sweep, laid out at once.
        function layOut(w, h) {
            top.Window.window.width = w
            top.Window.window.height = h
            top.width = w
            top.height = h
            LayoutSizes.settle(top)
        }
        // The check at every size of the sweep, then at the screenshot sizes with their shots.
        function everySize(check, shotTag) {
            var sweep = LayoutSizes.sweep()
            for (var s = 0; s < sweep.length; ++s) {
                layOut(sweep[s][0], sweep[s][1])
                check(sweep[s][0] + "x" + sweep[s][1], sweep[s][0], sweep[s][1])
            }
            for (s = 0; s < sizes.length; ++s) {
                setSize(sizes[s][0], sizes[s][1])
                check(sizes[s][0] + "x" + sizes[s][1], sizes[s][0], sizes[s][1])
                if (shotTag)
                    shot(shotTag + "_" + sizes[s][0] + "x" + sizes[s][1])
            }
            setSize(360, 640)
        }
        function shot(tag) {
            var img = grabImage(top)
            img.save(screenshotDir + "/" + tag + ".png")
        }
        function find(name) {
            return findChild(kavo.curScreen, name)
        }
        function rectOf(item) {
            var p = item.mapToItem(kavo, 0, 0)
            return Qt.rect(p.x, p.y, item.width, item.height)
        }
        function overlaps(a, b) {
            return a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5
                    && a.y < b.y + b.height - 0.5 && b.y < a.y + a.height - 0.5
        }
        function inside(r) {
            return r.x >= -0.5 && r.y >= -0.5 && r.x + r.width <= kavo.width + 0.5
                    && r.y + r.height <= kavo.height + 0.5
        }
        // A property of a model object that the views see only as a QObject.
        function field(obj, name) {
            return obj[name]
        }
        function openMapCreation() {
            kavo.openScreen(kavo.mainMenu)
            mouseClick(findChild(kavo.curScreen, "btn1"))
            compare(kavo.curScreen.objectName, "ScrMapCreation")
        }
        // The least map a screen shaped like a phone or a tablet shows; a small window close to a
        // square leaves the map only what the controls do not need.
        function mapFloor() {
            var longSide = Math.max(kavo.width, kavo.height)
            var shortSide = Math.min(kavo.width, kavo.height)
            return longSide >= 1.4 * shortSide || shortSide >= 440 ? 150 : 30
        }
        // The map area and every control inside the screen, none over another.
        function checkMapCreationLayout(tag) {
            var map = rectOf(find("mapArea"))
            verify(inside(map), tag + " map")
            verify(map.width >= mapFloor(), tag + " map " + map.width)
            var names = ["SizeSl", "CountriesSl", "WaterSl", "RealMapCheck", "buttons"]
            for (var i = 0; i < names.length; ++i) {
                var r = rectOf(find(names[i]))
                verify(inside(r), tag + " " + names[i] + " " + JSON.stringify(r))
                verify(!overlaps(r, map), tag + " " + names[i] + " over the map")
                for (var j = 0; j < i; ++j)
                    verify(!overlaps(r, rectOf(find(names[j]))), tag + " " + names[i] + " over "
                           + names[j])
            }
            // A slider is never lower than a finger needs.
            for (i = 0; i < 3; ++i)
                verify(find(names[i]).height >= 48, tag + " " + names[i] + " "
                       + find(names[i]).height)
        }

        function init() {
            LangChoice.select("en_US")
            setSize(360, 640)
        }

        function test_newGameOpensMapCreation() {
            openMapCreation()
            var scr = kavo.curScreen
            compare(scr.state, "randomMap")
            verify(!find("NextBtn").enabled)
            verify(find("GenerateBtn").visible)
            verify(!find("RealMap").visible)
            // Back leads to the main menu.
            keyClick(Qt.Key_Escape)
            compare(kavo.curScreen.objectName, "ScrMainMenu")
        }

        function test_generatePreviewAndChooseACountry() {
            openMapCreation()
            var scr = kavo.curScreen
            everySize(function(tag) { checkMapCreationLayout("randomMap " + tag) },
                      "ScrMapCreation_randomMap")
            mouseClick(find("GenerateBtn"))
            tryCompare(scr, "state", "randomMapReady", 20000)
            verify(find("NextBtn").enabled)
            verify(find("MapCanvas").hasBitmap)
            everySize(function(tag) { checkMapCreationLayout("ready " + tag) },
                      "ScrMapCreation_ready")
            mouseClick(find("NextBtn"))
            compare(kavo.curScreen.objectName, "ScrCountrySelect")
            var sel = kavo.curScreen
            compare(sel.playersNum, 1)
            verify(find("rulerName").text.length > 0)
            everySize(function(tag, w, h) {
                compare(sel.state, w > h ? "hor" : "ver")
                var map = rectOf(find("mapArea"))
                var choice = rectOf(find("choice"))
                verify(inside(map) && inside(choice), "select " + tag)
                verify(!overlaps(map, choice), "select " + tag)
                verify(map.width >= mapFloor(), "select " + tag + " map " + map.width)
            }, "ScrCountrySelect")
            var id = sel.curCountryId
            mouseClick(find("nextBtn"))
            compare(sel.curCountryId, id % 10 + 1) // the sliders started at 10 countries
            mouseClick(find("confirmBtn"))
            verify(find("askPanel").visible)
            verify(find("playBtn").visible)
            verify(find("newPlayerBtn").visible)
            verify(!find("chooseAnother").visible)
            everySize(function(tag) {
                var buttons = ["playBtn", "newPlayerBtn"]
                for (var b = 0; b < buttons.length; ++b)
                    verify(inside(rectOf(find(buttons[b]))), buttons[b] + " " + tag)
            }, "ScrCountrySelect_ask")
            // Back opens a new map creation, which lays itself out like the first one, also once
            // the screen it came from has gone.
            keyClick(Qt.Key_Escape)
            compare(kavo.curScreen.objectName, "ScrMapCreation")
            wait(50)
            everySize(function(tag) { checkMapCreationLayout("back " + tag) }, "")
            // And Back from there leads to a main menu that lays itself out too.
            keyClick(Qt.Key_Escape)
            compare(kavo.curScreen.objectName, "ScrMainMenu")
            wait(50)
            setSize(640, 360)
            compare(kavo.curScreen.state, "small")
        }

        function test_tracedModeShowsThePicker() {
            openMapCreation()
            var scr = kavo.curScreen
            mouseClick(find("RealMapCheck"))
            compare(scr.state, "realMap")
            verify(find("RealMap").visible)
            verify(!find("WaterSl").enabled)
            var picker = find("RealMap")
            var x0 = picker.picX
            mouseDrag(picker, picker.width / 2, picker.height / 2, 30, 0)
            verify(picker.picX > x0)
            var s0 = picker.picScale
            mouseWheel(picker, picker.width / 2, picker.height / 2, 0, 120)
            verify(picker.picScale > s0)
            everySize(function(tag) { checkMapCreationLayout("realMap " + tag) },
                      "ScrMapCreation_realMap")
        }

        // The longest texts of every language fit at every size.
        function test_layoutInEveryLanguage() {
            var codes = ["en_US", "ru_RU", "es_ES", "de_DE", "fr_FR", "it_IT", "pt_BR", "pt_PT"]
            openMapCreation()
            for (var c = 0; c < codes.length; ++c) {
                LangChoice.select(codes[c])
                everySize(function(tag) {
                    checkMapCreationLayout(codes[c] + " " + tag)
                }, "")
            }
            LangChoice.select("ru_RU")
            setSize(360, 640)
            shot("ScrMapCreation_ru_RU_360x640")
        }

        // After Play the game runs: the map tab lists the player's neighbours beside the map.
        function test_mapTabAfterPlay() {
            openMapCreation()
            var scr = kavo.curScreen
            mouseClick(find("GenerateBtn"))
            tryCompare(scr, "state", "randomMapReady", 20000)
            mouseClick(find("NextBtn"))
            mouseClick(find("confirmBtn"))
            mouseClick(find("playBtn"))
            var game = KavoGlobal.game
            verify(field(game, "curTurn") > 0)
            var holder = createTemporaryObject(mapTab, top, { width: top.width, height: top.height })
            holder.tab.cntr = field(game, "curCountry")
            var rows = findChild(holder.tab, "neibRows")
            verify(rows.count >= 1)
            verify(findChild(holder.tab, "MapCanvas").hasBitmap)
            for (var s = 0; s < sizes.length; ++s) {
                setSize(sizes[s][0], sizes[s][1])
                holder.width = sizes[s][0]
                holder.height = sizes[s][1]
                waitForRendering(holder)
                shot("MapLayout_" + sizes[s][0] + "x" + sizes[s][1])
            }
        }
    }
}
