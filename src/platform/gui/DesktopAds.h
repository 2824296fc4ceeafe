#pragma once
#include "platform/gui/Ads.h"

// The advertising SDK of a desktop build: there is none, so it runs on neither phone platform and
// only remembers what it was asked, for tests and for debugging.
class DesktopAds : public Ads
{
public:
    Platform platform() const override { return Platform::Other; }
    void start(QObject* stage, const QString& appId, const QString& signature) override;
    void showInterstitial(const QString& location) override;
    void trackLevel(const QString& event, const QStringList& values) override;

    QStringList calls() const { return m_calls; }

private:
    QStringList m_calls;
};
