#include <QGuiApplication>

#include <gtest/gtest.h>

// Pictures are drawn with QPainter, which wants a GUI application: on the offscreen platform,
// unless told otherwise, so that the tests (and their listing at build time) need no display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
