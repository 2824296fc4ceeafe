#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "KavoView.h"
class QQmlEngine;
class QJSEngine;

// The game's global slots as the views see them: the root view, the running game, the online
// connections, the swipe guard and the interface scale, with their change notices, and the root
// view's navigation for any view to call.
class KavoGlobal : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(KavoView* app READ app NOTIFY appChanged)
    Q_PROPERTY(QObject* game READ game NOTIFY gameChanged)
    Q_PROPERTY(QObject* gameConnection READ gameConnection NOTIFY gameConnectionChanged)
    Q_PROPERTY(bool lobbyConnected READ lobbyConnected NOTIFY lobbyConnectionChanged)
    Q_PROPERTY(bool noSwipe READ noSwipe WRITE setNoSwipe NOTIFY noSwipeChanged)
    Q_PROPERTY(double scale READ scale NOTIFY scaleChanged)

public:
    static KavoGlobal* instance();
    static KavoGlobal* create(QQmlEngine*, QJSEngine*);

    KavoView* app() const;
    QObject* game() const;
    QObject* gameConnection() const;
    bool lobbyConnected() const;
    bool noSwipe() const;
    void setNoSwipe(bool v);
    double scale() const;

    Q_INVOKABLE void goBack();
    Q_INVOKABLE void HidePopup();
    Q_INVOKABLE void ShowMessage(const QString& text);
    // Plays the turn sound once (the next-turn button).
    Q_INVOKABLE void playTurnSound();

    // The root view tells when it has become the app.
    void notifyApp() { Q_EMIT appChanged(); }

Q_SIGNALS:
    void appChanged();
    void gameChanged();
    void gameConnectionChanged();
    void lobbyConnectionChanged();
    void noSwipeChanged();
    void scaleChanged();

private:
    KavoGlobal();
};
