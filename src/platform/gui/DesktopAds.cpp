/*
 * Appends one line of text to m_calls for each call; start records the app id but not the
 * signature, and level values are comma-separated.
 */
#include "platform/gui/DesktopAds.h"

void DesktopAds::start(QObject*, const QString& appId, const QString&)
{
    m_calls << QStringLiteral("start ") + appId;
}

void DesktopAds::showInterstitial(const QString& location)
{
    m_calls << QStringLiteral("interstitial ") + location;
}

void DesktopAds::trackLevel(const QString& event, const QStringList& values)
{
    m_calls << QStringLiteral("level ") + event + QLatin1Char(' ') + values.join(QLatin1Char(','));
}
