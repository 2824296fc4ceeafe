#include "Settings.h"
#include "UiFixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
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
    EXPECT_EQ(Settings::PlayerName(), "Recruit");
    EXPECT_EQ(stored("PlayerName").toString(), "Recruit");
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
    EXPECT_EQ(Settings::PlayerName(), "Recruit");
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
    EXPECT_TRUE(QRegularExpression("^\\d+_fr_FR_\\d{1,4}$").match(id).hasMatch())
        << id.toStdString();
    const int random = id.section('_', -1).toInt();
    EXPECT_GE(random, 0);
    EXPECT_LT(random, 9999);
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
}

TEST_F(SettingsTest, DeviceIdBeforeTheLanguageIsSettled)
{
    EXPECT_TRUE(Settings::DeviceID().contains("_not_selected_"));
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
