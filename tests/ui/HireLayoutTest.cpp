/*
 * Checks the hire tab against the country's economy: a count or a commander's traits are put on
 * the tab, a hire or dismiss call is made, and the outcome is read back from the eco object and
 * the warlord list. Each test builds its own HireLayout on the world the fixture provides, so the
 * expected totals rest on that world's starting numbers. A hire call sets the choices back whether
 * or not the purchase went through, so they must be set again before the next one.
 */
#include "Screens/GameScreenLayouts/HireLayout.h"
#include "GameLogic/Economy.h"
#include "GameLogic/torUtils.h"
#include "TabsFixture.h"

#include <QQuickWindow>

using HireLayoutTest = TabsFixture;

// The rows fix the prices: 5 scientists take 500 money and 5 citizens, 2 ships take 3000 money and
// 20 citizens. One citizen has to remain, so 21 citizens allow 2 ships and 20 do not. A refused
// purchase takes neither money nor citizens.
TEST_F(HireLayoutTest, HiringGoesThroughTheEconomyAndResetsTheSlider)
{
    struct Case
    {
        const char* what;
        int money;
        int citizens;
        int count;
        int moneyAfter;
        int citizensAfter;
    };
    const Case cases[] = {
        {"scientists", 1000, 100, 5, 500, 95},
        {"soldiers", 5000, 10, 10, 5000, 10}, // citizens must exceed the number
        {"ships", 3000, 21, 2, 0, 1},
        {"ships", 3000, 20, 2, 3000, 20},
        {"ships", 2999, 100, 2, 2999, 100},
    };
    for (const Case& c : cases) {
        HireLayout tab;
        me().eco->setMoney(c.money);
        me().eco->setCitizens(c.citizens);
        const QString what = QString::fromLatin1(c.what);
        if (what == "scientists") {
            tab.setScValue(c.count);
            tab.hireScientists();
            EXPECT_EQ(tab.scValue(), 0);
        } else if (what == "soldiers") {
            tab.setSlValue(c.count);
            tab.hireSoldiers();
            EXPECT_EQ(tab.slValue(), 0);
        } else {
            tab.setShValue(c.count);
            tab.hireShips();
            EXPECT_EQ(tab.shValue(), 0);
        }
        EXPECT_EQ(me().eco->money(), c.moneyAfter) << c.what << " " << c.money;
        EXPECT_EQ(me().eco->citizens(), c.citizensAfter) << c.what << " " << c.citizens;
    }
    // Money and citizens are set anew for each row, but the hired scientists stay: 100 at the
    // start plus the 5 of the first row.
    EXPECT_EQ(me().eco->scientists(), 105);
}

TEST_F(HireLayoutTest, ACountNotBoughtIsNotOfferedInTheNextTurn)
{
    HireLayout tab;
    tab.setScValue(5);
    tab.setSlValue(3);
    tab.setShValue(1);
    Q_EMIT game()->next_turn();
    EXPECT_EQ(tab.scValue(), 0);
    EXPECT_EQ(tab.slValue(), 0);
    EXPECT_EQ(tab.shValue(), 0);
    EXPECT_EQ(me().eco->scientists(), 100) << "nothing was hired";
}

TEST_F(HireLayoutTest, DismissalsLetEveryFreeOneGo)
{
    HireLayout tab;
    tab.fireScientists();
    tab.fireSoldiers();
    tab.fireShips();
    EXPECT_EQ(me().eco->scientists(), 0);
    EXPECT_EQ(me().eco->soldiers(), 0);
    EXPECT_EQ(me().eco->ships(), 0);
    // The dismissed people and crews come back as citizens, 240 in all, and the dismissals add
    // 2000 money.
    EXPECT_EQ(me().eco->citizens(), 1000 + 100 + 100 + 40);
    EXPECT_EQ(me().eco->money(), 10000 + 2000);
    // With none free nothing changes.
    tab.fireSoldiers();
    EXPECT_EQ(me().eco->citizens(), 1240);
}

TEST_F(HireLayoutTest, AHiredCommanderJoinsTheListAndTheChoicesReset)
{
    HireLayout tab;
    tab.setWlAge(30);
    tab.setWlSkill(40);
    tab.setWlSpeed(50);
    const QString name = tab.wlName();
    const int price = torUtils::CalculateWarlordCost(Kavo::game()->world(), 30, 40, 50);
    ASSERT_EQ(tab.wlPrice(), price);
    // Having exactly the price is enough. It also leaves 0 money, which is what makes the second
    // commander unaffordable.
    me().eco->setMoney(price);
    tab.hireWarlord();
    ASSERT_EQ(me().warlords().size(), 3);
    const WarlordInfo* hired = me().warlords().last();
    EXPECT_EQ(hired->Name(), name);
    EXPECT_EQ(hired->Age(), 30);
    EXPECT_EQ(hired->Skill(), 40);
    EXPECT_EQ(hired->Speed(), 50);
    EXPECT_EQ(me().eco->money(), 0);
    EXPECT_EQ(tab.wlAge(), 15);
    EXPECT_EQ(tab.wlSkill(), 1);
    EXPECT_EQ(tab.wlSpeed(), 1);

    // Too expensive: refused, and the choices still reset with a newly drawn name.
    tab.setWlSkill(100);
    tab.hireWarlord();
    EXPECT_EQ(me().warlords().size(), 3);
    EXPECT_EQ(tab.wlSkill(), 1);
    EXPECT_FALSE(tab.wlName().isEmpty());
}

TEST_F(HireLayoutTest, ChoicesKeepToTheirRanges)
{
    HireLayout tab;
    tab.setWlAge(99);
    tab.setWlSkill(-5);
    tab.setWlSpeed(1000);
    tab.setScValue(-3);
    EXPECT_EQ(tab.wlAge(), 60);
    EXPECT_EQ(tab.wlSkill(), 1);
    EXPECT_EQ(tab.wlSpeed(), 100);
    EXPECT_EQ(tab.scValue(), 0);
    me().eco->setMoney(1000);
    me().eco->setCitizens(8);
    // Money would allow 1000 / 100 = 10, but one of the 8 citizens must stay, so 7 is the limit.
    EXPECT_EQ(tab.maxHire(), 7);
    me().eco->setMoney(4500);
    me().eco->setCitizens(31);
    // Both limits give 3 here: 4500 / 1500 by money and (31 - 1) / 10 by citizens. With 30
    // citizens, 29 / 10 rounds down to 2.
    EXPECT_EQ(tab.maxShips(), 3);
    me().eco->setCitizens(30);
    EXPECT_EQ(tab.maxShips(), 2);
}

TEST_F(HireLayoutTest, EachShowingDrawsANewCommander)
{
    HireLayout tab;
    tab.setWlAge(40);
    QQuickWindow window;
    QStringList names;
    // Entering a window's item tree counts as a showing. The age is moved to 40 before each one,
    // so reading 15 proves a reset. Names may repeat between draws, so six draws need only give
    // two different ones.
    for (int i = 0; i < 6; ++i) {
        tab.setParentItem(window.contentItem());
        EXPECT_EQ(tab.wlAge(), 15);
        names << tab.wlName();
        tab.setWlAge(40);
        tab.setParentItem(nullptr);
    }
    names.removeDuplicates();
    EXPECT_GT(names.size(), 1);
}

TEST_F(HireLayoutTest, MustNotCrashWithPartialSetup)
{
    Kavo::setGame(nullptr);
    HireLayout tab;
    tab.setScValue(3);
    tab.hireScientists();
    tab.hireSoldiers();
    tab.hireShips();
    tab.fireScientists();
    tab.fireSoldiers();
    tab.fireShips();
    tab.hireWarlord();
    // The count of 3 is cleared even with no economy to buy from, and the limit and the price read
    // 0.
    EXPECT_EQ(tab.scValue(), 0);
    EXPECT_EQ(tab.maxHire(), 0);
    EXPECT_EQ(tab.wlPrice(), 0);
}
