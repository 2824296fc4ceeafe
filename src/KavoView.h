#pragma once
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "Screens/BaseScreen.h"
#include "Screens/ScreenFile.h"
class Ads;

// The root view: shows one screen at a time, stacks popups above it, turns the BACK and Escape
// keys into back navigation, and starts the advertising SDK. The layout (the screen container,
// the popup layer and its holder) comes from Kavo.qml.
class KavoView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem* screenContainer MEMBER m_screenContainer NOTIFY layoutChanged)
    Q_PROPERTY(QQuickItem* popupArea MEMBER m_popupArea NOTIFY layoutChanged)
    Q_PROPERTY(QQuickItem* popupHolder MEMBER m_popupHolder NOTIFY layoutChanged)
    // What a fresh main menu and a message popup are made from.
    Q_PROPERTY(QQmlComponent* mainMenu MEMBER m_mainMenu NOTIFY layoutChanged)
    Q_PROPERTY(QQmlComponent* messagePopup MEMBER m_messagePopup NOTIFY layoutChanged)
    Q_PROPERTY(BaseScreen* curScreen READ curScreen NOTIFY curScreenChanged)
    Q_PROPERTY(int popupCount READ popupCount NOTIFY popupsChanged)

public:
    explicit KavoView(QQuickItem* parent = nullptr);
    ~KavoView() override;

    // The one root view, once its creation has completed.
    static KavoView* app();
    // The advertising SDK started at start-up (not owned); none in tests.
    static void setAds(Ads* ads);

    BaseScreen* curScreen() const { return m_curScreen; }
    QQmlComponent* mainMenu() const { return m_mainMenu; }
    int popupCount() const;

    // Makes the screen the only one: the old one is taken off before this returns.
    Q_INVOKABLE void ShowScreen(BaseScreen* screen);
    Q_INVOKABLE void ShowPopup(QQuickItem* popup);
    // Closes every open popup at once.
    Q_INVOKABLE void HidePopup();
    Q_INVOKABLE void ShowMessage(const QString& text);

    // Makes a new screen from the component and shows it; answers it, or null when the
    // component does not make a screen.
    Q_INVOKABLE BaseScreen* openScreen(QQmlComponent* component);
    BaseScreen* openScreen(QQmlComponent* component, const QVariantMap& properties);
    // Makes a popup from the component with the given properties and shows it.
    Q_INVOKABLE QQuickItem* openPopup(QQmlComponent* component, const QVariantMap& properties = {});

    // Screens and popups by their file in the module (as the screens' table names them): whether
    // the app holds that file, and opening it with the given properties (null when it is not there
    // or does not make a screen or popup).
    Q_INVOKABLE static bool moduleFileExists(const QString& file);
    Q_INVOKABLE BaseScreen* openScreenFile(const QString& file, const QVariantMap& properties = {});
    Q_INVOKABLE QQuickItem* openPopupFile(const QString& file, const QVariantMap& properties = {});
    // The same by their row in the screens' table.
    BaseScreen* openScreen(Screen screen, const QVariantMap& properties = {});
    QQuickItem* openPopup(Popup popup, const QVariantMap& properties = {});
    // The same from QML (ScreenFile.Game); a value outside the table opens nothing.
    Q_INVOKABLE BaseScreen* openScreenNamed(int screen, const QVariantMap& properties = {});
    Q_INVOKABLE QQuickItem* openPopupNamed(int popup, const QVariantMap& properties = {});
    // Where the module's files lie (tests point it at their own resources).
    static void setModuleRoot(const QString& qrcRoot);

    // Back navigation: the screen's own step, else its back screen, else the main menu.
    Q_INVOKABLE static void goBack();
    // BACK or Escape pressed: answers whether the key was used (not left to the system).
    bool handleBackKey();

Q_SIGNALS:
    void layoutChanged();
    void curScreenChanged();
    void popupsChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* create(QQmlComponent* component, const QVariantMap& properties);
    std::unique_ptr<QQmlComponent> moduleComponent(const QString& file);

    QQuickItem* m_screenContainer = nullptr;
    QQuickItem* m_popupArea = nullptr;
    QQuickItem* m_popupHolder = nullptr;
    QQmlComponent* m_mainMenu = nullptr;
    QQmlComponent* m_messagePopup = nullptr;
    BaseScreen* m_curScreen = nullptr;
    QPointer<QQuickWindow> m_stage;
    bool m_swallowBackRelease = false;
};
