/*
 * A test double of WindowOperations that changes no window and keeps a text trace instead. Each
 * setter and command builds its argument list with arg and passes it, with the method's name, to
 * record. Tests read calls to check which operations ran, in what order and with what values. They
 * set failing to make one named operation throw after it has been traced. getWindowMediaData is
 * the one override outside this path: it returns whatever the test stored in media. The three
 * public fields are the only state, so a test can set, inspect or clear them between calls.
 */
#pragma once

#include "kivo/window/window_operations.h"

#include <QStringList>

namespace kivo::test {

// Records every call in the form of its debug line ("setWindowSize(800, null)"); throws KivoError
// from the operation named `failing` while it is set.
class FakeWindowOperations : public WindowOperations {
  public:
    // Grows by one entry per recorded call, in call order. The fake never clears it, so a test
    // that wants a fresh trace must clear it itself.
    QStringList calls;
    // Compared with the method name exactly, case included. A match throws only after the call has
    // been appended to calls.
    QString failing;
    // Handed back as it is by getWindowMediaData. Tests fill it before the code under test asks
    // for media data.
    WindowMediaData media;

    void setWindowTitle(const QString& title) override { record("setWindowTitle", {arg(title)}); }
    void setWindowBackgroundColor(const QColor& c) override { record("setWindowBackgroundColor", {arg(c)}); }
    void setWindowSize(std::optional<double> w, std::optional<double> h) override {
        record("setWindowSize", {arg(w), arg(h)});
    }
    void setWindowMinSize(std::optional<double> w, std::optional<double> h) override {
        record("setWindowMinSize", {arg(w), arg(h)});
    }
    void setWindowMaxSize(std::optional<double> w, std::optional<double> h) override {
        record("setWindowMaxSize", {arg(w), arg(h)});
    }
    void setWindowPosition(std::optional<double> top, std::optional<double> left) override {
        record("setWindowPosition", {arg(top), arg(left)});
    }
    void setWindowAlignment(const ui::Alignment& a) override { record("setWindowAlignment", {arg(a)}); }
    // The plain double is wrapped in std::optional<double> so it goes through the same arg
    // overload as the optional width and height of the size setters.
    void setWindowOpacity(double v) override { record("setWindowOpacity", {arg(std::optional<double>(v))}); }
    void setWindowBadgeLabel(const QString& v) override { record("setWindowBadgeLabel", {arg(v)}); }
    void setWindowIcon(const QString& v) override { record("setWindowIcon", {arg(v)}); }
    void setWindowProgressBar(double v) override {
        record("setWindowProgressBar", {arg(std::optional<double>(v))});
    }
    void setWindowShadow(bool v) override { record("setWindowShadow", {arg(v)}); }
    void setWindowResizability(bool v) override { record("setWindowResizability", {arg(v)}); }
    void setWindowMovability(bool v) override { record("setWindowMovability", {arg(v)}); }
    void setWindowMinimizability(bool v) override { record("setWindowMinimizability", {arg(v)}); }
    void setWindowMaximizability(bool v) override { record("setWindowMaximizability", {arg(v)}); }
    void setWindowPreventClose(bool v) override { record("setWindowPreventClose", {arg(v)}); }
    void setWindowSkipTaskBar(bool v) override { record("setWindowSkipTaskBar", {arg(v)}); }
    void setWindowAlwaysOnTop(bool v) override { record("setWindowAlwaysOnTop", {arg(v)}); }
    void setWindowAlwaysOnBottom(bool v) override { record("setWindowAlwaysOnBottom", {arg(v)}); }
    void setWindowFullScreen(bool v) override { record("setWindowFullScreen", {arg(v)}); }
    // Both flags are kept as separate arguments in the trace, hidden first and then buttonsHidden,
    // matching the parameter order.
    void setWindowTitleBarVisibility(bool hidden, bool buttonsHidden) override {
        record("setWindowTitleBarVisibility", {arg(hidden), arg(buttonsHidden)});
    }
    // Operations without parameters rely on record's default empty argument list.
    void setWindowFrameless() override { record("setWindowFrameless"); }
    void minimizeWindow() override { record("minimizeWindow"); }
    void restoreWindow() override { record("restoreWindow"); }
    void maximizeWindow() override { record("maximizeWindow"); }
    void unmaximizeWindow() override { record("unmaximizeWindow"); }
    void showWindow() override { record("showWindow"); }
    void hideWindow() override { record("hideWindow"); }
    void focusWindow() override { record("focusWindow"); }
    void blurWindow() override { record("blurWindow"); }
    void centerWindow() override { record("centerWindow"); }
    void closeWindow() override { record("closeWindow"); }
    void destroyWindow() override { record("destroyWindow"); }
    void waitUntilReadyToShow() override { record("waitUntilReadyToShow"); }
    void windowToFront() override { record("windowToFront"); }
    // Not recorded, and it never throws, even when failing names it.
    WindowMediaData getWindowMediaData() override { return media; }

  private:
    // The name is taken as Latin-1 text, so only plain ASCII method names are expected. Any
    // exception raised here passes straight out of the calling override.
    void record(const char* name, const QStringList& args = {});
};

}  // namespace kivo::test
