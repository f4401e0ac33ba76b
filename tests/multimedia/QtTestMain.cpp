// The tests of the audio sources need a Qt application for queued signals and timers; an object
// file of the test itself, so that it wins over gtest_main.
#include <QCoreApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
