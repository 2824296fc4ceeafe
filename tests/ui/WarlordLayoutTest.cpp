/*
 * Drives the commander tab as the screen would: a row is selected, then sliders, orders or
 * dismissal act on that commander, and the tests read the result from the commander, the country's
 * free pool and the tab. Units only move between commander and pool, so their sum stays the same
 * through these steps. The fixture starts the first commander with 10 soldiers and 1 ship beside a
 * pool of 100 and 4. The last test needs no game and checks the texts and icons of orders.
 */
#include "Screens/GameScreenLayouts/WarlordLayout.h"
#include "GameLogic/Economy.h"
#include "TabsFixture.h"
#include "UIcontrols/renderers/OrderRenderer.h"
#include "UIcontrols/renderers/WarlordRenderer.h"
#include "utils/Str.h"

#include <QSignalSpy>

class WarlordLayoutTest : public TabsFixture
{
protected:
    // Finds the row by order and target together, since attack rows differ only in their target.
    // Answers -1 when the order is not on offer, so tests that go on to use the row assert that it
    // is 0 or more first.
    int rowOf(WarlordLayout& tab, int order, int target = 0)
    {
        const QList<OrderChoice>& rows = tab.orders()->orders();
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].order == order && rows[i].target == target)
                return i;
        return -1;
    }
};

TEST_F(WarlordLayoutTest, SelectingACommanderShowsItsUnitsAndOrders)
{
    WarlordLayout tab;
    QAbstractItemModelTester wlTester(tab.warlords());
    QAbstractItemModelTester orderTester(tab.orders());
    ASSERT_EQ(tab.warlords()->rowCount(), 2);
    EXPECT_EQ(tab.selectedWarlord(), nullptr);
    tab.setUnits(0);
    EXPECT_EQ(tab.selectedWarlord(), first);
    EXPECT_EQ(tab.soldierValue(), 10);
    EXPECT_EQ(tab.shipValue(), 1);
    // The slider's upper end is what the commander leads plus what is free: 10 + 100 soldiers, and
    // 1 + 4 ships.
    EXPECT_EQ(tab.getMaxSoldiers(), 110);
    EXPECT_EQ(tab.getMaxShips(), 5);
    EXPECT_EQ(tab.orders()->orders(), first->OrdersList());
    EXPECT_EQ(tab.curOrder(), rowOf(tab, WarlordInfo::STUDY));
    // Rows outside the list select nothing.
    for (int bad : {-1, 2, 1000}) {
        tab.setUnits(bad);
        EXPECT_EQ(tab.selectedWarlord(), nullptr) << bad;
        EXPECT_EQ(tab.selected(), -1);
    }
}

TEST_F(WarlordLayoutTest, TheSoldierSliderMovesSoldiersBetweenCommanderAndPool)
{
    WarlordLayout tab;
    tab.setUnits(0);
    // The fraction is dropped, not rounded: 40.9 gives 40 soldiers, and 110 - 40 = 70 stay in the
    // pool. The maximum does not move, because the sum is unchanged.
    tab.soldierSliderChanged(40.9);
    EXPECT_EQ(first->Soldiers(), 40);
    EXPECT_EQ(me().eco->soldiers(), 70);
    EXPECT_EQ(tab.getMaxSoldiers(), 110);
    // A finger past either end is held to the slider's range.
    tab.soldierSliderChanged(500);
    EXPECT_EQ(first->Soldiers(), 110);
    EXPECT_EQ(me().eco->soldiers(), 0);
    tab.soldierSliderChanged(-7);
    EXPECT_EQ(first->Soldiers(), 0);
    EXPECT_EQ(me().eco->soldiers(), 110);
    tab.shipSliderChanged(3);
    EXPECT_EQ(first->Ships(), 3);
    EXPECT_EQ(me().eco->ships(), 2);
    EXPECT_EQ(tab.shipValue(), 3);
}

// REST and STUDY send all units back to the pool (50 + 120 = 170 soldiers, 3 + 4 = 7 ships),
// DEFEND takes the whole pool, and EXPLORE leaves both sides as they were.
TEST_F(WarlordLayoutTest, AnOrderMovesUnitsByItsRule)
{
    struct Case
    {
        int order;
        int soldiers;
        int ships;
        int freeSoldiers;
        int freeShips;
    };
    // Commander with 50 soldiers and 3 ships, 120 soldiers and 4 ships free.
    const Case cases[] = {
        {WarlordInfo::REST, 0, 0, 170, 7},
        {WarlordInfo::STUDY, 0, 0, 170, 7},
        {WarlordInfo::DEFEND, 170, 7, 0, 0},
        {WarlordInfo::EXPLORE, 50, 3, 120, 4},
    };
    for (const Case& c : cases) {
        // An order changes both the commander and the pool, so each pass sets both again;
        // otherwise a case would start from the result of the one before it.
        first->setSoldiers(50);
        first->setShips(3);
        me().eco->setSoldiers(120);
        me().eco->setShips(4);
        first->setAction(WarlordInfo::DAWDLE);
        WarlordLayout tab;
        tab.setUnits(0);
        const int row = rowOf(tab, c.order);
        ASSERT_GE(row, 0) << c.order;
        tab.onOrderChanged(row);
        EXPECT_EQ(first->Action(), c.order);
        EXPECT_EQ(first->Soldiers(), c.soldiers) << c.order;
        EXPECT_EQ(first->Ships(), c.ships) << c.order;
        EXPECT_EQ(me().eco->soldiers(), c.freeSoldiers) << c.order;
        EXPECT_EQ(me().eco->ships(), c.freeShips) << c.order;
        EXPECT_EQ(tab.soldierValue(), c.soldiers) << c.order;
        EXPECT_EQ(tab.curOrder(), row);
    }
}

TEST_F(WarlordLayoutTest, AnAttackTakesEveryFreeUnitAndSetsTheTarget)
{
    WarlordLayout tab;
    tab.setUnits(0);
    // For an attack the target is a country number, here country 2, which borders country 1 on the
    // map.
    const int row = rowOf(tab, WarlordInfo::ATTACK, 2);
    ASSERT_GE(row, 0);
    tab.onOrderChanged(row);
    EXPECT_EQ(first->Target(), 2);
    EXPECT_EQ(first->Soldiers(), 110);
    EXPECT_EQ(first->Ships(), 5);
    // Rows outside the list change nothing.
    tab.onOrderChanged(-1);
    tab.onOrderChanged(99);
    EXPECT_EQ(first->Action(), WarlordInfo::ATTACK);
}

TEST_F(WarlordLayoutTest, NoRowIsSelectedForAnOrderNotOnOffer)
{
    WarlordLayout tab;
    // DAWDLE can be a commander's action without being a row in the list of orders, so no row
    // matches it.
    first->setAction(WarlordInfo::DAWDLE);
    tab.setUnits(0);
    EXPECT_EQ(tab.curOrder(), -1);
    first->setAction(WarlordInfo::ATTACK);
    first->setTarget(3); // not a neighbour
    EXPECT_EQ(tab.curOrder(), -1);
    // The tab is not told of this change: curOrder() has to work from the commander's present
    // action and target, not from a row remembered at selection.
    first->setTarget(2);
    EXPECT_EQ(tab.curOrder(), rowOf(tab, WarlordInfo::ATTACK, 2));
    // The second commander is not the selected one, and -1 is expected for it just as for null.
    EXPECT_EQ(tab.getCurOrder(second), -1);
    EXPECT_EQ(tab.getCurOrder(nullptr), -1);
}

TEST_F(WarlordLayoutTest, TheSelectionClearsWhenTheCountryOrItsListChanges)
{
    WarlordLayout tab;
    QAbstractItemModelTester wlTester(tab.warlords());
    QAbstractItemModelTester orderTester(tab.orders());
    QSignalSpy spy(&tab, &WarlordLayout::selectionChanged);
    // A row follows its commander's figures.
    QSignalSpy rowChanged(tab.warlords(), &QAbstractItemModel::dataChanged);
    second->setSoldiers(3);
    ASSERT_EQ(rowChanged.count(), 1);
    EXPECT_EQ(tab.warlords()->index(1).data(WarlordListModel::SoldiersRole).toInt(), 3);
    // Back to 0, so that the pool's figure after the dismissal below comes from the first
    // commander alone.
    second->setSoldiers(0);
    tab.setUnits(1);
    // Country 2 has no commanders in the fixture, so the list becomes empty as well as the
    // selection.
    game()->setCurTurn(2);
    EXPECT_EQ(tab.selectedWarlord(), nullptr);
    EXPECT_EQ(tab.warlords()->rowCount(), 0);
    game()->setCurTurn(1);

    tab.setUnits(1);
    // A commander joining the list also clears the selection, even though the selected row number
    // would still exist.
    world->add(1, 0, 0);
    EXPECT_EQ(tab.selectedWarlord(), nullptr);
    EXPECT_EQ(tab.warlords()->rowCount(), 3);

    // After a dismissal the next commander does not slide into the selection.
    tab.setUnits(0);
    // The second commander moves up to row 0, the row just dismissed, so a selection kept by row
    // number would now point at the wrong commander. The dismissed one's 10 soldiers return to the
    // pool, making 110.
    tab.fireWL();
    EXPECT_EQ(tab.selected(), -1);
    EXPECT_EQ(tab.selectedWarlord(), nullptr);
    EXPECT_EQ(me().warlords().size(), 2);
    EXPECT_EQ(me().eco->soldiers(), 110);
    EXPECT_EQ(tab.warlords()->at(0), second);
    // The steps above select three times and clear three times; the test asks only for a lower
    // bound.
    EXPECT_GE(spy.count(), 5);
}

TEST_F(WarlordLayoutTest, WithNoSelectionNothingHappens)
{
    WarlordLayout tab;
    tab.soldierSliderChanged(50);
    tab.shipSliderChanged(2);
    tab.onOrderChanged(0);
    tab.fireWL();
    tab.updateSliders();
    EXPECT_EQ(first->Soldiers(), 10);
    EXPECT_EQ(me().eco->soldiers(), 100);
    EXPECT_EQ(me().warlords().size(), 2);
    EXPECT_EQ(tab.getMaxSoldiers(), 0);
}

TEST_F(WarlordLayoutTest, UpdateSlidersReadsTheCommandersUnits)
{
    WarlordLayout tab;
    tab.setUnits(0);
    // The units leave without going through the tab. Its slider values are copies, so they still
    // show 10 until updateSliders() reads the commander again.
    first->FreeUnits();
    EXPECT_EQ(tab.soldierValue(), 10);
    tab.updateSliders();
    EXPECT_EQ(tab.soldierValue(), 0);
    EXPECT_EQ(tab.shipValue(), 0);
}

TEST_F(WarlordLayoutTest, OnlineEveryChangeIsReported)
{
    // From here the messages of the tab pass through the room into link.sent, where they can be
    // read back.
    goOnline();
    WarlordLayout tab;
    tab.reportSlider(); // no selection: nothing
    EXPECT_TRUE(link.sent.empty());
    tab.setUnits(0);
    tab.reportSlider(); // unmoved, still sent
    tab.onOrderChanged(rowOf(tab, WarlordInfo::REST));
    EXPECT_EQ(sentTypes(), (QStringList{"setwl", "setwl"}));
    // REST has already emptied the commander when the message is built, so the zeros show that the
    // state after the order is sent, not the one before it.
    EXPECT_EQ(link.sent.back().second, (QVariantList{first->ID(), WarlordInfo::REST, 0, 0, 0}));
    tab.fireWL();
    EXPECT_EQ(sentTypes().last(), "firewl");
}

TEST_F(WarlordLayoutTest, MustNotCrashWithPartialSetup)
{
    // Only the global pointer is cleared; the fixture still owns its game and takes it down as
    // usual.
    Kavo::setGame(nullptr);
    WarlordLayout tab;
    tab.setUnits(0);
    tab.soldierSliderChanged(5);
    tab.onOrderChanged(0);
    tab.fireWL();
    tab.reportSlider();
    EXPECT_EQ(tab.warlords()->rowCount(), 0);
    EXPECT_EQ(tab.orders()->rowCount(), 0);
}

TEST(OrderRendererTest, OrderTextsAndIcons)
{
    // This test does not use the fixture, so it has to choose the language itself before comparing
    // English texts.
    Str::setLocaleChain({QStringLiteral("en_US")});
    struct Case
    {
        int order;
        int target;
        const char* text;
        char16_t icon;
    };
    const Case cases[] = {
        {WarlordInfo::DAWDLE, 0, "Dawdle", 0},        {WarlordInfo::DEFEND, 0, "Defend", 0xE80C},
        {WarlordInfo::EXPLORE, 0, "Explore", 0xE814}, {WarlordInfo::REST, 0, "Rest", 0xE81B},
        {WarlordInfo::STUDY, 0, "Study", 0xE809},     {9, 0, "", 0},
    };
    // An icon of 0 in the table means that an empty string is expected. Order 9 is no known order
    // and must give neither text nor icon.
    for (const Case& c : cases) {
        EXPECT_EQ(OrderRenderer::getText(c.order, c.target), QString::fromLatin1(c.text));
        EXPECT_EQ(WarlordRenderer::getActionIcon(c.order),
                  c.icon ? QString(QChar(c.icon)) : QString());
    }
    // The target's name comes from the text key "c" plus its number, so 7 looks up "c7".
    EXPECT_EQ(OrderRenderer::getText(WarlordInfo::ATTACK, 7),
              Str::getBase("Attack") + " " + Str::getBase("c7"));
    EXPECT_EQ(WarlordRenderer::getActionIcon(WarlordInfo::ATTACK), QString(QChar(0xE810)));
}
