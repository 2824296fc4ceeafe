#include "RoomsTestSupport.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

QtMessageHandler g_previous = nullptr;

// The service logs a line for every room event; the tests count its warnings and keep the rest
// quiet unless TORVANE_ROOMS_LOG is set.
void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && context.category &&
        QLatin1String(context.category) == QLatin1String("torvane.rooms")) {
        ++rooms_test::warnings();
        rooms_test::lastWarning() = text;
    }
    if (type == QtCriticalMsg || type == QtFatalMsg ||
        qEnvironmentVariableIsSet("TORVANE_ROOMS_LOG"))
        g_previous(type, context, text);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    g_previous = qInstallMessageHandler(handler);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
