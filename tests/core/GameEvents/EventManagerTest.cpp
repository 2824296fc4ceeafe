/*
 * Feeds text lines and direct additions to the event log and reads back the entries' country,
 * colour, icon, wording and battle record. The tests reach the log through Kavo::game() and the
 * countries through the fixture's game, so both must be the same game. Expected wordings are built
 * with Str::getBase(), which keeps them independent of the texts loaded.
 */
#include "GameLogic/GameEvents/EventManager.h"
#include "GameLogic/GameEvents/FightInfo.h"
#include "support/TestWorld.h"
#include "utils/Str.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

QString glyph(char16_t c)
{
    return QString(QChar(c));
}

struct LogFixture : ::testing::Test
{
    // Declared ahead of game, so it is built before makeGame() runs.
    GlobalReset reset;
    Game* game = makeGame({"123", "123", "123"}, 3);
    // The list is indexed by id; slot 0 is the entry for nobody, which tests below ask for as
    // country(0).
    Country* country(int id) { return game->world()->Countries[std::size_t(id)]; }
};

} // namespace

// Each case feeds one "e" line. Its second field is the colour in decimal (16711680 is 0xFF0000),
// and the fields after it decide icon and wording. Short lines are part of the contract: a bare
// "e" still gives an entry, with colour 0, no icon and no text.
TEST_F(LogFixture, ReceivedEventLinesBecomeEntriesForTheGivenCountry)
{
    struct Case
    {
        const char* line;
        int color;
        char16_t icon;
        QString text;
    } cases[] = {
        {"e|16711680|Pop_Limit", 0xFF0000, 0xE802, Str::getBase("Pop_Limit")},
        {"e|16777215|3|War_Lvl|Discovered", 0xFFFFFF, 0xE810,
         "3 " + Str::getBase("War_Lvl") + " " + Str::getBase("Discovered")},
        {"e|16777215|2|Odd_Lvl|Discovered", 0xFFFFFF, 0,
         "2 " + Str::getBase("Odd_Lvl") + " " + Str::getBase("Discovered")},
        {"e|16711680|Z. Korvel|Has_Died", 0xFF0000, 0xE801,
         Str::getBase("Your") + Str::getBase("Torvane").toLower() + " Z. Korvel " +
             Str::getBase("Has_Died")},
        {"e|16777215|c4|Is_Destroyed", 0xFFFFFF, 0xE814,
         Str::getBase("State") + " " + Str::getBase("c4") + " " + Str::getBase("Is_Destroyed")},
        {"e|11184895|Pop_Grown|17", 0xAAAAFF, 0xE815,
         Str::getBase("Pop_Grown", {"17 " + Str::getBase("People")})},
        {"e|65280|Peasants_Grown|40|x|y|400", 0x00FF00, 0xE80F,
         Str::getBase("Peasants_Grown",
                      {"40 " + Str::getBase("Tons_Grain") + Str::getBase("Worth") + "400"})},
        {"e|65280|Peasants_Caught|5|||50", 0x00FF00, 0xE80D,
         Str::getBase("Peasants_Caught",
                      {"5 " + Str::getBase("Tons_Fish") + Str::getBase("Worth") + "50"})},
        {"e|16776960|You_Have_Paid|120|To_Sol", 0xFFFF00, 0xE804,
         Str::getBase("You_Have_Paid") + "120 " + Str::getBase("To_Sol")},
        {"e|16711680|No_Wage|4|Scientists_Died", 0xFF0000, 0xE802,
         Str::getBase("No_Wage") + "4 " + Str::getBase("Scientists_Died")},
        {"e|16711680|No_Money_For_Ships|2|Ships_Sold", 0xFF0000, 0xE802,
         Str::getBase("No_Money_For_Ships") + "2 " + Str::getBase("Ships_Sold")},
        // Too few fields still make an entry.
        {"e|16776960|You_Have_Paid", 0xFFFF00, 0xE804,
         Str::getBase("You_Have_Paid") + " " + Str::getBase(QString())},
        {"e", 0, 0, QString()},
        {"e|1|Mystery|Attacked_Us", 1, 0, "Mystery " + Str::getBase("Attacked_Us")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Emptied for each case, so that the count of one and index 0 refer to this line's entry.
        Kavo::game()->events().clear();
        Kavo::game()->events().AddInfo(QString::fromUtf8(c.line), country(2));
        // Stops the test when no entry was made, since the next line would read past the end of
        // the list.
        ASSERT_EQ(Kavo::game()->events().events().size(), 1);
        const TorEvent& e = *Kavo::game()->events().events()[0];
        EXPECT_EQ(e.country(), country(2));
        EXPECT_EQ(e.color(), c.color);
        EXPECT_EQ(e.icon(), c.icon ? glyph(c.icon) : QString());
        EXPECT_EQ(e.info(), c.text);
    }
}

TEST_F(LogFixture, OtherLinesAddNothing)
{
    // The "e" has to be the very first character: a blank before it is enough for the line to be
    // ignored, as are an empty line and other leading letters.
    for (const char* line : {"", "x|1|2", "w|Name|1|30", "n|1|20|300", " e|1|Pop_Limit"})
        Kavo::game()->events().AddInfo(QString::fromUtf8(line), country(1));
    EXPECT_TRUE(Kavo::game()->events().events().isEmpty());
}

TEST_F(LogFixture, BattleLinesGiveTwoEntriesSharingOneRecord)
{
    // The fields after "f" are the sea flag, attacker, defender, both starting strengths and both
    // final ones: here 3 attacks 2 at sea, 20 against 10, leaving 12 and 0. The entries go to
    // countries 3 and 2, although country 1 is passed.
    Kavo::game()->events().AddInfo(QStringLiteral("f|1|3|2|20|10|12|0"), country(1));
    ASSERT_EQ(Kavo::game()->events().events().size(), 2);
    const TorEvent& att = *Kavo::game()->events().events()[0];
    const TorEvent& def = *Kavo::game()->events().events()[1];
    EXPECT_EQ(att.country(), country(3));
    EXPECT_EQ(def.country(), country(2));
    EXPECT_EQ(att.fightInfo(), def.fightInfo());
    const FightInfo& f = *att.fightInfo();
    EXPECT_TRUE(f.IsSeaFight);
    EXPECT_EQ(f.Attacker, 3);
    EXPECT_EQ(f.Defender, 2);
    EXPECT_EQ(f.attBeginUnits, 20);
    EXPECT_EQ(f.defBeginUnits, 10);
    EXPECT_EQ(f.attEndUnits, 12);
    EXPECT_EQ(f.defEndUnits, 0);
    EXPECT_EQ(f.TerrCaptured, 0);
    EXPECT_EQ(att.icon(), glyph(0xE810));
    EXPECT_EQ(att.info(), Str::getBase("Sea_Fight_With", {Str::getBase("c2")}));
    EXPECT_EQ(def.color(), 0xFF0000);
    EXPECT_EQ(def.icon(), glyph(0xE80C));
    EXPECT_EQ(def.info(),
              Str::getBase("State") + " " + country(3)->Name() + " " + Str::getBase("Attacked_Us"));

    // A later change of the record shows in both entries.
    att.fightInfo()->attEndUnits = 5;
    EXPECT_EQ(def.fightInfo()->attEndUnits, 5);

    Kavo::game()->events().clear();
    // A sea flag of 0 changes the attacker's wording to Fight_With. Null will do as the country,
    // because the entries take theirs from the line.
    Kavo::game()->events().AddFightInfo(QStringLiteral("f|0|1|2|1|1|1|1"), nullptr);
    EXPECT_FALSE(Kavo::game()->events().events()[0]->fightInfo()->IsSeaFight);
    EXPECT_EQ(Kavo::game()->events().events()[0]->info(),
              Str::getBase("Fight_With", {Str::getBase("c2")}));
}

TEST_F(LogFixture, BattleLinesNamingNoCountryOfTheMapAreDropped)
{
    // Countries 9, -1 and 99999999999 are not on the map, and the last must not wrap round to an
    // id that is. Those three lines add nothing; the other two add two entries each.
    for (const char* line :
         {"f|0|9|1|1|1|1|1", "f|0|1|-1|1|1|1|1", "f|0|1|99999999999|1|1|1|1", "f|0|1", "f"})
        Kavo::game()->events().AddInfo(QString::fromUtf8(line), country(1));
    // "f|0|1" and "f" read the missing defender as 0 (nobody), which the map has.
    ASSERT_EQ(Kavo::game()->events().events().size(), 2 * 2);
    // Index 1 is the defender's entry of "f|0|1", the first line that was accepted.
    EXPECT_EQ(Kavo::game()->events().events()[1]->country(), country(0));
}

TEST_F(LogFixture, EachCountrySeesItsOwnEntriesAndThoseForEverybody)
{
    Kavo::game()->events().Add(country(1), QStringLiteral("one"));
    Kavo::game()->events().Add(nullptr, QStringLiteral("all"));
    Kavo::game()->events().Add(country(2), QStringLiteral("two"));
    // The battle adds one entry for country 1 and one for country 0, so country 1 ends with three:
    // "one", "all" and its own side of the battle.
    auto fight = std::make_shared<FightInfo>();
    fight->Attacker = 1;
    fight->Defender = 0;
    Kavo::game()->events().AddFight(fight);

    auto texts = [](const TorEventList& l) {
        QStringList out;
        for (const auto& e : l)
            out << e->info();
        return out;
    };
    EXPECT_EQ(texts(Kavo::game()->events().getEventsForCountry(2)), (QStringList{"all", "two"}));
    // Kept across the clear() below, to show that entries outlive the log while a list still holds
    // them.
    const TorEventList forOne = Kavo::game()->events().getEventsForCountry(1);
    EXPECT_EQ(forOne.size(), 3);
    EXPECT_EQ(texts(Kavo::game()->events().getEventsForCountry(3)), QStringList{"all"});
    // The defender's entry of a battle against nobody is for the entry of nobody, not everybody.
    EXPECT_EQ(Kavo::game()->events().events().last()->country(), country(0));

    Kavo::game()->events().clear();
    EXPECT_TRUE(Kavo::game()->events().events().isEmpty());
    EXPECT_EQ(forOne.size(), 3) << "a list handed out earlier stays";
    EXPECT_EQ(forOne[0]->info(), QStringLiteral("one"));
}
