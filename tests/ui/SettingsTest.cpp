#include "Settings.h"
#include "UiFixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {

using SettingsTest = UiFixture;

QJsonValue stored(const char* key)
{
    return LocalStore::open("Torvane")->value(key);
}

void store(const char* key, const QJsonValue& v)
{
    LocalStore::open("Torvane")->setValue(key, v);
}

TEST_F(SettingsTest, FalseLikeValues)
{
    struct Case
    {
        QJsonValue value;
        bool falseLike;
    };
    const Case cases[] = {
        {QJsonValue(QJsonValue::Undefined), true},
        {QJsonValue(QJsonValue::Null), true},
        {0, true},
        {0.0, true},
        {std::numeric_limits<double>::quiet_NaN(), true},
        {false, true},
        {"", true},
        {"0", false},
        {" ", false},
        {-1, false},
        {0.001, false},
        {true, false},
        {QJsonObject{}, false},
        {QJsonArray{}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Settings::isFalseLike(c.value), c.falseLike)
            << QJsonDocument(QJsonArray{c.value}).toJson().constData();
}

TEST_F(SettingsTest, FreshInstallReadsAndStoresTheDefaults)
{
    EXPECT_EQ(Settings::Music(), "on");
    EXPECT_EQ(stored("music").toString(), "on");
    EXPECT_EQ(Settings::Lang(), "not_selected");
    EXPECT_EQ(stored("lang").toString(), "not_selected");
    EXPECT_EQ(Settings::CountriesNum(), 10);
    EXPECT_EQ(Settings::MapSize(), 100);
    EXPECT_EQ(Settings::WaterPercent(), 0);
    EXPECT_EQ(Settings::LastGameId(), "");
    EXPECT_EQ(Settings::LastGameCountry(), 0);
    EXPECT_FALSE(Settings::AdsBonus());
    const QString name = Settings::PlayerName();
    EXPECT_EQ(name, Settings::defaultPlayerName(Settings::DeviceID()));
    EXPECT_TRUE(name.startsWith("Recruit ")) << name.toStdString();
    EXPECT_EQ(stored("PlayerName").toString(), name);
    const QVariantMap ratings = Settings::Ratings();
    EXPECT_TRUE(ratings.value("r").toList().isEmpty());
    EXPECT_TRUE(stored("Ratings").toObject().value("r").isArray());
}

TEST_F(SettingsTest, StoredValuesAreConvertedOnReading)
{
    // key, stored value, what the integer or text property reads
    store("MapSize", 57.9);
    EXPECT_EQ(Settings::MapSize(), 57);
    store("MapSize", -3.7);
    EXPECT_EQ(Settings::MapSize(), -3);
    store("MapSize", "64");
    EXPECT_EQ(Settings::MapSize(), 64);
    store("MapSize", "sixty");
    EXPECT_EQ(Settings::MapSize(), 0);
    store("MapSize", 1e300);
    EXPECT_EQ(Settings::MapSize(), std::numeric_limits<int>::max());
    store("CountriesNum", true);
    EXPECT_EQ(Settings::CountriesNum(), 1);
    store("PlayerName", 42);
    EXPECT_EQ(Settings::PlayerName(), "42");
    store("LastGameId", QJsonObject{{"x", 1}});
    EXPECT_EQ(Settings::LastGameId(), "");
    store("AdsBonus", "1");
    EXPECT_TRUE(Settings::AdsBonus());
    store("AdsBonus", "no");
    EXPECT_FALSE(Settings::AdsBonus());
    store("Ratings", QJsonArray{1, 2});
    EXPECT_TRUE(Settings::Ratings().isEmpty());
}

TEST_F(SettingsTest, FalseLikeStoredValuesReadAsTheDefaultWhichIsWritten)
{
    store("CountriesNum", 0);
    EXPECT_EQ(Settings::CountriesNum(), 10);
    EXPECT_EQ(stored("CountriesNum").toInt(), 10);
    Settings::setMapSize(0);
    EXPECT_EQ(Settings::MapSize(), 100);
    Settings::setPlayerName("");
    EXPECT_EQ(Settings::PlayerName(), Settings::defaultPlayerName(Settings::DeviceID()));
    Settings::setAdsBonus(false);
    EXPECT_FALSE(Settings::AdsBonus());
    Settings::setLastGameCountry(0);
    EXPECT_EQ(Settings::LastGameCountry(), 0);
    Settings::setLastGameCountry(7);
    EXPECT_EQ(Settings::LastGameCountry(), 7);
}

TEST_F(SettingsTest, IntegerSettersTruncateTowardZero)
{
    Settings::setMapSize(57.8);
    EXPECT_EQ(stored("MapSize").toDouble(), 57.0);
    Settings::setWaterPercent(-12.9);
    EXPECT_EQ(Settings::WaterPercent(), -12);
    Settings::setCountriesNum(std::nan(""));
    EXPECT_EQ(Settings::CountriesNum(), 10); // NaN is stored as 0, which reads as the default
}

TEST_F(SettingsTest, SettersRaiseChangeNotices)
{
    QSignalSpy music(Settings::instance(), &Settings::MusicChanged);
    QSignalSpy size(Settings::instance(), &Settings::MapSizeChanged);
    Settings::setMusic("off");
    Settings::setMapSize(40);
    EXPECT_EQ(music.count(), 1);
    EXPECT_EQ(size.count(), 1);
}

TEST_F(SettingsTest, LangSetterAlsoSetsTheFlagShown)
{
    Settings::setLang("de_DE");
    EXPECT_EQ(stored("lang").toString(), "de_DE");
    EXPECT_EQ(LangChanger::stateLang(), "de_DE");
}

TEST_F(SettingsTest, DeviceIdIsMadeOnceAndNeverChanges)
{
    Settings::setLang("fr_FR");
    const QString id = Settings::DeviceID();
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(id).hasMatch()) << id.toStdString();
    const QString path = LocalStore::open("Torvane")->filePath();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    Settings::setLang("de_DE");
    EXPECT_EQ(Settings::DeviceID(), id);
    // The second read wrote nothing of its own: only the language changed in the file.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QJsonObject after = QJsonDocument::fromJson(f.readAll()).object();
    QJsonObject was = QJsonDocument::fromJson(before).object();
    after.remove("lang");
    was.remove("lang");
    EXPECT_EQ(after, was);
    // A new run reads the same identifier.
    LocalStore::closeAll();
    EXPECT_EQ(Settings::DeviceID(), id);
}

TEST_F(SettingsTest, NewDeviceIdsCannotBeGuessed)
{
    // Nothing of the clock, the language or a small number: every one is new, and the digits
    // vary within each (a stuck or narrow source would repeat them).
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString id = Settings::newDeviceID();
        ASSERT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(id).hasMatch()) << id.toStdString();
        EXPECT_GE(QSet<QChar>(id.begin(), id.end()).size(), 6) << id.toStdString();
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200);
}

TEST_F(SettingsTest, AStoredDeviceIdIsKeptAsItIs)
{
    // identifiers of earlier versions, and what reads back
    const std::pair<QJsonValue, QString> cases[] = {
        {"48213_fr_FR_977", "48213_fr_FR_977"},
        {"0123456789abcdef0123456789abcdef", "0123456789abcdef0123456789abcdef"},
        {"ABC", "ABC"},
        {42, "42"},
    };
    for (const auto& [value, reads] : cases) {
        store("DeviceID", value);
        EXPECT_EQ(Settings::DeviceID(), reads);
        EXPECT_EQ(stored("DeviceID"), value) << reads.toStdString();
    }
}

TEST_F(SettingsTest, TheDefaultNameIsTheDevicesOwnAndKeepsItsLanguage)
{
    // Two devices, two names; the same device, the same name in every session.
    const QString a = Settings::defaultPlayerName("0123456789abcdef0123456789abcdef");
    const QString b = Settings::defaultPlayerName("fedcba9876543210fedcba9876543210");
    EXPECT_NE(a, b);
    EXPECT_EQ(a, Settings::defaultPlayerName("0123456789abcdef0123456789abcdef"));
    EXPECT_TRUE(QRegularExpression("^Recruit [0-9a-f]{4}$").match(a).hasMatch()) << a.toStdString();
    // An identifier of an earlier version gives a tag as well.
    EXPECT_NE(Settings::defaultPlayerName("48213_fr_FR_977"),
              Settings::defaultPlayerName("48213_fr_FR_978"));

    // The name is made in the language of the day and then stored: it no longer follows it.
    store("DeviceID", "0123456789abcdef0123456789abcdef");
    Str::setLocaleChain({"de_DE", "en_US"});
    const QString name = Settings::PlayerName();
    Str::setLocaleChain({"en_US"});
    EXPECT_TRUE(name.startsWith("Rekrut ")) << name.toStdString();
    EXPECT_EQ(name.mid(7), a.mid(8));
    EXPECT_EQ(Settings::PlayerName(), name);
    LocalStore::closeAll();
    EXPECT_EQ(Settings::PlayerName(), name);
}

// Two windows of the game on one machine: one chooses German while the other, which read the
// store before, switches the music off. Both changes survive, and each window reads the other's.
TEST_F(SettingsTest, TwoWindowsKeepEachOthersChanges)
{
    Settings::setLang("en_US");
    Settings::setMusic("on");
    ASSERT_EQ(Settings::Lang(), "en_US");
    // The other window writes its whole store, as it holds it, with German chosen.
    QFile other(dir.path() + "/Torvane.json");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(R"({"lang": "de_DE", "music": "on", "PlayerName": "Recruit"})");
    other.close();
    Settings::setMusic("off");
    EXPECT_EQ(Settings::Lang(), "de_DE");
    // A new run reads both.
    LocalStore::closeAll();
    EXPECT_EQ(Settings::Lang(), "de_DE");
    EXPECT_EQ(Settings::Music(), "off");
}

// A damaged store keeps the preferences that can still be read; the rest read as defaults.
TEST_F(SettingsTest, DamagedStoreKeepsTheReadablePreferences)
{
    QFile damaged(dir.path() + "/Torvane.json");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(R"({"music": "off", "lang": "it_IT", "MapSize": 64, "Ratings": {"r": [{"coun)");
    damaged.close();
    EXPECT_EQ(Settings::Music(), "off");
    EXPECT_EQ(Settings::Lang(), "it_IT");
    EXPECT_EQ(Settings::MapSize(), 64);
    EXPECT_TRUE(Settings::Ratings().value("r").toList().isEmpty());
    EXPECT_EQ(Settings::CountriesNum(), 10);
}

} // namespace
