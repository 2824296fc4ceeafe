#pragma once
#include "KavoView.h"
#include "UiFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QThread>

#include <functional>
#include <memory>

// The game's root view (Kavo.qml) at phone size, without a window, for tests that walk through
// real screens.
class ScreenFixture : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath("qrc:/qt/qml");
        QQmlComponent c(engine.get());
        c.setData("import Torvane\nKavo { width: 360; height: 640 }", QUrl("qrc:/test/Root.qml"));
        root.reset(c.create());
        ASSERT_TRUE(root) << c.errorString().toStdString();
        view = qobject_cast<KavoView*>(root.get());
        ASSERT_TRUE(view);
    }
    void TearDown() override
    {
        root.reset();
        engine.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UiFixture::TearDown();
    }
    template <class T>
    T* open(Screen screen)
    {
        return qobject_cast<T*>(view->openScreen(screen));
    }
    // Runs the event loop until the condition holds or the time is up.
    static bool waitFor(const std::function<bool()>& done, int ms = 20000)
    {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > ms)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        return true;
    }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    KavoView* view = nullptr;
};
