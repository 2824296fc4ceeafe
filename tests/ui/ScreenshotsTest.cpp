// The screens round a finished game drawn with a real game behind them, at the three sizes the
// game is checked at (phone upright, phone on its side, tablet), saved next to the view tests'
// screenshots for a person to look at.
#include "../core/support/Fixtures.h"
#include "GameLogic/GameEvents/StatisticManager.h"
#include "KavoView.h"
#include "LayoutSizes.h"
#include "SaveGameFixture.h"
#include "Screens/ScrGameOver.h"
#include "Screens/ScrStats.h"
#include "UIcontrols/Popups/SaveLoadControl.h"
#include "UiFixture.h"
#include "platform/gui/SavedGames.h"
#include "utils/Str.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <memory>

namespace {

// Puts the whole root view into a software-rendered window, brings it to a chosen state through
// the calls of its screens and popups, then checks and photographs it. SetUp builds engine, window
// and view anew for each test. A test hands a check to sweep, which tries it at every layout size
// without saving, or to shots, which runs it at three sizes and saves a picture after each. The
// check gets the size as a tag such as 640x360 for its failure messages.
const char* kView = R"(
import QtQuick
import Torvane
Kavo { anchors.fill: parent }
)";

class ScreenshotsTest : public UiFixture
{
protected:
    static void SetUpTestSuite()
    {
        // The graphics API has to be chosen before the first window exists, so it is set once for
        // the suite and not in SetUp.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        for (const char* f : {":/fonts/Roboto-Regular.ttf", ":/fonts/Roboto-Medium.ttf",
                              ":/fonts/Roboto-Bold.ttf", ":/fonts/TorvaneIcons.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(f));
        QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
    }
    void SetUp() override
    {
        UiFixture::SetUp();
        Str::setLocaleChain({QStringLiteral("en_US")});
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath("qrc:/qt/qml");
        window = std::make_unique<QQuickWindow>();
        window->resize(360, 640);
        QQmlComponent c(engine.get());
        c.setData(kView, QUrl("qrc:/test/View.qml"));
        root.reset(qobject_cast<QQuickItem*>(c.create()));
        ASSERT_TRUE(root) << c.errorString().toStdString();
        root->setParentItem(window->contentItem());
        root->setSize(window->size());
        view = qobject_cast<KavoView*>(root.get());
        window->show();
    }
    void TearDown() override
    {
        // The view goes before the window it is shown in, and the engine last, since QML objects
        // need it while they live. setParentItem set just the visual parent, so deleting the view
        // is left to this pointer.
        root.reset();
        window.reset();
        engine.reset();
        UiFixture::TearDown();
    }
    // Looks at the view at every size of the sweep, laid out at once.
    template <class F>
    void sweep(F check)
    {
        for (QSize size : layoutSweep()) {
            window->resize(size);
            root->setSize(size);
            QCoreApplication::processEvents(); // the window's new size reaches the views
            settleLayouts(root.get());
            check(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
        }
    }
    // Saves the window at each size; `check` looks at it first.
    template <class F>
    void shots(const QString& name, F check)
    {
        // For a program in build/bin this is build/screenshots; mkpath creates what is missing and
        // accepts a directory that already exists.
        const QString dir = QCoreApplication::applicationDirPath() + "/../screenshots";
        QDir().mkpath(dir);
        for (QSize size : {QSize(360, 640), QSize(640, 360), QSize(800, 1280)}) {
            window->resize(size);
            root->setSize(size);
            QTest::qWait(50);
            const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            // The check runs before the grab, so a wait inside it, as in the chart test, also
            // delays the picture.
            check(tag);
            const QImage img = window->grabWindow();
            EXPECT_FALSE(img.isNull()) << name.toStdString();
            img.save(dir + "/" + name + "_" + tag + ".png");
        }
    }
    QQuickItem* find(const char* name) const { return root->findChild<QQuickItem*>(name); }
    bool inside(const QQuickItem* item) const
    {
        const QRectF r =
            item->mapRectToItem(root.get(), QRectF(0, 0, item->width(), item->height()));
        // Half a pixel of slack absorbs fractional layout: in a view 360 wide a right edge at
        // 360.4 passes and one at 361 fails.
        return QRectF(0, 0, root->width(), root->height())
            .adjusted(-0.5, -0.5, 0.5, 0.5)
            .contains(r);
    }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> root;
    KavoView* view = nullptr;
};

TEST_F(ScreenshotsTest, SavePopupWithSavedGames)
{
    QJsonArray saves{savedRecord("Spring campaign", 14), savedRecord("Before the war", 9),
                     savedRecord(QString(64, QLatin1Char('W')), 3)};
    ASSERT_TRUE(SavedGames::write(saves));
    smallGame(QStringLiteral("Queen Ysolde"));
    QQuickItem* popup =
        view->openPopup(Popup::SaveLoad, {{QStringLiteral("state"), QStringLiteral("save")}});
    ASSERT_TRUE(popup);
    auto* control = popup->property("control").value<SaveLoadControl*>();
    ASSERT_TRUE(control);
    // Rows count from 0, so this picks the second save, whose name the check then expects in
    // gameName.
    control->pressRow(1);
    const auto check = [&](const QString& tag) {
        EXPECT_TRUE(find("gameName")->isVisible()) << tag.toStdString();
        EXPECT_TRUE(inside(find("saveBut"))) << tag.toStdString();
        EXPECT_TRUE(inside(find("deleteBut"))) << tag.toStdString();
        EXPECT_TRUE(inside(find("gameName"))) << tag.toStdString();
        EXPECT_EQ(find("gameName")->property("text").toString(), "Before the war");
    };
    sweep(check);
    shots("PopupSaveLoad_save", check);
}

TEST_F(ScreenshotsTest, GameOverVictoryWithItsScore)
{
    Game* g = smallGame(QStringLiteral("Queen Ysolde"));
    g->setWinner(1);
    BaseScreen* screen = view->openScreen(Screen::GameOver);
    ASSERT_TRUE(screen);
    QTest::qWait(20);
    // Stops the test if the screen has not settled, since the checks and pictures below are of its
    // final state.
    ASSERT_TRUE(screen->property("settled").toBool());
    const auto check = [&](const QString& tag) {
        EXPECT_TRUE(find("stars")->isVisible()) << tag.toStdString();
        EXPECT_TRUE(find("scoLabel")->isVisible()) << tag.toStdString();
        EXPECT_TRUE(inside(find("buttons"))) << tag.toStdString();
        EXPECT_TRUE(inside(find("scoLabel"))) << tag.toStdString();
    };
    sweep(check);
    shots("ScrGameOver_victory", check);
}

// A hot-seat game loaded from the store in year 31: the cover for the player whose turn it was,
// and after three more years, the replay naming each year as the game counts it.
TEST_F(ScreenshotsTest, ALoadedHotSeatGameAndItsReplay)
{
    const SaveGameData record = testing_support::fixtureRecord("hot-seat-of-two.json");
    ASSERT_TRUE(SavedGames::write({record.exportData()}));
    SaveLoadControl popup;
    popup.open();
    popup.pressRow(0);
    ASSERT_TRUE(popup.load());
    Game* game = Kavo::game();
    ASSERT_TRUE(game);
    QTest::qWait(20);
    shots("ScrGame_loaded_hot_seat", [&](const QString& tag) {
        EXPECT_TRUE(find("nextPlayerScreen")->isVisible()) << tag.toStdString();
        EXPECT_EQ(find("coverRuler")->property("text").toString().contains("Bo"), true)
            << find("coverRuler")->property("text").toString().toStdString();
    });
    game->random().seed(testing_support::kTestSeed);
    for (int press = 0; press < 6 && game->curYear() < 34 && game->curTurn() != 0; ++press)
        game->NextTurn();
    ASSERT_EQ(game->curYear(), 34);
    // Position 3 of the slider needs a third snapshot, so the history is waited for before the
    // replay opens.
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->world()->history.size() == 3; }, 3000));
    ASSERT_TRUE(view->openScreen(Screen::History));
    find("historySl")->setProperty("value", 3);
    shots("ScrHistory_loaded", [&](const QString& tag) {
        EXPECT_EQ(find("valueLabel")->property("text").toString(), "34") << tag.toStdString();
    });
}

TEST_F(ScreenshotsTest, ChartOfAPlayedGame)
{
    // Six countries on a 24 x 24 map, played by the computer for forty years.
    std::vector<std::string> rows(24, std::string(24, '.'));
    // The digits form three columns of 8 cells and two rows of 10: x = 9, y = 12 gives '1' + 1 + 3
    // = '5'. Rows 20 to 23 have to be taken out first, because y / 10 = 2 would yield '7' to '9',
    // more countries than the six passed to makeGame.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            rows[std::size_t(y)][std::size_t(x)] =
                y >= 20 ? '~' : char('1' + (x / 8) + 3 * (y / 10));
    Game* g = testing_support::makeGame(rows, 6);
    g->init();
    // Play ends early once country 1 has been killed, so the chart can cover fewer than forty
    // years.
    for (int i = 0; i < 40 && g->world()->Countries[1]->KilledBy() == 0; ++i)
        g->NextYear();
    ScrStats* chart = qobject_cast<ScrStats*>(view->openScreen(Screen::Stats));
    ASSERT_TRUE(chart);
    shots("ScrStats", [&](const QString& tag) {
        // After a size change the chart is redrawn with a delay. Without this wait chartData could
        // still have the height of the former size and differ from the meter's.
        QTest::qWait(ScrStats::kRedrawAfterRotation + 100);
        EXPECT_TRUE(chart->hasChart()) << tag.toStdString();
        QQuickItem* meter = chart->findChild<QQuickItem*>("MeterImg");
        // Inside a lambda ASSERT_TRUE leaves just the lambda, so a missing meter ends this check
        // while shots goes on to save the picture.
        ASSERT_TRUE(meter);
        EXPECT_EQ(chart->chartData().height, meter->height()) << tag.toStdString();
        EXPECT_TRUE(inside(find("flags"))) << tag.toStdString();
    });
    // These changes are made once and stay through all three sizes; the check passed below holds
    // no expectation and just waits for the redraw.
    chart->selectStat(1);
    chart->DrawCountry(2, false);
    chart->moveGrid(-200);
    shots("ScrStats_population",
          [&](const QString&) { QTest::qWait(ScrStats::kRedrawAfterRotation + 100); });
}

} // namespace
