/*
 * Plays small games on hand-drawn maps and checks how turns and years follow one another. A test
 * first calls start, which builds the world and marks the human countries, then init, which
 * settles year 1 and runs computer turns up to the first human one. NextTurn goes on from there to
 * the next human, passing turn 0, where the year is resolved. Signals carry much of the evidence,
 * so spies and recordTurns have to be connected before the call they watch. The event log is read
 * through Kavo::game(), the application-wide slot, not through the game pointer.
 */
#include "GameLogic/Economy.h"
#include "GameLogic/GameEvents/StatisticManager.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/WarlordInfo.h"
#include "net/OnlineGameData.h"
#include "support/TestWorld.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <random>

using namespace testing_support;

namespace {

// A 4-country map: four quarters with a strip of sea along the bottom.
const std::vector<std::string> kQuarters = {
    "11112222", "11112222", "11112222", "11112222", "33334444", "33334444", "33334444", "CCCCDDDD",
};

struct GameFixture : ::testing::Test
{
    GlobalReset reset;
    Game* game = nullptr;

    // Leaves the game built but not initialised, so a test can still attach spies or a connection
    // before init. Ids missing from the list stay with the computer, and an empty list gives a
    // world without humans.
    void start(const std::vector<int>& humans, const std::vector<std::string>& rows = kQuarters,
               int countries = 4)
    {
        game = makeGame(rows, countries);
        // The country selection marks the human countries before the game starts.
        for (int id : humans) {
            country(id)->setIsRuledByAI(false);
            country(id)->setRulerName(QStringLiteral("Ruler %1").arg(id));
        }
        game->setPlayersNum(int(humans.size()));
    }
    Country* country(int id) { return game->world()->Countries[std::size_t(id)]; }
};

// Collects the turn number at each change while run executes. Computer turns and turn 0 show up
// too, not just the turn where the game stops. The lambda writes to a local vector by reference,
// so it must be disconnected before the function returns.
std::vector<int> recordTurns(Game* g, const std::function<void()>& run)
{
    std::vector<int> turns;
    auto c = QObject::connect(g, &Game::curTurnChanged, [&] { turns.push_back(g->curTurn()); });
    run();
    QObject::disconnect(c);
    return turns;
}

} // namespace

TEST_F(GameFixture, NewGameWaitsInTheFirstHumanTurnOfYearOne)
{
    start({2});
    QSignalSpy next(game, &Game::next_turn);
    const auto turns = recordTurns(game, [&] { game->init(); });

    EXPECT_EQ(turns, (std::vector<int>{1, 2})) << "country 1 plays at once, country 2 waits";
    EXPECT_EQ(game->curYear(), 1);
    EXPECT_EQ(game->curTurn(), 2);
    EXPECT_EQ(next.count(), 1);
    EXPECT_EQ(game->curCountry(), country(2));
    ASSERT_NE(game->stats(), nullptr);
    EXPECT_EQ(game->stats()->StartYear(), 1);

    // Year 1 is already settled: the citizens grew, harvested and paid nothing.
    Country& c = *country(2);
    // Country 2 owns the upper right quarter, 4 x 4 cells. The bottom strip belongs to countries 3
    // and 4, hence no sea.
    EXPECT_EQ(c.TerrQuantity(), 16);
    EXPECT_EQ(c.SeaTerrQuantity(), 0);
    EXPECT_GT(c.eco->money(), 0);
    EXPECT_EQ(c.eco->money(), c.MoneyInc());
    QStringList icons;
    for (const auto& e : Kavo::game()->events().getEventsForCountry(2))
        icons << e->icon();
    // The whole list is compared, so an extra entry or a changed order fails as well.
    EXPECT_EQ(icons, (QStringList{QString(QChar(0xE815)), QString(QChar(0xE80F))}));
    // Country 2 borders 1 on its left and 4 below. It meets 3 only at a corner, which does not
    // count.
    EXPECT_EQ(c.startNeibs, 2) << "neighbours first counted in year 1";
}

TEST_F(GameFixture, TurnsGoInIdOrderAndComputerTurnsRaiseNothing)
{
    start({2});
    game->init();
    QSignalSpy next(game, &Game::next_turn);
    const auto turns = recordTurns(game, [&] { game->NextTurn(); });
    // The counter runs past the last id to 0, resolves the year there, and starts again at 1. Five
    // turn changes therefore make one round, with a single "next_turn" for the human stop.
    EXPECT_EQ(turns, (std::vector<int>{3, 4, 0, 1, 2}));
    EXPECT_EQ(game->curYear(), 2);
    EXPECT_EQ(next.count(), 1);
}

TEST_F(GameFixture, APressAnnouncesTheCurrentCountryOnceWhereItStops)
{
    // The views of the current country follow one announcement a press, made before "next_turn"
    // for the country that is to move, not one for every computer turn on the way.
    start({2});
    game->init();
    std::vector<std::pair<Country*, bool>> announced; // country, whether "next_turn" came before
    bool nextSeen = false;
    QObject::connect(game, &Game::next_turn, [&] { nextSeen = true; });
    QObject::connect(game, &Game::curCountryChanged,
                     [&] { announced.emplace_back(game->curCountry(), nextSeen); });
    // This press changes the turn five times (3, 4, 0, 1, 2), so an announcement for each change
    // would give five entries instead of one.
    game->NextTurn();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].first, country(2));
    EXPECT_FALSE(announced[0].second);
    EXPECT_TRUE(nextSeen);
}

// The three stops are 1 and 3 in year 1, then 1 again in year 2. The spy is attached before init
// because the first stop already raises "next_turn".
TEST_F(GameFixture, EachHotSeatPlayerGetsTheirOwnTurn)
{
    start({1, 3});
    QSignalSpy next(game, &Game::next_turn);
    game->init();
    EXPECT_EQ(game->curTurn(), 1);
    game->NextTurn();
    EXPECT_EQ(game->curTurn(), 3);
    EXPECT_EQ(game->curYear(), 1);
    game->NextTurn();
    EXPECT_EQ(game->curTurn(), 1);
    EXPECT_EQ(game->curYear(), 2);
    EXPECT_EQ(next.count(), 3);
}

TEST_F(GameFixture, DestroyedCountriesTakeNoTurnsAndTheirCommandersDoNotAge)
{
    start({2});
    game->init();
    // Ample money keeps the purchase from failing for lack of it; the commander is needed for the
    // ageing check.
    country(3)->eco->setMoney(100000000);
    WarlordInfo* w = country(3)->BuyWarLord(-1, 30, 1, 1, QStringLiteral("Ancient"));
    ASSERT_NE(w, nullptr);
    w->setAge(84); // would die of age at its country's next turn
    country(3)->Die(country(4));
    const auto turns = recordTurns(game, [&] { game->NextTurn(); });
    EXPECT_EQ(turns, (std::vector<int>{3, 4, 0, 1, 2})) << "the counter passes over it";
    // Ageing or a settlement of the dead country would leave news under its name. The turn list
    // cannot show this, since the counter still visits 3.
    for (const auto& e : Kavo::game()->events().events())
        EXPECT_NE(e->country(), country(3)) << e->info().toStdString();
}

TEST_F(GameFixture, OnlineTheTurnFlowRaisesNoNextTurn)
{
    start({2});
    RecordingConnection link;
    OnlineGameData room(&link);
    Kavo::setGameConnection(&room);
    // Attached before init, so the zero covers the opening turn as well as the later press. The
    // turn itself still comes round to country 2.
    QSignalSpy next(game, &Game::next_turn);
    game->init();
    game->NextTurn();
    EXPECT_EQ(next.count(), 0);
    EXPECT_EQ(game->curTurn(), 2);
}

TEST_F(GameFixture, LosingTheLastHumanEndsTheGameForTheLowestLivingId)
{
    start({1});
    game->init();
    QSignalSpy over(game, &Game::game_over);
    QSignalSpy next(game, &Game::next_turn);
    // Country 3 is the killer but country 2 is expected to win, which tells the lowest living id
    // apart from the conqueror.
    country(1)->Die(country(3));
    EXPECT_EQ(over.count(), 1);
    EXPECT_EQ(game->loser(), 1);

    game->NextTurn();
    EXPECT_EQ(over.count(), 2);
    EXPECT_EQ(game->winner(), 2);
    // A finished game rests at turn 0 and no country is asked to move, so a caller can take turn 0
    // after a press as the end.
    EXPECT_EQ(game->curTurn(), 0);
    EXPECT_EQ(next.count(), 0);
}

TEST_F(GameFixture, AComputerOnlyWorldIsOverAtItsFirstYear)
{
    start({});
    QSignalSpy over(game, &Game::game_over);
    game->init();
    // Setting up ignores the first year's answer and starts the turns, which end at the next
    // year's check.
    EXPECT_EQ(over.count(), 2);
    EXPECT_EQ(game->winner(), 1);
    EXPECT_EQ(game->curTurn(), 0);
    EXPECT_EQ(game->curYear(), 2);
}

TEST_F(GameFixture, ResearchLevelsComeBeforeTheSettlementAndCountInIt)
{
    start({2});
    game->init();
    Country& c = *country(2);
    // Enough scientists to finish the next agriculture level this year.
    c.eco->setScientists(c.sci->Agriculture->ToNextLevel());
    c.sci->setScientistsToBranch(c.sci->Agriculture->ToNextLevel(), c.sci->Agriculture);
    game->NextTurn();
    const TorEventList log = Kavo::game()->events().getEventsForCountry(2);
    // Guards the indexing below. A quiet year logs two entries for a country, as the first test
    // shows, so a level makes at least three.
    ASSERT_GE(log.size(), 3);
    EXPECT_EQ(log[0]->icon(), QString(QChar(0xE80F))) << "the level comes first";
    EXPECT_EQ(log[0]->color(), 0xFFFFFF);
    EXPECT_EQ(c.sci->Agriculture->CurLevel(), 2);
}

TEST_F(GameFixture, CountingGivesSeaOfALandlessCountryBackToNobody)
{
    start({1}, {"11~~", "11BB", "11~~", "1111"}, 2);
    EXPECT_EQ(country(2)->TerrQuantity(), 0);
    EXPECT_EQ(country(2)->SeaTerrQuantity(), 2) << "the count stands until the next count";
    // The setup has already released the cell at x 2, y 1, yet the total of 2 was taken before
    // that release. Cells and totals can thus differ until CalcTerrAmount runs again.
    EXPECT_EQ(game->world()->matr(2, 1).CurOwner, 0);
    game->CalcTerrAmount();
    EXPECT_EQ(country(2)->SeaTerrQuantity(), 0);
}

TEST_F(GameFixture, SeededPlayKeepsTheMapAndThePursesTrue)
{
    // Captures between the turns stand in for battles: after every year the border lists and
    // counts agree with the cells, and no money or pool is below 0.
    std::mt19937 rng(2024);
    const int size = 16, countries = 5;
    std::vector<std::string> rows(size, std::string(size, '.'));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Blocks are 4 cells wide and 8 high, numbered 0 to 7 and wrapped over five owners.
            // For x = 5, y = 9 the block is 1 + 4 = 5, giving owner 1, so countries 1 to 3 start
            // with two separate blocks.
            const int owner = 1 + (x / 4 + (y / 8) * 4) % countries;
            // Every seventh diagonal is sea. Owner 3 becomes 'C' on such a cell and '3' on land.
            rows[std::size_t(y)][std::size_t(x)] =
                (x + y) % 7 == 0 ? char('A' - 1 + owner) : char('0' + owner);
        }
    start({3}, rows, countries);
    game->init();
    int years = game->curYear();
    for (int press = 0; press < 60 && game->curTurn() != 0; ++press) {
        for (int k = 0; k < 3; ++k) {
            // The victim may be 0, which takes land or sea from nobody; the attacker is always a
            // real country.
            const int a = 1 + int(rng() % countries), v = int(rng() % (countries + 1));
            if (a != v && !country(a)->IsDead())
                game->world()->TakeArea(a, v, 1 + int(rng() % 4), rng() % 3 == 0);
        }
        Country& human = *country(3);
        human.eco->HireSoldiers(int(rng() % 3));
        human.eco->HireScientists(int(rng() % 3));
        human.sci->setScientistsToBranch(human.eco->scientists(), human.sci->Monetary);
        game->NextTurn();
        // With one human, a press passes turn 0 exactly once, even the press that ends the game.
        ASSERT_EQ(game->curYear(), years + 1);
        years = game->curYear();
        // ASSERT stops at the first year that breaks the map, because later years would only build
        // on the damage.
        ASSERT_EQ(checkBorders(*game->world()), "") << "year " << years;
        ASSERT_EQ(checkCounts(*game->world()), "") << "year " << years;
        for (int id = 1; id <= countries; ++id) {
            const Economy& e = *country(id)->eco;
            EXPECT_GE(e.money(), 0);
            EXPECT_GE(e.citizens(), 0);
            EXPECT_GE(e.scientists(), 0);
            EXPECT_GE(e.soldiers(), 0);
            EXPECT_GE(e.ships(), 0);
        }
    }
    // Keeps the test from passing on a game that ended after a few years and checked little.
    EXPECT_GE(years, 20);
}

TEST_F(GameFixture, NoCountryHasTheTurnWhileAYearIsResolved)
{
    start({2});
    EXPECT_EQ(game->curCountry(), nullptr) << "before the first turn";
    game->init();
    EXPECT_EQ(game->curCountry(), country(2));
    // Starts as a real country, so the final null proves both that the slot ran at turn 0 and what
    // it saw there.
    Country* seen = country(2);
    QObject::connect(game, &Game::curTurnChanged, game, [&] {
        if (game->curTurn() == 0)
            seen = game->curCountry();
    });
    game->NextTurn();
    EXPECT_EQ(seen, nullptr) << "not the entry for nobody";
}
