/*
 * Keeps a list of entries, each holding one child wrapped in its own transition, with its own
 * controller and unique key. At most one entry is current. When a new child cannot update the
 * current one, the current entry is marked outgoing and reversed, and a new entry animates
 * forward. An outgoing entry leaves the list when its controller reports dismissed. build hands
 * the outgoing transitions and the current one to the layout builder.
 */
#include "ui/widgets/animated/animated_switcher.h"

#include "ui/animation/animation_controller.h"
#include "ui/animation/curved_animation.h"
#include "ui/widgets/animated/transitions.h"
#include "ui/widgets/keyed_subtree.h"
#include "ui/widgets/stack.h"

#include <list>

namespace ui {

namespace {

class AnimatedSwitcherState : public State<AnimatedSwitcher> {
  public:
    // The first child appears at full value without animating. A null child makes no entry at all.
    void initState() override { addEntry(false); }

    void didUpdateWidget(const AnimatedSwitcher& oldWidget) override {
        const AnimatedSwitcher::Args& a = widget().args;
        // The settings go to every entry, outgoing ones too, so a duration or curve change also
        // applies to the rest of a fade-out.
        for (Entry& e : entries_) {
            e.controller->setDuration(a.duration);
            e.controller->setReverseDuration(a.reverseDuration);
            e.animation->setCurve(a.switchInCurve);
            e.animation->setReverseCurve(a.switchOutCurve);
        }
        Entry* current = currentEntry();
        const bool hasNew = a.child != nullptr, hasOld = current != nullptr;
        // A new entry starts when a child appears, disappears, or is replaced by one that cannot
        // update it. Going from a child to null marks the current entry outgoing, and addEntry
        // then returns early. Going from null to a child only adds an entry.
        if (hasNew != hasOld || (hasNew && !Widget::canUpdate(*current->child, *a.child))) {
            if (current) {
                current->outgoing = true;
                current->controller->reverse();
            }
            addEntry(true);
        } else if (current && current->child != a.child) {
            current->child = a.child;
            current->transition = transitionFor(*current);
        }
    }

    void dispose() override {
        for (Entry& e : entries_) {
            e.controller->removeStatusListener(e.statusListener);
            e.controller->stop();
        }
        entries_.clear();
    }

    WidgetPtr build(BuildContext&) override {
        WidgetList previous;
        WidgetPtr current;
        // Outgoing entries are collected in arrival order, and the single non-outgoing entry
        // becomes current.
        for (const Entry& e : entries_) {
            if (e.outgoing)
                previous.push_back(e.transition);
            else
                current = e.transition;
        }
        const AnimatedSwitcher::Args& a = widget().args;
        return a.layoutBuilder ? a.layoutBuilder(current, previous)
                               : AnimatedSwitcher::defaultLayoutBuilder(current, previous);
    }

  private:
    struct Entry {
        WidgetPtr child;
        WidgetPtr transition;  // the child in its transition, under the entry's own key
        std::shared_ptr<AnimationController> controller;
        std::shared_ptr<CurvedAnimation> animation;
        Key key;
        int statusListener = 0;
        bool outgoing = false;
    };

    Entry* currentEntry() {
        for (Entry& e : entries_)
            if (!e.outgoing) return &e;
        return nullptr;
    }

    WidgetPtr transitionFor(const Entry& e) const {
        const AnimatedSwitcher::Args& a = widget().args;
        WidgetPtr t = a.transitionBuilder ? a.transitionBuilder(e.child, e.animation)
                                          : AnimatedSwitcher::fadeTransition(e.child, e.animation);
        return make<KeyedSubtree>({.key = e.key, .child = std::move(t)});
    }

    void addEntry(bool animate) {
        const AnimatedSwitcher::Args& a = widget().args;
        if (!a.child) return;
        Entry& e = entries_.emplace_back();
        e.child = a.child;
        // The counter gives each entry a distinct key, so two children of the same type keep
        // separate elements while one fades out and the other fades in.
        e.key = ValueKey(QStringLiteral("switcher-entry-%1").arg(++serial_));
        e.controller = std::make_shared<AnimationController>(
            AnimationController::Options{.duration = a.duration, .reverseDuration = a.reverseDuration});
        e.animation = curved(e.controller, a.switchInCurve, a.switchOutCurve);
        e.transition = transitionFor(e);
        AnimationController* controller = e.controller.get();
        // The listener finds its entry by the raw controller pointer. Only an entry that is both
        // matched and outgoing is removed.
        e.statusListener = controller->addStatusListener([this, controller](AnimationStatus status) {
            if (status == AnimationStatus::dismissed) removeOutgoing(controller);
        });
        // A child added on update fades in from 0. The initial child starts at 1.
        if (animate)
            e.controller->forward();
        else
            e.controller->setValue(1.0);
    }

    void removeOutgoing(AnimationController* controller) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            // An entry that is still current is skipped even if its controller reports dismissed.
            if (it->controller.get() != controller || !it->outgoing) continue;
            it->controller->removeStatusListener(it->statusListener);
            // Keep the controller alive until this notification is over.
            const std::shared_ptr<AnimationController> keep = it->controller;
            entries_.erase(it);
            if (mounted()) setState();
            return;
        }
    }

    std::list<Entry> entries_;  // in the order they came in
    qint64 serial_ = 0;
};

}  // namespace

WidgetPtr AnimatedSwitcher::fadeTransition(WidgetPtr child, AnimationPtr<double> animation) {
    return make<FadeTransition>({.opacity = std::move(animation), .child = std::move(child)});
}

WidgetPtr AnimatedSwitcher::scaleTransition(WidgetPtr child, AnimationPtr<double> animation) {
    return make<ScaleTransition>({.scale = std::move(animation), .child = std::move(child)});
}

WidgetPtr AnimatedSwitcher::rotationTransition(WidgetPtr child, AnimationPtr<double> animation) {
    // From a full turn back (turns -1 at the start) to upright.
    AnimationPtr<double> turns = drive<double>(std::move(animation), [](double v) { return v - 1.0; });
    return make<RotationTransition>({.turns = std::move(turns), .child = std::move(child)});
}

WidgetPtr AnimatedSwitcher::defaultLayoutBuilder(WidgetPtr currentChild, const WidgetList& previousChildren) {
    // The current child is appended last, so it paints on top of every child that is fading out.
    WidgetList children = previousChildren;
    if (currentChild) children.push_back(std::move(currentChild));
    return make<Stack>({.alignment = Alignment::center, .children = std::move(children)});
}

std::unique_ptr<StateBase> AnimatedSwitcher::createState() const {
    return std::make_unique<AnimatedSwitcherState>();
}

}  // namespace ui
