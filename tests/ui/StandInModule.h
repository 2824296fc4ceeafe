#pragma once
// Stand-in screens and popups for the files the game screen opens by name, packed at run time
// into a resource of their own (with the Qt resource compiler) and put in place of the module's
// files, so a test sees where the game screen leads without the real screens.
#include "KavoView.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>

#include <map>

class StandInModule
{
public:
    static constexpr const char* kRoot = "/standins/";

    // Files by their path in the module, with their QML text. Answers false when the resource
    // could not be made.
    bool install(const std::map<QString, QByteArray>& files)
    {
        if (!m_dir.isValid())
            return false;
        QByteArray qrc = "<RCC><qresource prefix=\"/\">\n";
        for (const auto& [path, text] : files) {
            const QString local = m_dir.filePath(path);
            QDir().mkpath(QFileInfo(local).path());
            QFile f(local);
            if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
                return false;
            qrc += "<file>" + path.toUtf8() + "</file>\n";
        }
        qrc += "</qresource></RCC>\n";
        QFile q(m_dir.filePath("standins.qrc"));
        if (!q.open(QIODevice::WriteOnly) || q.write(qrc) != qrc.size())
            return false;
        q.close();
        const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc";
        m_rcc = m_dir.filePath("standins.rcc");
        if (QProcess::execute(rcc, {"--binary", "-o", m_rcc, q.fileName()}) != 0)
            return false;
        if (!QResource::registerResource(m_rcc, kRoot))
            return false;
        m_registered = true;
        KavoView::setModuleRoot(QStringLiteral(":") + kRoot);
        return true;
    }
    ~StandInModule()
    {
        KavoView::setModuleRoot(QStringLiteral(":/qt/qml/Torvane/"));
        if (m_registered)
            QResource::unregisterResource(m_rcc, kRoot);
    }

private:
    QTemporaryDir m_dir;
    QString m_rcc;
    bool m_registered = false;
};
