#pragma once
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class LocalStore;
class OnlinePrefs;
class QQmlEngine;
class QJSEngine;

// The player's preferences and the few values that outlive a run, each a property over one key of
// the local store "Torvane". Every read goes to the store; a missing or false-like stored value
// (nothing, null, 0, false, "") reads as the default, and the default is written in its place.
class Settings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QVariantMap Ratings READ Ratings WRITE setRatings NOTIFY RatingsChanged)
    Q_PROPERTY(QString PlayerName READ PlayerName WRITE setPlayerName NOTIFY PlayerNameChanged)
    Q_PROPERTY(QString LastGameId READ LastGameId WRITE setLastGameId NOTIFY LastGameIdChanged)
    Q_PROPERTY(int LastGameCountry READ LastGameCountry WRITE setLastGameCountry NOTIFY
                   LastGameCountryChanged)
    Q_PROPERTY(QString DeviceID READ DeviceID CONSTANT)
    Q_PROPERTY(QString Music READ Music WRITE setMusic NOTIFY MusicChanged)
    Q_PROPERTY(QString Lang READ Lang WRITE setLang NOTIFY LangChanged)
    Q_PROPERTY(bool AdsBonus READ AdsBonus WRITE setAdsBonus NOTIFY AdsBonusChanged)
    Q_PROPERTY(int CountriesNum READ CountriesNum WRITE setCountriesNum NOTIFY CountriesNumChanged)
    Q_PROPERTY(int MapSize READ MapSize WRITE setMapSize NOTIFY MapSizeChanged)
    Q_PROPERTY(int WaterPercent READ WaterPercent WRITE setWaterPercent NOTIFY WaterPercentChanged)

public:
    static constexpr const char* kStoreName = "Torvane";

    static Settings* instance();
    static Settings* create(QQmlEngine*, QJSEngine*);

    static QVariantMap Ratings();
    static void setRatings(const QVariantMap& v);
    static QString PlayerName();
    static void setPlayerName(const QString& v);
    static QString LastGameId();
    static void setLastGameId(const QString& v);
    static int LastGameCountry();
    static void setLastGameCountry(double v);
    // An identifier already stored is kept as it is; a new one is 32 lowercase hex digits.
    static QString DeviceID();
    static QString newDeviceID();
    // The name a new player signs in with: the rank in the language of the day and a tag of
    // kNameTagLength characters drawn from the device's identifier.
    static QString defaultPlayerName(const QString& deviceId);
    static constexpr int kNameTagLength = 4;
    static QString Music();
    static void setMusic(const QString& v);
    static QString Lang();
    static void setLang(const QString& v);
    static bool AdsBonus();
    static void setAdsBonus(bool v);
    static int CountriesNum();
    static void setCountriesNum(double v);
    static int MapSize();
    static void setMapSize(double v);
    static int WaterPercent();
    static void setWaterPercent(double v);

    // The store access every property goes through.
    static QJsonValue getSetting(const QString& key, const QJsonValue& def);
    static QJsonValue saveSetting(const QString& key, const QJsonValue& value,
                                  LocalStore* store = nullptr);
    static bool isFalseLike(const QJsonValue& v);
    // The stored value as text or as an integer truncated toward zero.
    static QString toText(const QJsonValue& v);
    static int toInteger(const QJsonValue& v);

    // The preferences online play reads and keeps, over this store.
    static OnlinePrefs& onlinePrefs();

    // The clock the device identifier reads: milliseconds since the app started.
    static void startClock();
    static qint64 msSinceStart();

Q_SIGNALS:
    void RatingsChanged();
    void PlayerNameChanged();
    void LastGameIdChanged();
    void LastGameCountryChanged();
    void MusicChanged();
    void LangChanged();
    void AdsBonusChanged();
    void CountriesNumChanged();
    void MapSizeChanged();
    void WaterPercentChanged();

private:
    Settings() = default;
};
