#include <QCoreApplication>

#include <gtest/gtest.h>

// The model looks texts up through Qt's translators, which need an application object.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
