/*
 * Checks when an item's attached Stage reports it as shown, and how the effect interval is turned
 * into frames per step. The visibility test takes one item through hiding, reparenting and window
 * changes, comparing both the flag and the number of change signals after each step. The interval
 * is static state shared by the whole process, so its test puts it back to 0.
 */
#include "UIcontrols/Stage.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A shown window holding an item inside a parent, and the item's attached Stage.
struct Shown
{
    // Stage is attached once the item is in the window, and the wait lets the window be exposed
    // before a test reads shown(). setParentItem sets the visual parent only, so the struct still
    // owns both items.
    Shown()
    {
        window.resize(100, 100);
        parent.setParentItem(window.contentItem());
        item.setParentItem(&parent);
        stage = Stage::qmlAttachedProperties(&item);
        window.show();
        QTest::qWaitForWindowExposed(&window);
    }
    QQuickWindow window;
    QQuickItem parent;
    QQuickItem item;
    Stage* stage = nullptr;
};

TEST(StageTest, ShownOnlyWhileThePlayerCanSeeTheItem)
{
    Shown s;
    ASSERT_NE(s.stage, nullptr);
    EXPECT_TRUE(s.stage->shown());
    QSignalSpy changes(s.stage, &Stage::shownChanged);

    struct Step
    {
        const char* what;
        std::function<void()> act;
        bool shown;
    };
    const Step steps[] = {
        {"item hidden", [&] { s.item.setVisible(false); }, false},
        {"item shown", [&] { s.item.setVisible(true); }, true},
        {"parent hidden", [&] { s.parent.setVisible(false); }, false},
        {"parent shown", [&] { s.parent.setVisible(true); }, true},
        {"taken off the window", [&] { s.parent.setParentItem(nullptr); }, false},
        {"put back", [&] { s.parent.setParentItem(s.window.contentItem()); }, true},
        {"window hidden", [&] { s.window.hide(); }, false},
        {"window shown",
         [&] {
             s.window.show();
             QTest::qWaitForWindowExposed(&s.window);
         },
         true},
        {"window minimised", [&] { s.window.setWindowState(Qt::WindowMinimized); }, false},
    };
    // Each step flips the state left by the one before, so exactly one signal is due per step. A
    // missing or doubled signal fails here even when the flag itself is right, and reordering the
    // steps would break the count.
    int expectedChanges = 0;
    for (const Step& step : steps) {
        step.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(s.stage->shown(), step.shown) << step.what;
        ++expectedChanges;
        EXPECT_EQ(changes.size(), expectedChanges) << step.what;
    }
}

TEST(StageTest, AnItemOutsideAnyWindowIsNotShown)
{
    QQuickItem item;
    auto* stage = Stage::qmlAttachedProperties(&item);
    ASSERT_NE(stage, nullptr);
    EXPECT_FALSE(stage->shown());
}

TEST(StageTest, EffectStepsFollowTheInterval)
{
    struct Case
    {
        int interval;
        int effective;
        int framesPerStep;
    };
    // Intervals are held to 0..1000, so -5 gives 0 and 5000 gives 1000. The frame counts fit 60
    // frames a second with at least one frame: 33 * 60 / 1000 = 1.98 gives 2, and 1000 gives 60.
    const Case cases[] = {{0, 0, 1},   {16, 16, 1}, {33, 33, 2},
                          {50, 50, 3}, {-5, 0, 1},  {5000, 1000, 60}};
    for (const Case& c : cases) {
        Stage::setEffectInterval(c.interval);
        EXPECT_EQ(Stage::effectInterval(), c.effective) << c.interval;
        EXPECT_EQ(Stage::framesPerStep(), c.framesPerStep) << c.interval;
    }
    Stage::setEffectInterval(0);
}

} // namespace
