#include "Screens/ScrCountrySelect.h"
#include "../core/support/TestWorld.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/torUtils.h"
#include "ScreenFixture.h"
#include "Settings.h"
#include "UIcontrols/MapControl.h"
#include "utils/Str.h"

#include <QPointer>

namespace {

// Three countries and their seas beside unowned land and open sea:
//   row y = 0: 1 1 2 2      (cells (x, 0))
//   row y = 1: 1 A . 2
//   row y = 2: 3 3 ~ ~
//   row y = 3: 3 3 ~ B
const std::vector<std::string> kMap = {"1122", "1A.2", "33~~", "33~B"};

class ScrCountrySelectTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        Random::app().seed(4);
    }
    ScrCountrySelect* start(const std::vector<std::string>& rows, int countries)
    {
        testing_support::makeGame(rows, countries, 4);
        return open<ScrCountrySelect>(Screen::CountrySelect);
    }
    static Country* country(int id) { return Kavo::game()->world()->country(id); }
};

TEST_F(ScrCountrySelectTest, FirstPlayerGetsACountryAndARulerName)
{
    ScrCountrySelect* scr = start(kMap, 3);
    ASSERT_TRUE(scr);
    EXPECT_EQ(scr->playersNum(), 1);
    EXPECT_GE(scr->curCountryIdx(), 0);
    EXPECT_LT(scr->curCountryIdx(), 3);
    EXPECT_TRUE(scr->rulerName().size() > 0);
    EXPECT_FALSE(scr->rulerName().startsWith("Ruler")); // a text, not the key
    EXPECT_FALSE(scr->askPanelVisible());
    // The map shows the world.
    auto* map = scr->property("map").value<MapControl*>();
    ASSERT_TRUE(map && map->mapCanvas());
    EXPECT_TRUE(map->mapCanvas()->hasBitmap());
}

TEST_F(ScrCountrySelectTest, StepsWrapAroundEveryCountry)
{
    ScrCountrySelect* scr = start(kMap, 3);
    while (scr->curCountryId() != 1)
        scr->nextCountry();
    scr->prevCountry();
    EXPECT_EQ(scr->curCountryId(), 3);
    scr->nextCountry();
    EXPECT_EQ(scr->curCountryId(), 1);
    scr->nextCountry();
    scr->nextCountry();
    scr->nextCountry();
    EXPECT_EQ(scr->curCountryId(), 1);
}

TEST_F(ScrCountrySelectTest, ATapSelectsTheOwnerOfTheCell)
{
    ScrCountrySelect* scr = start(kMap, 3);
    auto* map = scr->property("map").value<MapControl*>();
    MapImage* image = map->mapCanvas();
    ASSERT_GT(image->width(), 0);
    const double cell = image->width() / 4;
    // (column y, row x) of the picture: a picture row is a world x... the map's cell (x, y)
    // lies at picture column y, row x.
    const auto tap = [&](int x, int y) {
        Q_EMIT image->clicked((y + 0.5) * cell, (x + 0.5) * cell);
    };
    struct Case
    {
        int x, y, want;
    };
    const Case cases[] = {
        {0, 2, 3}, // land of 3
        {1, 1, 1}, // sea of 1 selects 1
        {3, 0, 2}, // land of 2
        {2, 1, 2}, // unowned land changes nothing
        {2, 2, 2}, // open sea changes nothing
        {3, 3, 2}, // sea of 2
    };
    for (const Case& c : cases) {
        tap(c.x, c.y);
        EXPECT_EQ(scr->curCountryId(), c.want) << c.x << "," << c.y;
    }
    // Far outside the picture: held to the last row and column, a sea of 2.
    scr->prevCountry();
    Q_EMIT image->clicked(1e6, 1e6);
    EXPECT_EQ(scr->curCountryId(), 2);
}

TEST_F(ScrCountrySelectTest, TwoCountriesTwoPlayers)
{
    ScrCountrySelect* scr = start({"12", "12"}, 2);
    const int first = scr->curCountryId();
    scr->setRulerName("  Ann  ");
    scr->confirm();
    EXPECT_TRUE(scr->askPanelVisible());
    EXPECT_FALSE(scr->chooseAnotherVisible());
    EXPECT_EQ(scr->askPanelText(), "Ann - " + torUtils::GetCountryName(first));
    EXPECT_TRUE(scr->newPlayerEnabled());
    scr->newPlayer();
    EXPECT_EQ(scr->playersNum(), 2);
    EXPECT_FALSE(scr->askPanelVisible());
    EXPECT_FALSE(scr->newPlayerEnabled()); // every country has a player now
    EXPECT_FALSE(country(first)->IsRuledByAI());
    EXPECT_EQ(country(first)->rulerName(), "Ann");

    // The first player's country is taken.
    while (scr->curCountryId() != first)
        scr->nextCountry();
    scr->confirm();
    EXPECT_TRUE(scr->askPanelVisible());
    EXPECT_TRUE(scr->chooseAnotherVisible());
    EXPECT_EQ(scr->askPanelText(), Str::getBase("Country_Ocupied"));
    scr->Play(); // not offered for a taken country
    EXPECT_EQ(Kavo::game()->curTurn(), 0);
    scr->chooseAnother();
    EXPECT_FALSE(scr->askPanelVisible());

    scr->nextCountry();
    scr->setRulerName("Bob");
    scr->confirm();
    EXPECT_FALSE(scr->chooseAnotherVisible());
    scr->Play();
    EXPECT_EQ(Kavo::game()->playersNum(), 2);
    EXPECT_FALSE(country(1)->IsRuledByAI());
    EXPECT_FALSE(country(2)->IsRuledByAI());
    EXPECT_EQ(country(3 - first)->rulerName(), "Bob");
    EXPECT_EQ(Kavo::game()->curTurn(), 1); // the game has begun: the first country's turn
    EXPECT_EQ(Kavo::game()->curYear(), 1);
}

TEST_F(ScrCountrySelectTest, AnOpenConfirmationFollowsATapOnATakenCountry)
{
    // Three countries: the first player takes one; the second confirms a free one, then taps
    // the first player's country with the panel still open.
    ScrCountrySelect* scr = start(kMap, 3);
    const int first = scr->curCountryId();
    scr->setRulerName("Ann");
    scr->newPlayer();
    while (scr->curCountryId() == first)
        scr->nextCountry();
    const int free = scr->curCountryId();
    scr->setRulerName("Bob");
    scr->confirm();
    ASSERT_FALSE(scr->chooseAnotherVisible());
    while (scr->curCountryId() != first)
        scr->nextCountry();
    EXPECT_TRUE(scr->askPanelVisible());
    EXPECT_TRUE(scr->chooseAnotherVisible()) << "the panel says the country is taken";
    EXPECT_EQ(scr->askPanelText(), Str::getBase("Country_Ocupied"));
    // Back on a free country the panel offers it again.
    while (scr->curCountryId() != free)
        scr->nextCountry();
    EXPECT_FALSE(scr->chooseAnotherVisible());
    EXPECT_EQ(scr->askPanelText(), "Bob - " + torUtils::GetCountryName(free));
    scr->Play();
    EXPECT_EQ(Kavo::game()->curYear(), 1);
    EXPECT_FALSE(country(free)->IsRuledByAI());
}

TEST_F(ScrCountrySelectTest, ABlankNameCannotBeConfirmedAndLongNamesAreCut)
{
    ScrCountrySelect* scr = start(kMap, 3);
    scr->setRulerName("   ");
    EXPECT_FALSE(scr->canConfirm());
    scr->confirm();
    EXPECT_FALSE(scr->askPanelVisible());
    scr->setRulerName(QString(100, QLatin1Char('x')));
    EXPECT_EQ(scr->rulerName().size(), ScrCountrySelect::kMaxNameLength);
}

// A map large enough that no research level is reached in the first year: three bands of land.
std::vector<std::string> bands()
{
    std::vector<std::string> rows;
    for (int y = 0; y < 40; ++y)
        rows.push_back(std::string(13, '1') + std::string(13, '2') + std::string(14, '3'));
    return rows;
}

TEST_F(ScrCountrySelectTest, SinglePlayerPlayWithTheStartBonus)
{
    Settings::setAdsBonus(true);
    ScrCountrySelect* scr = start(bands(), 3);
    const int human = scr->curCountryId();
    scr->confirm();
    scr->Play();
    EXPECT_EQ(Kavo::game()->playersNum(), 1);
    EXPECT_FALSE(Settings::AdsBonus());
    // Every branch of the human country one level up, as a discovery raises it; the computer's
    // branches of the same name still at level 1 show the start values.
    const Country* computer = country(human % 3 + 1);
    for (const ScienceBranch* b : country(human)->sci->branches) {
        const ScienceBranch* base = nullptr;
        for (const ScienceBranch* c : computer->sci->branches)
            if (c->Name() == b->Name())
                base = c;
        ASSERT_TRUE(base);
        EXPECT_EQ(base->CurLevel(), 1);
        EXPECT_EQ(b->CurLevel(), 2) << b->Name().toStdString();
        EXPECT_DOUBLE_EQ(b->Coeff(), base->Coeff() * base->CoeffGrowth());
        EXPECT_EQ(b->OriginalTNL(), int(base->OriginalTNL() * 1.37));
    }
    // Play again does nothing more.
    scr->Play();
    EXPECT_EQ(country(human)->sci->branches[0]->CurLevel(), 2);

    // The next game starts without the bonus.
    view->openScreen(view->property("mainMenu").value<QQmlComponent*>());
    ScrCountrySelect* again = start(bands(), 3);
    again->confirm();
    again->Play();
    for (const ScienceBranch* b : country(again->curCountryId())->sci->branches)
        EXPECT_EQ(b->CurLevel(), 1);
}

TEST_F(ScrCountrySelectTest, WithoutAGameNothingBreaks)
{
    auto* scr = open<ScrCountrySelect>(Screen::CountrySelect);
    ASSERT_TRUE(scr);
    scr->newPlayer();
    scr->nextCountry();
    scr->prevCountry();
    scr->onClicked(10, 10);
    scr->confirm();
    scr->Play();
    EXPECT_EQ(scr->curCountryIdx(), -1);
    EXPECT_EQ(scr->playersNum(), 0);
}

} // namespace
