#include "platform/gui/SavedGames.h"
#include "SaveGameFixture.h"
#include "UIcontrols/Popups/SaveLoadControl.h"
#include "UiFixture.h"
#include "utils/OrderedJson.h"
#include "utils/Str.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>

namespace {

class SavedGamesTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Str::setLocaleChain({QStringLiteral("en_US")});
    }
    // Stores entries named after the letters, e.g. "ABC", each a whole save record.
    void store(const QString& names)
    {
        QJsonArray saves;
        for (QChar c : names)
            saves.append(savedRecord(QString(c)));
        ASSERT_TRUE(SavedGames::write(saves));
        Kavo::setGame(nullptr);
    }
    QString storedNames() const
    {
        QString out;
        for (const QJsonValue& v : SavedGames::read().saves)
            out += v.toObject().value("gameName").toString();
        return out;
    }
    static QString shownNames(SaveLoadControl& c)
    {
        QString out;
        SaveGameRows& rows = c.rowModel();
        for (int r = 0; r < rows.rowCount(); ++r)
            out += rows.data(rows.index(r), SaveGameRows::NameRole).toString();
        return out;
    }
    void writeFile(const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(SavedGames::filePath()).absolutePath());
        QFile f(SavedGames::filePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// What the popup does to the list: the entries stored before, the popup's state, the rows the
// player presses (in order), a typed name, the action, and the names stored after.
struct OrderCase
{
    const char* before;
    const char* mode;
    std::vector<int> pressed;
    const char* typed; // null: nothing typed
    const char* action;
    const char* after;
};

TEST_F(SavedGamesTest, SaveLoadAndDeleteKeepTheListsOrder)
{
    const OrderCase cases[] = {
        // A new save goes to the top; saving over a chosen entry keeps its place and its name.
        {"ABC", "save", {}, "N", "save", "NABC"},
        {"ABC", "save", {1}, nullptr, "save", "ABC"},
        {"ABC", "save", {2}, nullptr, "save", "ABC"},
        // Typing after choosing an entry makes a new one.
        {"ABC", "save", {1}, "N", "save", "NABC"},
        // In "save" one row at a time: the last press wins.
        {"ABC", "save", {0, 2}, nullptr, "save", "ABC"},
        // An empty name field stores the fixed name.
        {"AB", "save", {}, "", "save", "no nameAB"},
        {"", "save", {}, "N", "save", "N"},
        // Rows 0, 3 and 1, chosen in that order, go and nothing else.
        {"ABCDE", "load", {0, 3, 1}, nullptr, "delete", "CE"},
        {"ABCDE", "load", {4}, nullptr, "delete", "ABCD"},
        // A row pressed twice is no longer chosen.
        {"ABC", "load", {1, 1, 2}, nullptr, "delete", "AB"},
        // Nothing chosen: nothing deleted.
        {"ABC", "load", {}, nullptr, "delete", "ABC"},
    };
    for (const OrderCase& c : cases) {
        const std::string tag = std::string(c.before) + " " + c.mode + " " + c.action;
        LocalStore::closeAll();
        QFile::remove(SavedGames::filePath());
        if (*c.before)
            store(QString::fromLatin1(c.before));
        Game* running = nullptr;
        if (QLatin1String(c.mode) == QLatin1String("save"))
            running = smallGame(QStringLiteral("Ruler"));
        SaveLoadControl popup;
        QAbstractItemModelTester tester(&popup.rowModel());
        popup.setMode(QString::fromLatin1(c.mode));
        popup.open();
        EXPECT_EQ(shownNames(popup), QString::fromLatin1(c.before)) << tag;
        for (int r : c.pressed)
            popup.pressRow(r);
        if (c.typed)
            popup.typeName(QString::fromLatin1(c.typed));
        if (QLatin1String(c.action) == QLatin1String("save")) {
            ASSERT_TRUE(popup.save()) << tag;
        } else {
            popup.deleteGame();
            EXPECT_EQ(shownNames(popup), QString::fromLatin1(c.after)) << tag;
        }
        EXPECT_EQ(storedNames(), QString::fromLatin1(c.after)) << tag;
        EXPECT_TRUE(popup.infoText().isEmpty()) << tag;
        if (running && !c.pressed.empty() && !c.typed) {
            // The chosen entry now holds the running game.
            const int row = c.pressed.back();
            EXPECT_EQ(SavedGames::read().saves.at(row).toObject().value("SaveCount").toInt(), 1)
                << tag;
        }
    }
}

TEST_F(SavedGamesTest, TheNameFieldStartsWithTheRulersNameCutTo64)
{
    const QString seventy(70, QLatin1Char('r'));
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Ann"), QStringLiteral("Ann")},
        {seventy, seventy.left(64)},
        {QString(), QString()},
    };
    for (const auto& [ruler, shown] : cases) {
        smallGame(ruler);
        SaveLoadControl popup;
        popup.setMode("save");
        popup.open();
        EXPECT_EQ(popup.gameName(), shown) << ruler.toStdString();
    }
    // Choosing an entry shows its name; the save keeps that name.
    store("XY");
    smallGame();
    SaveLoadControl popup;
    popup.setMode("save");
    popup.open();
    popup.pressRow(1);
    EXPECT_EQ(popup.gameName(), "Y");
}

TEST_F(SavedGamesTest, RecordsKeepTheirKeyOrderInTheFile)
{
    store("A");
    QFile f(SavedGames::filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    qsizetype last = -1;
    for (const char* key :
         {"\"gameName\"", "\"WorldSize\"", "\"CurTurn\"", "\"CurYear\"", "\"CountriesNum\"",
          "\"SaveCount\"", "\"countries\"", "\"matrixFile\"", "\"events\""}) {
        const qsizetype at = text.indexOf(key);
        EXPECT_GT(at, last) << key;
        last = at;
    }
    // Read back and written again, the file is the same text.
    const QJsonArray saves = SavedGames::read().saves;
    ASSERT_TRUE(SavedGames::write(saves));
    QFile again(SavedGames::filePath());
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), text);
}

TEST_F(SavedGamesTest, ADamagedFileListsEveryRecordItCanRead)
{
    store("AB");
    QFile f(SavedGames::filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    const QByteArray first = OrderedJson::write(savedRecord("A"), &SaveGameData::keyRank);
    const QByteArray second = OrderedJson::write(savedRecord("B"), &SaveGameData::keyRank);

    // the file's text, the names read from it, whether a write would lose something
    const std::tuple<QByteArray, QString, bool> cases[] = {
        {whole, "AB", false},
        {whole.left(whole.size() - 40), "A", true}, // cut inside the second record
        {whole.left(whole.size() - 1), "AB", true}, // the closing brace is missing
        {"{\"saves\":[" + first + "," + second.left(30), "A", true},
        {"{\"saves\":[" + first + ",17," + second + "]}", "AB", true}, // not a record
        {"{\"saves\":[17,\"x\"," + first + "]", "A", true},
        {"{\"saves\":[{\"gameName\":\"x\\\"}]\"}, ", "x\"}]", true}, // brackets in a name
        {"{\"saves\":[", "", true},
        {"\x00\xff garbage", "", true},
        {"", "", true},
        {"[1,2,3]", "", true},
        {"{\"saves\":\"none\"}", "", true},
        {"{\"saves\":[" + first + "],\"more\":1}", "A", true},
        {"{}", "", false},
    };
    for (const auto& [bytes, names, damaged] : cases) {
        writeFile(bytes);
        SaveLoadControl popup;
        popup.open();
        EXPECT_EQ(shownNames(popup), names) << bytes.left(60).toStdString();
        EXPECT_EQ(SavedGames::read().damaged, damaged) << bytes.left(60).toStdString();
    }
}

// The files copied aside beside the store, by their contents.
QList<QByteArray> keptAside()
{
    QList<QByteArray> out;
    const QFileInfo store(SavedGames::filePath());
    for (const QFileInfo& i :
         QDir(store.absolutePath())
             .entryInfoList({store.fileName() + "*"}, QDir::Files, QDir::Name)) {
        if (i.fileName() == store.fileName())
            continue;
        QFile f(i.absoluteFilePath());
        if (f.open(QIODevice::ReadOnly))
            out.append(f.readAll());
    }
    return out;
}

QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(TORVANE_SOURCE_DIR "/tests/fixtures/saves/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(SavedGamesTest, AWriteThatWouldLoseSomethingKeepsACopyFirst)
{
    // the stored file, the popup's action on it, the names stored after
    struct Case
    {
        const char* file;
        const char* action;
        const char* after;
    };
    const Case cases[] = {
        {"number-among-records.json", "save", "NABC"},
        {"number-among-records.json", "delete", "AC"},
        {"broken-record-then-cut.json", "save", "NAC"},
        {"broken-record-then-cut.json", "delete", "A"},
    };
    for (const Case& c : cases) {
        QDir(LocalStore::rootDir()).removeRecursively();
        const QByteArray bytes = fixture(c.file);
        ASSERT_FALSE(bytes.isEmpty()) << c.file;
        writeFile(bytes);
        const bool saving = QLatin1String(c.action) == QLatin1String("save");
        if (saving)
            smallGame();
        SaveLoadControl popup;
        popup.setMode(saving ? QStringLiteral("save") : QStringLiteral("load"));
        popup.open();
        if (saving) {
            popup.typeName("N");
            ASSERT_TRUE(popup.save()) << c.file;
        } else {
            popup.pressRow(1);
            ASSERT_TRUE(popup.deleteGame()) << c.file;
        }
        EXPECT_EQ(storedNames(), QString::fromLatin1(c.after)) << c.file << " " << c.action;
        EXPECT_EQ(keptAside(), QList<QByteArray>{bytes}) << c.file << " " << c.action;
        EXPECT_FALSE(SavedGames::read().damaged);
    }

    // A clean file is rewritten with no copy; a second damage gets a copy of its own.
    QDir(LocalStore::rootDir()).removeRecursively();
    store("AB");
    smallGame();
    SaveLoadControl popup;
    popup.setMode("save");
    popup.open();
    ASSERT_TRUE(popup.save());
    EXPECT_TRUE(keptAside().isEmpty());
    for (const char* name : {"number-among-records.json", "broken-record-then-cut.json"}) {
        writeFile(fixture(name));
        popup.open();
        ASSERT_TRUE(popup.save());
    }
    EXPECT_EQ(keptAside().size(), 2);
    // With no copy possible, nothing is written over the damaged file. (A folder that refuses
    // new files; the test has nothing to show where the user may write anywhere.)
    writeFile(fixture("number-among-records.json"));
    const QString folder = QFileInfo(SavedGames::filePath()).absolutePath();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(folder + "/probe");
    if (!probe.open(QIODevice::WriteOnly)) {
        popup.open();
        EXPECT_FALSE(popup.save());
        QFile f(SavedGames::filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), fixture("number-among-records.json"));
    }
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(SavedGamesTest, AnUnreadableStoreReadsAsEmpty)
{
    // The store's file is a folder: it cannot be read, and nothing stops.
    QDir().mkpath(SavedGames::filePath());
    SaveLoadControl popup;
    popup.open();
    EXPECT_EQ(popup.count(), 0);
    EXPECT_TRUE(SavedGames::read().damaged);
}

TEST_F(SavedGamesTest, AFailedWriteShowsItsLineAndKeepsThePopupsState)
{
    store("AB");
    Game* g = smallGame();
    SaveLoadControl popup;
    popup.setMode("save");
    popup.open();
    popup.pressRow(0);
    // The store's folder becomes a plain file: nothing can be written any more.
    QDir(LocalStore::rootDir() + "/Kavo").removeRecursively();
    QFile blocker(LocalStore::rootDir() + "/Kavo");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const int savesBefore = g->saveCount();
    EXPECT_FALSE(popup.save());
    EXPECT_EQ(popup.infoText(), "The game could not be saved. Please try again.");
    EXPECT_EQ(g->saveCount(), savesBefore + 1); // counted all the same
    EXPECT_EQ(popup.selection(), QList<int>{0});
    // Saved again once the device takes writes: the message goes.
    QFile::remove(LocalStore::rootDir() + "/Kavo");
    popup.typeName("again");
    EXPECT_TRUE(popup.save());
    EXPECT_TRUE(popup.infoText().isEmpty());
    EXPECT_EQ(storedNames(), "again");
}

TEST_F(SavedGamesTest, AFailedDeleteShowsItsLine)
{
    store("ABC");
    SaveLoadControl popup;
    popup.open();
    popup.pressRow(2);
    popup.pressRow(0);
    SavedGames::refuseWrites(true);
    EXPECT_FALSE(popup.deleteGame());
    SavedGames::refuseWrites(false);
    EXPECT_EQ(popup.infoText(), "The saved game could not be deleted.");
    // The rows went from the list shown; the stored list is as it was.
    EXPECT_EQ(shownNames(popup), "B");
    EXPECT_EQ(storedNames(), "ABC");
}

TEST_F(SavedGamesTest, LoadingPutsTheSavedGameInPlace)
{
    QJsonArray saves{savedRecord("old", 7), savedRecord("new", 12)};
    ASSERT_TRUE(SavedGames::write(saves));
    Kavo::setGame(nullptr);
    SaveLoadControl popup;
    popup.open();
    popup.pressRow(0);
    popup.pressRow(1); // the last row chosen is the one loaded
    ASSERT_TRUE(popup.load());
    ASSERT_TRUE(Kavo::game());
    EXPECT_EQ(Kavo::game()->curYear(), 12);
    EXPECT_EQ(Kavo::game()->curCountry()->rulerName(), "Ann");
    EXPECT_EQ(storedNames(), "oldnew");
}

TEST_F(SavedGamesTest, ARefusedRecordChangesNothing)
{
    QJsonObject broken = savedRecord("broken");
    broken.insert("matrixFile", "A1");
    QJsonObject missing = savedRecord("missing");
    missing.remove("countries");
    ASSERT_TRUE(SavedGames::write({broken, missing}));
    Game* running = smallGame();
    const int year = running->curYear();
    for (int row : {0, 1}) {
        SaveLoadControl popup;
        popup.open();
        ASSERT_EQ(popup.count(), 2);
        QSignalSpy gameChanged(Kavo::notices(), &KavoNotices::gameChanged);
        popup.pressRow(row);
        EXPECT_FALSE(popup.load());
        EXPECT_EQ(popup.infoText(), "This saved game is damaged and cannot be loaded.");
        EXPECT_EQ(Kavo::game(), running);
        EXPECT_EQ(running->curYear(), year);
        EXPECT_EQ(gameChanged.count(), 0);
        EXPECT_EQ(storedNames(), "brokenmissing");
    }
}

TEST_F(SavedGamesTest, ControlsAnswerSafelyWithNothingToWorkOn)
{
    SaveLoadControl popup;
    popup.open();
    EXPECT_FALSE(popup.load());
    EXPECT_FALSE(popup.deleteGame());
    EXPECT_FALSE(popup.save()); // no game running
    popup.pressRow(-1);
    popup.pressRow(5);
    EXPECT_EQ(popup.selectedCount(), 0);
    EXPECT_FALSE(QFile::exists(SavedGames::filePath()));
}

} // namespace
