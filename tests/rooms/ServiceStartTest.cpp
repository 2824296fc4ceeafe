// torvane-rooms refuses to start on a data folder whose store it cannot write, unless told to run
// without saving, and then says so.
#include "RoomsTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Started
{
    // Stays -1 if the program never started or if it came to listen, so the 1 expected of a
    // refusal can only come from a run that did not listen.
    int exitCode = -1;
    bool listening = false;
    QString err;
};

// Starts the service on the folder and waits for it to listen or end.
Started start(const QStringList& extra)
{
    QProcess p;
    p.setProgram(QStringLiteral(TORVANE_ROOMS_EXE));
    // Port 0 lets the system choose a free one, so runs do not collide.
    p.setArguments(QStringList{"--listen", "127.0.0.1:0"} + extra);
    p.start();
    Started out;
    if (!p.waitForStarted(10000))
        return out;
    QByteArray stdoutText;
    // At most 200 waits of 50 ms, about ten seconds in all, and less when the process ends or
    // listens sooner. The output is gathered across reads because the phrase may arrive in pieces.
    for (int i = 0; i < 200 && p.state() == QProcess::Running && !out.listening; ++i) {
        p.waitForReadyRead(50);
        stdoutText += p.readAllStandardOutput();
        out.listening = stdoutText.contains("listening on");
    }
    if (out.listening) {
        p.terminate();
        p.waitForFinished(10000);
    } else {
        p.waitForFinished(10000);
        out.exitCode = p.exitCode();
    }
    // Read after the wait for the end, so that last words written on the way out are included.
    out.err = QString::fromUtf8(p.readAllStandardError());
    return out;
}

} // namespace

TEST(ServiceStart, AStoreThatCannotBeWrittenStopsTheServiceUnlessToldNotToSave)
{
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> spoiled = {
        {"a folder in the store's place",
         [](const QString& d) { QDir(d).mkdir(QStringLiteral("rooms.sqlite")); }},
        {"a file that is no database",
         [](const QString& d) {
             // Plain z bytes lack the header that a SQLite file starts with.
             QFile f(QDir(d).filePath(QStringLiteral("rooms.sqlite")));
             if (f.open(QIODevice::WriteOnly))
                 f.write(QByteArray(8192, 'z'));
         }},
    };
    for (const auto& [what, spoil] : spoiled) {
        SCOPED_TRACE(what);
        QTemporaryDir data;
        ASSERT_TRUE(data.isValid());
        spoil(data.path());
        const Started refused = start({"--data", data.path()});
        EXPECT_FALSE(refused.listening);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.err.contains(QStringLiteral("cannot keep the rooms in")))
            << refused.err.toStdString();
        EXPECT_TRUE(refused.err.contains(QStringLiteral("--no-save"))) << refused.err.toStdString();

        // The same spoiled folder again, so the option alone makes the difference between refusing
        // and listening.
        const Started unsaved = start({"--data", data.path(), "--no-save"});
        EXPECT_TRUE(unsaved.listening);
        EXPECT_TRUE(unsaved.err.contains(QStringLiteral("without saving")))
            << unsaved.err.toStdString();
    }

    // The counterpart: an empty, writable folder needs no option, and the store appears in it
    // under the name the spoilers used, which shows that they blocked the right path.
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    EXPECT_TRUE(start({"--data", data.path()}).listening);
    EXPECT_TRUE(QFile::exists(QDir(data.path()).filePath(QStringLiteral("rooms.sqlite"))));
}
