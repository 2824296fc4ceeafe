/*
 * Checks the purchases, dismissals and sales of an Economy, its text form, and which operations
 * are passed on to an online room. In the table test a Purse is loaded with fill, one operation
 * goes through run, and read takes the figures back for comparison. The online test uses the
 * economy of a real country instead, because messages depend on who rules it and on the connection
 * installed in Kavo, and it reads what was sent from a recording connection.
 */
#include "GameLogic/Economy.h"
#include "net/OnlineGameData.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// The rows fill this by position, so the order of the fields matters. It differs from the order of
// the info line, which has soldiers second and citizens last.
struct Purse
{
    int money, citizens, scientists, soldiers, ships;
};

void fill(Economy& e, const Purse& p)
{
    e.setMoney(p.money);
    e.setCitizens(p.citizens);
    e.setScientists(p.scientists);
    e.setSoldiers(p.soldiers);
    e.setShips(p.ships);
}

Purse read(const Economy& e)
{
    return {e.money(), e.citizens(), e.scientists(), e.soldiers(), e.ships()};
}

bool operator==(const Purse& a, const Purse& b)
{
    return a.money == b.money && a.citizens == b.citizens && a.scientists == b.scientists &&
           a.soldiers == b.soldiers && a.ships == b.ships;
}

enum class Op
{
    HireSoldiers,
    HireScientists,
    BuyShips,
    FireSoldiers,
    FireScientists,
    SellShips
};

// The answers differ by kind: a hire or purchase returns the price paid, a dismissal or sale
// returns 1, and a refusal returns 0 in both.
int run(Economy& e, Op op, int n)
{
    switch (op) {
    case Op::HireSoldiers:
        return e.HireSoldiers(n);
    case Op::HireScientists:
        return e.HireScientists(n);
    case Op::BuyShips:
        return e.BuyShips(n);
    case Op::FireSoldiers:
        return e.FireSoldiers(n);
    case Op::FireScientists:
        return e.FireScientists(n);
    case Op::SellShips:
        return e.SellShips(n);
    }
    // Reached only by a value outside the enum; no row expects -1, so such a row would fail.
    return -1;
}

struct Case
{
    const char* name;
    Purse before;
    Op op;
    int n;
    int answer;
    Purse after;
};

} // namespace

// A soldier or scientist costs 100 and one citizen; a ship costs 1500 and ten citizens, and
// selling it brings back 500 and the ten. Soldiers and ships must leave at least one citizen, so
// 10 citizens allow 9 soldiers and a ship needs 11. Sums stop at 2147483647, and a price beyond
// that is refused: 2000000 ships would cost 3000000000, which does not fit in an int.
TEST(Economy, PurchasesDismissalsAndRefusals)
{
    GlobalReset reset;
    const Case cases[] = {
        {"soldiers need a citizen left over",
         {1000, 10, 0, 0, 0},
         Op::HireSoldiers,
         10,
         0,
         {1000, 10, 0, 0, 0}},
        {"nine soldiers leave one citizen",
         {1000, 10, 0, 0, 0},
         Op::HireSoldiers,
         9,
         900,
         {100, 1, 0, 9, 0}},
        {"soldiers beyond the money",
         {899, 100, 0, 0, 0},
         Op::HireSoldiers,
         9,
         0,
         {899, 100, 0, 0, 0}},
        {"a ship with 11 citizens", {1500, 11, 0, 0, 0}, Op::BuyShips, 1, 1500, {0, 1, 0, 0, 1}},
        {"a ship with 10 citizens", {1500, 10, 0, 0, 0}, Op::BuyShips, 1, 0, {1500, 10, 0, 0, 0}},
        {"no scientists hired for 0",
         {1000, 10, 0, 0, 0},
         Op::HireScientists,
         0,
         0,
         {1000, 10, 0, 0, 0}},
        {"a negative hire", {1000, 10, 0, 0, 0}, Op::HireScientists, -3, 0, {1000, 10, 0, 0, 0}},
        {"scientists hired", {300, 10, 1, 0, 0}, Op::HireScientists, 3, 300, {0, 7, 4, 0, 0}},
        {"dismissing 0 scientists", {0, 5, 2, 0, 0}, Op::FireScientists, 0, 1, {0, 5, 2, 0, 0}},
        {"dismissed soldiers are not refunded",
         {7, 5, 0, 4, 0},
         Op::FireSoldiers,
         3,
         1,
         {7, 8, 0, 1, 0}},
        {"dismissing more soldiers than there are",
         {7, 5, 0, 4, 0},
         Op::FireSoldiers,
         5,
         0,
         {7, 5, 0, 4, 0}},
        {"a negative dismissal", {7, 5, 0, 4, 0}, Op::FireSoldiers, -1, 0, {7, 5, 0, 4, 0}},
        {"selling two ships", {0, 0, 0, 0, 3}, Op::SellShips, 2, 1, {1000, 20, 0, 0, 1}},
        {"selling more ships than there are",
         {0, 0, 0, 0, 1},
         Op::SellShips,
         2,
         0,
         {0, 0, 0, 0, 1}},
        {"a negative sale", {0, 0, 0, 0, 1}, Op::SellShips, -2, 0, {0, 0, 0, 0, 1}},
        {"a sale saturates the purse",
         {2147483000, 2147483640, 0, 0, 5},
         Op::SellShips,
         5,
         1,
         {2147483647, 2147483647, 0, 0, 0}},
        {"a huge hire is refused, not wrapped",
         {2147483647, 2147483647, 0, 0, 0},
         Op::BuyShips,
         2000000,
         0,
         {2147483647, 2147483647, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Economy for each row keeps one row's result out of the next.
        Economy e;
        fill(e, c.before);
        EXPECT_EQ(run(e, c.op, c.n), c.answer);
        EXPECT_TRUE(read(e) == c.after);
    }
}

TEST(Economy, InfoLineReadsFieldsInItsOrderAndZeroForBadOnes)
{
    Economy e;
    // The fields are money, soldiers, scientists, ships and citizens, so the last number, 300,
    // ends up second in the Purse.
    e.setInfo(QStringLiteral("1500|20|5|2|300"));
    EXPECT_TRUE(read(e) == (Purse{1500, 300, 5, 20, 2}));
    EXPECT_EQ(e.infoLine(), QStringLiteral("1500|20|5|2|300"));

    // The unreadable "x" and the empty field both read as 0, and so does the missing fifth field,
    // while the 7 after them still lands on ships.
    e.setInfo(QStringLiteral("12|x||7"));
    EXPECT_TRUE(read(e) == (Purse{12, 0, 0, 0, 7}));
    e.setInfo(QString());
    EXPECT_TRUE(read(e) == (Purse{0, 0, 0, 0, 0}));
    // Numbers too large for an int are held at its highest or lowest value; they do not become 0
    // as unreadable text does.
    e.setInfo(QStringLiteral("99999999999|-99999999999|1|1|1"));
    EXPECT_EQ(e.money(), 2147483647);
    EXPECT_EQ(e.soldiers(), -2147483647 - 1);
}

TEST(Economy, MirrorsOnlyDoneOperationsWhileOnline)
{
    GlobalReset reset;
    RecordingConnection link;
    OnlineGameData room(&link);

    Country& mine = *makeGame({"11", "11"}, 1)->world()->country(1);
    // A country ruled by the computer would not report its operations, so the flag is cleared
    // before the first one.
    mine.setIsRuledByAI(false);
    Economy& e = *mine.eco;
    fill(e, {100000, 1000, 5, 5, 5});
    e.HireSoldiers(2);
    EXPECT_TRUE(link.sent.empty()) << "offline, nothing is sent";

    Kavo::setGameConnection(&room);
    e.HireSoldiers(2);
    e.HireScientists(1);
    e.BuyShips(1);
    // Dismissing nobody counts as done and is sent with 0, while hiring 0 further down counts as
    // refused and is not. That is why "firesol" 0 is expected and no second "buysol" follows.
    e.FireSoldiers(0);
    e.FireScientists(2);
    e.SellShips(3);
    e.SellShips(100); // refused: sends nothing
    e.HireSoldiers(0);

    const std::vector<std::pair<QString, int>> expected = {
        {"buysol", 2}, {"buysc", 1}, {"buysh", 1}, {"firesol", 0}, {"firesc", 2}, {"sellsh", 3}};
    ASSERT_EQ(link.sent.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(link.sent[i].first, expected[i].first);
        ASSERT_EQ(link.sent[i].second.size(), 1);
        EXPECT_EQ(link.sent[i].second[0].toInt(), expected[i].second);
    }

    // The room stays installed, so this covers a link that has dropped, apart from the earlier
    // case of having no connection at all.
    link.connected = false;
    e.HireSoldiers(1);
    EXPECT_EQ(link.sent.size(), expected.size()) << "a lost connection sends nothing";
}
