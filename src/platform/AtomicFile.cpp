#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace AtomicFile {

namespace {

// Pieces small enough that a device that fills up is seen at the piece where it happened.
constexpr qint64 kPiece = 64 * 1024;

bool allowed(const FaultHook& fault, Step step)
{
    return !fault || fault(step);
}

QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool syncToDevice(QFile& f)
{
#ifdef Q_OS_WIN
    return _commit(f.handle()) == 0;
#else
    return ::fsync(f.handle()) == 0;
#endif
}

// The new name in the folder must reach the device too; a folder that cannot be synced leaves
// the file written, which is no reason to report a failure.
void syncFolder(const QString& folder)
{
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    (void)folder;
#endif
}

} // namespace

QString write(const QString& path, const QByteArray& bytes, const FaultHook& fault)
{
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    QString temp;
    QFile f;
    // A name of its own beside the target, so that the rename stays on one device.
    for (int attempt = 0; attempt < 8 && temp.isEmpty(); ++attempt) {
        const QString name =
            QStringLiteral("%1.tmp-%2")
                .arg(target.absoluteFilePath())
                .arg(QRandomGenerator::global()->generate64() & 0xffffffffffULL, 0, 16);
        f.setFileName(name);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            temp = name;
    }
    if (temp.isEmpty())
        return QStringLiteral("cannot make a file in %1: %2").arg(folder, f.errorString());
    const auto failed = [&](const char* step, const QString& why) {
        f.close();
        QFile::remove(temp);
        return QStringLiteral("%1 of %2 failed: %3")
            .arg(QLatin1String(step), target.fileName(), why);
    };
    if (!allowed(fault, Step::Open))
        return failed("opening", QStringLiteral("refused"));

    // Unbuffered: every write reaches the system at once, so a full device answers here and
    // not at some later flush that might go unchecked.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 piece = std::min(kPiece, bytes.size() - done);
        if (!allowed(fault, Step::Write))
            return failed("writing", QStringLiteral("refused"));
        const qint64 n = f.write(bytes.constData() + done, piece);
        if (n <= 0)
            return failed("writing", f.errorString());
        done += n;
    }
    if (!allowed(fault, Step::Flush))
        return failed("flushing", QStringLiteral("refused"));
    if (!f.flush())
        return failed("flushing", f.errorString());
    if (!allowed(fault, Step::Sync))
        return failed("syncing", QStringLiteral("refused"));
    if (!syncToDevice(f))
        return failed("syncing", lastError());
    if (!allowed(fault, Step::Close))
        return failed("closing", QStringLiteral("refused"));
    f.close();
    if (f.error() != QFileDevice::NoError)
        return failed("closing", f.errorString());
    if (!allowed(fault, Step::Rename))
        return failed("renaming", QStringLiteral("refused"));
    // Over the old file in one step (std::filesystem replaces an existing target everywhere).
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(temp).toStdString()),
                            std::filesystem::path(QFile::encodeName(path).toStdString()), ec);
    if (ec)
        return failed("renaming", QString::fromLocal8Bit(ec.message().c_str()));
    syncFolder(folder);
    return {};
}

} // namespace AtomicFile
