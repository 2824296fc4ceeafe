/*
 * Checks the research tab: the panel that moves scientists in and out of one branch, the list of
 * branches, and the texts and tints drawn with them. A fill is started by toOneYear() and advanced
 * by calling tick() by hand, so the tests need no timer and see every frame. Scientists are shared
 * between the branches and the country's free pool, so the tests compare both sides after a
 * change.
 */
#include "Screens/GameScreenLayouts/ScienceLayout.h"
#include "Screens/GameScreenLayouts/ScienceRenderer.h"
#include "Screens/GameScreenLayouts/TubeFill.h"
#include "TabsFixture.h"
#include "utils/Str.h"

#include <QQuickWindow>

#include <vector>

namespace {

// A branch of country 1 whose next level needs exactly `need` more scientists.
ScienceBranch* branchNeeding(Country& c, int need)
{
    // Progress is set back from the level's full cost, so a need of 23 leaves progress at cost -
    // 23. The cost must exceed the need, which SetUp checks.
    ScienceBranch* b = c.sci->Agriculture;
    b->setProgress(b->ToNextLevel() - need);
    return b;
}

// Runs the fill to its end; answers the scientists after each frame that changed them.
std::vector<int> fill(ScienceRenderer& panel)
{
    std::vector<int> seen;
    panel.toOneYear();
    // The limit of 100 frames ends the loop if a fill never finishes; the caller's check of
    // filling() then fails instead of the test hanging.
    for (int frame = 0; frame < 100 && panel.filling(); ++frame) {
        const int before = panel.branch()->BusyMen();
        panel.tick();
        if (panel.branch()->BusyMen() != before)
            seen.push_back(panel.branch()->BusyMen());
    }
    return seen;
}

} // namespace

class ScienceLayoutTest : public TabsFixture
{
protected:
    void SetUp() override
    {
        TabsFixture::SetUp();
        // The test branches need scientists their own way: no level is cheaper than 23.
        ASSERT_GT(me().sci->Agriculture->ToNextLevel(), 30);
    }
};

TEST_F(ScienceLayoutTest, TheOneYearFillMovesAFifthOfTheGapEachFrame)
{
    struct Case
    {
        int need;
        int busy;
        int free;
        std::vector<int> steps;
        int freeAfter;
    };
    // The step is a fifth of the remaining gap, rounded up, so the fill always reaches its end:
    // from 0 to 23 it moves 5 (23 / 5 = 4.6), then 4 (18 / 5 = 3.6), and single men from a gap of
    // 5 down. With 7 free the gap is measured to 7, not 23, so the first step is 2. A branch with
    // too many men gives them back the same way, and one with nobody free to add stays as it is.
    const Case cases[] = {
        {23, 0, 100, {5, 9, 12, 15, 17, 19, 20, 21, 22, 23}, 77},
        {23, 0, 7, {2, 3, 4, 5, 6, 7}, 0},
        {10, 30, 0, {26, 22, 19, 17, 15, 14, 13, 12, 11, 10}, 20},
        {10, 3, 0, {}, 0},
    };
    for (const Case& c : cases) {
        ScienceBranch* b = branchNeeding(me(), c.need);
        // The branch keeps its men from the case before, so it is emptied first. The pool is then
        // set to the total, and assigning the busy men leaves exactly c.free in it.
        me().sci->setScientistsToBranch(0, b);
        me().eco->setScientists(c.free + c.busy);
        me().sci->setScientistsToBranch(c.busy, b);
        ScienceRenderer panel;
        panel.setBranch(b);
        EXPECT_EQ(fill(panel), c.steps) << "need " << c.need << " free " << c.free;
        EXPECT_FALSE(panel.filling());
        EXPECT_EQ(me().eco->scientists(), c.freeAfter) << "need " << c.need;
    }
}

TEST_F(ScienceLayoutTest, TheFillStopsAtTheNextTurnAndWhenThePanelLeaves)
{
    ScienceBranch* b = branchNeeding(me(), 23);
    ScienceRenderer panel;
    panel.setBranch(b);
    panel.toOneYear();
    panel.tick();
    EXPECT_EQ(b->BusyMen(), 5);
    Q_EMIT game()->next_turn();
    EXPECT_FALSE(panel.filling());
    // A tick after the stop must move nobody.
    panel.tick();
    EXPECT_EQ(b->BusyMen(), 5);

    QQuickWindow window;
    panel.setParentItem(window.contentItem());
    panel.toOneYear();
    EXPECT_TRUE(panel.filling());
    panel.setParentItem(nullptr);
    EXPECT_FALSE(panel.filling());
    // The game screen hides a tab it leaves.
    QQuickItem tabHolder(window.contentItem());
    panel.setParentItem(&tabHolder);
    panel.toOneYear();
    tabHolder.setVisible(false);
    EXPECT_FALSE(panel.filling());
    tabHolder.setVisible(true);
    // The panel is declared before the window and the holder, so it outlives both and is detached
    // before they are destroyed.
    panel.setParentItem(nullptr);

    // The turn passing to another country stops it on the next frame.
    panel.toOneYear();
    game()->setCurTurn(2);
    panel.tick();
    EXPECT_FALSE(panel.filling());
    EXPECT_EQ(b->BusyMen(), 5);
}

TEST_F(ScienceLayoutTest, ABranchThatNeedsNobodyDoesNotFill)
{
    ScienceBranch* b = branchNeeding(me(), 0);
    ScienceRenderer panel;
    panel.setBranch(b);
    panel.toOneYear();
    EXPECT_FALSE(panel.filling());
}

TEST_F(ScienceLayoutTest, TheSliderSetsTheBranchsScientists)
{
    ScienceRenderer panel;
    ScienceBranch* b = me().sci->WarTech;
    panel.setBranch(b);
    // Fractions are cut, not rounded: 12.7 gives 12 and leaves 88 of the 100 free. Negative values
    // are held at 0.
    panel.setBusyMen(12.7);
    EXPECT_EQ(b->BusyMen(), 12);
    EXPECT_EQ(me().eco->scientists(), 88);
    panel.setBusyMen(-3);
    EXPECT_EQ(b->BusyMen(), 0);
    // Beyond the slider's end: the others give up scientists, never more than the country has.
    me().sci->setScientistsToBranch(40, me().sci->Monetary);
    // The value is far beyond the range of an int. Monetary's 40 men have to move too, since the
    // branch ends with all 100.
    panel.setBusyMen(1e12);
    EXPECT_EQ(b->BusyMen(), 100);
    EXPECT_EQ(me().sci->busyTotal() + me().eco->scientists(), 100);
}

TEST_F(ScienceLayoutTest, ABranchOfAnotherCountryIsLeftAlone)
{
    ScienceRenderer panel;
    ScienceBranch* theirs = world->c(2).sci->WarTech;
    panel.setBranch(theirs);
    panel.setBusyMen(5);
    panel.toOneYear();
    EXPECT_EQ(theirs->BusyMen(), 0);
    EXPECT_FALSE(panel.filling());
    EXPECT_EQ(me().eco->scientists(), 100);
}

TEST_F(ScienceLayoutTest, OnlineTheAllocationIsReportedOnReleaseAndAtTheFillsEnd)
{
    goOnline();
    ScienceRenderer panel;
    panel.setBranch(branchNeeding(me(), 2));
    panel.sliderReleased(); // also without a change
    EXPECT_EQ(sentTypes(), QStringList{"setsc"});
    // This fill takes two frames, 1 and then 2 scientists, yet adds a single message.
    fill(panel);
    EXPECT_EQ(sentTypes(), (QStringList{"setsc", "setsc"}));
    const QVariantList& last = link.sent.back().second;
    EXPECT_EQ(last[4].toInt(), 2); // Agriculture, in the room's order
}

TEST_F(ScienceLayoutTest, PanelsFollowTheCurrentCountrysResearch)
{
    ScienceLayout tab;
    const QList<QObject*> mine = tab.branchList();
    ASSERT_EQ(mine.size(), 6);
    EXPECT_EQ(mine[0], me().sci->Scientific);
    game()->setCurTurn(2);
    EXPECT_EQ(tab.branchList()[0], world->c(2).sci->Scientific);
    // No country has turn 0, so the list is empty rather than left on the last country.
    game()->setCurTurn(0);
    EXPECT_TRUE(tab.branchList().isEmpty());
}

TEST_F(ScienceLayoutTest, MustNotCrashWithPartialSetup)
{
    Kavo::setGame(nullptr);
    ScienceLayout tab;
    EXPECT_TRUE(tab.branchList().isEmpty());
    ScienceRenderer panel;
    panel.setBusyMen(5);
    panel.sliderReleased();
    panel.toOneYear();
    panel.tick();
    EXPECT_FALSE(panel.filling());
    EXPECT_EQ(ScienceRenderer::getProgressHeigth(100, nullptr), 0);
}

TEST(ScienceRendererTest, TextsStatesAndTint)
{
    Str::setLocaleChain({QStringLiteral("en_US")});
    // The long text needs a width above 380; at 380 the short form is used.
    EXPECT_EQ(ScienceRenderer::getNeedScText(12, 23, 381), "Scientists: 12 need 23");
    EXPECT_EQ(ScienceRenderer::getNeedScText(12, 23, 380), "Scientists: 12/23");
    EXPECT_EQ(GameTab::getState(600, 400), "hor");
    // Being wider than high is not enough for "hor": 500 x 400 still counts as "ver".
    EXPECT_EQ(GameTab::getState(500, 400), "ver");
    EXPECT_EQ(GameTab::getState(600, 700), "ver");

    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(200, 100, 50, 255));
    picture.setPixel(1, 0, qRgba(10, 20, 30, 128));
    // Each colour channel is scaled by the tint's channel, so pure blue keeps the 50 and clears
    // the 200 and the 100. Alpha is left alone, and white changes nothing.
    const QImage blue = TubeFill::tinted(picture, 0x0000FF);
    EXPECT_EQ(blue.pixel(0, 0), qRgba(0, 0, 50, 255));
    EXPECT_EQ(qAlpha(blue.pixel(1, 0)), 128);
    EXPECT_EQ(TubeFill::tinted(picture, 0xFFFFFF), picture);
    const QVariantList m = ScienceRenderer::getTubeMatrix(0x8000FF);
    // Indexes 0, 6, 12 and 18 are the diagonal of a matrix with five columns: red 0x80 gives 128 /
    // 255, green 0, blue 1, and alpha stays 1.
    EXPECT_NEAR(m[0].toDouble(), 128 / 255.0, 1e-9);
    EXPECT_EQ(m[6].toDouble(), 0);
    EXPECT_EQ(m[12].toDouble(), 1);
    EXPECT_EQ(m[18].toDouble(), 1);
}
