#pragma once
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// What the language chooser lists and does: its rows (code, the language's own name, flag) and
// the choice of one of them.
class LangChoice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QVariantList rows READ rows CONSTANT)

public:
    using QObject::QObject;

    static QVariantList rows();
    Q_INVOKABLE static bool select(const QString& code);
};
