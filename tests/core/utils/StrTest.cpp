/*
 * Checks how a key becomes a text through a chain of locales, where earlier ones win and the key
 * itself is the last resort. The chain is state shared between the tests, so each sets the one it
 * needs and the fixture puts en_US back afterwards.
 */
#include "utils/Str.h"

#include <gtest/gtest.h>

struct StrFixture : ::testing::Test
{
    // Runs even when an ASSERT ends a test early, so a ru_RU chain cannot leak into the next test.
    void TearDown() override { Str::setLocaleChain({QStringLiteral("en_US")}); }
};

TEST_F(StrFixture, MissingKeysShowThemselves)
{
    Str::setLocaleChain({QStringLiteral("en_US")});
    EXPECT_EQ(Str::getBase("No_Such_Key_Here"), QStringLiteral("No_Such_Key_Here"));
    EXPECT_EQ(Str::getBase(QString()), QString());
    // A key that has a text: without it the test would also pass with no texts loaded.
    EXPECT_NE(Str::getBase("c1"), QStringLiteral("c1"));
}

TEST_F(StrFixture, ParametersFillTheNumberedPlacesInOrder)
{
    Str::setLocaleChain({QStringLiteral("en_US")});
    const QString text = Str::getBase("Fight_With", {QStringLiteral("Zed")});
    EXPECT_TRUE(text.contains(QStringLiteral("Zed"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("%1")));
    // A key with no text keeps its name; surplus parameters change nothing.
    EXPECT_EQ(Str::getBase("Unknown", {QStringLiteral("x")}), QStringLiteral("Unknown"));
}

TEST_F(StrFixture, TheChainFallsBackToEnglish)
{
    ASSERT_TRUE(Str::setLocaleChain({QStringLiteral("en_US")}));
    const QString english = Str::getBase("Is_Destroyed");
    // A locale with no texts at all still answers in English.
    Str::setLocaleChain({QStringLiteral("xx_XX"), QStringLiteral("en_US")});
    EXPECT_EQ(Str::getBase("Is_Destroyed"), english);
    EXPECT_EQ(Str::localeChain(), (QStringList{"xx_XX", "en_US"}));
}

TEST_F(StrFixture, TheChosenLocaleComesFirst)
{
    ASSERT_TRUE(Str::setLocaleChain({QStringLiteral("ru_RU"), QStringLiteral("en_US")}));
    EXPECT_EQ(Str::getBase("c1"), QString::fromUtf8("Арвения"));
    Str::setLocaleChain({QStringLiteral("en_US")});
    EXPECT_EQ(Str::getBase("c1"), QStringLiteral("Arvenia"));
}
