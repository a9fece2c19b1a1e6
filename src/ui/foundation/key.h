// Widget keys: value keys keep an element among its siblings, global keys reach it from anywhere.
#pragma once

#include <QString>
#include <QVariant>
#include <cstddef>
#include <memory>

namespace ui {

class Element;
class BuildContext;
class RenderBox;
class StateBase;

// A widget's identity among its siblings (a value key) or in the whole tree (a global key).
// Keys are small handles: copies of a key are the same key. A default-constructed Key is "no key".
class Key {
  public:
    Key() = default;

    bool isNull() const { return !d_; }
    explicit operator bool() const { return static_cast<bool>(d_); }
    bool isGlobal() const;
    std::size_t hash() const;
    QString toString() const;

    friend bool operator==(const Key& a, const Key& b);
    friend bool operator!=(const Key& a, const Key& b) { return !(a == b); }

    struct Data;

  protected:
    explicit Key(std::shared_ptr<Data> d) : d_(std::move(d)) {}
    std::shared_ptr<Data> d_;
};

// A key equal to every other value key holding an equal value (strings, numbers, booleans).
class ValueKey : public Key {
  public:
    ValueKey(const QString& value);
    ValueKey(const char* value);
    ValueKey(qint64 value);
    ValueKey(int value) : ValueKey(static_cast<qint64>(value)) {}
    ValueKey(double value);
    QVariant value() const;
};

// A key unique to this object (and its copies). A widget carrying it can be reached from anywhere
// while it is mounted: its element, build context, state and render box.
class GlobalKey : public Key {
  public:
    GlobalKey();
    Element* currentElement() const;
    BuildContext* currentContext() const;
    RenderBox* currentRenderBox() const;
    StateBase* currentStateBase() const;
    template <class S>
    S* currentState() const {
        return dynamic_cast<S*>(currentStateBase());
    }
};

struct KeyHash {
    std::size_t operator()(const Key& k) const { return k.hash(); }
};

}  // namespace ui
