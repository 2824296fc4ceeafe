/*
 * Checks the flag pictures handed out by country id: a null image outside 1 to 20, and within that
 * range a shared picture of fixed size whose commonest colour is the country's entry in
 * torUtils::EtalonCountryIntColors.
 */
#include "GameLogic/Draw/CountryFlags.h"
#include "GameLogic/torUtils.h"

#include <gtest/gtest.h>

#include <QHash>

#include <stdexcept>

namespace {

TEST(CountryFlags, IsStatic)
{
    EXPECT_THROW(CountryFlags(), std::logic_error);
}

TEST(CountryFlags, NoFlagOutsideTheCountries)
{
    for (int id : {0, 21, -1, 1000})
        EXPECT_TRUE(CountryFlags::GetCountryFlag(id).isNull()) << id;
}

TEST(CountryFlags, OneFlagEachInTheCountrysColour)
{
    for (int id = 1; id <= 20; ++id) {
        // Copies of a QImage keep its cacheKey until one is changed, so equal keys below mean the
        // same picture was handed out again.
        const QImage flag = CountryFlags::GetCountryFlag(id);
        ASSERT_FALSE(flag.isNull()) << id;
        EXPECT_EQ(flag.size(), QSize(CountryFlags::Width, CountryFlags::Height));
        // Handed out as the same picture every time.
        EXPECT_EQ(CountryFlags::GetCountryFlag(id).cacheKey(), flag.cacheKey());
        // Opaque, and mostly in the country's own colour.
        QHash<QRgb, int> counts;
        for (int y = 0; y < flag.height(); ++y)
            for (int x = 0; x < flag.width(); ++x)
                ++counts[flag.pixel(x, y)];
        EXPECT_EQ(qAlpha(flag.pixel(0, 0)), 255) << id;
        EXPECT_EQ(qAlpha(flag.pixel(150, 100)), 255) << id;
        // Starting at 0 needs no special case: value() gives 0 for a colour never counted, so the
        // first counted colour replaces it.
        QRgb most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(most))
                most = it.key();
        EXPECT_EQ(most, torUtils::EtalonCountryIntColors[std::size_t(id)]) << "flag " << id;
    }
}

} // namespace
