// The tabs on screen: each laid out in a window at the three phone sizes, in its "hor" or "ver"
// state, with a screenshot of each in build/screenshots; and the player's touches reaching the
// model through the views.
#include "GameLogic/Economy.h"
#include "GameLogic/GameEvents/FightInfo.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "Screens/GameScreenLayouts/HireLayout.h"
#include "Screens/GameScreenLayouts/WarlordLayout.h"
#include "TabsFixture.h"
#include "utils/Str.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A window size and the layout state a tab should take at it: "hor" when wider than high, "ver"
// otherwise.
struct Size
{
    int w;
    int h;
    const char* state;
};
const Size kSizes[] = {{360, 640, "ver"}, {640, 360, "hor"}, {800, 1280, "ver"}};

// Items by name through the visual tree, which also holds the list rows.
void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& out)
{
    // A null item ends the walk, so a search before a tab is loaded finds nothing. Parents are
    // added before their children, and siblings in childItems() order, which need not be the order
    // seen on screen.
    if (!item)
        return;
    if (item->objectName() == name)
        out.append(item);
    for (QQuickItem* child : item->childItems())
        collect(child, name, out);
}

// Built from the program's own directory, so the pictures land in the same place whatever the
// working directory is.
QString shotDir()
{
    // build/tests/torvane_ui_tests -> build/screenshots
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
}

} // namespace

// Puts one tab in a real window and plays the player's part. A test calls load() once, then show()
// for each size, and only then looks items up or clicks them, since positions mean nothing before
// the layout has run. load() overwrites tab, and TearDown deletes just the one it points to.
class TabViewTest : public TabsFixture
{
protected:
    void SetUp() override
    {
        TabsFixture::SetUp();
        // Qt wants the renderer chosen before the first window starts its scene graph. The setting
        // belongs to the process, so later tests find it in place and skip the call.
        if (QQuickWindow::graphicsApi() != QSGRendererInterface::Software)
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        for (const char* f : {":/fonts/Roboto-Regular.ttf", ":/fonts/Roboto-Medium.ttf",
                              ":/fonts/Roboto-Bold.ttf", ":/fonts/TorvaneIcons.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(f));
        QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
        Str::setLocaleChain({QStringLiteral("en_US")});
        QDir().mkpath(shotDir());
        // Needs the world made by the base SetUp, and runs before any tab is loaded, so the views
        // start out with this data.
        fillYear();
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        window = std::make_unique<QQuickWindow>();
        window->setColor(Qt::black);
    }
    void TearDown() override
    {
        // The created tab has no owning parent, as the window's content item is only its visual
        // one. It goes first, while the window and the engine it depends on still exist; a null
        // tab is fine.
        delete tab;
        window.reset();
        engine.reset();
        TabsFixture::TearDown();
    }

    // A year with something to show: events, battles, research under way, a bigger purse.
    void fillYear()
    {
        // Two messages and one battle are added in all, which is why the info tab is expected to
        // list 3 rows.
        Kavo::game()->events().Add(&me(), QStringLiteral("Our land grew by 12 sq miles"), 0x81C784,
                                   QString(QChar(0xE807)));
        auto won = std::make_shared<FightInfo>();
        won->Attacker = 1;
        won->Defender = 2;
        won->attBeginUnits = 120;
        won->defBeginUnits = 45;
        won->attEndUnits = 80;
        won->defEndUnits = 0;
        Kavo::game()->events().AddFight(won);
        Kavo::game()->events().Add(nullptr,
                                   QStringLiteral("A long message for every country, to see how a "
                                                  "row holds a text that needs two lines"),
                                   0xFFF176, QString(QChar(0xE814)));
        // Takes 12 of the 100 scientists, leaving 88 free. The research slider and hiring tests
        // count on that 88.
        me().sci->setScientistsToBranch(12, me().sci->WarTech);
        me().sci->Agriculture->setProgress(me().sci->Agriculture->ToNextLevel() / 2);
        first->setName(QStringLiteral("Hardrada the Patient"));
        second->setName(QStringLiteral("Ysolde"));
    }

    // Wraps the type name in a tiny QML document and creates it. A failure is recorded with the
    // QML error text and gives null, so callers assert on the result before going on.
    QQuickItem* load(const char* type)
    {
        QQmlComponent c(engine.get());
        c.setData(QByteArray("import QtQuick\nimport Torvane\n") + type + " {}",
                  QUrl(QStringLiteral("qrc:/test/Tab.qml")));
        QObject* o = c.create();
        EXPECT_TRUE(o) << c.errorString().toStdString();
        tab = qobject_cast<QQuickItem*>(o);
        if (tab)
            tab->setParentItem(window->contentItem());
        return tab;
    }
    void show(int w, int h)
    {
        window->resize(w, h);
        // The content item is sized directly as well, so the tab gets its new size without waiting
        // for the window's resize to arrive. The short wait after exposure gives the state change
        // and the layout time to settle.
        window->contentItem()->setSize(QSizeF(w, h));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(50);
    }
    void shot(const QString& name)
    {
        QTest::qWait(30);
        // The picture is for a person to look at; no test compares it with anything.
        window->grabWindow().save(shotDir() + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    QList<QQuickItem*> findAll(const char* name)
    {
        QList<QQuickItem*> out;
        collect(tab, QString::fromLatin1(name), out);
        return out;
    }
    QQuickItem* find(const char* name)
    {
        const QList<QQuickItem*> all = findAll(name);
        // With several matches this is the first in tree order, which for repeated panels or rows
        // is not promised to be the top one.
        return all.isEmpty() ? nullptr : all.first();
    }
    // The item lies inside the window, as far as it is shown.
    void expectOnScreen(const char* name)
    {
        QQuickItem* item = find(name);
        ASSERT_TRUE(item) << name;
        // Checks the left and right edges and a width above 0, with half a pixel allowed for
        // rounding; the vertical position is not looked at. A failed ASSERT leaves this helper
        // only, and the calling test carries on.
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        EXPECT_GE(r.left(), -0.5) << name;
        EXPECT_LE(r.right(), window->width() + 0.5) << name;
        EXPECT_GT(r.width(), 0) << name;
    }
    void click(QQuickItem* item, QPointF at = {-1, -1})
    {
        ASSERT_TRUE(item);
        // A negative x stands for the middle of the item: one of 100 by 40 is touched at (50, 20).
        // The point is in the item's own coordinates and is mapped to the window for the click.
        if (at.x() < 0)
            at = QPointF(item->width() / 2, item->height() / 2);
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(at).toPoint());
    }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* tab = nullptr;
};

TEST_F(TabViewTest, InfoTabAtEverySize)
{
    ASSERT_TRUE(load("InfoLayout"));
    for (const Size& s : kSizes) {
        show(s.w, s.h);
        auto* list = find("eventsDG");
        ASSERT_TRUE(list);
        EXPECT_EQ(list->property("count").toInt(), 3); // the battle shows once, for the attacker
        expectOnScreen("flag");
        expectOnScreen("figures");
        QQuickItem* money = find("Info_Money");
        ASSERT_TRUE(money);
        EXPECT_EQ(money->property("value").toString(), "10000$");
        shot(QStringLiteral("tabs_info_%1x%2").arg(s.w).arg(s.h));

        // The tab scrolls as a whole: at its end the last figure and the last event are in view.
        auto* scroller = find("infoScroller");
        ASSERT_TRUE(scroller);
        EXPECT_EQ(scroller->size(), tab->size());
        // The furthest scroll position: content of 900 in a view of 640 gives 260, while content
        // shorter than the view gives 0 rather than a negative offset.
        const double end =
            std::max(0.0, scroller->property("contentHeight").toDouble() - scroller->height());
        scroller->setProperty("contentY", end);
        const QList<QQuickItem*> rows = findAll("TorEventRenderer");
        ASSERT_FALSE(rows.isEmpty());
        // The tree order of list rows need not match their order on screen, so the last row is
        // found by the largest y.
        QQuickItem* lastRow = rows.first();
        for (QQuickItem* r : rows)
            if (r->y() > lastRow->y())
                lastRow = r;
        for (QQuickItem* item : {find("Info_Warlords"), lastRow}) {
            const QRectF r = item->mapRectToItem(tab, QRectF(0, 0, item->width(), item->height()));
            EXPECT_LE(r.bottom(), tab->height() + 0.5) << s.w << "x" << s.h;
            EXPECT_GE(r.top(), -0.5) << s.w << "x" << s.h;
        }
        // The same tab is used for the next size, so it goes back to the top first.
        scroller->setProperty("contentY", 0);
    }
}

TEST_F(TabViewTest, InfoTabWithNoGameShowsNothingAndHoldsTogether)
{
    // The game is gone before the tab is loaded, so the tab is built with no game at all rather
    // than losing one it already showed.
    world.reset();
    Kavo::setGame(nullptr);
    ASSERT_TRUE(load("InfoLayout"));
    show(360, 640);
    EXPECT_EQ(find("eventsDG")->property("count").toInt(), 0);
    EXPECT_TRUE(find("noEvents")->isVisible());
}

TEST_F(TabViewTest, ScienceTabAtEverySize)
{
    ASSERT_TRUE(load("ScienceLayout"));
    for (const Size& s : kSizes) {
        show(s.w, s.h);
        // One tab instance goes through all the sizes, from upright to wide and back, so this also
        // proves that it leaves a state as well as enters it.
        EXPECT_EQ(tab->state(), QString::fromLatin1(s.state)) << s.w;
        const QList<QQuickItem*> panels = findAll("ScienceRenderer");
        ASSERT_EQ(panels.size(), 6);
        for (QQuickItem* p : panels) {
            EXPECT_GE(p->height(), 126);
            EXPECT_LE(p->height(), 200);
        }
        shot(QStringLiteral("tabs_science_%1x%2").arg(s.w).arg(s.h));
    }
}

TEST_F(TabViewTest, TheOneYearButtonFillsTheBranchFrameByFrame)
{
    ASSERT_TRUE(load("ScienceLayout"));
    show(360, 640);
    ScienceBranch* b = me().sci->Scientific; // the first panel
    const int need = b->NeedMen();
    ASSERT_GT(need, 0);
    // Needed for the wait below to end: with fewer free scientists than the level needs, BusyMen
    // could not reach the target.
    ASSERT_LE(need, me().eco->scientists());
    QQuickItem* btn = find("oneYbtn");
    ASSERT_TRUE(btn && btn->isVisible());
    click(btn);
    // The number rises over several frames after the click, so the test polls for up to 5 seconds
    // instead of reading it at once.
    QTRY_COMPARE_WITH_TIMEOUT(b->BusyMen(), need, 5000);
}

TEST_F(TabViewTest, DraggingAResearchSliderSetsTheBranchAndASetValueDoesNot)
{
    ASSERT_TRUE(load("ScienceLayout"));
    show(360, 640);
    QQuickItem* slider = find("busyMenSlider");
    ASSERT_TRUE(slider);
    ScienceBranch* b = me().sci->Scientific;
    // Set from code: the model does not move.
    slider->setProperty("value", 50);
    // Guards against a loop in which the model updates the slider and the slider then writes back
    // to the model as if the player had moved it.
    EXPECT_EQ(b->BusyMen(), 0);
    goOnline();
    // The finger at the right end: every free scientist.
    const QPoint end = slider->mapToScene(QPointF(slider->width() - 14, 24)).toPoint();
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, end);
    QTest::qWait(60);
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, end);
    // The slider tests touch 14 px in from an end and expect the end of the range there. The right
    // end gives all free scientists: 100 less the 12 already placed on WarTech, so 88.
    EXPECT_EQ(b->BusyMen(), 100 - 12);
    EXPECT_EQ(slider->property("value").toInt(), 88);
    EXPECT_EQ(sentTypes().last(), "setsc");
}

TEST_F(TabViewTest, CommandersTabAtEverySize)
{
    ASSERT_TRUE(load("WarlordLayout"));
    auto* ctl = qobject_cast<WarlordLayout*>(tab);
    ASSERT_TRUE(ctl);
    for (const Size& s : kSizes) {
        show(s.w, s.h);
        EXPECT_EQ(tab->state(), QString::fromLatin1(s.state)) << s.w;
        // With no commander selected there is nobody to give units to, so the slider stays hidden
        // until setUnits(0) picks the first one.
        EXPECT_FALSE(find("soldierSlider")->isVisible());
        shot(QStringLiteral("tabs_warlords_empty_%1x%2").arg(s.w).arg(s.h));
        ctl->setUnits(0);
        QTest::qWait(30);
        // The range grows with the selection; the value must not stay cut to the old one.
        EXPECT_EQ(find("soldierSlider")->property("value").toInt(), 10);
        EXPECT_EQ(find("soldierSlider")->property("to").toInt(), 110);
        expectOnScreen("soldierSlider");
        expectOnScreen("shipSlider");
        expectOnScreen("fireBtn");
        shot(QStringLiteral("tabs_warlords_%1x%2").arg(s.w).arg(s.h));
        // Clears the selection, as the next size again expects the slider to be hidden at the
        // start.
        ctl->setUnits(-1);
    }
}

TEST_F(TabViewTest, TouchingARowSelectsAndAnOrderRowGivesTheOrder)
{
    ASSERT_TRUE(load("WarlordLayout"));
    auto* ctl = qobject_cast<WarlordLayout*>(tab);
    show(360, 640);
    QList<QQuickItem*> rows = findAll("WarlordRenderer");
    ASSERT_EQ(rows.size(), 2);
    // Picks the row by its index property, because findAll returns tree order and either of the
    // two could come first.
    click(rows[0]->property("index").toInt() == 0 ? rows[0] : rows[1]);
    EXPECT_EQ(ctl->selectedWarlord(), first);
    QTest::qWait(30);
    QQuickItem* restRow = nullptr;
    // The order is found by its displayed text, so this depends on the en_US locale set in SetUp.
    for (QQuickItem* r : findAll("OrderRenderer"))
        if (r->property("text").toString() == "Rest")
            restRow = r;
    ASSERT_TRUE(restRow);
    click(restRow);
    EXPECT_EQ(first->Action(), WarlordInfo::REST);
    // Resting sends the commander's soldiers back to the country. The model changes at once, while
    // the slider may follow a little later, hence the polling check after it.
    EXPECT_EQ(first->Soldiers(), 0);
    QTRY_COMPARE(find("soldierSlider")->property("value").toInt(), 0);
    click(find("fireBtn"));
    // One of the two commanders is left, and the selection has to be dropped with the dismissed
    // one so that the tab does not keep pointing at him.
    EXPECT_EQ(me().warlords().size(), 1);
    EXPECT_EQ(ctl->selectedWarlord(), nullptr);
}

TEST_F(TabViewTest, DraggingAUnitSliderMovesSoldiersAndReportsOnRelease)
{
    ASSERT_TRUE(load("WarlordLayout"));
    auto* ctl = qobject_cast<WarlordLayout*>(tab);
    show(360, 640);
    ctl->setUnits(0);
    QTest::qWait(30);
    QQuickItem* slider = find("soldierSlider");
    ASSERT_TRUE(slider && slider->isVisible());
    // Going online just before the drag means the list checked at the end holds what this gesture
    // sent.
    goOnline();
    // The finger goes down at the left end and is lifted far beyond the right one.
    const QPoint left = slider->mapToScene(QPointF(14, 24)).toPoint();
    // 200 px past the slider's right edge: the value must stop at its maximum of 110 rather than
    // grow with the distance.
    const QPoint beyond = slider->mapToScene(QPointF(slider->width() + 200, 24)).toPoint();
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, left);
    QTest::qWait(40);
    EXPECT_EQ(first->Soldiers(), 0);
    // Pressing at the left end already sets 0, so the commander's 10 soldiers join the 100 spare
    // ones.
    EXPECT_EQ(me().eco->soldiers(), 110);
    QTest::mouseMove(window.get(), beyond);
    // The value follows the finger at the next frame.
    QTRY_COMPARE(first->Soldiers(), 110);
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, beyond);
    EXPECT_EQ(first->Soldiers(), 110);
    EXPECT_EQ(me().eco->soldiers(), 0);
    EXPECT_EQ(slider->property("value").toInt(), 110);
    // The press and the move each changed the number of soldiers, yet one message is expected for
    // the whole gesture, so the network is not flooded while a finger slides.
    EXPECT_EQ(sentTypes(), QStringList{"setwl"});
}

TEST_F(TabViewTest, HiringTabAtEverySize)
{
    ASSERT_TRUE(load("HireLayout"));
    for (const Size& s : kSizes) {
        show(s.w, s.h);
        EXPECT_EQ(tab->state(), QString::fromLatin1(s.state)) << s.w;
        // The wait inside show() has already let the layout settle for this size, so each hiring
        // block can be measured straight away.
        for (const char* name : {"sciHire", "solHire", "shipHire", "WarlordHire"})
            expectOnScreen(name);
        shot(QStringLiteral("tabs_hiring_%1x%2").arg(s.w).arg(s.h));
    }
}

TEST_F(TabViewTest, HiringFromTheTab)
{
    ASSERT_TRUE(load("HireLayout"));
    auto* ctl = qobject_cast<HireLayout*>(tab);
    show(360, 640);
    QQuickItem* slider = find("scSlider");
    ASSERT_TRUE(slider);
    // A value set from code hires nobody and the hire button waits for the player.
    slider->setProperty("value", 5);
    EXPECT_EQ(ctl->scValue(), 0);
    const QPoint at = slider->mapToScene(QPointF(14, 24)).toPoint();
    // Touches 34 px from the left edge, 20 past the point that stands for 0, to get a small number
    // above 0. The exact number depends on the slider's width, so the test reads it back instead
    // of fixing it.
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, at + QPoint(20, 0));
    QTest::qWait(40);
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, at + QPoint(20, 0));
    // Kept before the click, because hiring sets the chosen number back to 0.
    const int chosen = ctl->scValue();
    ASSERT_GT(chosen, 0);
    click(find("scHireBtn"));
    // 88 scientists were free after fillYear placed 12, so choosing 5, for example, would give 93.
    EXPECT_EQ(me().eco->scientists(), 88 + chosen);
    EXPECT_EQ(ctl->scValue(), 0);
    QTRY_COMPARE(slider->property("value").toInt(), 0);
    // The name field must still show the controller's current commander name after a hire of
    // scientists.
    EXPECT_EQ(find("wl_name")->property("text").toString(), ctl->wlName());
}
