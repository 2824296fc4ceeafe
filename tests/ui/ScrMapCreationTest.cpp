#include "Screens/ScrMapCreation.h"
#include "GameLogic/Game.h"
#include "GameLogic/World.h"
#include "Kavo.h"
#include "ScreenFixture.h"
#include "Settings.h"
#include "UIcontrols/MapControl.h"
#include "UIcontrols/RealMapControl.h"
#include "platform/BackgroundWorker.h"

#include <QPointer>

#include <cmath>

namespace {

class ScrMapCreationTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        ScrMapCreation::setWorkerSeed(7);
        scr = open<ScrMapCreation>(Screen::MapCreation);
        ASSERT_TRUE(scr);
    }
    void TearDown() override
    {
        ScrMapCreation::setWorkerSeed(std::nullopt);
        ScreenFixture::TearDown();
    }
    bool generate(double size, double countries, double water)
    {
        scr->Generate_clickHandler(size, countries, water);
        return waitFor([this] { return scr->state() != QLatin1String("generating"); });
    }
    QImage preview() const
    {
        return scr->property("map").value<MapControl*>()->mapCanvas()->mapBmp();
    }

    QPointer<ScrMapCreation> scr;
};

TEST_F(ScrMapCreationTest, SliderValuesAreMadeWholeAndInRange)
{
    struct Case
    {
        double size, countries, water;
        int wantSize, wantCountries, wantWater;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {100, 10, 0, 100, 10, 0},
        {99.6, 9.5, 12.4, 100, 10, 12},
        {-5, 1, -1, ScrMapCreation::kSizeMin, 2, 0}, // at least 2 countries
        {1e9, 400, 1000, ScrMapCreation::kSizeMax, 20, ScrMapCreation::kWaterMax},
        {nan, nan, nan, ScrMapCreation::kSizeMin, 2, 0},
        {INFINITY, -INFINITY, INFINITY, ScrMapCreation::kSizeMax, 2, ScrMapCreation::kWaterMax},
    };
    for (const Case& c : cases) {
        const ScrMapCreation::Request r =
            ScrMapCreation::clampRequest(c.size, c.countries, c.water);
        EXPECT_EQ(r.size, c.wantSize) << c.size;
        EXPECT_EQ(r.countries, c.wantCountries) << c.countries;
        EXPECT_EQ(r.water, c.wantWater) << c.water;
        EXPECT_LE(r.countries, r.size * r.size);
    }
}

TEST_F(ScrMapCreationTest, SlidersStartAtTheLastChoicesHeldInRange)
{
    EXPECT_EQ(scr->startSize(), 100);
    EXPECT_EQ(scr->startCountries(), 10);
    EXPECT_EQ(scr->startWater(), 0);
    // A store that holds what no slider can show.
    Settings::setMapSize(5000);
    Settings::setCountriesNum(-3);
    Settings::setWaterPercent(101);
    EXPECT_EQ(scr->startSize(), ScrMapCreation::kSizeMax);
    EXPECT_EQ(scr->startCountries(), ScrMapCreation::kCountriesMin);
    EXPECT_EQ(scr->startWater(), ScrMapCreation::kWaterMax);
}

TEST_F(ScrMapCreationTest, GenerateMakesARandomMapAndNextStartsTheGame)
{
    EXPECT_EQ(scr->state(), "randomMap");
    ASSERT_TRUE(generate(60.4, 6, 30));
    EXPECT_EQ(scr->state(), "randomMapReady");
    ASSERT_TRUE(scr->generatedWorld());
    EXPECT_EQ(scr->generatedWorld()->size(), 60);
    EXPECT_EQ(scr->generatedWorld()->countriesNum(), 6);
    EXPECT_EQ(scr->worker(), nullptr);
    EXPECT_EQ(preview().width(), 60 * (900 / 60));
    // The choices are kept for the next time, as whole numbers.
    EXPECT_EQ(Settings::MapSize(), 60);
    EXPECT_EQ(Settings::CountriesNum(), 6);
    EXPECT_EQ(Settings::WaterPercent(), 30);

    // Switching the mode in a ready state clears the preview and leaves Next off, though the
    // world is still held.
    scr->MapTypeCB_changeHandler(true);
    EXPECT_EQ(scr->state(), "realMap");
    EXPECT_TRUE(preview().isNull());
    EXPECT_TRUE(scr->hasWorld());
    scr->Next_clickHandler();
    EXPECT_EQ(Kavo::game(), nullptr);
    scr->MapTypeCB_changeHandler(false);

    // Generate again: a fresh worker, the preview cleared until the new map arrives.
    scr->Generate_clickHandler(40, 3, 0);
    EXPECT_EQ(scr->state(), "generating");
    EXPECT_FALSE(scr->hasWorld());
    EXPECT_TRUE(preview().isNull());
    ASSERT_TRUE(waitFor([this] { return scr->state() == QLatin1String("randomMapReady"); }));
    World* world = scr->generatedWorld();

    scr->Next_clickHandler();
    ASSERT_TRUE(Kavo::game());
    EXPECT_EQ(Kavo::game()->world(), world);
    EXPECT_EQ(Kavo::game()->playersNum(), 1); // the country selection has begun its first player
    ASSERT_TRUE(view->curScreen());
    EXPECT_EQ(view->curScreen()->objectName(), "ScrCountrySelect");
}

TEST_F(ScrMapCreationTest, AFrameOfOpenSeaIsTooMuchWater)
{
    scr->MapTypeCB_changeHandler(true);
    EXPECT_EQ(scr->state(), "realMap");
    auto* picker = scr->property("realMap").value<RealMapControl*>();
    ASSERT_TRUE(picker);
    // The picture dragged as far as it goes to the right: the frame shows mostly nothing.
    for (int i = 0; i < 50; ++i)
        picker->moveMap(1000, 0);
    ASSERT_TRUE(generate(50, 4, 0));
    EXPECT_EQ(scr->state(), "tooMuchWater");
    EXPECT_FALSE(scr->hasWorld());
    scr->AnotherMap_clickHandler();
    EXPECT_EQ(scr->state(), "realMap");
}

TEST_F(ScrMapCreationTest, TracedMapFollowsTheFramedPicture)
{
    scr->MapTypeCB_changeHandler(true);
    auto* picker = scr->property("realMap").value<RealMapControl*>();
    ASSERT_TRUE(picker);
    ASSERT_GT(picker->frame().width(), 0);
    // Frame the part of the picture from (1100, 150) to (1500, 550): mostly land.
    const double s = picker->frame().width() / 400;
    picker->setPicture(QPointF(-1100 * s, -150 * s), s);
    const int size = 50;
    const QByteArray mask = picker->sampleMask(size);
    ASSERT_EQ(mask.size(), 4 * size * size);
    ASSERT_TRUE(generate(size, 5, 0));
    ASSERT_EQ(scr->state(), "realMapReady");
    const World* w = scr->generatedWorld();
    ASSERT_TRUE(w);
    // Pixel i of the mask is cell (row, column); its blue byte tells land from sea.
    int sea = 0;
    for (int i = 0; i < size * size; ++i) {
        const bool maskSea = (unsigned char)mask[4 * i + 3] >= 250;
        const PointState& cell = w->matr(i / size, i % size);
        ASSERT_EQ(cell.isSeaPoint, maskSea) << i;
        sea += maskSea;
        if (!maskSea) {
            ASSERT_GE(cell.CurOwner, 1);
        }
    }
    EXPECT_GT(sea, 0);
    EXPECT_LT(sea, size * size / 2);
}

TEST_F(ScrMapCreationTest, TheMaskIsWhiteWhereThePickerShowsNothing)
{
    // A black picture covering the left half of a frame of 100: the right half stays white.
    QImage black(10, 10, QImage::Format_ARGB32);
    black.fill(0xFF000000u);
    const QImage mask = RealMapControl::sample(black, QRectF(0, 0, 50, 100), QRectF(0, 0, 100, 100),
                                               QSizeF(100, 100), 10);
    const QByteArray bytes = RealMapControl::maskBytes(mask);
    for (int i = 0; i < 100; ++i) {
        const bool left = i % 10 < 5;
        EXPECT_EQ((unsigned char)bytes[4 * i], 255); // alpha first
        EXPECT_EQ((unsigned char)bytes[4 * i + 3], left ? 0 : 255) << i;
    }
    // The picker's clip holds too: nothing of the picture outside it is sampled.
    const QImage clipped = RealMapControl::sample(black, QRectF(0, 0, 100, 100),
                                                  QRectF(0, 0, 100, 50), QSizeF(100, 100), 10);
    EXPECT_EQ(qBlue(clipped.pixel(0, 0)), 0);
    EXPECT_EQ(qBlue(clipped.pixel(0, 9)), 255);
}

TEST_F(ScrMapCreationTest, LeavingDuringAGenerationCancelsItAndDropsTheAnswer)
{
    scr->Generate_clickHandler(200, 20, 60);
    QPointer<BackgroundWorker> worker = scr->worker();
    ASSERT_TRUE(worker);
    view->openScreen(view->property("mainMenu").value<QQmlComponent*>());
    // The worker was cancelled and dropped with the screen's leaving; nothing arrives later.
    EXPECT_TRUE(worker.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    waitFor([] { return false; }, 100);
    EXPECT_TRUE(scr.isNull());
    EXPECT_EQ(Kavo::game(), nullptr);
}

TEST_F(ScrMapCreationTest, SliderFatness)
{
    EXPECT_TRUE(ScrMapCreation::isSliderFat(600, 300, 320));
    EXPECT_FALSE(ScrMapCreation::isSliderFat(600, 300, 321));
    EXPECT_TRUE(ScrMapCreation::isSliderFat(300, 600, 640));
    EXPECT_FALSE(ScrMapCreation::isSliderFat(300, 600, 641));
}

} // namespace
