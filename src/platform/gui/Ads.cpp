/*
 * Collects the build's advertising keys and starts the SDK with the pair for its platform; a null
 * SDK or an exception gives false.
 */
#include "platform/gui/Ads.h"

AdsKeys AdsKeys::fromBuild()
{
    AdsKeys k;
#ifdef TORVANE_ANDROID_APP_ID
    // Only the first macro is tested, so a build that defines it must define all four. Without it
    // every key stays empty.
    k.androidAppId = QStringLiteral(TORVANE_ANDROID_APP_ID);
    k.androidSignature = QStringLiteral(TORVANE_ANDROID_APP_SIGNATURE);
    k.iosAppId = QStringLiteral(TORVANE_IOS_APP_ID);
    k.iosSignature = QStringLiteral(TORVANE_IOS_APP_SIGNATURE);
#endif
    return k;
}

bool startAds(Ads* ads, QObject* stage, const AdsKeys& keys)
{
    if (!ads)
        return false;
    try {
        switch (ads->platform()) {
        case Ads::Platform::Android:
            ads->start(stage, keys.androidAppId, keys.androidSignature);
            return true;
        case Ads::Platform::IOS:
            ads->start(stage, keys.iosAppId, keys.iosSignature);
            return true;
        case Ads::Platform::Other:
            return false;
        }
    } catch (...) {
        // The SDK is optional: the game goes on without it.
    }
    return false;
}
