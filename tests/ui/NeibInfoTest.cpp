#include "UIcontrols/Infos/NeibInfo.h"
#include "../core/support/TestWorld.h"
#include "UiFixture.h"

namespace {

// Country 1 the player; 3 the largest neighbour, 4 the smallest and destroyed later.
const std::vector<std::string> kMap = {"1122", "13.4", "3333", "~~AB"};

class NeibInfoTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Random::app().seed(9);
        game = testing_support::makeGame(kMap, 4, 9);
        for (Country* c : game->world()->Countries)
            c->init();
        player()->setIsRuledByAI(false);
    }
    Country* player() const { return game->world()->country(1); }
    std::vector<int> ids() const
    {
        std::vector<int> out;
        for (const auto& row : NeibInfo::getNeibs(player(), *game->world()))
            out.push_back(row->Id());
        return out;
    }
    Game* game = nullptr;
};

TEST_F(NeibInfoTest, OwnRowFirstThenNeighboursByLand)
{
    // Nobody (unowned land, open sea) is among both lists, and 3 borders by land and by sea.
    player()->Neighbors = {1, 0, 2, 3};
    player()->SeaNeighbors = {1, 0, 3, 4};
    EXPECT_EQ(ids(), (std::vector<int>{1, 3, 2, 4})); // land: 3 has 5 cells, 2 has 2, 4 has 1
    const auto rows = NeibInfo::getNeibs(player(), *game->world());
    EXPECT_EQ(rows[0]->relation(), 5); // a country regards itself as Happy
    EXPECT_EQ(rows[1]->territory(), 5);
    EXPECT_EQ(rows[1]->population(), game->world()->country(3)->totalPeople());
    for (const auto& row : rows)
        EXPECT_LE(row->relation(), 5);

    // A neighbour destroyed in the year is gone at the next rebuild.
    game->world()->country(4)->setKilledBy(3);
    EXPECT_EQ(ids(), (std::vector<int>{1, 3, 2}));
}

TEST_F(NeibInfoTest, AloneOrNotHuman)
{
    player()->Neighbors = {1, 0};
    player()->SeaNeighbors = {1, 0};
    EXPECT_EQ(ids(), (std::vector<int>{1}));
    player()->setIsRuledByAI(true);
    EXPECT_TRUE(ids().empty());
    player()->setIsRuledByAI(false);
    player()->setKilledBy(3);
    EXPECT_TRUE(ids().empty());
    EXPECT_TRUE(NeibInfo::getNeibs(nullptr, *game->world()).empty());
    // Ids that no country has are skipped.
    player()->setKilledBy(0);
    player()->Neighbors = {1, 7, -2, 99};
    EXPECT_EQ(ids(), (std::vector<int>{1}));
}

TEST_F(NeibInfoTest, FaceOfARelation)
{
    struct Case
    {
        int relation;
        double random;
        const char* face;
    };
    const Case cases[] = {
        {1, 0, "Angry1"},  {1, 1.5, "Angry2"}, {1, 998.9, "Angry3"}, {2, 3, "Bad1"},
        {3, 4, "Normal2"}, {4, 5.99, "Good3"}, {5, 0.1, "Happy1"},   {5, 2.999, "Happy3"},
        {0, 1, "Bad2"},    {-3, 2, "Bad2"},    {6, 0, "Bad2"},       {5, 1e300, "Happy1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NeibInfo::faceFor(c.relation, c.random), c.face) << c.relation << " " << c.random;
}

} // namespace
