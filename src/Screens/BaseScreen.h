#pragma once
#include <QJSValue>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The base of every screen: its title and what Back does on it. `askBeforeBack`, when callable,
// replaces Back; otherwise `backScreen` is the screen Back opens (a new one each time); with
// neither, Back opens the main menu.
class BaseScreen : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(
        QQmlComponent* backScreen READ backScreen WRITE setBackScreen NOTIFY backScreenChanged)
    Q_PROPERTY(QJSValue askBeforeBack READ askBeforeBack WRITE setAskBeforeBack NOTIFY
                   askBeforeBackChanged)

public:
    explicit BaseScreen(QQuickItem* parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& t);
    QQmlComponent* backScreen() const { return m_backScreen; }
    void setBackScreen(QQmlComponent* c);
    QJSValue askBeforeBack() const { return m_askBeforeBack; }
    void setAskBeforeBack(const QJSValue& f);

    // On the main menu the device's BACK key belongs to the system.
    virtual bool leavesBackToSystem() const { return false; }

Q_SIGNALS:
    void titleChanged();
    void backScreenChanged();
    void askBeforeBackChanged();
    // The screen has been taken off; it is destroyed later.
    void screenLeft();

private:
    QString m_title;
    QQmlComponent* m_backScreen = nullptr;
    QJSValue m_askBeforeBack;
};
