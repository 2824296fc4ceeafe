#pragma once
#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

// One language the game speaks: its own name and its locale code.
struct LocaleEntry
{
    QString lang;
    QString code;
};

// The language button: shows the flag of the current language and opens the chooser. The current
// language (`stateLang`) is shared by every button; the first button made settles the language of
// the run from the stored choice or the device's language.
class LangChanger : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LangChangerBase)

    Q_PROPERTY(QString stateLang READ stateLang NOTIFY stateLangChanged)
    // The picture of the flag that `stateLang` shows.
    Q_PROPERTY(QUrl flag READ flag NOTIFY stateLangChanged)

public:
    explicit LangChanger(QQuickItem* parent = nullptr);

    static const std::vector<LocaleEntry>& locales();
    // The codes of the chooser's rows, in their order.
    static QStringList popupCodes();

    static QString stateLang();
    static void setStateLang(const QString& code);
    static QUrl flagFor(const QString& code);
    QUrl flag() const { return flagFor(stateLang()); }

    // The language of the run: the stored choice, else the first locale whose code begins with
    // the device's language code, else English. Installs the locale chain; stores the choice
    // only when it was made here.
    static void settle(const QString& deviceLanguage);
    // The player's choice in the chooser: installs the chain, stores the code and closes the
    // popups. Unknown codes are refused.
    Q_INVOKABLE static bool select(const QString& code);
    // The two-letter language code the device reports.
    static QString deviceLanguage();

    // A hook run after every change of the chain, so the interface can relabel itself.
    static void setRetranslate(void (*hook)());

Q_SIGNALS:
    void stateLangChanged();

protected:
    void componentComplete() override;
};

// Change notices of the shared language, for every button at once.
class LangNotices : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void stateLangChanged();
};
