import QtQuick
import QtQuick.Window
import QtTest
import Torvane
import "LayoutSizes.js" as LayoutSizes

// The screens round a finished game that need no running game: the main menu's entries for
// saved games, ratings, rules and authors, and what the game-over screen and the chart show
// when there is nothing to show.
Item {
    id: top
    width: 360
    height: 640

    Kavo {
        id: kavo
        anchors.fill: parent
    }

    TestCase {
        id: tc
        name: "AfterGame"
        when: windowShown

        readonly property var sizes: LayoutSizes.shots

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
        // A size of the sweep, laid out at once.
        function layOut(w, h) {
            top.Window.window.width = w
            top.Window.window.height = h
            top.width = w
            top.height = h
            LayoutSizes.settle(top)
        }
        // The check at every size of the sweep, then the shots.
        function shotsAtEverySize(tag, check) {
            var sweep = check ? LayoutSizes.sweep() : []
            for (var i = 0; i < sweep.length; ++i) {
                layOut(sweep[i][0], sweep[i][1])
                check(sweep[i][0] + "x" + sweep[i][1])
            }
            for (var s = 0; s < sizes.length; ++s) {
                setSize(sizes[s][0], sizes[s][1])
                if (check)
                    check(sizes[s][0] + "x" + sizes[s][1])
                shot(tag + "_" + sizes[s][0] + "x" + sizes[s][1])
            }
        }
        function find(name) {
            return findChild(kavo, name)
        }
        function rectOf(item) {
            var p = item.mapToItem(kavo, 0, 0)
            return Qt.rect(p.x, p.y, item.width, item.height)
        }
        function inside(r) {
            return r.x >= -0.5 && r.y >= -0.5 && r.x + r.width <= kavo.width + 0.5
                    && r.y + r.height <= kavo.height + 0.5
        }
        function overlaps(a, b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height
                    && b.y < a.y + a.height
        }
        function menuButton(i) {
            kavo.HidePopup()
            kavo.openScreen(kavo.mainMenu)
            var b = find("btn" + i)
            verify(b.enabled, "button " + i)
            mouseClick(b)
        }

        function init() {
            LangChoice.select("en_US")
            Settings.Ratings = { "r": [] }
            setSize(360, 640)
        }
        function cleanup() {
            kavo.HidePopup()
            kavo.openScreen(kavo.mainMenu)
        }

        function test_menuEntriesOpenTheirScreens_data() {
            return [
                { tag: "ratings", button: 4, screen: "ScrRatings" },
                { tag: "rules", button: 5, screen: "ScrRules" },
                { tag: "authors", button: 6, screen: "ScrAuthors" }
            ]
        }
        function test_menuEntriesOpenTheirScreens(data) {
            menuButton(data.button)
            compare(kavo.curScreen.objectName, data.screen)
            // Back returns to a new main menu.
            keyClick(Qt.Key_Escape)
            compare(kavo.curScreen.objectName, "ScrMainMenu")
        }

        function test_loadPopupOverTheMenu() {
            menuButton(3)
            tryCompare(kavo, "popupCount", 1)
            var popup = find("PopupSaveLoad")
            compare(popup.state, "load")
            compare(find("popupTitle").text, "Load game")
            verify(find("loadBut").visible)
            verify(!find("saveBut").visible)
            verify(!find("gameName").visible)
            // Nothing stored: nothing to load or delete.
            verify(!find("loadBut").enabled)
            verify(!find("deleteBut").enabled)
            verify(find("emptyLabel").visible)
            compare(kavo.curScreen.objectName, "ScrMainMenu")
            shotsAtEverySize("PopupSaveLoad_load_empty", function(tag) {
                var buttons = rectOf(find("deleteBut"))
                verify(inside(buttons), tag)
                verify(inside(rectOf(popup)), tag)
            })
        }

        function test_ratingsTable() {
            Settings.Ratings = { "r": [ { "country": 4, "ruler": "Wilhelmina Korrigan-Vasquez", "countries": 12,
                "size": 100, "kills": 1, "year": 90, "saves": 0, "victory": true, "neibs": 2, "sci": 40 } ] }
            menuButton(4)
            var table = find("ratingTable")
            tryCompare(table, "count", 10)
            // The stored result, 271 points, comes seventh.
            tryVerify(function() { return find("ratingRow_6") !== null })
            var seventh = find("ratingRow_6")
            compare(findChild(seventh, "ruler").text, "Wilhelmina Korrigan-Vasquez")
            compare(findChild(seventh, "score").text, "271")
            compare(findChild(find("ratingRow_0"), "score").text, "1027")
            shotsAtEverySize("ScrRatings", function(tag) {
                var row = find("ratingRow_0")
                var ruler = rectOf(findChild(row, "ruler"))
                var score = rectOf(findChild(row, "score"))
                verify(!overlaps(ruler, score), tag)
                verify(inside(rectOf(findChild(row, "outcome"))), tag)
                verify(inside(rectOf(find("heading"))), tag)
            })
        }

        function test_rulesTilesChooseSections() {
            menuButton(5)
            var screen = kavo.curScreen
            compare(screen.state, "bd")
            verify(find("scroller_bd").visible)
            verify(!find("scroller_eco").visible)
            var sections = ["eco", "sci", "war", "tor", "bd"]
            for (var i = 0; i < sections.length; ++i) {
                // A press on the tile's picture counts for the tile.
                var tile = find(sections[i])
                mouseClick(tile, tile.width / 2, tile.height / 2)
                compare(screen.state, sections[i])
                verify(tile.isSelected)
                verify(find("scroller_" + sections[i]).visible)
            }
            // The tile of the shown section changes nothing.
            mouseClick(find("bd"))
            compare(screen.state, "bd")
            // A press between the tiles does nothing.
            var row = find("iconsGroup")
            mouseClick(row, find("eco").x - 4, row.height / 2)
            compare(screen.state, "bd")
            for (var s = 0; s < sections.length; ++s) {
                mouseClick(find(sections[s]))
                shotsAtEverySize("ScrRules_" + sections[s], function(tag) {
                    verify(inside(rectOf(find("iconsGroup"))), tag)
                    verify(inside(rectOf(find("backBut"))), tag)
                    verify(!overlaps(rectOf(find("backBut")), rectOf(find("bd"))), tag)
                })
            }
        }

        function test_rulesInEveryLanguage() {
            var codes = ["ru_RU", "de_DE", "fr_FR"]
            for (var c = 0; c < codes.length; ++c) {
                LangChoice.select(codes[c])
                menuButton(5)
                mouseClick(find("war"))
                setSize(360, 640)
                shot("ScrRules_war_" + codes[c] + "_360x640")
            }
        }

        function test_authorsShowEightCreditsAndTwoLinks() {
            menuButton(6)
            for (var i = 1; i <= 8; ++i)
                verify(find("credit" + i).text !== "", "credit " + i)
            compare(find("credit8").text, find("ScrAuthors").mailText)
            shotsAtEverySize("ScrAuthors", function(tag) {
                // The credits scroll inside their frame, which leaves the back button free.
                var scroller = find("creditsScroller")
                var credits = find("credits")
                verify(inside(rectOf(scroller)), tag)
                verify(credits.x >= 0 && credits.x + credits.width <= scroller.width + 0.5, tag)
                verify(scroller.contentHeight >= credits.height, tag)
                verify(!overlaps(rectOf(find("backBut")), rectOf(scroller)), tag)
                verify(!overlaps(rectOf(find("backBut")), rectOf(find("credit1"))), tag)
            })
        }

        function test_gameOverWithNoGameIsADefeatThatLeavesToTheReplay() {
            var screen = kavo.openScreenNamed(ScreenFile.GameOver)
            verify(screen)
            tryCompare(screen, "settled", true)
            compare(screen.state, "defeat")
            verify(find("skull").visible)
            verify(!find("stars").visible)
            verify(!find("scoLabel").visible)
            shotsAtEverySize("ScrGameOver_defeat", function(tag) {
                verify(inside(rectOf(find("buttons"))), tag)
                verify(!overlaps(rectOf(find("picture")), rectOf(find("headline"))), tag)
            })
            // The replay, empty without a game, and from there the main menu.
            mouseClick(find("nextBut"))
            compare(kavo.curScreen.objectName, "ScrHistory")
            verify(!find("chartBut").visible)
            shotsAtEverySize("ScrHistory_empty", function(tag) {
                verify(inside(rectOf(find("buttons"))), tag)
                verify(inside(rectOf(find("sliderGr"))), tag)
                verify(find("historySl").height >= 48, tag)
                verify(!overlaps(rectOf(find("Map")), rectOf(find("controls"))), tag)
            })
            mouseClick(find("menuBut"))
            compare(kavo.curScreen.objectName, "ScrMainMenu")
        }

        function test_chartWithoutStatisticsShowsNoChart() {
            verify(kavo.openScreenNamed(ScreenFile.Stats))
            verify(!find("ScrStats").hasChart)
            verify(find("noStats").visible)
            verify(!find("DataImg").visible)
            shot("ScrStats_nostats_360x640")
            // Back asks nothing and opens the main menu.
            keyClick(Qt.Key_Escape)
            compare(kavo.curScreen.objectName, "ScrMainMenu")
        }

        function test_statChooserListsFifteen() {
            kavo.openScreenNamed(ScreenFile.Stats)
            var popup = kavo.openPopupNamed(ScreenFile.ChangeStat)
            verify(popup)
            var list = find("statEntries")
            compare(list.count, 15)
            compare(StatChoice.label(0), "Territory")
            compare(StatChoice.label(9), "Urban planning level")
            shotsAtEverySize("PopupChangeStat", null)
            mouseClick(find("statEntry_3"))
            compare(kavo.popupCount, 0)
        }
    }
}
