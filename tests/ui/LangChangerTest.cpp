/*
 * Checks how the game's language is settled at start and changed later. settle takes a valid
 * stored code first and otherwise goes by the device language, while select applies a choice made
 * by the player. The tests then compare the places that have to agree: the chain of locales used
 * for texts, the stored setting and the state shown to the interface.
 */
#include "Settings.h"
#include "UiFixture.h"
#include "utils/Str.h"

#include <QFile>
#include <QSignalSpy>

namespace {

using LangChangerTest = UiFixture;

TEST_F(LangChangerTest, FirstStartFollowsTheDeviceLanguage)
{
    struct Case
    {
        const char* device;
        QStringList chain;
        const char* stored;
    };
    // A known device language gets its locale plus en_US as fallback, which is why "en" lists
    // en_US twice. An unknown or empty one gets en_US alone, and that is stored as well.
    const Case cases[] = {
        {"de", {"de_DE", "en_US"}, "de_DE"}, {"pt", {"pt_BR", "en_US"}, "pt_BR"},
        {"ja", {"en_US"}, "en_US"},          {"ru", {"ru_RU", "en_US"}, "ru_RU"},
        {"en", {"en_US", "en_US"}, "en_US"}, {"", {"en_US"}, "en_US"},
    };
    for (const Case& c : cases) {
        // Each row must look like a first start. The open store is closed before its file is
        // removed, since it could otherwise still answer with the previous row's language.
        LocalStore::closeAll();
        QFile::remove(dir.path() + "/Torvane.json");
        LangChanger::setStateLang("not_selected");
        LangChanger::settle(c.device);
        EXPECT_EQ(Str::localeChain(), c.chain) << c.device;
        EXPECT_EQ(Settings::Lang(), c.stored) << c.device;
        EXPECT_EQ(LangChanger::stateLang(), c.stored) << c.device;
    }
}

TEST_F(LangChangerTest, StoredChoiceWinsAndIsNotWrittenAgain)
{
    LocalStore::open("Torvane")->setValue("lang", "pt_PT");
    QSignalSpy langWrites(Settings::instance(), &Settings::LangChanged);
    LangChanger::settle("de");
    EXPECT_EQ(Str::localeChain(), QStringList({"pt_PT", "en_US"}));
    EXPECT_EQ(LangChanger::stateLang(), "pt_PT");
    // pt_PT is a valid stored code although the chooser lists only pt_BR; the two share one flag.
    EXPECT_EQ(LangChanger::flagFor("pt_PT"), LangChanger::flagFor("pt_BR"));
    EXPECT_EQ(langWrites.count(), 0);
}

TEST_F(LangChangerTest, DamagedStoredCodeCountsAsNoChoice)
{
    // Well formed but not a known locale, so the device language decides and its code replaces the
    // bad one.
    LocalStore::open("Torvane")->setValue("lang", "xx_YY");
    LangChanger::settle("it");
    EXPECT_EQ(Settings::Lang(), "it_IT");
}

TEST_F(LangChangerTest, ChoosingALanguage)
{
    LangChanger::settle("en");
    EXPECT_TRUE(LangChanger::select("it_IT"));
    EXPECT_EQ(Str::localeChain(), QStringList({"it_IT", "en_US"}));
    EXPECT_EQ(Settings::Lang(), "it_IT");
    EXPECT_EQ(LangChanger::stateLang(), "it_IT");
    EXPECT_TRUE(LangChanger::flagFor("it_IT").toString().endsWith("/it.svg"));
    EXPECT_EQ(Str::getBase("MM_NewGame"), "Nuova partita");

    // An unknown code is refused as a whole: the setting keeps the Italian chosen before.
    EXPECT_FALSE(LangChanger::select("klingon"));
    EXPECT_EQ(Settings::Lang(), "it_IT");
    EXPECT_TRUE(LangChanger::select("en_US"));
    EXPECT_EQ(Str::localeChain(), QStringList({"en_US", "en_US"}));
    EXPECT_EQ(Str::getBase("MM_NewGame"), "New game");
}

TEST_F(LangChangerTest, TheChooserListsSevenLanguagesInItsOrder)
{
    EXPECT_EQ(LangChanger::popupCodes(),
              QStringList({"en_US", "ru_RU", "de_DE", "es_ES", "fr_FR", "it_IT", "pt_BR"}));
    // Every language the game speaks has its texts compiled in.
    for (const LocaleEntry& e : LangChanger::locales())
        EXPECT_TRUE(Str::setLocaleChain({e.code, "en_US"})) << e.code.toStdString();
}

} // namespace
