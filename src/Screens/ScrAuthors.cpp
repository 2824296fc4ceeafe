/*
 * Supplies the contact texts of the credits screen and hands the matching links to the system.
 */
#include "Screens/ScrAuthors.h"

#include <QDesktopServices>

ScrAuthors::ScrAuthors(QQuickItem* parent) : BaseScreen(parent) {}

QUrl ScrAuthors::profileUrl()
{
    return QUrl(QStringLiteral("https://social.example/@torvane.game"));
}

QUrl ScrAuthors::mailUrl()
{
    return QUrl(QStringLiteral("mailto:makers@torvane.example?subject=Torvane"));
}

// The text shown and the link opened are separate literals, so they must be changed together.
QString ScrAuthors::profileText() const
{
    return QStringLiteral("social.example/@torvane.game");
}

QString ScrAuthors::mailText() const
{
    return QStringLiteral("makers@torvane.example");
}

bool ScrAuthors::openProfile()
{
    return QDesktopServices::openUrl(profileUrl());
}

bool ScrAuthors::openMail()
{
    return QDesktopServices::openUrl(mailUrl());
}
