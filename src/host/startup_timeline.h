// Times the phases of a start (window shown, unpacked, Python started, registered, first page
// frame) from the start of the process and prints each as a debug line "Startup: PHASE MS ms".
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <set>

class QQuickWindow;

namespace host {

class StartupTimeline : public QObject {
    Q_OBJECT
  public:
    // Watches `window`'s frames and the program's debug lines (registration, page build).
    StartupTimeline(QQuickWindow* window, QElapsedTimer clock, QObject* parent = nullptr);
    ~StartupTimeline() override;

    // Records `phase` once, at the current time.
    void mark(const QString& phase);

  private:
    void observeLine(const QString& line);
    void frameSwapped();

    QElapsedTimer clock_;
    std::set<QString> marked_;
    bool windowShown_ = false;
    bool registered_ = false;
    bool pageBuilt_ = false;
    bool firstPageFrame_ = false;
};

}  // namespace host
