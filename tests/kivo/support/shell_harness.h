#pragma once

#include "kivo/app/kivo_app.h"
#include "kivo/support/fakes.h"
#include "ui/testing/widget_tester.h"

#include <QJsonObject>

// The whole application shell mounted in the widget tester, talking to an in-process server
// (a fake transport the test answers for): a page is drawn from the wire messages the test
// delivers, and every message the client sends is recorded.
namespace kivo::test {

class ShellHarness {
  public:
    explicit ShellHarness(QSize windowSize = QSize(800, 600));
    ~ShellHarness();

    // Mounts the shell; it sets its first route and registers. Then answers the registration
    // with `controls` (wire records by identifier, "page" among them) and draws the page.
    void start(const QJsonObject& controls, KivoAppConfig config = {});
    // Mounts the shell without answering its registration.
    void mount(KivoAppConfig config = {});

    // Delivers one message from the server and draws the result.
    void deliver(const QString& action, const QJsonValue& payload);
    // "updateControlProps" for one control.
    void updateProps(const QString& id, const QJsonObject& props);

    // Runs the event loop's pending work (published states, transport callbacks) and a frame.
    void settle(double ms = 0.0);

    ui::testing::WidgetTester& tester() { return tester_; }
    Store& store();
    AppServices& services();
    FakeNetwork& network() { return network_; }
    FakePlatformServices& platform() { return *platform_; }

    // Page events sent so far: (target, name, data) of each "pageEventFromWeb".
    struct Event {
        QString target, name, data;
        friend bool operator==(const Event&, const Event&) = default;
    };
    QList<Event> events(const QString& name = QString()) const;

  private:
    FakeNetwork network_;
    std::shared_ptr<FakePlatformServices> platform_ = std::make_shared<FakePlatformServices>();
    ui::testing::WidgetTester tester_;
};

// A wire record {"i","p","t","c", attributes}.
QJsonObject record(const QString& id, const QString& parent, const QString& type,
                   const QStringList& children = {}, const QJsonObject& attrs = {});
// A page with one view (identifier "view") holding `content` (records of the view's children and
// their descendants; the view's children are those whose parent is "view").
QJsonObject pageWithView(const QList<QJsonObject>& content, const QJsonObject& pageAttrs = {},
                         const QJsonObject& viewAttrs = {});

}  // namespace kivo::test
