#pragma once

// One test program holds every QtTest class of its folder. Each class registers itself under its
// file's name (tst_<name>) with KIVO_TEST_MAIN or a variant below, and the program runs the one
// class its first argument names, so `program tst_<name> [QtTest options]` behaves as that class's
// own QTEST_MAIN program would. Classes of one program share a binary: helpers a test file defines
// belong in an anonymous namespace.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtTest>

namespace kivo::test {

using TestRun = int (*)(int argc, char** argv);

// Registers `run` under the base name of `file`; returns true so that it can initialise a static.
bool registerTestClass(const char* file, TestRun run);

}  // namespace kivo::test

#define KIVO_TEST_REGISTER_(TestObject, ...)                                                 \
    namespace {                                                                              \
    int kivoRunTest_(int argc, char** argv) {                                                \
        QTest::Internal::callInitMain<TestObject>();                                         \
        __VA_ARGS__                                                                          \
        TestObject tc;                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                           \
        return QTest::qExec(&tc, argc, argv);                                                \
    }                                                                                        \
    const bool kivoTestRegistered_ = kivo::test::registerTestClass(__FILE__, &kivoRunTest_); \
    }

// The class runs in a Gui application at 96 dots per inch (QTEST_MAIN's counterpart).
#define KIVO_TEST_MAIN(TestObject) \
    KIVO_TEST_REGISTER_(TestObject, QGuiApplication app(argc, argv); app.setAttribute(Qt::AA_Use96Dpi, true);)

// The class runs in a Core application (QTEST_GUILESS_MAIN's counterpart).
#define KIVO_TEST_GUILESS_MAIN(TestObject)                            \
    KIVO_TEST_REGISTER_(TestObject, QCoreApplication app(argc, argv); \
                        app.setAttribute(Qt::AA_Use96Dpi, true);)

// The class runs in a Gui application that keeps the screen's own resolution.
#define KIVO_TEST_MAIN_NATIVE_DPI(TestObject) \
    KIVO_TEST_REGISTER_(TestObject, QGuiApplication app(argc, argv);)
