/*
 * Runs the whole KivoApp in a widget tester over a fake network. mount fills in a config that
 * points at the fake transport and platform. start waits for the client's registerWebClient
 * message and answers it with a session holding the given controls. deliver and updateProps push
 * further server messages. Each step ends in settle, which drains Qt's queues, flushes the store
 * and pumps frames so the widget tree shows the new state. record and pageWithView build the
 * controls map that start sends.
 */
#include "kivo/support/shell_harness.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace kivo::test {

namespace {

QString envelope(const QString& action, const QJsonValue& payload) {
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("action"), action}, {QStringLiteral("payload"), payload}})
            .toJson(QJsonDocument::Compact));
}

}  // namespace

ShellHarness::ShellHarness(QSize windowSize) : tester_(windowSize) {}

// Clearing the root tears down the mounted app in the destructor body, before any member,
// including the fakes it uses, is destroyed.
ShellHarness::~ShellHarness() {
    tester_.root().clear();
}

// Fills in a server address and sets hideLoadingPage unless it already tests true. It always
// substitutes the harness's platform services, but keeps a protocol factory the caller supplied.
void ShellHarness::mount(KivoAppConfig config) {
    if (config.serverUrl.isEmpty()) config.serverUrl = QStringLiteral("tcp://localhost:1");
    if (!config.hideLoadingPage) config.hideLoadingPage = true;
    config.platformServices = platform_;
    if (!config.protocolFactory) config.protocolFactory = network_.factory();
    tester_.pumpWidget(ui::make<KivoApp>({.config = std::move(config)}));
    settle();
}

void ShellHarness::start(const QJsonObject& controls, KivoAppConfig config) {
    mount(std::move(config));
    // Up to 20 settles are allowed for the client to send its registration. The answer is
    // delivered even if none arrived.
    for (int i = 0; i < 20 && network_.sentWithAction(QStringLiteral("registerWebClient")).isEmpty(); ++i)
        settle();
    deliver(QStringLiteral("registerWebClient"),
            QJsonObject{{QStringLiteral("session"), QJsonObject{{QStringLiteral("id"), QStringLiteral("s1")},
                                                                {QStringLiteral("controls"), controls}}},
                        {QStringLiteral("appInactive"), false},
                        {QStringLiteral("error"), QJsonValue::Null}});
}

void ShellHarness::deliver(const QString& action, const QJsonValue& payload) {
    // Only the newest transport receives the message. With no transport the message is dropped,
    // but the frame still settles.
    if (FakeProtocol* p = network_.current()) p->deliver(envelope(action, payload));
    settle();
}

void ShellHarness::updateProps(const QString& id, const QJsonObject& props) {
    QJsonObject p = props;
    p.insert(QStringLiteral("i"), id);
    deliver(QStringLiteral("updateControlProps"), QJsonObject{{QStringLiteral("props"), QJsonArray{p}}});
}

void ShellHarness::settle(double ms) {
    // Three rounds let work queued by one round run in the next. Only the first pump advances time
    // by ms, and the store is flushed only once a root element exists.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        if (tester_.rootElement()) store().flush();
        tester_.pump(i == 0 ? ms : 0.0);
    }
}

Store& ShellHarness::store() {
    return services().store();
}

AppServices& ShellHarness::services() {
    // The services come from the KivoAppServices widget in the tree. The assertion requires the
    // app to be mounted.
    ui::Element* e = tester_.findElement(
        [](ui::Element* el) { return dynamic_cast<const KivoAppServices*>(&el->widget()) != nullptr; });
    Q_ASSERT(e);
    return *static_cast<const KivoAppServices&>(e->widget()).services;
}

QList<ShellHarness::Event> ShellHarness::events(const QString& name) const {
    QList<Event> out;
    for (const QJsonObject& m : network_.sentWithAction(QStringLiteral("pageEventFromWeb"))) {
        const QJsonObject p = m.value(u"payload").toObject();
        Event e{p.value(u"eventTarget").toString(), p.value(u"eventName").toString(),
                p.value(u"eventData").toString()};
        // An empty name keeps every page event.
        if (name.isEmpty() || e.name == name) out.append(e);
    }
    return out;
}

QJsonObject record(const QString& id, const QString& parent, const QString& type, const QStringList& children,
                   const QJsonObject& attrs) {
    // The id, parent, type and children are written after the attributes, so attributes using "i",
    // "p", "t" or "c" are replaced.
    QJsonObject r = attrs;
    r.insert(QStringLiteral("i"), id);
    r.insert(QStringLiteral("p"), parent);
    r.insert(QStringLiteral("t"), type);
    r.insert(QStringLiteral("c"), QJsonArray::fromStringList(children));
    return r;
}

QJsonObject pageWithView(const QList<QJsonObject>& content, const QJsonObject& pageAttrs,
                         const QJsonObject& viewAttrs) {
    QJsonObject controls;
    QStringList viewChildren;
    // Content is keyed by id, so a later record with the same id replaces an earlier one. Only
    // records whose parent is "view" become the view's children. For example, "a" under view and
    // "b" under "a" give view children ["a"].
    for (const QJsonObject& r : content) {
        controls.insert(r.value(u"i").toString(), r);
        if (r.value(u"p").toString() == u"view") viewChildren.append(r.value(u"i").toString());
    }
    // "page" and "view" are inserted last, so content records with those ids are overwritten.
    controls.insert(QStringLiteral("page"), record(QStringLiteral("page"), QString(), QStringLiteral("page"),
                                                   {QStringLiteral("view")}, pageAttrs));
    controls.insert(QStringLiteral("view"), record(QStringLiteral("view"), QStringLiteral("page"),
                                                   QStringLiteral("view"), viewChildren, viewAttrs));
    return controls;
}

}  // namespace kivo::test
