#pragma once
#include <QString>
#include <QStringList>

class QObject;

// The advertising SDK as the game uses it. A phone build puts the SDK bridge behind this; the
// desktop build has no SDK and says it runs on neither phone platform.
class Ads
{
public:
    enum class Platform
    {
        Android,
        IOS,
        Other
    };

    virtual ~Ads() = default;
    virtual Platform platform() const = 0;
    // Starts the SDK on the stage with the app identifier and signature of the running platform.
    virtual void start(QObject* stage, const QString& appId, const QString& signature) = 0;
    virtual void showInterstitial(const QString& location) = 0;
    virtual void trackLevel(const QString& event, const QStringList& values) = 0;
};

// The app identifier (24 lowercase hex digits) and signature (40) of each phone platform, as the
// build supplies them.
struct AdsKeys
{
    QString androidAppId, androidSignature;
    QString iosAppId, iosSignature;

    static AdsKeys fromBuild();
};

// Starts the SDK for the platform it reports; on any other platform nothing is started. Whatever
// the SDK throws is swallowed: the game runs without ads. Answers whether the SDK was started.
bool startAds(Ads* ads, QObject* stage, const AdsKeys& keys);
