/*
 * Checks the two codes for a map, a text of letter runs and a byte per cell that may be deflated,
 * and the history of snapshots kept for a replay. Worlds are painted or drawn at random, encoded,
 * decoded and compared cell by cell. A decoder either replaces the map completely or refuses and
 * leaves it as it was, and many tests compare the encoded map before and after to prove it.
 * Snapshots are only requested by pushHistory; they are taken later by a timer, so the tests must
 * run the event loop or call flushHistory.
 */
#include "GameLogic/MapCode.h"
#include "GameLogic/Generator/Creator.h"
#include "GameLogic/Generator/Rng.h"
#include "support/TestWorld.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <random>

using namespace testing_support;

namespace {

// The same generator state gives the same world, so a failing round can be repeated from its seed.
std::unique_ptr<World> randomWorld(std::mt19937& rng, int size, int countries)
{
    auto w = std::make_unique<World>();
    w->CreateEmptyWorldWithCountries(size, countries);
    // Blobs rather than noise, so that runs of many lengths occur.
    for (PointState& p : w->_matrix) {
        // Zones are 3 cells wide and 4 high, and the modulus includes 0 for nobody. With 3
        // countries, x = 7 and y = 9 give (2 + 2) % 4 = 0.
        const int zone = (p.point.x() / 3 + p.point.y() / 4) % (countries + 1);
        p.CurOwner = rng() % 5 == 0 ? int(rng() % unsigned(countries + 1)) : zone;
        // The second draw happens only where the pattern gives no sea, so cells use differing
        // numbers of draws.
        p.isSeaPoint = (p.point.x() * 7 + p.point.y() * 3) % 11 < 3 || rng() % 9 == 0;
    }
    return w;
}

// Leaves lastOwner out, since neither code carries it. Sizes are compared first, which keeps the
// index valid for both worlds.
bool sameCells(const World& a, const World& b)
{
    if (a.size() != b.size() || a._matrix.size() != b._matrix.size())
        return false;
    for (std::size_t i = 0; i < a._matrix.size(); ++i) {
        const PointState &p = a._matrix[i], &q = b._matrix[i];
        if (p.CurOwner != q.CurOwner || p.isSeaPoint != q.isSeaPoint || p.point != q.point)
            return false;
    }
    return true;
}

} // namespace

TEST(MapCode, WorkedExamples)
{
    GlobalReset reset;
    World w;
    w.CreateEmptyWorldWithCountries(2, 20);
    paint(w, {".1", "1~"});
    // Cells are read row by row and a run may cross the end of a row: the two cells of country 1
    // lie in different rows but form B2. Capitals are land and small letters sea, counted from A
    // or a for nobody.
    EXPECT_EQ(World::EncodeMap(w), QStringLiteral("A1B2a1"));
    // One byte a cell, with 128 added for sea. The length is given because the first byte is zero
    // and would otherwise end the text.
    EXPECT_EQ(World::EncodeMapForOnline(w, false), QByteArray("\x00\x01\x01\x80", 4));

    w.CreateEmptyWorldWithCountries(50, 2);
    EXPECT_EQ(World::EncodeMap(w), QStringLiteral("A2500"));

    w.CreateEmptyWorldWithCountries(1, 20);
    w.matr(0, 0).CurOwner = 20;
    w.matr(0, 0).isSeaPoint = true;
    // Owner 20 is the highest allowed: 'a' + 20 is 'u', and the online byte is 128 + 20 = 148.
    EXPECT_EQ(World::EncodeMap(w), QStringLiteral("u1"));
    EXPECT_EQ(World::EncodeMapForOnline(w, false), QByteArray(1, char(148)));
}

TEST(MapCode, DecodingReadsRunsWithOrWithoutCounts)
{
    struct Case
    {
        const char* text;
        int size;
        std::vector<MapCode::Cell> cells;
    } cases[] = {
        {"A1B2a1", 2, {{0, false}, {1, false}, {1, false}, {0, true}}},
        {"AB2a", 2, {{0, false}, {1, false}, {1, false}, {0, true}}},
        {"b4", 2, {{1, true}, {1, true}, {1, true}, {1, true}}},
        {"A01a03", 2, {{0, false}, {0, true}, {0, true}, {0, true}}},
        {"C", 1, {{2, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A missing count means 1 and leading zeros are accepted, so "A01a03" fills 1 + 3 = 4
        // cells. With two countries the letter C, owner 2, is the last one allowed.
        const auto cells = MapCode::decodeRuns(QString::fromLatin1(c.text), c.size, 2);
        ASSERT_TRUE(cells.has_value());
        EXPECT_EQ(*cells, c.cells);
    }
    World w;
    w.CreateEmptyWorldWithCountries(2, 1);
    // A mark set beforehand shows whether decoding replaces the cell or merely overwrites its
    // owner and kind.
    w.matr(1, 1).lastOwner = 1;
    ASSERT_TRUE(w.DecodeMap(QStringLiteral("AB2a")));
    EXPECT_EQ(w.matr(1, 1).point, QPoint(1, 1));
    EXPECT_TRUE(w.matr(1, 1).isSeaPoint);
    EXPECT_EQ(w.matr(1, 1).lastOwner, 0) << "decoded cells are new";
}

TEST(MapCode, BadTextsAreRefusedAndChangeNothing)
{
    // The world has 4 cells and 2 countries. The texts give too few or too many cells, owners
    // above 2, a count without a letter, stray characters, or counts too large for a 32-bit
    // number. '[' and '{' directly follow 'Z' and 'z', so they probe the upper end of both letter
    // ranges.
    const char* bad[] = {
        "",
        "A3",
        "A5",
        "a1A1B1C1D1",
        "A1B2a1A1",
        "1A4",
        "A-4",
        "A 4",
        "A2\n2",
        "V4",
        "v4",
        "A1D3",
        "A1[3",
        "A1{3",
        "A4é",
        "A99999999999999999999999",
        "A4294967297",
    };
    GlobalReset reset;
    World w;
    w.CreateEmptyWorldWithCountries(2, 2);
    // Both owners, land and sea are all present, so a decode that stopped half-way would show in
    // the encoded text.
    paint(w, {"12", "~A"});
    const QString before = World::EncodeMap(w);
    for (const char* text : bad) {
        EXPECT_FALSE(w.DecodeMap(QString::fromUtf8(text))) << text;
        EXPECT_EQ(World::EncodeMap(w), before) << text;
    }
    // Sizes and counts out of range.
    EXPECT_FALSE(w.ImportWorld(0, QString(), 2));
    // The square of -3 is 9, just what the text supplies, so only a check of the sign can refuse
    // this.
    EXPECT_FALSE(w.ImportWorld(-3, QStringLiteral("A9"), 2));
    EXPECT_FALSE(w.ImportWorld(3, QStringLiteral("A9"), 21));
    EXPECT_FALSE(w.ImportWorld(3, QStringLiteral("A9"), -1));
    // Here too the count equals size x size, but 100000 squared does not fit in 32 bits; the size
    // itself has to be limited.
    EXPECT_FALSE(w.ImportWorld(100000, QStringLiteral("A10000000000"), 2));
    EXPECT_EQ(w.size(), 2);
    EXPECT_EQ(World::EncodeMap(w), before);
}

TEST(MapCode, BothCodesRoundTripOverRandomWorlds)
{
    std::mt19937 rng(11);
    for (int round = 0; round < 30; ++round) {
        const int size = 1 + int(rng() % 60), countries = 1 + int(rng() % 20);
        auto w = randomWorld(rng, size, countries);

        World text;
        ASSERT_TRUE(text.ImportWorld(size, World::EncodeMap(*w), countries));
        EXPECT_TRUE(sameCells(*w, text)) << "round " << round;
        EXPECT_EQ(text.countriesNum(), countries);

        // The count of countries comes before the size here, the reverse of ImportWorld. Both are
        // ints, so the compiler will not notice a swap.
        auto online = World::DecodeWorldOnline(World::EncodeMapForOnline(*w), countries, size);
        ASSERT_NE(online, nullptr);
        EXPECT_TRUE(sameCells(*w, *online)) << "round " << round;
        GlobalReset reset;
        EXPECT_EQ(checkBorders(*online), "") << "the online map gets its borders";
    }
}

TEST(MapCode, OnlineBytesAreCheckedBeforeUse)
{
    std::mt19937 rng(5);
    auto w = randomWorld(rng, 8, 3);
    const QByteArray good = World::EncodeMapForOnline(*w);
    const QByteArray raw = World::EncodeMapForOnline(*w, false);

    EXPECT_EQ(World::DecodeWorldOnline(raw, 3, 8), nullptr) << "not a deflate stream";
    // The map has 64 cells: size 7 wants 49 and size 9 wants 81, so the length has to match
    // exactly in both directions.
    EXPECT_EQ(World::DecodeWorldOnline(good, 3, 7), nullptr) << "inflates past size x size";
    EXPECT_EQ(World::DecodeWorldOnline(good, 3, 9), nullptr) << "too short";
    // Owner 3 does occur in this map, as the lower right zone is (2 + 1) % 4 = 3.
    EXPECT_EQ(World::DecodeWorldOnline(good, 2, 8), nullptr) << "owners above the count";
    EXPECT_EQ(World::DecodeWorldOnline(good.left(good.size() / 2), 3, 8), nullptr);
    EXPECT_EQ(World::DecodeWorldOnline(QByteArray(), 3, 8), nullptr);
    EXPECT_EQ(World::DecodeWorldOnline(good, 3, 0), nullptr);
    EXPECT_EQ(World::DecodeWorldOnline(good, 21, 8), nullptr);
    QByteArray bomb(1 << 20, '\0'); // a megabyte of zeros squeezes into a few bytes
    EXPECT_EQ(World::DecodeWorldOnline(MapCode::deflateRaw(bomb), 3, 8), nullptr);
    QByteArray odd = raw;
    // The length stays at 64 and the stream is valid, so the value alone must cause the refusal.
    // With 3 countries only 0 to 3 and 128 to 131 are allowed.
    odd[5] = char(60); // neither land 0..N nor sea 128..128+N
    EXPECT_EQ(World::DecodeWorldOnline(MapCode::deflateRaw(odd), 3, 8), nullptr);
}

TEST(MapCode, OnlineUpdateMarksEveryCellWithItsFormerOwner)
{
    GlobalReset reset;
    Game* g = makeGame({"112", "112", "~~B"}, 2);
    World& w = *g->world();
    World next;
    next.CreateEmptyWorldWithCountries(3, 2);
    paint(next, {"122", "111", "A~B"});
    ASSERT_TRUE(w.UpdateWorldOnline(World::EncodeMapForOnline(next)));
    // The owners of the first map in row order, sea cells included. A cell that keeps its owner is
    // marked too, such as the first one.
    const int before[] = {1, 1, 2, 1, 1, 2, 0, 0, 2};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(w._matrix[std::size_t(i)].lastOwner, before[i]) << i;
        EXPECT_EQ(w._matrix[std::size_t(i)].CurOwner, next._matrix[std::size_t(i)].CurOwner);
        EXPECT_EQ(w._matrix[std::size_t(i)].isSeaPoint, next._matrix[std::size_t(i)].isSeaPoint);
    }
    const QString now = World::EncodeMap(w);
    EXPECT_FALSE(w.UpdateWorldOnline(QByteArray("junk")));
    // This stream inflates properly and its values are allowed, but 8 bytes are one short of the 9
    // cells.
    EXPECT_FALSE(w.UpdateWorldOnline(MapCode::deflateRaw(QByteArray(8, '\0'))));
    EXPECT_EQ(World::EncodeMap(w), now);
    EXPECT_EQ(w._matrix[0].lastOwner, 1) << "a refused update changes no mark";
}

TEST(MapCode, SnapshotIsTakenAfterItsDelayAndDiesWithItsWorld)
{
    GlobalReset reset;
    Game* g = makeGame({"12", "~~"}, 2);
    World& w = *g->world();
    const QByteArray expected = World::EncodeMapForOnline(w, false);
    w.pushHistory();
    // Asking for a snapshot stores nothing yet. The wait below runs the event loop, without which
    // the timer could not fire.
    EXPECT_TRUE(w.history.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.history.isEmpty(); }, 2000));
    ASSERT_EQ(w.history.size(), 1);
    EXPECT_EQ(w.history[0], expected);

    auto doomed = std::make_unique<World>();
    doomed->CreateEmptyWorldWithCountries(2, 1);
    doomed->pushHistory();
    doomed.reset();
    QTest::qWait(World::HistoryDelayMs + 100); // the timer went with its world: nothing happens
}

TEST(MapCode, EveryResolvedYearLeavesASnapshot)
{
    GlobalReset reset;
    Game* g = makeGame({"1122", "1122", "3344", "~~~~"}, 4);
    // A human is needed for the turns to stop; a world of computers alone would run on to the end
    // of the game.
    g->world()->Countries[2]->setIsRuledByAI(false);
    g->init();
    g->NextTurn();
    // Two snapshots are due: init resolves year 1 and the press resolves year 2.
    EXPECT_TRUE(QTest::qWaitFor([&] { return g->world()->history.size() == 2; }, 2000));
    EXPECT_EQ(g->world()->history.last(), World::EncodeMapForOnline(*g->world(), false));
}

TEST(MapCode, GeneratedMapsReadBackIntoTheGamesWorld)
{
    // The generator writes its result with an encoder of its own; the game's decoder must read it
    // and write the same text back.
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        Generator::Rng rng(seed);
        Generator::Creator creator(std::make_unique<Generator::World>(), rng);
        creator.GenerateRandomWorld(40, 8, 30);
        // The map is used only after a completed run, so a failed generation is not mistaken for a
        // decoding error.
        ASSERT_EQ(creator.outcome(), Generator::Creator::Outcome::Done);
        const QString text = Generator::World::EncodeMap(creator.wrld());
        World w;
        ASSERT_TRUE(w.ImportWorld(40, text, 8)) << seed;
        EXPECT_EQ(World::EncodeMap(w), text);
    }
}

TEST(MapCode, SnapshotsDueCanBeTakenAtOnceAndKeepOneAYear)
{
    GlobalReset reset;
    Game* g = makeGame({"12", "~~"}, 2);
    World& w = *g->world();
    // years pushed in turn (a room sends a year's turn again when a player comes back), and the
    // years the replay then holds
    const std::pair<std::vector<int>, QList<int>> cases[] = {
        {{1}, {1}},
        {{1, 2, 3}, {1, 2, 3}},
        {{4, 4}, {4}},
        {{5, 6, 6, 7}, {5, 6, 7}},
    };
    for (const auto& [pushed, years] : cases) {
        // The two lists run in parallel, one year for each snapshot, and have to be emptied
        // together.
        w.history.clear();
        w.historyYears.clear();
        for (int year : pushed)
            w.pushHistory(year);
        // Nothing in this loop runs the event loop, so the snapshots are still waiting and
        // flushHistory is what takes them.
        EXPECT_TRUE(w.history.isEmpty());
        w.flushHistory();
        // Pushing a year again adds no second entry: 5, 6, 6, 7 leaves three snapshots.
        EXPECT_EQ(w.historyYears, years);
        EXPECT_EQ(w.history.size(), years.size());
    }
    // The timers of the snapshots taken early find nothing left to take.
    QTest::qWait(World::HistoryDelayMs + 100);
    // The lists still hold the last case, so a late timer that stored its snapshot again would
    // lengthen them.
    EXPECT_EQ(w.historyYears, (QList<int>{5, 6, 7}));
    EXPECT_EQ(w.history.last(), World::EncodeMapForOnline(w, false));
}
