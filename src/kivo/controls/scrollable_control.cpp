/*
 * Builds the scroll wrappers. scrollableWithNotifications reads the owner's attributes into a
 * ScrollableControl, wrapped in a ScrollNotificationControl when "onScroll" is set.
 * ScrollableControlState uses the owner's controller or keeps its own, and subscribes to the
 * backend's method calls under the control's id. It runs "scroll_to" commands from either the
 * calls or the "method" attribute, deferring work to zero-delay timers that are dropped once the
 * state is gone. ScrollNotificationControlState turns notifications of the nearest scrollable into
 * JSON "onScroll" events, throttled separately for each kind. WithScrollControllerState keeps one
 * controller across rebuilds.
 */
#include "kivo/controls/scrollable_control.h"

#include "kivo/app/kivo_app_services.h"
#include "kivo/utils/animations.h"
#include "kivo/utils/attr_reader.h"
#include "kivo/utils/keyword_tables.h"
#include "kivo/utils/numbers.h"
#include "kivo/widgets/store_bindings.h"
#include "ui/foundation/clock.h"
#include "ui/material/scrollbar.h"
#include "ui/widgets/scroll/scroll_notification.h"
#include "ui/widgets/scroll/scrollable.h"
#include "ui/widgets/scroll/single_child_scroll_view.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <array>

namespace kivo::controls {

using ui::material::TargetPlatform;

namespace {

using Ms = ui::ScrollPosition::Duration;

// Defaults: no scrolling, no auto scroll, no events, and a 10 ms event interval.
struct ScrollAttrs {
    ScrollMode scroll = ScrollMode::none;
    bool autoScroll = false;
    std::optional<QString> method;
    bool onScroll = false;
    qint64 onScrollInterval = 10;
};

ScrollAttrs read(const AttrReader& a) {
    return {.scroll = a.keyword(u"scroll", ScrollMode::none),
            .autoScroll = a.flag(u"autoscroll", false),
            .method = a.text(u"method"),
            .onScroll = a.flag(u"onscroll", false),
            .onScrollInterval = a.integer(u"onscrollinterval", 10)};
}

// A "scroll_to" command: the first present of key, offset and delta is carried out.
struct ScrollCommand {
    std::optional<QString> key;
    std::optional<double> offset, delta;
    qint64 durationMs = 0;
    ui::Curve curve = ui::Curves::ease;
};

// The key goes through a variant, so a numeric key becomes text. Offset and delta are set whenever
// their key is present, falling back to 0.0 when the value does not parse. A duration of 0 means
// jump. A missing or unknown curve means ease.
ScrollCommand commandFrom(const QJsonObject& p) {
    ScrollCommand command;
    if (p.contains(u"key")) command.key = p.value(u"key").toVariant().toString();
    if (p.contains(u"offset")) command.offset = parseDouble(p.value(u"offset"), 0.0);
    if (p.contains(u"delta")) command.delta = parseDouble(p.value(u"delta"), 0.0);
    command.durationMs = parseInt(p.value(u"duration"), qint64(0));
    command.curve =
        parseCurve(p.contains(u"curve") ? std::optional(p.value(u"curve").toString()) : std::nullopt,
                   ui::Curves::ease)
            .value_or(ui::Curves::ease);
    return command;
}

class ScrollableControlState : public ui::State<ScrollableControl> {
  public:
    // A controller is created only when the owner passes none.
    void initState() override {
        if (!widget().args.controller) ownController_ = std::make_shared<ui::ScrollController>();
        subscribe();
    }

    // When the id or the backend changes, the old subscription is removed through the old args
    // first. Ownership then follows the new args: a passed controller drops the owned one, and
    // losing a passed controller creates a fresh one whose position starts anew.
    void didUpdateWidget(const ScrollableControl& old) override {
        if (old.args.control.id() != widget().args.control.id() ||
            old.args.backend != widget().args.backend) {
            unsubscribe(old.args);
            subscribe();
        }
        if (widget().args.controller)
            ownController_.reset();
        else if (!ownController_)
            ownController_ = std::make_shared<ui::ScrollController>();
    }

    // Destroying the guard QObject cancels the pending singleShot timers that use it as their
    // context, so no deferred callback runs after disposal.
    void dispose() override {
        unsubscribe(widget().args);
        guard_.reset();
    }

    ui::WidgetPtr build(ui::BuildContext&) override {
        const ScrollableControl::Args& args = widget().args;
        const Control& control = args.control;
        // With "autoScroll" set, every build schedules a run to the end and the "method" attribute
        // is ignored. Otherwise a method is run only when its text differs from the last one run,
        // so rebuilds with the same text do not repeat it.
        if (args.autoScroll) {
            afterFrame([this] { scrollToEnd(3); });
        } else if (const std::optional<QString>& method = args.method; method && *method != lastMethod_) {
            lastMethod_ = *method;
            // The method is cleared on the backend as an empty string. `lastMethod_` keeps the
            // text, so the same command is not run again.
            afterFrame([this, method = *method, id = control.id()] {
                if (KivoControlBackend* backend = widget().args.backend)
                    backend->updateControlState(id, {{QStringLiteral("method"), QString()}});
                // Text that is not valid JSON yields an empty object, and then nothing runs. Only
                // a call named "n": "scroll_to" runs, taking its parameters from "p".
                const QJsonObject call = QJsonDocument::fromJson(method.toUtf8()).object();
                if (call.value(u"n").toString() == u"scroll_to")
                    run(commandFrom(call.value(u"p").toObject()));
            });
        }
        return scrolling(args.mode);
    }

  private:
    // A controller passed by the owner takes precedence over the owned one.
    std::shared_ptr<ui::ScrollController> controller() const {
        return widget().args.controller ? widget().args.controller : ownController_;
    }

    // Runs `fn` on the next turn of the event loop, but only if the state is still mounted.
    void afterFrame(std::function<void()> fn) {
        QTimer::singleShot(0, guard_.get(), [this, fn = std::move(fn)] {
            if (mounted()) fn();
        });
    }

    // Runs to the end of the content, once the position knows its extents (a lazy list learns them
    // in the layout after its first build): up to `retries` frames later.
    void scrollToEnd(int retries) {
        // With 3 retries there are up to four attempts. Once the retries run out, it animates as
        // long as a position exists, even without dimensions, and does nothing when there is no
        // position. The run to the end takes one second with ease.
        ui::ScrollPosition* p = controller()->position();
        if ((!p || !p->hasContentDimensions()) && retries > 0) {
            afterFrame([this, retries] { scrollToEnd(retries - 1); });
            return;
        }
        if (p) p->animateTo(p->maxScrollExtent(), Ms(1000), ui::Curves::ease);
    }

    void subscribe() {
        KivoControlBackend* backend = widget().args.backend;
        if (!backend) return;
        // The weak pointer is checked before `this` is touched. Every call gets an empty reply:
        // unknown names, and calls that arrive after unmounting, too.
        backend->subscribeMethods(
            widget().args.control.id(),
            [this, alive = std::weak_ptr<bool>(alive_)](
                const QString& name, const QMap<QString, QString>& arguments, const MethodReply& reply) {
                if (alive.expired() || !mounted()) return reply({});
                if (name == u"scroll_to") {
                    QJsonObject p;
                    // The string arguments become JSON strings, so commandFrom reads the command
                    // sent by method call the same way as one sent by attribute.
                    for (auto it = arguments.begin(); it != arguments.end(); ++it)
                        p.insert(it.key(), it.value());
                    run(commandFrom(p));
                }
                reply({});
            });
    }

    // Static so that didUpdateWidget can unsubscribe using the old widget's args.
    static void unsubscribe(const ScrollableControl::Args& args) {
        if (args.backend) args.backend->unsubscribeMethods(args.control.id());
    }

    void run(const ScrollCommand& command) {
        // A negative duration is clamped to 0, which means a jump.
        const Ms duration(std::max<qint64>(command.durationMs, 0));
        // A key takes precedence over an offset or delta. An unknown key, or a key with no mounted
        // context, does nothing; otherwise the keyed widget is brought into view aligned at the
        // start.
        if (command.key) {
            const QHash<QString, ui::GlobalKey>& keys = KivoAppServices::of(context()).globalKeys();
            const auto it = keys.constFind(*command.key);
            if (it == keys.constEnd()) return;
            if (const ui::BuildContext* target = it->currentContext())
                ui::Scrollable::ensureVisible(*target, 0.0, duration, command.curve);
            return;
        }
        ui::ScrollPosition* position = controller()->position();
        if (!position || (!command.offset && !command.delta)) return;
        double target = 0.0;
        // A negative offset counts from the end. An offset of -1 gives maxScrollExtent, and -11
        // gives maxScrollExtent - 10. A delta moves relative to the current pixels.
        if (command.offset)
            target =
                *command.offset < 0 ? position->maxScrollExtent() + *command.offset + 1 : *command.offset;
        else
            target = position->pixels() + *command.delta;
        if (duration.count() > 0)
            position->animateTo(target, duration, command.curve);
        else
            position->jumpTo(target);
    }

    ui::WidgetPtr scrolling(ScrollMode mode) {
        // Mode none returns the child as it is, with no scroll view and no scrollbar.
        if (mode == ScrollMode::none) return widget().args.child;
        ui::WidgetPtr content = widget().args.child;
        // Without a passed controller, the child is put in a scroll view driven by the owned
        // controller. With one, the owner's child scrolls on its own.
        if (!widget().args.controller) {
            content = ui::make<ui::SingleChildScrollView>(
                {.axis = widget().args.axis, .controller = ownController_, .child = std::move(content)});
        }
        return withPagePlatform(
            [mode, controller = controller(), content](ui::BuildContext&, const TargetPlatform& platform) {
                const bool mobile = platform == TargetPlatform::iOS || platform == TargetPlatform::android;
                ui::material::Scrollbar::Args bar{.controller = controller, .child = content};
                // The scrollbar is always shown in "always" mode, and in "adaptive" mode on
                // desktop. Otherwise it shows while scrolling. Hidden mode has no track and zero
                // thickness; on iOS and Android, other modes get a 4-pixel bar.
                if (mode == ScrollMode::always || (mode == ScrollMode::adaptive && !mobile))
                    bar.visibility = ui::ScrollbarVisibility::always;
                else
                    bar.visibility = ui::ScrollbarVisibility::whileScrolling;
                if (mode == ScrollMode::hidden) {
                    bar.trackVisible = false;
                    bar.thickness = 0.0;
                } else if (mobile) {
                    bar.thickness = 4.0;
                }
                return ui::make<ui::material::Scrollbar>(std::move(bar));
            });
    }

    std::shared_ptr<ui::ScrollController> ownController_;
    QString lastMethod_;
    std::unique_ptr<QObject> guard_ = std::make_unique<QObject>();
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The kinds of notification sent, in the order of their throttle slots.
enum class Kind { start, update, over, end, user };

// Idle, and any value not listed, map to "idle".
QString directionName(ui::ScrollDirection d) {
    switch (d) {
        case ui::ScrollDirection::forward:
            return QStringLiteral("forward");
        case ui::ScrollDirection::reverse:
            return QStringLiteral("reverse");
        case ui::ScrollDirection::idle:
            break;
    }
    return QStringLiteral("idle");
}

class ScrollNotificationControlState : public ui::State<ScrollNotificationControl> {
  public:
    ui::WidgetPtr build(ui::BuildContext&) override {
        // The interval is refreshed on every build, so a changed "onScrollInterval" takes effect
        // at once.
        intervalMs_ = widget().args.intervalMs;
        return ui::make<ui::NotificationListener<ui::ScrollNotification>>(
            {.onNotification =
                 [this](const ui::ScrollNotification& n) {
                     // Only depth-0 notifications are sent, which are those of the nearest
                     // scrollable below. Returning false lets every notification keep bubbling.
                     if (n.depth == 0) handle(n);
                     return false;
                 },
             .child = widget().args.child});
    }

  private:
    void handle(const ui::ScrollNotification& n) {
        QJsonObject data{{QStringLiteral("p"), n.metrics.pixels},
                         {QStringLiteral("minse"), n.metrics.minScrollExtent},
                         {QStringLiteral("maxse"), n.metrics.maxScrollExtent},
                         {QStringLiteral("vd"), n.metrics.viewportDimension}};
        // Notification types not listed here send no event.
        Kind kind;
        if (dynamic_cast<const ui::ScrollStartNotification*>(&n)) {
            kind = Kind::start;
            data.insert(QStringLiteral("t"), QStringLiteral("start"));
        } else if (const auto* u = dynamic_cast<const ui::ScrollUpdateNotification*>(&n)) {
            kind = Kind::update;
            data.insert(QStringLiteral("t"), QStringLiteral("update"));
            data.insert(QStringLiteral("sd"), u->scrollDelta);
        } else if (const auto* o = dynamic_cast<const ui::OverscrollNotification*>(&n)) {
            kind = Kind::over;
            data.insert(QStringLiteral("t"), QStringLiteral("over"));
            data.insert(QStringLiteral("os"), o->overscroll);
            data.insert(QStringLiteral("v"), o->velocity);
        } else if (dynamic_cast<const ui::ScrollEndNotification*>(&n)) {
            kind = Kind::end;
            data.insert(QStringLiteral("t"), QStringLiteral("end"));
        } else if (const auto* d = dynamic_cast<const ui::UserScrollNotification*>(&n)) {
            kind = Kind::user;
            data.insert(QStringLiteral("t"), QStringLiteral("user"));
            data.insert(QStringLiteral("dir"), directionName(d->direction));
        } else {
            return;
        }
        const double now = ui::Clock::current()->nowMs();
        std::optional<double>& last = lastSent_[size_t(kind)];
        // Each kind is throttled on its own, and dropped notifications do not move the mark. With
        // an interval of 10 and the last update sent at 100, an update at 108 is dropped and one
        // at 111 is sent.
        if (last && now - *last <= intervalMs_) return;
        last = now;
        if (KivoControlBackend* backend = widget().args.backend) {
            backend->triggerControlEvent(
                widget().args.control.id(), QStringLiteral("onScroll"),
                QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)));
        }
    }

    double intervalMs_ = 10.0;
    // One slot for each Kind, indexed by its value.
    std::array<std::optional<double>, 5> lastSent_;
};

class WithScrollControllerState : public ui::State<WithScrollController> {
  public:
    ui::WidgetPtr build(ui::BuildContext&) override { return widget().args.builder(controller_); }

  private:
    // Created together with the state, so the owner keeps the same controller for as long as it
    // stays mounted.
    std::shared_ptr<ui::ScrollController> controller_ = std::make_shared<ui::ScrollController>();
};

}  // namespace

std::unique_ptr<ui::StateBase> WithScrollController::createState() const {
    return std::make_unique<WithScrollControllerState>();
}

std::unique_ptr<ui::StateBase> ScrollableControl::createState() const {
    return std::make_unique<ScrollableControlState>();
}

std::unique_ptr<ui::StateBase> ScrollNotificationControl::createState() const {
    return std::make_unique<ScrollNotificationControlState>();
}

ui::WidgetPtr scrollableWithNotifications(const Control& control, ui::WidgetPtr child, ui::Axis axis,
                                          KivoControlBackend* backend,
                                          std::shared_ptr<ui::ScrollController> controller) {
    // The attributes are read with a default scope. The notification wrapper sits outside the
    // ScrollableControl, so its depth-0 notifications come from the scroll view inside.
    const ScrollAttrs at = read(AttrReader(control, AttrScope{}));
    ui::WidgetPtr result = ui::make<ScrollableControl>({.control = control,
                                                        .child = std::move(child),
                                                        .axis = axis,
                                                        .mode = at.scroll,
                                                        .autoScroll = at.autoScroll,
                                                        .method = at.method,
                                                        .controller = std::move(controller),
                                                        .backend = backend});
    if (at.onScroll) {
        result = ui::make<ScrollNotificationControl>({.control = control,
                                                      .child = std::move(result),
                                                      .intervalMs = double(at.onScrollInterval),
                                                      .backend = backend});
    }
    return result;
}

}  // namespace kivo::controls
