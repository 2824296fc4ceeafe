// The game room writes a player's country, commanders, battles, neighbours and events as text
// lines; each line read back on the player's device gives the same figures and the same entries.
#include "GameLogic/Economy.h"
#include "GameLogic/GameEvents/EventInfoLine.h"
#include "GameLogic/GameEvents/EventManager.h"
#include "GameLogic/GameEvents/FightInfo.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/WarlordInfo.h"
#include "net/NeighbourInfoLine.h"
#include "support/SeededGame.h"
#include "support/TestWorld.h"
#include "utils/TextFields.h"

#include <gtest/gtest.h>

#include <set>

using namespace testing_support;

namespace {

// Here and in the two helpers below, EXPECT reports a mismatch without hiding those after it; the
// caller's SCOPED_TRACE tells the seed, year and country.
void expectSameEconomy(const Economy& a, const Economy& b)
{
    EXPECT_EQ(a.money(), b.money());
    EXPECT_EQ(a.citizens(), b.citizens());
    EXPECT_EQ(a.scientists(), b.scientists());
    EXPECT_EQ(a.soldiers(), b.soldiers());
    EXPECT_EQ(a.ships(), b.ships());
}

// Pairs the branches by index, so both sides must list them in the same order, which inLineOrder()
// gives. Level, progress and workers have to match exactly, while the effect may differ by one
// part in a billion: a value of 2000 allows 0.000002.
void expectSameScience(const Science& a, const Science& b)
{
    const auto x = a.inLineOrder(), y = b.inLineOrder();
    for (std::size_t i = 0; i < x.size(); ++i) {
        SCOPED_TRACE(x[i]->Name().toStdString());
        EXPECT_EQ(x[i]->CurLevel(), y[i]->CurLevel());
        EXPECT_EQ(x[i]->Progress(), y[i]->Progress());
        EXPECT_EQ(x[i]->BusyMen(), y[i]->BusyMen());
        // The effect follows from the level (the cost of the next level is rebuilt from it with
        // one rounding instead of one a level, and may differ by a little).
        EXPECT_NEAR(x[i]->Coeff(), y[i]->Coeff(), 1e-9 * x[i]->Coeff());
    }
}

void expectSameCommander(const WarlordInfo& a, const WarlordInfo& b)
{
    EXPECT_EQ(a.Name(), b.Name());
    EXPECT_EQ(a.ID(), b.ID());
    EXPECT_EQ(a.Age(), b.Age());
    EXPECT_EQ(a.Morale(), b.Morale());
    EXPECT_EQ(a.Skill(), b.Skill());
    EXPECT_EQ(a.Speed(), b.Speed());
    EXPECT_EQ(a.Soldiers(), b.Soldiers());
    EXPECT_EQ(a.Ships(), b.Ships());
    EXPECT_EQ(a.Action(), b.Action());
    EXPECT_EQ(a.Target(), b.Target());
}

} // namespace

// Plays one game as the room and keeps a second, from the same setup, as the device. After each
// year every country's lines are written by the first and read on the second, then compared. The
// room's events follow the same way, and the two logs are matched entry by entry.
TEST(RecordLines, EveryCountryOfSeededGamesReadsBackAsWritten)
{
    // The player's device: a game of the same map, whose countries take the lines.
    GlobalReset reset;
    // These gather what the games produced, so that the checks at the end fail a run in which
    // there was nothing to compare.
    std::set<EventKind> kindsSeen;
    int commanders = 0, battles = 0;
    for (const GameSetup& s : {GameSetup{7, 40, 8}, GameSetup{11, 30, 5}, GameSetup{3, 50, 12}}) {
        std::unique_ptr<Game> room = startSeededGame(s);
        std::unique_ptr<Game> device = startSeededGame(s);
        for (int year = 0; year < 30 && playSeededYear(*room); ++year) {
            SCOPED_TRACE(testing::Message() << "seed " << s.seed << ", year " << room->curYear());
            const World& w = *room->world();
            // Starts at 1, because entry 0 of the list stands for nobody.
            for (int id = 1; id <= w.countriesNum(); ++id) {
                const Country& c = *w.Countries[std::size_t(id)];
                Country& mirror = *device->world()->Countries[std::size_t(id)];
                SCOPED_TRACE(id);
                mirror.eco->setInfo(c.eco->infoLine());
                expectSameEconomy(*c.eco, *mirror.eco);
                // Read into a new object rather than the mirror's own, so that a figure missing
                // from the line cannot be hidden by one kept from the year before.
                Science fresh(&mirror);
                fresh.setInfo(c.sci->infoLine());
                expectSameScience(*c.sci, fresh);
                for (const WarlordInfo* wl : c.warlords()) {
                    WarlordInfo read(&mirror);
                    read.setInfo(wl->infoLine());
                    expectSameCommander(*wl, read);
                    ++commanders;
                }
                const NeighbourInfoLine n = NeighbourInfoLine::read(NeighbourInfoLine::write(&c));
                EXPECT_EQ(n.id, id);
                EXPECT_EQ(n.land, c.TerrQuantity());
                EXPECT_EQ(n.citizens, c.eco->citizens());
            }

            // Events: the device's log, read from the lines, holds the room's entries.
            EventManager& log = device->events();
            // Emptied each year, so that index i means the same entry in the log and in written.
            log.clear();
            TorEventList written;
            for (const TorEventPtr& e : room->events().events()) {
                QString line;
                if (e->isFight()) {
                    if (e->kind() == EventKind::AttackedUs)
                        continue; // one line a battle: the device makes both entries from it
                    line = e->fightInfo()->infoLine();
                    ++battles;
                } else {
                    line = EventInfoLine::write(*e);
                }
                // An empty line means that the entry has no written form. The test stops there,
                // since the two lists would no longer line up.
                ASSERT_FALSE(line.isEmpty()) << e->info().toStdString();
                // Country objects belong to their own game, so the device's counterpart is found
                // by ID. Null stays null and marks an entry for everybody.
                Country* addressee =
                    e->country() ? device->world()->country(e->country()->ID()) : nullptr;
                log.AddInfo(line, addressee);
                written.append(e);
                // The defender's entry was skipped above, but the device makes it from the
                // attacker's line, so it is expected too. It stands right behind the attacker's in
                // the room's log: a battle at index 4 has its partner at 5.
                if (e->isFight())
                    written.append(
                        room->events().events().at(room->events().events().indexOf(e) + 1));
                kindsSeen.insert(e->kind());
            }
            ASSERT_EQ(log.events().size(), written.size());
            for (qsizetype i = 0; i < written.size(); ++i) {
                const TorEvent& sent = *written[i];
                const TorEvent& got = *log.events()[i];
                SCOPED_TRACE(sent.info().toStdString());
                EXPECT_EQ(got.color(), sent.color());
                EXPECT_EQ(got.icon(), sent.icon());
                // A Level entry holds branch and number, such as {"War_sci", "3"}, and travels as
                // "3|War_Lvl|Discovered", which reads back as {"3", "War_Lvl"}. The number thus
                // moves from place 1 to place 0, and the exact comparisons below cannot apply.
                if (sent.kind() == EventKind::Level) {
                    // A level reached is worded as the room reports it.
                    EXPECT_EQ(got.kind(), EventKind::Discovered);
                    EXPECT_EQ(got.params().value(0), sent.params().value(1));
                    continue;
                }
                EXPECT_EQ(got.kind(), sent.kind());
                EXPECT_EQ(got.params(), sent.params());
                EXPECT_EQ(got.info(), sent.info());
                if (sent.isFight()) {
                    const FightInfo& a = *sent.fightInfo();
                    const FightInfo& b = *got.fightInfo();
                    // Compares the seven figures that a battle line carries; TerrCaptured is not
                    // among them.
                    EXPECT_EQ(std::tie(a.IsSeaFight, a.Attacker, a.Defender, a.attBeginUnits,
                                       a.defBeginUnits, a.attEndUnits, a.defEndUnits),
                              std::tie(b.IsSeaFight, b.Attacker, b.Defender, b.attBeginUnits,
                                       b.defBeginUnits, b.attEndUnits, b.defEndUnits));
                }
            }
        }
    }
    EXPECT_GT(commanders, 0);
    EXPECT_GT(battles, 0);
    // AttackedUs is not asked for, because the loop above skips it before kindsSeen is filled.
    for (EventKind k : {EventKind::TerrGain, EventKind::TerrLost, EventKind::PopGrown,
                        EventKind::Grain, EventKind::Paid, EventKind::Level, EventKind::FightWith})
        EXPECT_TRUE(kindsSeen.count(k)) << "the games made an entry of kind " << int(k);
}

// Checks both directions against a fixed text: the entry must write exactly this line, and the
// line must read back to the same colour, kind and parameters. A change of format shows here even
// when writer and reader still agree with each other.
TEST(RecordLines, EventsOfEveryKindTravel)
{
    GlobalReset reset;
    Game* game = makeGame({"12", "3~"}, 3);
    Country* me = game->world()->country(1);
    struct Case
    {
        EventKind kind;
        QStringList params;
        const char* line;
    };
    // A separator inside a name is removed on writing, since it would split the field: "A|B"
    // travels as "AB".
    const Case cases[] = {
        {EventKind::TerrGain, {"12"}, "e|16777215|Terr_Gain|12"},
        {EventKind::TerrLost, {"3"}, "e|16711680|Terr_Lost|3"},
        {EventKind::CommanderDied, {"J. Wexley"}, "e|16711680|J. Wexley|Has_Died"},
        {EventKind::CommanderDied, {"A|B"}, "e|16711680|AB|Has_Died"},
        {EventKind::PopGrown, {"40"}, "e|11184895|Pop_Grown|40"},
        {EventKind::PopLimit, {}, "e|16711680|Pop_Limit"},
        {EventKind::Grain, {"90", "900"}, "e|65280|Peasants_Grown|90|Tons_Grain|Worth|900"},
        {EventKind::Fish, {"7", "70"}, "e|65280|Peasants_Caught|7|Tons_Fish|Worth|70"},
        {EventKind::Paid, {"55", "To_Sol"}, "e|16776960|You_Have_Paid|55|To_Sol"},
        {EventKind::NoWage, {"4", "Scientists_Died"}, "e|16711680|No_Wage|4|Scientists_Died"},
        {EventKind::ShipsSold, {"2", "Ships_Sold"}, "e|16711680|No_Money_For_Ships|2|Ships_Sold"},
        {EventKind::Level, {"War_sci", "3"}, "e|16777215|3|War_Lvl|Discovered"},
        {EventKind::Discovered, {"5", "Sci_Lvl"}, "e|16777215|5|Sci_Lvl|Discovered"},
        {EventKind::Destroyed, {"c2"}, "e|16777215|c2|Is_Destroyed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const TorEventPtr e = game->events().Add(me, c.kind, c.params);
        EXPECT_EQ(EventInfoLine::write(*e), QString::fromLatin1(c.line));
        const EventInfoLine::Read r = EventInfoLine::read(QString::fromLatin1(c.line));
        EXPECT_EQ(r.color, e->color());
        // Two cases cannot come back as they were sent: Level reads as Discovered, and "A|B" has
        // lost its separator. Their colour is still compared above.
        if (c.kind != EventKind::Level && c.params.join(QString()).count(QLatin1Char('|')) == 0) {
            EXPECT_EQ(r.kind, c.kind);
            EXPECT_EQ(r.params, c.params);
        }
    }
    // Battles travel as their own lines, and entries of no kind not at all.
    auto fight = std::make_shared<FightInfo>();
    fight->Attacker = 1;
    fight->Defender = 2;
    game->events().AddFight(fight);
    EXPECT_EQ(EventInfoLine::write(*game->events().events().last()), QString());
    EXPECT_EQ(EventInfoLine::write(*game->events().Add(me, QStringLiteral("loaded"))), QString());
}

// intAt() caps the value at 2^31 after each digit, so 99999999999 cannot overflow on the way; the
// sign is applied last, giving 2147483647 or -2147483648. The latter is spelled -2147483647 - 1
// because 2147483648 does not fit an int. "1.5" and "1e3" stop at the first character that is no
// digit.
TEST(RecordLines, NumbersAreTheirLeadingDigits)
{
    const struct
    {
        const char* field;
        int value;
    } cases[] = {
        {"12", 12},
        {"12x", 12},
        {"x12", 0},
        {"", 0},
        {"-7", -7},
        {"+7", 7},
        {" 5 ", 5},
        {"1.5", 1},
        {"1e3", 1},
        {"-", 0},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
        {"0012", 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextFields::intAt({QString::fromLatin1(c.field)}, 0), c.value) << c.field;
    // An index outside the list, past its end or negative, reads 0 before a field is touched.
    EXPECT_EQ(TextFields::intAt({}, 0), 0);
    EXPECT_EQ(TextFields::intAt({"1"}, -1), 0);
}

// The device receives a level as Discovered, with a level key such as War_Lvl in place of the
// branch name War_sci. Both forms must lead to the branch's own icon, or the room's log and the
// device's would show different ones.
TEST(RecordLines, ALevelEntryShowsItsBranchsIcon)
{
    GlobalReset reset;
    Game* game = makeGame({"11", "11"}, 1);
    Science science(game->world()->country(1));
    for (const ScienceBranch* b : science.branches) {
        SCOPED_TRACE(b->Name().toStdString());
        EXPECT_EQ(EventKinds::icon(EventKind::Level, {b->Name(), "2"}), b->icon());
        const QString line = QStringLiteral("e|16777215|2|%1|Discovered")
                                 .arg(EventKinds::levelKeyOfBranch(b->Name()));
        EXPECT_EQ(EventKinds::icon(EventKind::Discovered, EventInfoLine::read(line).params),
                  b->icon());
    }
}
