/*
 * Builds the language chooser's rows by looking up each popup code among the locales, and hands a
 * choice straight on to LangChanger.
 */
#include "UIcontrols/Popups/LangChoice.h"

#include "UIcontrols/LangChanger.h"

#include <QVariantMap>

QVariantList LangChoice::rows()
{
    QVariantList out;
    // The popup codes set the order; a code without a locale gets no row.
    for (const QString& code : LangChanger::popupCodes()) {
        for (const LocaleEntry& e : LangChanger::locales()) {
            if (e.code != code)
                continue;
            out.append(QVariantMap{{QStringLiteral("code"), e.code},
                                   {QStringLiteral("lang"), e.lang},
                                   {QStringLiteral("flag"), LangChanger::flagFor(e.code)}});
            break;
        }
    }
    return out;
}

bool LangChoice::select(const QString& code)
{
    return LangChanger::select(code);
}
