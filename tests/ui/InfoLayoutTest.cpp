/*
 * Covers the yearly news tab in two parts. The InfoLayout tests put entries into the game's event
 * log, announce a turn and read the rows back through the tab's model, and they follow which
 * country the tab belongs to and when it counts as live. The TorEventRenderer tests need no game:
 * they hand one battle row made-up clock readings through start and tick and compare the counts
 * and opacities it would show.
 */
#include "Screens/GameScreenLayouts/InfoLayout.h"
#include "GameLogic/GameEvents/FightInfo.h"
#include "TabsFixture.h"
#include "UIcontrols/renderers/TorEventRenderer.h"

#include <QSignalSpy>

#include <cmath>

namespace {

// Collects the text of each row in model order, so one comparison checks the filtering, the order
// and the number of rows together.
QStringList texts(const TorEventModel& m)
{
    QStringList out;
    for (int i = 0; i < m.rowCount(); ++i)
        out << m.data(m.index(i), TorEventModel::InfoRole).toString();
    return out;
}

} // namespace

using InfoLayoutTest = TabsFixture;

TEST_F(InfoLayoutTest, ShowsTheCurrentCountrysEventsAndThoseForEverybody)
{
    // The first argument is the country an entry belongs to, and null addresses everybody. Country
    // 2 must therefore see "all" and its own entry but neither of the two added for me().
    Kavo::game()->events().Add(&me(), QStringLiteral("mine"));
    Kavo::game()->events().Add(nullptr, QStringLiteral("all"));
    Kavo::game()->events().Add(&world->c(2), QStringLiteral("theirs"));
    Kavo::game()->events().Add(&me(), QStringLiteral("mine again"));

    InfoLayout tab;
    // The tester stays attached while the list is filled and refilled, so a model that breaks the
    // item model rules during a reset is caught as well.
    QAbstractItemModelTester tester(tab.events());
    tab.onNextTurn();
    EXPECT_EQ(texts(*tab.events()), (QStringList{"mine", "all", "mine again"}));

    // The next human player of a hot-seat game sees its own entries.
    game()->setCurTurn(2);
    tab.onNextTurn();
    EXPECT_EQ(texts(*tab.events()), (QStringList{"all", "theirs"}));
    EXPECT_EQ(tab.cntr(), &world->c(2));
}

TEST_F(InfoLayoutTest, AYearWithNothingForTheCountryShowsNothing)
{
    Kavo::game()->events().Add(&world->c(2), QStringLiteral("theirs"));
    InfoLayout tab;
    tab.onNextTurn();
    EXPECT_EQ(tab.events()->rowCount(), 0);
}

TEST_F(InfoLayoutTest, TheListIsSetAtNextTurnOnlyAndOutlivesTheLog)
{
    InfoLayout tab;
    tab.onNextTurn();
    // An entry logged after the tab was filled stays out of the list until next_turn is emitted.
    // Clearing the log afterwards must not empty the rows, so the model may not depend on the
    // log's entries staying there.
    Kavo::game()->events().Add(&me(), QStringLiteral("later"));
    EXPECT_EQ(tab.events()->rowCount(), 0);
    Q_EMIT game()->next_turn();
    EXPECT_EQ(texts(*tab.events()), QStringList{"later"});
    Kavo::game()->events().clear();
    EXPECT_EQ(texts(*tab.events()), QStringList{"later"});
}

TEST_F(InfoLayoutTest, BattleRowsCarryTheBattleRecord)
{
    auto fight = std::make_shared<FightInfo>();
    fight->Attacker = 1;
    fight->Defender = 2;
    fight->attBeginUnits = 10;
    fight->defBeginUnits = 8;
    fight->attEndUnits = 3;
    fight->defEndUnits = 0;
    Kavo::game()->events().AddFight(fight);
    InfoLayout tab;
    tab.onNextTurn();
    ASSERT_EQ(tab.events()->rowCount(), 1);
    const QModelIndex i = tab.events()->index(0);
    EXPECT_TRUE(i.data(TorEventModel::FightRole).toBool());
    EXPECT_EQ(i.data(TorEventModel::AttBeginRole).toInt(), 10);
    EXPECT_EQ(i.data(TorEventModel::DefEndRole).toInt(), 0);
    EXPECT_EQ(i.data(TorEventModel::DefenderRole).toInt(), 2);
}

TEST_F(InfoLayoutTest, MustNotCrashWithPartialSetup)
{
    // No game at all, then a game while a year is resolved (no current country).
    Kavo::setGame(nullptr);
    {
        InfoLayout tab;
        tab.onNextTurn();
        EXPECT_EQ(tab.cntr(), nullptr);
        EXPECT_EQ(tab.events()->rowCount(), 0);
    }
    world.reset();
    // Objects waiting on deleteLater are destroyed here and not at some later point, so nothing of
    // the old world is left when the new Game is set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* g = new Game;
    Kavo::setGame(g);
    InfoLayout tab;
    tab.onNextTurn();
    EXPECT_EQ(tab.cntr(), nullptr);
    // The game going away leaves the tab with no country.
    QSignalSpy spy(&tab, &GameTab::cntrChanged);
    Kavo::setGame(nullptr);
    EXPECT_EQ(tab.cntr(), nullptr);
}

TEST_F(InfoLayoutTest, FollowsTheCurrentCountryAtEveryTurnChange)
{
    InfoLayout tab;
    QSignalSpy spy(&tab, &GameTab::cntrChanged);
    EXPECT_EQ(tab.cntr(), &me());
    game()->setCurTurn(0);
    EXPECT_EQ(tab.cntr(), nullptr);
    game()->setCurTurn(3);
    EXPECT_EQ(tab.cntr(), &world->c(3));
    // One signal for losing the country at turn 0 and one for gaining country 3. The country the
    // tab was built with is not counted, as the spy is attached later.
    EXPECT_EQ(spy.count(), 2);
}

// The battle replay of one row, frame by frame.
TEST(TorEventRendererTest, CountsDownAndFadesTheSideLeftWithNothing)
{
    TorEventRenderer row;
    row.setBattle(true);
    row.setAttStart(10);
    row.setAttFinal(3);
    row.setDefStart(8);
    row.setDefFinal(0);
    row.start(1000);
    EXPECT_EQ(row.lastTime(), 1000);
    // time, attacker shown, defender shown, defender's opacity
    struct Step
    {
        double now;
        int att;
        int def;
        double defOpacity;
    };
    // A cycle begins with toWait at 1600, and each tick takes off the time since the last reading:
    // from 1000 to 2200 leaves 400. Between 800 and 0 the counts move from start to final in
    // proportion, so at 400 the defender shows 8 - 4 = 4. Only a side whose final count is 0
    // fades, which is why the attacker, ending at 3, stays at opacity 1 throughout.
    const Step steps[] = {
        {1500, 10, 8, 1},  // start counts for 800 ms
        {1800, 10, 8, 1},  // toWait 800: the count-down begins
        {2200, 6, 4, 0.5}, // halfway: 10 - round(3.5) = 6
        {2600, 3, 0, 0},   // toWait 0
        {3000, 3, 0, 0},   // end counts, the faded side stays faded
        {3400, 10, 8, 1},  // toWait -800: the cycle starts again
    };
    for (const Step& s : steps) {
        row.tick(s.now);
        EXPECT_EQ(row.attUnits(), s.att) << s.now;
        EXPECT_EQ(row.defUnits(), s.def) << s.now;
        EXPECT_DOUBLE_EQ(row.defOpacity(), s.defOpacity) << s.now;
        EXPECT_DOUBLE_EQ(row.attOpacity(), 1) << s.now;
    }
}

TEST(TorEventRendererTest, ARowWithoutABattleOrNotStartedDoesNotAnimate)
{
    TorEventRenderer row;
    row.setAttStart(5);
    row.start(0);
    row.tick(1200);
    // The row was started but is not a battle, so a tick leaves the full 1600 in place.
    EXPECT_EQ(row.toWait(), 1600);
    TorEventRenderer idle;
    idle.setBattle(true);
    idle.tick(1200);
    EXPECT_EQ(idle.toWait(), 1600);
    // A lastTime of -1 marks a row that was not started; a tick must not start it by itself.
    EXPECT_EQ(idle.lastTime(), -1);
    // A clock reading that is not a number, or runs backwards, moves nothing.
    idle.start(std::nan(""));
    EXPECT_EQ(idle.lastTime(), -1);
    idle.start(500);
    idle.tick(std::nan(""));
    idle.tick(100);
    EXPECT_EQ(idle.toWait(), 1600);
    // The refused readings are not remembered either: 500 stays the point from which the next
    // interval is measured.
    EXPECT_EQ(idle.lastTime(), 500);
}

TEST(TorEventRendererTest, AReusedRowShowsItsNewEntrysCountsAtOnce)
{
    TorEventRenderer row;
    row.setBattle(true);
    row.setAttStart(10);
    row.setAttFinal(3);
    row.setDefStart(8);
    row.setDefFinal(0);
    row.start(0);
    row.tick(1200); // toWait 400, counting down
    // The row is given another battle: its clock goes on, the counts are the new battle's.
    row.setAttStart(40);
    row.setAttFinal(20);
    row.setDefStart(30);
    row.setDefFinal(30);
    EXPECT_EQ(row.toWait(), 400);
    // Half the count-down is over at toWait 400, so 40 going to 20 shows 30. The defender loses
    // nobody and ends at 30, so the half-faded state of the previous battle has to be undone.
    EXPECT_EQ(row.attUnits(), 30);
    EXPECT_EQ(row.defUnits(), 30);
    EXPECT_DOUBLE_EQ(row.defOpacity(), 1);
    // Another 600 ms take toWait from 400 to -200, past the count-down, so the final counts are
    // shown.
    row.tick(1800); // end phase
    EXPECT_EQ(row.attUnits(), 20);
    EXPECT_DOUBLE_EQ(row.attOpacity(), 1);
    EXPECT_EQ(TorEventRenderer::countDown(10, 3, 400), 6);
}

TEST_F(InfoLayoutTest, ATabFollowsItsCountryOnlyWhileShownAndNoPressIsWorkedThrough)
{
    InfoLayout tab;
    QSignalSpy spy(&tab, &GameTab::liveChanged);
    EXPECT_TRUE(tab.live());
    {
        // The tab is not live for as long as this object exists. Its scope is what ends the press,
        // so the braces around it matter.
        GameTab::PassingTurn press;
        EXPECT_FALSE(tab.live());
        {
            GameTab::PassingTurn nested; // a press inside a press tells nothing more
            EXPECT_FALSE(tab.live());
        }
        EXPECT_FALSE(tab.live());
    }
    EXPECT_TRUE(tab.live());
    // One change when the outer press begins and one when it ends. The nested press adds none, and
    // its end must not make the tab live while the outer one still runs.
    EXPECT_EQ(spy.count(), 2);
    tab.setVisible(false);
    EXPECT_FALSE(tab.live());
    EXPECT_EQ(spy.count(), 3);
}
