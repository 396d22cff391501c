// Test programs run on the game's own application object, so that every click and key a
// test sends gets its event stamp exactly as in the game.
#pragma once

#include "platform/desktop/Application.h"

#include <QTest>

#define KRUIZEL_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        kruizel::Application app(argc, argv);                                                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
