#pragma once
#include <QString>
#include <QStringList>

// Text lookup in the bundle "base": the texts of the current locale chain, by key.
class Str
{
public:
    // The text of the key, its numbered places (%1, %2, ...) filled with the parameters in order;
    // the key itself when the bundle has no text, or an empty text, for it.
    static QString getBase(const QString& key, const QStringList& params = {});
    static QString getBase(const char* key, const QStringList& params = {})
    {
        return getBase(QString::fromLatin1(key), params);
    }

    // Sets the chain of locales in which texts are looked up, first match winning; the chain
    // always ends in "en_US". Answers false when a locale's texts could not be loaded.
    static bool setLocaleChain(const QStringList& codes);
    static QStringList localeChain();
    // Sets the default chain now, unless a chain is set: a lookup does it on first use, and a
    // program that looks texts up on other threads calls this on its main thread first, since
    // installing the texts tells the application object (which belongs to the main thread).
    static void settleLocaleChain();
};
