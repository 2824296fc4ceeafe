// The road of a two-player game as the players walk it, drawn at the three sizes the game is
// checked at and, upright, in Russian and German: map creation with its sliders at their ends,
// the country selection told of a taken country, the hot-seat cover, every tab of the game
// screen after a few turns (the map dragged to its far corner, the news scrolled to their end,
// the hiring sliders after a count was left unbought, a commander's sliders), and the replay
// dragged to its eastern edge. The pictures go to build/screenshots (player_*.png) for a person to
// look at; the checks are what each picture must show.
#include "GameLogic/Country.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Game.h"
#include "GameLogic/Generator/GameWorld.h"
#include "GameLogic/World.h"
#include "KavoView.h"
#include "Screens/GameBottomBar.h"
#include "Screens/GameScreenLayouts/HireLayout.h"
#include "Screens/GameScreenLayouts/WarlordLayout.h"
#include "Screens/ScrCountrySelect.h"
#include "Screens/ScrGame.h"
#include "UIcontrols/LangChanger.h"
#include "UIcontrols/MapControl.h"
#include "UiFixture.h"
#include "utils/Random.h"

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

qint64 g_now = 100000;
qint64 testClock()
{
    return g_now;
}

class PlayerShotsTest : public UiFixture
{
protected:
    static void SetUpTestSuite()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        for (const char* f : {":/fonts/Roboto-Regular.ttf", ":/fonts/Roboto-Medium.ttf",
                              ":/fonts/Roboto-Bold.ttf", ":/fonts/TorvaneIcons.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(f));
        QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
    }
    void SetUp() override
    {
        UiFixture::SetUp();
        ScrGame::setClock(&testClock);
    }
    void TearDown() override
    {
        close();
        ScrGame::setClock(nullptr);
        LangChanger::select(QStringLiteral("en_US"));
        UiFixture::TearDown();
    }
    void open(const QString& lang, QSize size)
    {
        close();
        Kavo::reset();
        Random::app().seed(5);
        LangChanger::select(lang);
        m_lang = lang.left(2);
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath("qrc:/qt/qml");
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        QQmlComponent c(engine.get());
        c.setData("import Torvane\nKavo { }", QUrl("qrc:/test/Root.qml"));
        root.reset(qobject_cast<QQuickItem*>(c.create()));
        ASSERT_TRUE(root) << c.errorString().toStdString();
        root->setParentItem(window->contentItem());
        root->setSize(size);
        view = qobject_cast<KavoView*>(root.get());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void close()
    {
        root.reset();
        window.reset();
        engine.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void shot(const QString& name)
    {
        QTest::qWait(150); // the tab bar's line reaches its tab
        const QString dir = QCoreApplication::applicationDirPath() + "/../screenshots";
        QDir().mkpath(dir);
        const QImage img = window->grabWindow();
        ASSERT_FALSE(img.isNull());
        img.save(QStringLiteral("%1/player_%2_%3_%4x%5.png")
                     .arg(dir, name, m_lang)
                     .arg(img.width())
                     .arg(img.height()));
    }
    template <class T = QQuickItem>
    T* find(const char* name) const
    {
        return view->curScreen() ? view->curScreen()->findChild<T*>(QString::fromLatin1(name))
                                 : nullptr;
    }
    // The whole road at one size in one language.
    void walk(const QString& lang, QSize size);

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> root;
    KavoView* view = nullptr;
    QString m_lang;
};

void PlayerShotsTest::walk(const QString& lang, QSize size)
{
    open(lang, size);
    const QString tag = QStringLiteral("%1 %2x%3").arg(lang).arg(size.width()).arg(size.height());

    // Map creation with every slider at its end: captions and values readable.
    ASSERT_TRUE(view->openScreen(Screen::MapCreation));
    for (const char* name : {"SizeSl", "CountriesSl", "WaterSl"}) {
        QQuickItem* sl = find(name);
        ASSERT_TRUE(sl) << name;
        sl->setProperty("value", sl->property("to"));
    }
    shot("mapcreation_max");

    // Country selection: the first player takes a country; the second one's open confirmation
    // is moved onto it and says it is taken.
    auto* game = new Game;
    Kavo::setGame(game);
    game->setWorld(Generator::makeGameWorld(11, 60, 8, 30));
    ASSERT_TRUE(game->world());
    auto* select = qobject_cast<ScrCountrySelect*>(view->openScreen(Screen::CountrySelect));
    ASSERT_TRUE(select);
    const int first = select->curCountryId();
    select->newPlayer();
    while (select->curCountryId() == first)
        select->nextCountry();
    const int second = select->curCountryId();
    select->confirm();
    while (select->curCountryId() != first)
        select->nextCountry();
    EXPECT_TRUE(select->chooseAnotherVisible()) << qPrintable(tag);
    shot("countryselect_taken");
    while (select->curCountryId() != second)
        select->nextCountry();
    select->Play();
    auto* screen = qobject_cast<ScrGame*>(view->curScreen());
    ASSERT_TRUE(screen) << qPrintable(tag);
    // The player of the lower country id moves first.
    Country* me = game->curCountry();
    ASSERT_TRUE(me);
    GameBottomBar* bar = screen->findChild<GameBottomBar*>();
    ASSERT_TRUE(bar);
    const auto press = [&] {
        g_now += 1000;
        bar->endTurn();
        screen->hideCover();
    };
    // The first player's turn: a commander hired and left selected, a count left unbought.
    me->eco->setMoney(50000);
    me->eco->setCitizens(5000);
    WarlordInfo* commander = me->BuyWarLord(-1, 25, 10, 10, QStringLiteral("Ivo"));
    ASSERT_TRUE(commander);
    screen->hideCover();
    for (const char* t : {"info", "science", "hiring", "warlords"})
        screen->mainTabs()->setCurrentState(QString::fromLatin1(t));
    WarlordLayout* wl = screen->wlLayout();
    ASSERT_TRUE(wl);
    wl->setUnits(0);
    auto* hire = view->curScreen()->findChild<HireLayout*>();
    ASSERT_TRUE(hire);
    hire->setScValue(3);
    for (int turn = 0; turn < 6; ++turn) {
        press();
        QTest::qWait(20);
    }
    ASSERT_EQ(game->curCountry(), me) << qPrintable(tag);
    // The second player's cover, with the flag.
    g_now += 1000;
    bar->endTurn();
    EXPECT_TRUE(screen->coverVisible());
    shot("cover");
    press();
    ASSERT_EQ(game->curCountry(), me);

    screen->showMap();
    shot("map");
    MapControl* map = screen->mainMap();
    ASSERT_TRUE(map && map->mapCanvas());
    map->mapCanvas()->moveMap(-1e6, -1e6);
    shot("map_far_corner");

    screen->mainTabs()->setCurrentState(QStringLiteral("info"));
    if (QQuickItem* scroller = find("infoScroller"))
        scroller->setProperty(
            "contentY",
            std::max(0.0, scroller->property("contentHeight").toDouble() - scroller->height()));
    shot("info_end");

    screen->mainTabs()->setCurrentState(QStringLiteral("hiring"));
    EXPECT_EQ(hire->scValue(), 0) << qPrintable(tag);
    for (const char* name : {"scSlider", "slSlider", "shSlider"}) {
        auto* sl = find(name);
        ASSERT_TRUE(sl) << name;
        auto* thumb = sl->findChild<QQuickItem*>(QStringLiteral("thumb"));
        ASSERT_TRUE(thumb);
        EXPECT_EQ(thumb->isVisible(), sl->isEnabled()) << name << " " << qPrintable(tag);
    }
    shot("hiring_after_turns");

    screen->mainTabs()->setCurrentState(QStringLiteral("science"));
    shot("science");

    screen->mainTabs()->setCurrentState(QStringLiteral("warlords"));
    // Each press of a hot-seat game changes the country, which clears the selection; the
    // commander is chosen again to show its sliders.
    wl->setUnits(0);
    EXPECT_EQ(wl->selectedWarlord(), commander) << qPrintable(tag);
    shot("warlords");

    // The replay, dragged to the east edge of the world.
    screen->leave();
    QTest::qWait(50);
    auto* history = find<MapControl>("Map");
    ASSERT_TRUE(history && history->mapCanvas()) << qPrintable(tag);
    history->mapCanvas()->moveMap(-1e6, 0);
    shot("replay_east");
}

TEST_F(PlayerShotsTest, TheRoadOfAGameAtEverySizeAndLanguage)
{
    for (QSize size : {QSize(360, 640), QSize(640, 360), QSize(800, 1280)})
        walk(QStringLiteral("en_US"), size);
    for (const char* lang : {"ru_RU", "de_DE"})
        walk(QString::fromLatin1(lang), QSize(360, 640));
}

} // namespace
