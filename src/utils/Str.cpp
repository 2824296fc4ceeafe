/*
 * Looks texts up by key through Qt translators kept in one process-wide chain. getBase() settles
 * the default chain first, then asks qtTrId() and fills in the parameters. setLocaleChain()
 * replaces the whole chain, dropping the old translators before it loads new ones.
 */
#include "utils/Str.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

struct Chain
{
    QStringList codes;
    std::vector<std::unique_ptr<QTranslator>> translators;
    bool settled = false;
};

Chain& chain()
{
    static Chain c;
    return c;
}

void uninstallAll(Chain& c)
{
    for (auto& t : c.translators)
        QCoreApplication::removeTranslator(t.get());
    c.translators.clear();
}

} // namespace

bool Str::setLocaleChain(const QStringList& codes)
{
    Chain& c = chain();
    uninstallAll(c);
    c.codes = codes;
    c.settled = true;
    if (!QCoreApplication::instance())
        return false;
    bool ok = true;
    // The translator installed last is searched first, so the chain is installed from its end.
    for (auto it = codes.crbegin(); it != codes.crend(); ++it) {
        auto t = std::make_unique<QTranslator>();
        // A locale that fails to load is skipped and the rest still go in, so false can mean a
        // partly filled chain.
        if (!t->load(QStringLiteral(":/i18n/base_") + *it + QStringLiteral(".qm"))) {
            ok = false;
            continue;
        }
        QCoreApplication::installTranslator(t.get());
        c.translators.push_back(std::move(t));
    }
    return ok;
}

QStringList Str::localeChain()
{
    return chain().codes;
}

void Str::settleLocaleChain()
{
    if (!chain().settled && QCoreApplication::instance())
        setLocaleChain({QStringLiteral("en_US")});
}

QString Str::getBase(const QString& key, const QStringList& params)
{
    settleLocaleChain();
    const QByteArray id = key.toUtf8();
    QString text = qtTrId(id.constData());
    if (text.isEmpty())
        text = key;
    // Each arg() call fills the lowest-numbered place left, so parameters go by number, not by
    // position: "%2 of %1" takes the first one at %1.
    for (const QString& p : params)
        text = text.arg(p);
    return text;
}
