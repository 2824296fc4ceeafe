/*
 * Shows one screen at a time with popups above it, and handles the back key for both. The open
 * functions, whether given an enum value, a number, a file or a component, lead to create and then
 * to ShowScreen or ShowPopup, which take over the new item. componentComplete registers the view
 * as the app, and the static goBack works on that registered view. Key events arrive through an
 * event filter that follows the view from window to window. setAds has to be called before
 * componentComplete, which reads the ads object once.
 */
#include "KavoView.h"

#include <QFile>

#include "KavoGlobal.h"
#include "Screens/BaseScreen.h"
#include "platform/gui/Ads.h"

#include <QJSEngine>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

namespace {

KavoView*& theApp()
{
    static KavoView* app = nullptr;
    return app;
}

Ads*& theAds()
{
    static Ads* ads = nullptr;
    return ads;
}

bool isBackKey(int key)
{
    return key == Qt::Key_Back || key == Qt::Key_Escape;
}

// An item handed to the view from QML must not be collected by the script engine while it is
// shown, nor outlive the view.
void adopt(QQuickItem* item, QQuickItem* parent)
{
    QJSEngine::setObjectOwnership(item, QJSEngine::CppOwnership);
    // The QObject parent settles the lifetime, the parent item settles where the item is drawn;
    // both are needed.
    item->setParent(parent);
    item->setParentItem(parent);
}

void drop(QQuickItem* item)
{
    item->setVisible(false);
    // Leaving the parent item takes effect at once, so the dropped item no longer counts among the
    // holder's children. The deletion waits for the event loop because a handler of the item
    // itself may be running, and the QObject parent stays set until then.
    item->setParentItem(nullptr);
    item->deleteLater();
}

} // namespace

KavoView::KavoView(QQuickItem* parent) : QQuickItem(parent) {}

KavoView::~KavoView()
{
    if (m_stage)
        m_stage->removeEventFilter(this);
    // Another view may have registered itself since, and its registration must stay.
    if (theApp() == this)
        theApp() = nullptr;
}

KavoView* KavoView::app()
{
    return theApp();
}

void KavoView::setAds(Ads* ads)
{
    theAds() = ads;
}

int KavoView::popupCount() const
{
    return m_popupHolder ? int(m_popupHolder->childItems().size()) : 0;
}

void KavoView::componentComplete()
{
    QQuickItem::componentComplete();
    // The view registers before the notice, since listeners read the app back, and before the main
    // menu is opened, so that the menu finds the app while it is being created.
    theApp() = this;
    KavoGlobal::instance()->notifyApp();
    // Qt Quick already hands raw touch points (several fingers at once) to the items that take
    // them, and synthesises mouse presses for the first finger, which is what the map views'
    // pinch and every other control rely on.
    if (m_popupArea)
        m_popupArea->setVisible(false);
    if (m_mainMenu)
        openScreen(m_mainMenu);
    startAds(theAds(), this, AdsKeys::fromBuild());
}

void KavoView::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    if (m_stage)
        m_stage->removeEventFilter(this);
    // The window is null when the view leaves a scene; the old filter is then gone and no new one
    // is installed.
    m_stage = value.window;
    if (m_stage)
        m_stage->installEventFilter(this);
}

bool KavoView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_stage && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isBackKey(key->key())) {
            const bool used = handleBackKey();
            // Remembers whether this press was used, so that its release is swallowed too and does
            // not reach other handlers as half a key stroke. An unused press clears the flag, and
            // its release passes through.
            m_swallowBackRelease = used;
            if (used)
                event->accept();
            return used;
        }
    } else if (watched == m_stage && event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isBackKey(key->key()) && m_swallowBackRelease) {
            m_swallowBackRelease = false;
            event->accept();
            return true;
        }
    }
    return QQuickItem::eventFilter(watched, event);
}

bool KavoView::handleBackKey()
{
    // An open popup takes the key before the screen does, so one press closes the popups and the
    // next one leaves the screen. Answering false leaves the key to the system.
    if (m_popupArea && m_popupArea->isVisible()) {
        HidePopup();
        return true;
    }
    if (!m_curScreen || m_curScreen->leavesBackToSystem())
        return false;
    goBack();
    return true;
}

void KavoView::ShowScreen(BaseScreen* screen)
{
    if (!screen || screen == m_curScreen || !m_screenContainer)
        return;
    adopt(screen, m_screenContainer);
    const auto children = m_screenContainer->childItems();
    // Adopting puts the new screen on top. Moving it below the first child lets the old screen
    // cover it until the old one is dropped.
    if (!children.isEmpty() && children.first() != screen)
        screen->stackBefore(children.first());
    // The screen is the context object of both connections, so they end when it is deleted. They
    // report later changes only, which is why the size is also set directly below.
    connect(m_screenContainer, &QQuickItem::widthChanged, screen,
            [this, screen] { screen->setWidth(m_screenContainer->width()); });
    connect(m_screenContainer, &QQuickItem::heightChanged, screen,
            [this, screen] { screen->setHeight(m_screenContainer->height()); });
    screen->setSize(m_screenContainer->size());
    BaseScreen* old = m_curScreen;
    // The current screen is switched before screenLeft is emitted, so a handler of that signal
    // already sees the new one.
    m_curScreen = screen;
    if (old) {
        // The old screen lives until its deferred deletion, so its size connections are cut now
        // and it no longer follows the container.
        disconnect(m_screenContainer, nullptr, old, nullptr);
        Q_EMIT old->screenLeft();
        drop(old);
    }
    Q_EMIT curScreenChanged();
}

void KavoView::ShowPopup(QQuickItem* popup)
{
    if (!popup || !m_popupHolder)
        return;
    // Popups already open stay in the holder, so several can pile up; HidePopup closes them all
    // together.
    adopt(popup, m_popupHolder);
    if (m_popupArea)
        m_popupArea->setVisible(true);
    Q_EMIT popupsChanged();
}

void KavoView::HidePopup()
{
    if (m_popupArea)
        m_popupArea->setVisible(false);
    if (!m_popupHolder)
        return;
    // childItems returns a copy of the list, so dropping items in the loop does not disturb the
    // walk.
    const auto popups = m_popupHolder->childItems();
    for (QQuickItem* p : popups)
        drop(p);
    Q_EMIT popupsChanged();
}

void KavoView::ShowMessage(const QString& text)
{
    openPopup(m_messagePopup, {{QStringLiteral("msg"), text}});
}

QObject* KavoView::create(QQmlComponent* component, const QVariantMap& properties)
{
    if (!component || component->isError())
        return nullptr;
    // Everything is made in the root view's context: a component written inside a screen (its back
    // screen, say) would otherwise live in the context of a screen that is about to go.
    QQmlContext* context = qmlContext(this);
    // A view that was not made by QML has no context of its own, so the component's context is
    // used instead.
    if (!context)
        context = component->creationContext();
    QObject* obj = component->createWithInitialProperties(properties, context);
    if (!obj && component->isError())
        qWarning("%s", qPrintable(component->errorString()));
    return obj;
}

namespace {

QString& moduleRoot()
{
    static QString root = QStringLiteral(":/qt/qml/Torvane/");
    return root;
}

} // namespace

void KavoView::setModuleRoot(const QString& qrcRoot)
{
    // The root must begin with a colon and end with a slash: file names are joined straight onto
    // it, QFile reads it as it stands, and moduleComponent puts "qrc" before it to form the URL.
    moduleRoot() = qrcRoot;
}

bool KavoView::moduleFileExists(const QString& file)
{
    return !file.isEmpty() && QFile::exists(moduleRoot() + file);
}

std::unique_ptr<QQmlComponent> KavoView::moduleComponent(const QString& file)
{
    QQmlEngine* engine = qmlEngine(this);
    if (!engine || !moduleFileExists(file))
        return nullptr;
    return std::make_unique<QQmlComponent>(engine,
                                           QUrl(QStringLiteral("qrc") + moduleRoot() + file));
}

BaseScreen* KavoView::openScreenFile(const QString& file, const QVariantMap& properties)
{
    // The component is needed only while the item is being created, so it can go at the end of
    // this function while the screen stays.
    const auto component = moduleComponent(file);
    return component ? openScreen(component.get(), properties) : nullptr;
}

QQuickItem* KavoView::openPopupFile(const QString& file, const QVariantMap& properties)
{
    const auto component = moduleComponent(file);
    return component ? openPopup(component.get(), properties) : nullptr;
}

BaseScreen* KavoView::openScreen(Screen screen, const QVariantMap& properties)
{
    return openScreenFile(screenFile(screen), properties);
}

QQuickItem* KavoView::openPopup(Popup popup, const QVariantMap& properties)
{
    return openPopupFile(popupFile(popup), properties);
}

BaseScreen* KavoView::openScreenNamed(int screen, const QVariantMap& properties)
{
    // valueToKey is null for a number that names no enumerator, so a stray number from QML never
    // becomes a Screen.
    if (!QMetaEnum::fromType<Screen>().valueToKey(screen))
        return nullptr;
    return openScreen(Screen(screen), properties);
}

QQuickItem* KavoView::openPopupNamed(int popup, const QVariantMap& properties)
{
    if (!QMetaEnum::fromType<Popup>().valueToKey(popup))
        return nullptr;
    return openPopup(Popup(popup), properties);
}

BaseScreen* KavoView::openScreen(QQmlComponent* component)
{
    return openScreen(component, {});
}

BaseScreen* KavoView::openScreen(QQmlComponent* component, const QVariantMap& properties)
{
    QObject* obj = create(component, properties);
    // The cast gives null both when creation failed and when the component's root is of another
    // type. Deleting covers both cases, as deleting null does nothing and an object of the wrong
    // type has no owner yet.
    auto* screen = qobject_cast<BaseScreen*>(obj);
    if (!screen) {
        delete obj;
        return nullptr;
    }
    ShowScreen(screen);
    return screen;
}

QQuickItem* KavoView::openPopup(QQmlComponent* component, const QVariantMap& properties)
{
    QObject* obj = create(component, properties);
    auto* popup = qobject_cast<QQuickItem*>(obj);
    if (!popup) {
        delete obj;
        return nullptr;
    }
    ShowPopup(popup);
    return popup;
}

void KavoView::goBack()
{
    KavoView* view = app();
    if (!view || !view->m_curScreen)
        return;
    BaseScreen* screen = view->m_curScreen;
    QJSValue ask = screen->askBeforeBack();
    // A screen that supplies a function takes over the whole step: nothing is opened here, and the
    // function itself has to lead on.
    if (ask.isCallable()) {
        ask.call();
        return;
    }
    // The main menu is the fallback both for a screen that names no back screen and for one whose
    // back screen could not be created.
    if (screen->backScreen() && view->openScreen(screen->backScreen()))
        return;
    view->openScreen(view->m_mainMenu);
}
