#pragma once
#include <QString>
#include <QStringList>

class Ads;

// The advertising calls the screens make after start-up: interstitials and level tracking. The
// SDK is optional: with none set, or when it throws, a call does nothing and the game goes on.
namespace AdsCalls {

// The SDK the screens call (not owned); none in tests unless a test sets one.
void setAds(Ads* ads);
Ads* ads();

// The SDK's level types.
inline const QString kLevelTypeArea = QStringLiteral("area");
inline const QString kLevelTypeCharacter = QStringLiteral("character");

// Each answers whether the SDK took the call.
bool showInterstitial(const QString& location);
bool trackLevel(const QString& level, const QString& levelType, int value, int subLevel,
                const QString& description);

} // namespace AdsCalls
