// Drives one start of an application in the window: preparation, the Python runner, the root
// widget's state, the exit code, and (when watching) restarts after a Python source changes.
#pragma once

#include "host/app_preparation.h"
#include "host/host_root.h"
#include "host/python_runner.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>

namespace ui {
class WidgetRoot;
}

namespace host {

class StartupTimeline;

class HostController : public QObject {
    Q_OBJECT
  public:
    struct Options {
        AppSource source;
        QStringList args;        // handed to Python as sys.argv
        QStringList pythonPath;  // module directories for source runs (the kivo library)
        QString python;          // the interpreter
        bool watch = false;
        StartupTimeline* timeline = nullptr;
    };

    HostController(Options options, ui::WidgetRoot* root, std::shared_ptr<kivo::PlatformServices> services,
                   QObject* parent = nullptr);
    ~HostController() override;

    // Shows the blank screen and starts the preparation.
    void start();

    const HostView& view() const { return view_; }

  Q_SIGNALS:
    // The Python program reported an exit code other than 100: the process ends with it.
    void exitRequested(int code);

  private:
    void show(HostView view);
    void startPython();
    void watchSources();
    void restart();
    // The Python files under the application directory (and its subdirectories), sorted.
    QStringList pythonFiles() const;

    Options options_;
    ui::WidgetRoot* root_;
    std::shared_ptr<kivo::PlatformServices> services_;
    HostView view_;
    std::optional<PreparedApp> app_;
    std::unique_ptr<PythonRunner> runner_;
    QFileSystemWatcher watcher_;
    QTimer restartDelay_;
    QStringList pythonFiles_;
};

}  // namespace host
