#include "platform/gui/LocalStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSaveFile>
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

void LocalStore::load()
{
    QFile f(m_path);
    if (!f.exists())
        return;
    bool good = false;
    if (f.size() <= kMaxFileSize && f.open(QIODevice::ReadOnly)) {
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
        f.close();
        if (err.error == QJsonParseError::NoError && doc.isObject()) {
            m_data = doc.object();
            good = true;
        }
    }
    if (good)
        return;
    // Keep the unreadable file for whoever wants to look at it, and start afresh.
    m_keptAside =
        m_path + QStringLiteral(".corrupt-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    if (!QFile::rename(m_path, m_keptAside))
        m_keptAside.clear();
}

QJsonValue LocalStore::value(const QString& key) const
{
    return m_data.value(key);
}

bool LocalStore::setValue(const QString& key, const QJsonValue& value)
{
    m_data.insert(key, value);
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QJsonDocument(m_data).toJson(QJsonDocument::Compact);
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}
