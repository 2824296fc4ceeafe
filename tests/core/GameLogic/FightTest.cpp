#include "CommanderTestWorld.h"

#include "GameLogic/Fight.h"
#include "GameLogic/GameEvents/FightInfo.h"
#include "utils/Str.h"

#include <gtest/gtest.h>

namespace {

using W = WarlordInfo;

// Country 1 holds two columns, country 2 the fourteen to its right.
std::vector<std::string> wideMap()
{
    return std::vector<std::string>(16, "1122222222222222");
}

// The log as short words: "L 1>2 5/0" is a land battle of 1 on 2, defender 5 units at the start
// and 0 at the end (one word per battle: its two entries are checked to share the record);
// "X" a destruction.
QStringList logWords()
{
    QStringList out;
    const TorEventList& log = Kavo::game()->events().events();
    for (qsizetype i = 0; i < log.size(); ++i) {
        const TorEventPtr& e = log[i];
        if (const auto& f = e->fightInfo()) {
            EXPECT_LT(i + 1, log.size());
            if (i + 1 < log.size()) {
                EXPECT_EQ(log[i + 1]->fightInfo(), f);
            }
            out << QStringLiteral("%1 %2>%3 %4/%5")
                       .arg(f->IsSeaFight ? "S" : "L")
                       .arg(f->Attacker)
                       .arg(f->Defender)
                       .arg(f->defBeginUnits)
                       .arg(f->defEndUnits);
            ++i;
        } else if (e->icon() == QString(QChar(0xE814))) {
            out << "X";
        }
    }
    return out;
}

TEST(FightMilitia, TheWorkedBattleEndsAtNinetyOneSoldiers)
{
    CommanderTestWorld t(wideMap(), 2);
    t.c(2).eco->setSoldiers(50);
    W* w = t.add(1, 100, 0, W::ATTACK, 2, 50, 50, 100);
    const int land2 = t.c(2).TerrQuantity();

    Fight::Do(w, &t.c(2));

    EXPECT_EQ(w->Soldiers(), 91);
    EXPECT_EQ(w->Morale(), 94);
    EXPECT_EQ(w->Skill(), 58);
    EXPECT_EQ(t.c(2).eco->soldiers(), 0);
    EXPECT_TRUE(t.c(2).warlords().isEmpty()); // the militia is never listed

    const TorEventList& log = Kavo::game()->events().events();
    ASSERT_EQ(log.size(), 2);
    const std::shared_ptr<FightInfo> f = log[0]->fightInfo();
    ASSERT_TRUE(f);
    EXPECT_EQ(log[1]->fightInfo(), f);
    EXPECT_FALSE(f->IsSeaFight);
    EXPECT_EQ(f->Attacker, 1);
    EXPECT_EQ(f->Defender, 2);
    EXPECT_EQ(f->attBeginUnits, 100);
    EXPECT_EQ(f->defBeginUnits, 50);
    EXPECT_EQ(f->attEndUnits, 91);
    EXPECT_EQ(f->defEndUnits, 0);
    // The capture is the commander's size after the battle: 2 x 91^0.95.
    EXPECT_EQ(w->CaptureLand(), 145);
    EXPECT_EQ(f->TerrCaptured, 145);
    EXPECT_EQ(t.c(2).TerrQuantity(), land2 - 145);
    EXPECT_EQ(t.landOf(2), land2 - 145);
    EXPECT_EQ(log[0]->country(), &t.c(1));
    EXPECT_EQ(log[1]->country(), &t.c(2));
    EXPECT_EQ(log[0]->info(), Str::getBase("Fight_With", {Str::getBase("c2")}));
}

TEST(FightMilitia, TheFirstRoundStrikes)
{
    CommanderTestWorld t(wideMap(), 2);
    W* w = t.add(1, 100, 0, W::ATTACK, 2, 50, 50, 98);
    W militia(&t.c(2));
    militia.setSkill(1);
    militia.setMorale(49);
    militia.setAction(W::DEFEND);
    militia.setSoldiers(50);
    EXPECT_EQ(Fight::Strike(militia, *w, false), 3);  // ceil(2.98)
    EXPECT_EQ(Fight::Strike(*w, militia, false), 14); // floor(14.70), with 97 soldiers left
    EXPECT_EQ(militia.Soldiers(), 36);
}

struct StrikeCase
{
    int strikerLevel;
    int victimLevel;
    int victimAction;
    int want;
};

class FightStrike : public ::testing::TestWithParam<StrikeCase>
{
};

// 100 units at morale 100 and skill 0: 10 x (1 + g) x 1.03 against a defender, x 1.1 (rounded
// up) against anyone else; g is 0.12 a level of war technology, held within -0.7 .. 0.7.
TEST_P(FightStrike, WarTechnologyGivesAtMostSeventyPercent)
{
    const StrikeCase& k = GetParam();
    CommanderTestWorld t(wideMap(), 2);
    t.c(1).sci->WarTech->setCurLevel(k.strikerLevel);
    t.c(2).sci->WarTech->setCurLevel(k.victimLevel);
    W* s = t.add(1, 100, 0, W::ATTACK, 2, 50, 0, 100);
    W* v = t.add(2, 1000, 0, k.victimAction, 1, 50, 0, 100);
    EXPECT_EQ(Fight::Strike(*s, *v, false), k.want);
    EXPECT_EQ(v->Soldiers(), 1000 - k.want);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, FightStrike,
    ::testing::Values(StrikeCase{1, 1, W::DEFEND, 10}, StrikeCase{6, 1, W::DEFEND, 16},
                      StrikeCase{7, 1, W::DEFEND, 17}, StrikeCase{8, 1, W::DEFEND, 17}, // not 0.84
                      StrikeCase{1, 8, W::DEFEND, 3}, StrikeCase{1, 1, W::ATTACK, 11},
                      StrikeCase{8, 1, W::ATTACK, 19}));

TEST(FightStrike, LossesStopAtZero)
{
    CommanderTestWorld t(wideMap(), 2);
    W* s = t.add(1, 1000, 0, W::ATTACK, 2);
    W* v = t.add(2, 5, 0, W::ATTACK, 1);
    Fight::Strike(*s, *v, false);
    EXPECT_EQ(v->Soldiers(), 0);
    // A striker at very low morale deals no negative loss.
    s->setMorale(-500);
    v->setSoldiers(5);
    EXPECT_EQ(Fight::Strike(*s, *v, false), 0);
    EXPECT_EQ(v->Soldiers(), 5);
}

struct FirstCase
{
    int defenderSpeed;
    int attackerSpeed;
    int defenderLoss; // 0: the defender struck first and left nothing to strike back with
};

class FightFirstStriker : public ::testing::TestWithParam<FirstCase>
{
};

TEST_P(FightFirstStriker, ACounterAttackerStrikesFirstUnlessTheAttackerIsFaster)
{
    CommanderTestWorld t(wideMap(), 2);
    W* d = t.add(2, 1000, 0, W::ATTACK, 1, GetParam().defenderSpeed);
    W* w = t.add(1, 1, 0, W::ATTACK, 2, GetParam().attackerSpeed);
    Fight::Rounds(*d, *w, false);
    EXPECT_EQ(w->Soldiers(), 0);
    EXPECT_EQ(d->Soldiers(), 1000 - GetParam().defenderLoss);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FightFirstStriker,
                         ::testing::Values(FirstCase{60, 50, 0}, FirstCase{50, 50, 0},
                                           FirstCase{49, 50, 1}));

TEST(FightDefender, ChoosesACounterAttackerThenADefenderWithUnits)
{
    CommanderTestWorld t(wideMap(), 3);
    Country& c = t.c(2);
    W* resting = t.add(2, 10, 10, W::REST);
    W* defending = t.add(2, 10, 0, W::DEFEND);
    W* elsewhere = t.add(2, 10, 10, W::ATTACK, 3);
    W* emptyHanded = t.add(2, 0, 0, W::ATTACK, 1);
    W* counter = t.add(2, 5, 0, W::ATTACK, 1);
    EXPECT_EQ(Fight::ChooseDefender(c, 1, false), counter);
    EXPECT_EQ(Fight::ChooseDefender(c, 3, false), elsewhere);
    EXPECT_EQ(Fight::ChooseDefender(c, 0, false), defending);
    EXPECT_EQ(Fight::ChooseDefender(c, 1, true), nullptr); // nobody with ships defends
    (void)resting;
    (void)emptyHanded;
}

TEST(FightDo, AnUndefendedTargetFallsAtTheFirstCheck)
{
    CommanderTestWorld t(wideMap(), 2);
    W* w = t.add(1, 100, 0, W::ATTACK, 2, 50, 50, 100);
    Fight::Do(w, &t.c(2));
    EXPECT_EQ(w->Morale(), 98);
    EXPECT_EQ(w->Soldiers(), 100);
    EXPECT_EQ(w->Skill(), 50);
    ASSERT_EQ(Kavo::game()->events().events().size(), 2);
    EXPECT_EQ(Kavo::game()->events().events()[0]->fightInfo()->TerrCaptured, w->CaptureLand());
}

TEST(FightDo, AnAttackOnNobodyTakesUnownedLandAndOpenSea)
{
    CommanderTestWorld t({"~~~~~~", "~~~~~~", "~11...", "~11...", "~11...", "......"}, 1);
    W* w = t.add(1, 20, 2, W::ATTACK, 0, 50);
    const int land = w->CaptureLand(), sea = w->CaptureSea();
    ASSERT_GT(land, 15);
    ASSERT_GT(sea, 15);
    Fight::Do(w, &t.c(0));
    EXPECT_EQ(logWords(), (QStringList{"L 1>0 0/0", "S 1>0 0/0"}));
    // Both sizes exceed what lies beside the country: everything reachable is taken.
    EXPECT_EQ(t.landOf(1), 6 + 15);
    EXPECT_EQ(t.seaOf(1), 15);
    EXPECT_EQ(Kavo::game()->events().events()[0]->info(),
              Str::getBase("Fight_With", {Str::getBase("c0")}));
    EXPECT_FALSE(t.c(0).IsDead());
}

TEST(FightDo, RefusedAttacksCostNothing)
{
    CommanderTestWorld t(wideMap(), 3);
    W* w = t.add(1, 100, 0, W::ATTACK, 3, 50, 50, 100);
    Fight::Do(w, &t.c(3)); // not a neighbour
    EXPECT_EQ(w->Morale(), 100);
    Fight::Do(w, &t.c(1)); // itself
    EXPECT_EQ(w->Morale(), 100);
    Fight::Do(w, nullptr);
    EXPECT_EQ(w->Morale(), 100);
    t.c(2).setKilledBy(3); // a destroyed target
    Fight::Do(w, &t.c(2));
    EXPECT_EQ(w->Morale(), 100);
    t.c(2).setKilledBy(0);
    t.c(1).setKilledBy(3); // a destroyed attacker
    Fight::Do(w, &t.c(2));
    EXPECT_EQ(w->Morale(), 100);
    EXPECT_TRUE(Kavo::game()->events().events().isEmpty());
}

TEST(FightDo, WithoutUnitsAnAttackCostsOneMoraleAndFightsNothing)
{
    CommanderTestWorld t(wideMap(), 2);
    W* w = t.add(1, 0, 0, W::ATTACK, 2, 50, 50, 100);
    Fight::Do(w, &t.c(2));
    EXPECT_EQ(w->Morale(), 99);
    EXPECT_TRUE(Kavo::game()->events().events().isEmpty());
}

// Country 2: a land cell in the top row and its own sea below it, beside country 1.
const std::vector<std::string> kSmallTarget = {
    "112.",
    "11b~",
    "11..",
    "....",
};

TEST(FightPushOn, BeatsEveryDefenderInTurnThenFightsAtSea)
{
    CommanderTestWorld t(wideMap(), 2);
    // The sea battle needs country 2 among the sea neighbours.
    t.c(1).SeaNeighbors = {1, 2};
    t.add(2, 5, 0, W::DEFEND);
    t.add(2, 6, 0, W::DEFEND);
    W* w = t.add(1, 100, 1, W::ATTACK, 2, 50, 50, 100);
    Fight::Do(w, &t.c(2));
    // The outer land battle, the push-on's land and sea battles, then the outer sea battle.
    EXPECT_EQ(logWords(), (QStringList{"L 1>2 5/0", "L 1>2 6/0", "S 1>2 0/0", "S 1>2 0/0"}));
    const TorEventList& log = Kavo::game()->events().events();
    EXPECT_EQ(log[0]->fightInfo()->TerrCaptured, 0); // pushed on
    EXPECT_EQ(log[2]->fightInfo()->TerrCaptured, w->CaptureLand());
    EXPECT_FALSE(t.c(2).IsDead());
}

TEST(FightPushOn, ATargetThatLosesItsLastLandBorderIsDestroyedOnce)
{
    CommanderTestWorld t(kSmallTarget, 2);
    ASSERT_EQ(t.c(1).SeaNeighbors, (std::vector<int>{1, 2}));
    t.c(2).setIsRuledByAI(false);
    t.c(2).eco->setCitizens(101);
    t.add(2, 5, 0, W::DEFEND);
    W* last = t.add(2, 6, 0, W::DEFEND);
    QPointer<W> watch(last);
    W* w = t.add(1, 100, 3, W::ATTACK, 2, 50, 50, 100);
    const int citizens = t.c(1).eco->citizens();
    int over = 0;
    QObject::connect(t.game, &Game::game_over, [&over] { ++over; });

    Fight::Do(w, &t.c(2));

    // The push-on fights its own sea battle and destroys the target; the outer attack then ends.
    EXPECT_EQ(logWords(), (QStringList{"L 1>2 5/0", "L 1>2 6/0", "S 1>2 0/0", "X"}));
    EXPECT_EQ(Kavo::game()->events().events().last()->country(), nullptr);
    EXPECT_EQ(Kavo::game()->events().events().last()->info(), Str::getBase("State") + " " +
                                                                  Str::getBase("c2") + " " +
                                                                  Str::getBase("Is_Destroyed"));
    EXPECT_EQ(t.c(2).KilledBy(), 1);
    EXPECT_EQ(t.c(1).CountriesKilled, 1);
    EXPECT_EQ(t.c(1).eco->citizens(), citizens + 101 / 2);
    EXPECT_EQ(t.seaOf(2), 0);
    EXPECT_TRUE(t.c(2).warlords().isEmpty());
    EXPECT_FALSE(watch.isNull()); // kept aside until the year's resolution ends
    EXPECT_EQ(t.game->loser(), 2);
    EXPECT_EQ(over, 1);
}

TEST(FightFightInfoLine, ReadsTheReceivedFields)
{
    struct Case
    {
        const char* line;
        bool sea;
        std::array<int, 6> values;
    };
    const Case cases[] = {
        {"f|1|3|5|20|10|12|0", true, {3, 5, 20, 10, 12, 0}},
        {"f|0|3|5|20|10|12|0", false, {3, 5, 20, 10, 12, 0}},
        {"f|yes|3|5", false, {3, 5, 0, 0, 0, 0}},
        {"f|1", true, {0, 0, 0, 0, 0, 0}},
        {"f", false, {0, 0, 0, 0, 0, 0}},
        {"f|1|x|5|-|10|1e3|7|99", true, {0, 5, 0, 10, 1, 7}},
    };
    for (const Case& k : cases) {
        FightInfo f;
        f.TerrCaptured = 9;
        f.setInfo(QString::fromLatin1(k.line));
        SCOPED_TRACE(k.line);
        EXPECT_EQ(f.IsSeaFight, k.sea);
        const std::array<int, 6> got = {f.Attacker,      f.Defender,    f.attBeginUnits,
                                        f.defBeginUnits, f.attEndUnits, f.defEndUnits};
        EXPECT_EQ(got, k.values);
    }
}

// The year's action list holds commanders of a country that falls earlier in the same year.
TEST(FightYear, ACommanderOfACountryDestroyedThisYearDoesNothing)
{
    CommanderTestWorld t({"112~", "11b~", "11~~", "~~~~"}, 2);
    W* fast = t.add(1, 100, 0, W::ATTACK, 2, 90);
    W* explorer = t.add(2, 0, 5, W::EXPLORE, 0, 10, 50, 100, 40);
    QPointer<W> watch(explorer);
    const int seaBefore = t.seaOf(2);
    ASSERT_GT(seaBefore, 0);

    t.game->NextYear();

    EXPECT_TRUE(t.c(2).IsDead());
    EXPECT_EQ(t.seaOf(2), 0);    // its sea went back to nobody, and it explored nothing
    EXPECT_TRUE(watch.isNull()); // released when the resolution ended
    EXPECT_EQ(fast->Age(), 31);
    EXPECT_EQ(t.game->winner(), 1);
}

} // namespace
