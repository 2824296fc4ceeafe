#include "platform/gui/LocalStore.h"

#include "platform/AtomicFile.h"
#include "utils/JsonSalvage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <map>
#include <memory>

namespace {

struct Registry
{
    QString root;
    std::map<QString, std::unique_ptr<LocalStore>> stores;
};

Registry& registry()
{
    static Registry r;
    return r;
}

bool validName(const QString& name)
{
    static const QRegularExpression segment(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    if (name.isEmpty() || name.size() > 200)
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString& p : parts) {
        if (!segment.match(p).hasMatch() || p.contains(QStringLiteral("..")))
            return false;
    }
    return true;
}

constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

} // namespace

void LocalStore::setRootDir(const QString& dir)
{
    registry().root = dir;
    closeAll();
}

QString LocalStore::rootDir()
{
    const QString& r = registry().root;
    if (!r.isEmpty())
        return r;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void LocalStore::closeAll()
{
    registry().stores.clear();
}

LocalStore* LocalStore::open(const QString& name)
{
    if (!validName(name))
        return nullptr;
    auto& stores = registry().stores;
    auto it = stores.find(name);
    if (it != stores.end())
        return it->second.get();
    std::unique_ptr<LocalStore> store(
        new LocalStore(rootDir() + QLatin1Char('/') + name + QStringLiteral(".json")));
    store->load();
    return stores.emplace(name, std::move(store)).first->second.get();
}

LocalStore::LocalStore(QString path) : m_path(std::move(path)) {}

qint64 LocalStore::fileStamp() const
{
    const QFileInfo info(m_path);
    if (!info.exists())
        return -1;
    // The size in the low bits tells apart two writes within the same millisecond.
    return info.lastModified().toMSecsSinceEpoch() * 4096 + (info.size() % 4096);
}

void LocalStore::refresh() const
{
    if (fileStamp() != m_stamp)
        load();
}

void LocalStore::load() const
{
    QFile f(m_path);
    m_stamp = fileStamp();
    // A missing file (nothing stored yet) leaves what this run holds.
    if (!f.exists())
        return;
    QByteArray bytes;
    bool readable = false;
    if (f.size() <= kMaxFileSize && f.open(QIODevice::ReadOnly)) {
        bytes = f.readAll();
        readable = true;
        f.close();
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
        if (err.error == QJsonParseError::NoError && doc.isObject()) {
            m_data = doc.object();
            return;
        }
    }
    // Keep the damaged file for whoever wants to look at it, and go on with what can still be
    // read of it, written back at once so the next run finds it too.
    m_data = readable ? JsonSalvage::readableEntries(bytes) : QJsonObject();
    m_keptAside =
        m_path + QStringLiteral(".corrupt-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    if (!QFile::rename(m_path, m_keptAside)) {
        m_keptAside.clear();
        return;
    }
    if (!m_data.isEmpty())
        write();
}

QJsonValue LocalStore::value(const QString& key) const
{
    refresh();
    return m_data.value(key);
}

bool LocalStore::setValue(const QString& key, const QJsonValue& value)
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        m_data.insert(key, value);
        return false;
    }
    // Another window may write the same file: its write and ours do not interleave, and ours
    // goes over what it stored. A lock left by a crashed window is taken over after a while; a
    // lock that cannot be had does not stop the write.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    const bool locked = lock.tryLock(2000);
    load();
    m_data.insert(key, value);
    const bool ok = write();
    if (locked)
        lock.unlock();
    return ok;
}

bool LocalStore::write() const
{
    const QString error =
        AtomicFile::write(m_path, QJsonDocument(m_data).toJson(QJsonDocument::Compact));
    if (!error.isEmpty()) {
        qWarning("the store %s keeps this run's values only: %s", qPrintable(m_path),
                 qPrintable(error));
        return false;
    }
    m_stamp = fileStamp();
    return true;
}
