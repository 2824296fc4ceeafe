#include "Screens/StatsChart.h"
#include "GameLogic/GameEvents/StatisticManager.h"
#include "KavoView.h"
#include "SaveGameFixture.h"
#include "Screens/ScrStats.h"
#include "UiFixture.h"
#include "utils/Str.h"

#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Statistics of `countries` countries from startYear to curYear, every value of country id in
// year k being values(id, k).
template <class F>
std::unique_ptr<StatisticManager> series(int countries, int startYear, int curYear, F values)
{
    auto s = std::make_unique<StatisticManager>(countries, startYear);
    StatisticManager& m = *s;
    for (int id = 1; id <= countries; ++id)
        for (int stat = 0; stat < StatisticId::Count; ++stat)
            for (int y = startYear; y <= curYear; ++y)
                m.CountryStats[std::size_t(id)].AllValues[std::size_t(stat)].append(
                    values(id, y - startYear));
    return s;
}

TEST(StatsChart, ScaleTops)
{
    // the largest value, the top of the scale
    const std::pair<int, int> cases[] = {
        {0, 10},
        {-5, 10},
        {10, 10},
        {11, 20},
        {55, 60},
        {100, 100},
        {101, 200},
        {901, 1000},
        {1000, 1000},
        {1001, 2000},
        {99999, 100000},
        {100001, 200000},
        {9999999, 10000000},
        {10000000, 10000000},
        {10000001, 10000001},
        {2147483647, 2147483647},
    };
    for (auto [m, top] : cases)
        EXPECT_EQ(StatsChart::CalcMaxValue(m), top) << m;
}

TEST(StatsChart, YearMarks)
{
    struct Case
    {
        int start, cur;
        int count, first, step, last;
    };
    const Case cases[] = {
        {1, 61, 21, 1, 3, 61},       // span 60, step 3
        {1, 25, 13, 1, 2, 25},       // span 24, step 2
        {200, 230, 16, 200, 2, 230}, // a game loaded in year 200
        {1, 2, 2, 1, 1, 2},
        {1, 22, 11, 1, 2, 21}, // span 21, step 2: the marks stop before the current year
        {7, 7, 1, 7, 0, 7},    // span 0: one mark, the first year
    };
    for (const Case& c : cases) {
        const auto marks = StatsChart::yearMarks(c.start, c.cur, 1000);
        ASSERT_EQ(marks.size(), c.count) << c.cur;
        EXPECT_EQ(marks.first().year, c.first);
        EXPECT_EQ(marks.first().x, 0);
        EXPECT_EQ(marks.last().year, c.last) << c.cur;
        if (c.count > 1) {
            EXPECT_EQ(marks[1].year - marks[0].year, c.step);
        }
        for (const auto& m : marks)
            EXPECT_LE(m.x, 1000 - StatsChart::kBorder);
    }
    // When the span is a multiple of the step, the last mark reaches the plot's end.
    EXPECT_DOUBLE_EQ(StatsChart::yearMarks(1, 61, 1000).last().x, 970);
}

TEST(StatsChart, LinesSpanThePlotInDrawingOrder)
{
    testing_support::GlobalReset reset;
    auto stats = series(3, 1, 11, [](int id, int k) { return id == 2 ? 0 : k * id; });
    const StatsChart c = StatsChart::make(*stats, 0, {3, 1}, 11, 430, 260);
    EXPECT_EQ(c.top, 30); // 3 * 10
    ASSERT_EQ(c.lines.size(), 2);
    EXPECT_EQ(c.lines[0].country, 3);
    EXPECT_EQ(c.lines[1].country, 1); // drawn last, on top
    const QPolygonF& p = c.lines[0].points;
    ASSERT_EQ(p.size(), 11);
    EXPECT_DOUBLE_EQ(p.first().x(), 0);
    EXPECT_DOUBLE_EQ(p.last().x(), 400);
    EXPECT_DOUBLE_EQ(p.first().y(), 230); // value 0 on the bottom line
    EXPECT_DOUBLE_EQ(p.last().y(), 30);   // the largest value on the top line
    EXPECT_EQ(c.lines[0].colour, QColor(0x4B, 0x64, 0x96));

    // A statistic whose values are all 0 keeps the scale at 10 and every line at the bottom.
    auto flat = series(2, 1, 5, [](int, int) { return 0; });
    const StatsChart f = StatsChart::make(*flat, 4, {1, 2}, 5, 300, 200);
    EXPECT_EQ(f.top, 10);
    for (const auto& l : f.lines)
        for (const QPointF& pt : l.points)
            EXPECT_DOUBLE_EQ(pt.y(), 170);
}

TEST(StatsChart, ASpanOfNoYearsDrawsOneMarkAndNoLines)
{
    auto stats = series(2, 1, 1, [](int, int) { return 5; });
    const StatsChart c = StatsChart::make(*stats, 0, {1, 2}, 1, 300, 200);
    EXPECT_TRUE(c.lines.isEmpty());
    ASSERT_EQ(c.years.size(), 1);
    QImage img(300, 200, QImage::Format_ARGB32);
    QPainter p(&img);
    c.paintPlot(p); // nothing divides by zero
}

TEST(StatsChart, PaintsGridLabelsAndLines)
{
    auto stats = series(1, 1, 3, [](int, int k) { return k * 5; });
    const StatsChart c = StatsChart::make(*stats, 0, {1}, 3, 200, 160);
    QImage plot(200, 160, QImage::Format_ARGB32);
    {
        QPainter p(&plot);
        c.paintPlot(p);
    }
    EXPECT_EQ(plot.pixel(199, 1), qRgb(255, 255, 255));    // the white margin
    EXPECT_EQ(plot.pixel(85, 130), qRgb(0, 0, 0));         // the bottom grid line
    EXPECT_EQ(plot.pixel(2, 128), qRgb(0x8B, 0x14, 0x14)); // the line starts at the bottom
    QImage meter(60, 160, QImage::Format_ARGB32);
    {
        QPainter p(&meter);
        c.paintMeter(p, 60);
    }
    int dark = 0;
    for (int x = 0; x < 60; ++x)
        dark += qGray(meter.pixel(x, 30)) < 128;
    EXPECT_GT(dark, 0);                                  // the top label, centred on the top line
    EXPECT_EQ(meter.pixel(59, 30), qRgb(255, 255, 255)); // ends 2 px before the edge
}

// The screen in a root view of its own, sized like a phone.
class ScrStatsTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Str::setLocaleChain({QStringLiteral("en_US")});
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath("qrc:/qt/qml");
        QQmlComponent c(engine.get());
        c.setData(R"(
import QtQuick
import Torvane
KavoView {
    width: 360; height: 640
    screenContainer: sc; popupArea: pa; popupHolder: ph
    mainMenu: Component { BaseScreen { objectName: "menu" } }
    Item { id: sc; anchors.fill: parent }
    Item { id: pa; anchors.fill: parent; Item { id: ph; anchors.fill: parent } }
}
)",
                  QUrl("qrc:/test/View.qml"));
        root.reset(c.create());
        ASSERT_TRUE(root) << c.errorString().toStdString();
        view = qobject_cast<KavoView*>(root.get());
    }
    void TearDown() override
    {
        root.reset();
        engine.reset();
        UiFixture::TearDown();
    }
    ScrStats* open() { return qobject_cast<ScrStats*>(view->openScreen(Screen::Stats)); }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    KavoView* view = nullptr;
};

TEST_F(ScrStatsTest, OpensOnTerritoryWithEveryCountryDrawn)
{
    Game* g = smallGame();
    for (int i = 0; i < 4; ++i)
        g->NextYear();
    ScrStats* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->currentStat(), 0);
    EXPECT_EQ(s->statName(), "Territory");
    EXPECT_EQ(s->CountriesOrder(), QList<int>({1, 2, 3}));
    EXPECT_TRUE(s->hasChart());
    EXPECT_GE(s->plotWidth(), 40.0 * g->curYear());
    EXPECT_EQ(s->chartData().lines.size(), 3);
    s->selectStat(8);
    EXPECT_EQ(s->statName(), "Sea territory");
    s->selectStat(15); // out of range: nothing
    s->selectStat(-1);
    EXPECT_EQ(s->currentStat(), 8);
}

TEST_F(ScrStatsTest, CountriesSwitchOnAndOff)
{
    Game* g = smallGame();
    g->NextYear();
    ScrStats* s = open();
    ASSERT_TRUE(s);
    const int top = s->chartData().top;
    s->toggleCountry(1);
    EXPECT_EQ(s->CountriesOrder(), QList<int>({2, 3}));
    s->toggleCountry(1); // back on, now on top
    EXPECT_EQ(s->CountriesOrder(), QList<int>({2, 3, 1}));
    EXPECT_EQ(s->chartData().lines.last().country, 1);
    for (int id : {1, 2, 3})
        s->DrawCountry(id, false);
    EXPECT_TRUE(s->chartData().lines.isEmpty());
    EXPECT_EQ(s->chartData().top, top); // the scale stays
    EXPECT_FALSE(s->chartData().years.isEmpty());
    const int draws = s->drawCount();
    s->DrawCountry(2, false); // not drawn: nothing changes
    s->toggleCountry(7);      // no such country
    EXPECT_EQ(s->drawCount(), draws);
}

TEST_F(ScrStatsTest, ThePlotDragsWithinItsBounds)
{
    Game* g = smallGame();
    g->setCurYear(60); // 2400 px of plot
    g->NextYear();
    ScrStats* s = open();
    ASSERT_TRUE(s);
    const double meter = s->meterImg()->width();
    const double right = s->dataImg()->x() + s->dataImg()->width();
    EXPECT_EQ(s->plotX(), meter);
    s->moveGrid(50, 30);
    EXPECT_EQ(s->plotX(), meter); // never right of the value column
    s->moveGrid(-300);
    EXPECT_EQ(s->plotX(), meter - 300);
    s->moveGrid(-100000);
    EXPECT_EQ(s->plotX(), right - s->plotWidth()); // the plot's end at the screen's edge
}

TEST_F(ScrStatsTest, ARotationDrawsNowAndOnceMoreUnlessTheScreenHasGone)
{
    Game* g = smallGame();
    g->NextYear();
    ScrStats* s = open();
    ASSERT_TRUE(s);
    int draws = s->drawCount();
    root->setProperty("width", 640);
    root->setProperty("height", 360);
    EXPECT_GT(s->drawCount(), draws);
    draws = s->drawCount();
    EXPECT_TRUE(s->redrawPending());
    QTest::qWait(ScrStats::kRedrawAfterRotation + 200);
    EXPECT_EQ(s->drawCount(), draws + 1);

    // Leaving within the second: the late drawing is dropped.
    s->rotated();
    QPointer<ScrStats> gone = s;
    QSignalSpy drawnSpy(s, &ScrStats::drawn_);
    view->openScreen(view->property("mainMenu").value<QQmlComponent*>());
    QTest::qWait(ScrStats::kRedrawAfterRotation + 200);
    EXPECT_EQ(drawnSpy.count(), 0);
    EXPECT_TRUE(gone.isNull());
}

TEST_F(ScrStatsTest, NoStatisticsNoChart)
{
    Game* g = smallGame();
    g->setStats(nullptr); // an online game keeps none
    ScrStats* s = open();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->hasChart());
    EXPECT_TRUE(s->chartData().lines.isEmpty());
    s->selectStat(3);
    s->toggleCountry(1);
    s->moveGrid(-10);
    Kavo::setGame(nullptr);
    ScrStats* none = open();
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->hasChart());
}

} // namespace
