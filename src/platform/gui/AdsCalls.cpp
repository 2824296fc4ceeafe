/*
 * Keeps one SDK pointer for the whole process and forwards the screens' calls to it, turning a
 * null pointer or an exception into false.
 */
#include "platform/gui/AdsCalls.h"

#include "platform/gui/Ads.h"

namespace AdsCalls {

namespace {

// Returns a reference so that setAds can assign through it.
Ads*& slot()
{
    static Ads* a = nullptr;
    return a;
}

} // namespace

void setAds(Ads* ads)
{
    slot() = ads;
}

Ads* ads()
{
    return slot();
}

bool showInterstitial(const QString& location)
{
    if (!slot())
        return false;
    try {
        slot()->showInterstitial(location);
        return true;
    } catch (...) {
        return false;
    }
}

bool trackLevel(const QString& level, const QString& levelType, int value, int subLevel,
                const QString& description)
{
    if (!slot())
        return false;
    try {
        // The order is fixed: type, value, sub-level, description.
        slot()->trackLevel(
            level, {levelType, QString::number(value), QString::number(subLevel), description});
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace AdsCalls
