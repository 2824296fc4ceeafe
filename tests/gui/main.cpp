#include <QGuiApplication>

#include <gtest/gtest.h>

// Pictures are drawn with QPainter, which wants a GUI application (offscreen in tests).
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
