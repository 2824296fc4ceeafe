#pragma once
// Records kept as files under tests/fixtures/.
#include "GameLogic/SaveLoad/SaveGameData.h"

#include <QFile>
#include <QJsonDocument>
#include <QString>

namespace testing_support {

inline QByteArray fixtureBytes(const QString& path)
{
    QFile f(QStringLiteral(TORVANE_SOURCE_DIR "/tests/fixtures/") + path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A save record of tests/fixtures/records/.
inline SaveGameData fixtureRecord(const QString& name)
{
    return SaveGameData(
        QJsonDocument::fromJson(fixtureBytes(QStringLiteral("records/") + name)).object());
}

} // namespace testing_support
