#pragma once

#include <QList>
#include <QString>
#include <initializer_list>
#include <optional>

// Interaction states and the values that depend on them.
namespace ui::material {

// The interaction states of an element, in the order an element reports them.
enum class WidgetState { hovered, focused, pressed, dragged, selected, scrolledUnder, disabled, error };

inline constexpr WidgetState kAllWidgetStates[] = {
    WidgetState::hovered,  WidgetState::focused,       WidgetState::pressed,  WidgetState::dragged,
    WidgetState::selected, WidgetState::scrolledUnder, WidgetState::disabled, WidgetState::error};

// The state's name ("hovered", "scrolledUnder", ...).
QString widgetStateName(WidgetState state);
// The state of a name, letter case ignored; absent for anything else.
std::optional<WidgetState> widgetStateFromName(const QString& name);

// A set of interaction states.
class WidgetStates {
  public:
    constexpr WidgetStates() = default;
    constexpr WidgetStates(std::initializer_list<WidgetState> states) {
        for (WidgetState s : states) bits_ |= bit(s);
    }
    constexpr bool contains(WidgetState s) const { return bits_ & bit(s); }
    // Whether every state of `other` is in this set.
    constexpr bool containsAll(WidgetStates other) const { return (bits_ & other.bits_) == other.bits_; }
    constexpr bool isEmpty() const { return bits_ == 0; }
    constexpr WidgetStates with(WidgetState s) const {
        WidgetStates r = *this;
        r.bits_ |= bit(s);
        return r;
    }
    constexpr WidgetStates without(WidgetState s) const {
        WidgetStates r = *this;
        r.bits_ &= ~bit(s);
        return r;
    }
    friend constexpr bool operator==(WidgetStates, WidgetStates) = default;

  private:
    static constexpr unsigned bit(WidgetState s) { return 1u << static_cast<unsigned>(s); }
    unsigned bits_ = 0;
};

// A value that depends on the interaction states: an ordered list of rules, each a set of states
// and a value; the first rule whose states are all present wins, else `otherwise` (which may be
// absent). A rule with no states always matches.
template <class T>
class WidgetStateProperty {
  public:
    struct Rule {
        WidgetStates when;
        T value;
        friend bool operator==(const Rule&, const Rule&) = default;
    };

    WidgetStateProperty() = default;
    // The same value in every state.
    static WidgetStateProperty all(T value) {
        WidgetStateProperty p;
        p.otherwise_ = std::move(value);
        return p;
    }
    static WidgetStateProperty of(std::initializer_list<Rule> rules,
                                  std::optional<T> otherwise = std::nullopt) {
        WidgetStateProperty p;
        p.rules_ = QList<Rule>(rules);
        p.otherwise_ = std::move(otherwise);
        return p;
    }

    WidgetStateProperty& when(WidgetStates states, T value) {
        rules_.append(Rule{states, std::move(value)});
        return *this;
    }
    WidgetStateProperty& otherwise(std::optional<T> value) {
        otherwise_ = std::move(value);
        return *this;
    }

    std::optional<T> resolve(WidgetStates states) const {
        for (const Rule& r : rules_)
            if (states.containsAll(r.when)) return r.value;
        return otherwise_;
    }

    const QList<Rule>& rules() const { return rules_; }
    const std::optional<T>& fallback() const { return otherwise_; }

    friend bool operator==(const WidgetStateProperty&, const WidgetStateProperty&) = default;

  private:
    QList<Rule> rules_;
    std::optional<T> otherwise_;
};

}  // namespace ui::material
