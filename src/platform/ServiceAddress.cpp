/*
 * Picks the service's address from the command line, then the environment value, then the built-in
 * default, and falls back to that default with a warning when the chosen text fails isValid().
 */
#include "platform/ServiceAddress.h"

#include "platform/ServiceDefaults.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcService)

namespace ServiceAddress {

bool isValid(const QUrl& address)
{
    return address.isValid() && address.scheme() == QLatin1String("ws") &&
           !address.host().isEmpty() && address.path().isEmpty() && !address.hasQuery();
}

QUrl resolve(const QStringList& arguments, const QByteArray& environment)
{
    QString given;
    const QString option = QStringLiteral("--service");
    // The last option wins; a bare --service at the end has no value and is skipped, and an empty
    // value leaves the choice to the environment.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == option && i + 1 < arguments.size())
            given = arguments[i + 1];
        else if (arguments[i].startsWith(option + QLatin1Char('=')))
            given = arguments[i].mid(option.size() + 1);
    }
    if (given.isEmpty())
        given = QString::fromUtf8(environment);
    const QUrl fallback(QString::fromLatin1(ServiceDefaults::Address));
    if (given.isEmpty())
        return fallback;
    const QUrl url(given, QUrl::StrictMode);
    if (!isValid(url)) {
        qCWarning(lcService, "%s is not a ws://HOST:PORT address; using %s", qPrintable(given),
                  ServiceDefaults::Address);
        return fallback;
    }
    return url;
}

} // namespace ServiceAddress
