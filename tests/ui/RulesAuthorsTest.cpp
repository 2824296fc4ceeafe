/*
 * Checks the rules screen and the authors screen. The rule texts are read through static calls
 * with no screen built; the screen is then loaded as a QML component and its section handler
 * called directly. The authors screen's links are caught by QDesktopServices handlers, so no
 * browser or mail program opens.
 */
#include "LinkCatcher.h"
#include "Screens/ScrAuthors.h"
#include "Screens/ScrRules.h"
#include "Screens/ScreenFile.h"
#include "UiFixture.h"

#include <QDesktopServices>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {

TEST(Rules, EverySectionHasItsTexts)
{
    int lines = 0;
    for (const QString& s : ScrRules::sections()) {
        ASSERT_GT(ScrRules::lineCount(s), 1) << s.toStdString();
        for (int k = 0; k < ScrRules::lineCount(s); ++k) {
            const QString text = ScrRules::line(s, k);
            EXPECT_FALSE(text.startsWith("RU_")) << text.toStdString();
            ++lines;
        }
    }
    // The sum over the sections, so a line lost or added fails here even where the per-section
    // check still passes.
    EXPECT_EQ(lines, 39);
    EXPECT_TRUE(ScrRules::line("bd", 8).isEmpty());
    EXPECT_TRUE(ScrRules::line("nope", 0).isEmpty());
    EXPECT_EQ(ScrRules::lineCount("nope"), 0);
}

TEST(Rules, TilesChooseTheSection)
{
    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    QQmlComponent c(&engine, QUrl(screenUrl(Screen::Rules)));
    std::unique_ptr<QObject> obj(c.create());
    ASSERT_TRUE(obj) << c.errorString().toStdString();
    auto* rules = qobject_cast<ScrRules*>(obj.get());
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->state(), "bd");
    // pressed, shown after
    const std::pair<const char*, const char*> cases[] = {
        {"eco", "eco"},        {"eco", "eco"}, {"tor", "tor"},
        {"iconsGroup", "tor"}, {"", "tor"},    {"bd", "bd"},
    };
    // The state carries over between cases: after "tor", pressing "iconsGroup" or an empty name
    // must leave "tor" shown.
    for (auto [press, shown] : cases) {
        rules->section_clickHandler(press);
        EXPECT_EQ(rules->state(), shown) << press;
    }
}

TEST(Authors, LinksGoToTheGamesOwnAddresses)
{
    LinkCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    ScrAuthors screen;
    EXPECT_TRUE(screen.openProfile());
    EXPECT_TRUE(screen.openMail());
    // The handlers are process-wide and point at the local catcher, so they go before the ASSERT
    // below, which returns on failure.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");
    ASSERT_EQ(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened[0].scheme(), "https");
    EXPECT_EQ(catcher.opened[1].scheme(), "mailto");
    EXPECT_TRUE(catcher.opened[1].toString().contains(screen.mailText()));
    EXPECT_TRUE(catcher.opened[0].host().endsWith(".example"));
}

} // namespace
