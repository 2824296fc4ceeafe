/*
 * Keeps preferences in a local store, with static getters and setters that hold no cached copy. A
 * getter goes through getSetting(), which fills in and writes back a default, then converts the
 * JSON value to the property's type. A setter writes through saveSetting() and then emits the
 * change signal on the single instance, so a handler that reads the property back finds the write
 * already made. An adapter at the end offers the same values to online play.
 */
#include "Settings.h"

#include "UIcontrols/LangChanger.h"
#include "net/OnlinePrefs.h"
#include "platform/gui/LocalStore.h"
#include "utils/Num.h"
#include "utils/Str.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QRandomGenerator>

#include <cmath>

namespace {

QElapsedTimer& clock_()
{
    static QElapsedTimer t;
    return t;
}

QJsonValue text(const QString& s)
{
    return QJsonValue(s);
}

} // namespace

// Made on first use and never deleted, because the static setters need an object to emit their
// signals on.
Settings* Settings::instance()
{
    static Settings* s = new Settings;
    return s;
}

Settings* Settings::create(QQmlEngine*, QJSEngine*)
{
    Settings* s = instance();
    // Without this the QML engine would own the object and could delete it while the static
    // setters still emit on it.
    QJSEngine::setObjectOwnership(s, QJSEngine::CppOwnership);
    return s;
}

void Settings::startClock()
{
    // A second call leaves a running clock alone, so the elapsed time never jumps back to zero.
    if (!clock_().isValid())
        clock_().start();
}

qint64 Settings::msSinceStart()
{
    startClock();
    return clock_().elapsed();
}

// Follows JavaScript's idea of a false value. NaN counts as false, but the text "0" does not,
// since only an empty string does.
bool Settings::isFalseLike(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Undefined:
    case QJsonValue::Null:
        return true;
    case QJsonValue::Bool:
        return !v.toBool();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        return d == 0 || std::isnan(d);
    }
    case QJsonValue::String:
        return v.toString().isEmpty();
    default:
        return false; // objects and arrays, even empty ones
    }
}

QString Settings::toText(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // Whole numbers are written without a fraction or exponent, so 5.0 gives "5". The bound
        // keeps the cast within qint64; larger values, fractions and NaN take the 17-digit form,
        // which is enough to restore the same double.
        if (d == std::trunc(d) && std::abs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    default:
        return QString();
    }
}

// Text is accepted too: " 12 " reads as 12, while text that is not a number gives 0, as do null,
// arrays and objects.
int Settings::toInteger(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Double:
        return Num::toInt(v.toDouble());
    case QJsonValue::Bool:
        return v.toBool() ? 1 : 0;
    case QJsonValue::String: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? Num::toInt(d) : 0;
    }
    default:
        return 0;
    }
}

QJsonValue Settings::saveSetting(const QString& key, const QJsonValue& value, LocalStore* store)
{
    if (!store)
        store = LocalStore::open(QString::fromLatin1(kStoreName));
    // A refused write keeps the value for this run; the game goes on either way.
    if (store)
        store->setValue(key, value);
    return value;
}

// A stored 0 cannot be told from a missing value: a MapSize of 0 reads as 100, and 100 replaces it
// in the store. When the default is itself false-like, as with WaterPercent, each read writes it
// again.
QJsonValue Settings::getSetting(const QString& key, const QJsonValue& def)
{
    LocalStore* store = LocalStore::open(QString::fromLatin1(kStoreName));
    const QJsonValue v = store ? store->value(key) : QJsonValue();
    if (isFalseLike(v))
        return saveSetting(key, def, store);
    return v;
}

QVariantMap Settings::Ratings()
{
    // The default object holds an empty list under "r" and is not false-like, so once stored it is
    // read back as it is.
    const QJsonValue v =
        getSetting(QStringLiteral("Ratings"), QJsonObject{{QStringLiteral("r"), QJsonArray()}});
    return v.toObject().toVariantMap();
}

void Settings::setRatings(const QVariantMap& v)
{
    saveSetting(QStringLiteral("Ratings"), QJsonObject::fromVariantMap(v));
    Q_EMIT instance()->RatingsChanged();
}

// The first call may write two keys, as making the name asks for DeviceID(), which creates an
// identifier if there is none. No change signal is sent for a name made here.
QString Settings::PlayerName()
{
    // The default is only made (and the identifier with it) when no name is stored.
    const QString stored = toText(getSetting(QStringLiteral("PlayerName"), text(QString())));
    if (!stored.isEmpty())
        return stored;
    const QString name = defaultPlayerName(DeviceID());
    saveSetting(QStringLiteral("PlayerName"), name);
    return name;
}

QString Settings::defaultPlayerName(const QString& deviceId)
{
    // Two new players on two devices must not sign in under one name (the service would call
    // the second one something else each session), so the rank is followed by a few characters
    // of this device's own.
    const QByteArray digest =
        QCryptographicHash::hash(deviceId.toUtf8(), QCryptographicHash::Sha256).toHex();
    // The tag is the start of the hash, not of the identifier, so the name doesn't show the
    // identifier's own characters. The same device gets the same tag each time.
    return Str::getBase("_001_rank") + QLatin1Char(' ') +
           QString::fromLatin1(digest.left(kNameTagLength));
}

void Settings::setPlayerName(const QString& v)
{
    saveSetting(QStringLiteral("PlayerName"), v);
    Q_EMIT instance()->PlayerNameChanged();
}

QString Settings::LastGameId()
{
    return toText(getSetting(QStringLiteral("LastGameId"), text(QString())));
}

void Settings::setLastGameId(const QString& v)
{
    saveSetting(QStringLiteral("LastGameId"), v);
    Q_EMIT instance()->LastGameIdChanged();
}

int Settings::LastGameCountry()
{
    return toInteger(getSetting(QStringLiteral("LastGameCountry"), 0));
}

// Takes a double because QML numbers are doubles, and converts before saving so that the store
// holds a whole number.
void Settings::setLastGameCountry(double v)
{
    saveSetting(QStringLiteral("LastGameCountry"), Num::toInt(v));
    Q_EMIT instance()->LastGameCountryChanged();
}

QString Settings::DeviceID()
{
    const QString stored = toText(getSetting(QStringLiteral("DeviceID"), text(QString())));
    if (!stored.isEmpty())
        return stored;
    const QString id = newDeviceID();
    saveSetting(QStringLiteral("DeviceID"), id);
    return id;
}

QString Settings::newDeviceID()
{
    // The service hands a returning player his seat on this identifier, so it must not be
    // guessable: 128 bits of the system's own random source.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QString id;
    // Each word is padded to eight digits, so 0x1f becomes "0000001f" and the identifier keeps its
    // 32 digits whatever the random values are.
    for (quint32 w : words)
        id += QStringLiteral("%1").arg(w, 8, 16, QLatin1Char('0'));
    return id;
}

// An empty stored text reads as "on"; switching music off therefore needs a non-empty value.
QString Settings::Music()
{
    return toText(getSetting(QStringLiteral("music"), text(QStringLiteral("on"))));
}

void Settings::setMusic(const QString& v)
{
    saveSetting(QStringLiteral("music"), v);
    Q_EMIT instance()->MusicChanged();
}

QString Settings::Lang()
{
    return toText(getSetting(QStringLiteral("lang"), text(QStringLiteral("not_selected"))));
}

void Settings::setLang(const QString& v)
{
    saveSetting(QStringLiteral("lang"), v);
    // Comes before the signal, so that LangChanged handlers run once the store and the language
    // state have both been given the new value.
    LangChanger::setStateLang(v);
    Q_EMIT instance()->LangChanged();
}

// The stored true converts to 1. A stored number or numeric text other than zero would count as
// true as well.
bool Settings::AdsBonus()
{
    return toInteger(getSetting(QStringLiteral("AdsBonus"), false)) != 0;
}

void Settings::setAdsBonus(bool v)
{
    saveSetting(QStringLiteral("AdsBonus"), v);
    Q_EMIT instance()->AdsBonusChanged();
}

int Settings::CountriesNum()
{
    return toInteger(getSetting(QStringLiteral("CountriesNum"), 10));
}

void Settings::setCountriesNum(double v)
{
    saveSetting(QStringLiteral("CountriesNum"), Num::toInt(v));
    Q_EMIT instance()->CountriesNumChanged();
}

int Settings::MapSize()
{
    return toInteger(getSetting(QStringLiteral("MapSize"), 100));
}

void Settings::setMapSize(double v)
{
    saveSetting(QStringLiteral("MapSize"), Num::toInt(v));
    Q_EMIT instance()->MapSizeChanged();
}

int Settings::WaterPercent()
{
    return toInteger(getSetting(QStringLiteral("WaterPercent"), 0));
}

void Settings::setWaterPercent(double v)
{
    saveSetting(QStringLiteral("WaterPercent"), Num::toInt(v));
    Q_EMIT instance()->WaterPercentChanged();
}

namespace {

// Holds no state and forwards to the static methods, so a change made by online play also reaches
// the store and emits the usual signals.
class StoredOnlinePrefs : public OnlinePrefs
{
public:
    QString playerName() const override { return Settings::PlayerName(); }
    void setPlayerName(const QString& name) override { Settings::setPlayerName(name); }
    QString deviceId() const override { return Settings::DeviceID(); }
    QString lang() const override { return Settings::Lang(); }
    QString lastGameId() const override { return Settings::LastGameId(); }
    int lastGameCountry() const override { return Settings::LastGameCountry(); }
    void setLastGame(const QString& gameId, int country) override
    {
        // Two separate writes with two signals: a LastGameIdChanged handler runs before the new
        // country is stored.
        Settings::setLastGameId(gameId);
        Settings::setLastGameCountry(country);
    }
};

} // namespace

OnlinePrefs& Settings::onlinePrefs()
{
    static StoredOnlinePrefs prefs;
    return prefs;
}
