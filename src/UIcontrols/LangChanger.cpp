/*
 * Settles the interface language at start, switches it on the player's choice and tells the
 * buttons about it. The current code and the relabel hook sit in one static state, and a single
 * notifier object passes changes on to each button's own signal. Settling and selecting both go
 * through installChain, which puts the wanted locale first and English behind it as the fallback.
 */
#include "UIcontrols/LangChanger.h"

#include "KavoView.h"
#include "Settings.h"
#include "utils/Str.h"

#include <QLocale>

namespace {

const QString kNotSelected = QStringLiteral("not_selected");
const QString kEnglish = QStringLiteral("en_US");

struct LangState
{
    QString stateLang = kNotSelected;
    void (*retranslate)() = nullptr;
};

LangState& langState()
{
    static LangState s;
    return s;
}

// The current language is static, so no button could emit for the others; this one object, made on
// first use, does it for all.
LangNotices* notices()
{
    static LangNotices n;
    return &n;
}

bool known(const QString& code)
{
    for (const LocaleEntry& e : LangChanger::locales()) {
        if (e.code == code)
            return true;
    }
    return false;
}

void installChain(const QStringList& chain)
{
    // An unchanged chain skips the hook. Otherwise the chain must be in place before the hook
    // runs, so that relabelling looks up texts in the new language.
    if (Str::localeChain() == chain)
        return;
    Str::setLocaleChain(chain);
    if (langState().retranslate)
        langState().retranslate();
}

} // namespace

LangChanger::LangChanger(QQuickItem* parent) : QQuickItem(parent)
{
    connect(notices(), &LangNotices::stateLangChanged, this, &LangChanger::stateLangChanged);
}

const std::vector<LocaleEntry>& LangChanger::locales()
{
    static const std::vector<LocaleEntry> table = {
        {QStringLiteral("English"), QStringLiteral("en_US")},
        {QStringLiteral("Русский"), QStringLiteral("ru_RU")},
        {QStringLiteral("Español"), QStringLiteral("es_ES")},
        {QStringLiteral("Deutsch"), QStringLiteral("de_DE")},
        {QStringLiteral("Français"), QStringLiteral("fr_FR")},
        {QStringLiteral("Italiano"), QStringLiteral("it_IT")},
        {QStringLiteral("Português"), QStringLiteral("pt_BR")},
        {QStringLiteral("Português"), QStringLiteral("pt_PT")},
    };
    return table;
}

QStringList LangChanger::popupCodes()
{
    return {QStringLiteral("en_US"), QStringLiteral("ru_RU"), QStringLiteral("de_DE"),
            QStringLiteral("es_ES"), QStringLiteral("fr_FR"), QStringLiteral("it_IT"),
            QStringLiteral("pt_BR")};
}

QString LangChanger::stateLang()
{
    return langState().stateLang;
}

void LangChanger::setStateLang(const QString& code)
{
    if (langState().stateLang == code)
        return;
    // Stored before the signal, because bindings on stateLang and flag read it back at once.
    langState().stateLang = code;
    Q_EMIT notices()->stateLangChanged();
}

QUrl LangChanger::flagFor(const QString& code)
{
    // The default covers English, the unselected state and any unknown code; both Portuguese
    // locales share one flag.
    QString country = QStringLiteral("us");
    if (code == QLatin1String("ru_RU"))
        country = QStringLiteral("ru");
    else if (code == QLatin1String("es_ES"))
        country = QStringLiteral("es");
    else if (code == QLatin1String("de_DE"))
        country = QStringLiteral("de");
    else if (code == QLatin1String("fr_FR"))
        country = QStringLiteral("fr");
    else if (code == QLatin1String("it_IT"))
        country = QStringLiteral("it");
    else if (code == QLatin1String("pt_BR") || code == QLatin1String("pt_PT"))
        country = QStringLiteral("pt");
    return QUrl(QStringLiteral("qrc:/CountryFlags/") + country + QStringLiteral(".svg"));
}

QString LangChanger::deviceLanguage()
{
    // Keeps what stands before the underscore: "de_AT" gives "de".
    return QLocale::system().name().section(QLatin1Char('_'), 0, 0);
}

void LangChanger::setRetranslate(void (*hook)())
{
    langState().retranslate = hook;
}

void LangChanger::settle(const QString& deviceLang)
{
    const QString stored = Settings::Lang();
    // A stored code the game does not know (a damaged store) is treated as no choice at all.
    if (stored != kNotSelected && known(stored)) {
        installChain({stored, kEnglish});
        setStateLang(stored);
        return;
    }
    // Every string starts with an empty one, so without this test an empty device code would match
    // the first table row.
    if (!deviceLang.isEmpty()) {
        for (const LocaleEntry& e : locales()) {
            // Table order decides between variants: "pt" takes pt_BR, which stands before pt_PT.
            if (e.code.startsWith(deviceLang)) {
                installChain({e.code, kEnglish});
                Settings::setLang(e.code);
                return;
            }
        }
    }
    installChain({kEnglish});
    Settings::setLang(kEnglish);
}

bool LangChanger::select(const QString& code)
{
    if (!known(code))
        return false;
    installChain({code, kEnglish});
    Settings::setLang(code);
    if (KavoView* app = KavoView::app())
        app->HidePopup();
    return true;
}

void LangChanger::componentComplete()
{
    // Runs for every button that QML completes. Once the stored code's chain is installed, a
    // repeat changes nothing and fires neither hook nor signal.
    QQuickItem::componentComplete();
    settle(deviceLanguage());
}
