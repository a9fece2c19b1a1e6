#pragma once

#include <QColor>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace ui {
class BuildContext;
}

namespace kivo {

// A control's attributes: text to text, sorted by name, compared entry by entry.
// Controls usually carry a handful of attributes, so a sorted flat array is both
// smaller and faster than a hash table here.
class AttrMap {
  public:
    using Entry = std::pair<QString, QString>;

    AttrMap() = default;

    qsizetype size() const { return entries_.size(); }
    bool isEmpty() const { return entries_.isEmpty(); }
    const QString* find(QStringView name) const;
    bool contains(QStringView name) const { return find(name) != nullptr; }
    QString value(QStringView name, const QString& fallback = QString()) const;

    // Sets (or adds) one attribute.
    void insert(const QString& name, const QString& value);
    bool remove(QStringView name);

    // Adds entries in any order; sorts once at the end. The last value of a repeated name wins.
    static AttrMap fromEntries(QList<Entry> entries);

    QList<Entry>::const_iterator begin() const { return entries_.cbegin(); }
    QList<Entry>::const_iterator end() const { return entries_.cend(); }

    friend bool operator==(const AttrMap& a, const AttrMap& b) { return a.entries_ == b.entries_; }
    friend bool operator!=(const AttrMap& a, const AttrMap& b) { return !(a == b); }

  private:
    qsizetype lowerBound(QStringView name) const;
    QList<Entry> entries_;
};

// One node of the control tree.
//
// A Control is a value with shared storage: copying it is a pointer copy, and two
// copies of the same record also share its client-local `state` and its remove
// callbacks, which are the record's own and never part of its value. Every change
// to the tree's data makes a new record through copyWith.
class Control {
  public:
    using RemoveCallback = std::function<void()>;

    Control();
    Control(QString id, QString parentId, QString type, std::optional<QString> name = std::nullopt,
            QStringList childIds = {}, AttrMap attrs = {});

    // Builds a control from its wire record ("i", "p", "t", "n", "c", attributes).
    // Throws ProtocolError when a required key is missing or a value has another JSON type.
    static Control fromJson(const QJsonObject& json);
    // The wire record; attribute keys follow the reserved keys in name order.
    QJsonObject toJson() const;

    const QString& id() const { return d->id; }
    const QString& parentId() const { return d->parentId; }
    const QString& type() const { return d->type; }
    const std::optional<QString>& name() const { return d->name; }
    const QStringList& childIds() const { return d->childIds; }
    const AttrMap& attrs() const { return d->attrs; }

    // Client-local state kept across updates (for example whether a dialog was shown).
    // Shared by every copy of this record; copyWith gives the new record its own copy.
    QVariantMap& state() const { return d->state; }

    // Callbacks run once when the control leaves the tree. Returns a token for removal.
    int addRemoveCallback(RemoveCallback callback) const;
    void removeRemoveCallback(int token) const;
    // Runs and clears the remove callbacks.
    void runRemoveCallbacks() const;
    qsizetype removeCallbackCount() const { return d->removeCallbacks.size(); }

    Control copyWith(std::optional<AttrMap> attrs = std::nullopt,
                     std::optional<QStringList> childIds = std::nullopt) const;

    // Typed getters: the name is looked up in lower case; a missing attribute, or
    // one that cannot be read, gives the default.
    std::optional<QString> attrString(QStringView name, std::optional<QString> def = std::nullopt) const;
    QString attrString(QStringView name, const QString& def) const;
    QString attrString(QStringView name, const char* def) const {
        return attrString(name, QString::fromUtf8(def));
    }
    std::optional<bool> attrBool(QStringView name, std::optional<bool> def = std::nullopt) const;
    bool attrBool(QStringView name, bool def) const { return *attrBool(name, std::optional<bool>(def)); }
    std::optional<qint64> attrInt(QStringView name, std::optional<qint64> def = std::nullopt) const;
    qint64 attrInt(QStringView name, qint64 def) const { return *attrInt(name, std::optional<qint64>(def)); }
    qint64 attrInt(QStringView name, int def) const { return attrInt(name, qint64(def)); }
    std::optional<double> attrDouble(QStringView name, std::optional<double> def = std::nullopt) const;
    double attrDouble(QStringView name, double def) const {
        return *attrDouble(name, std::optional<double>(def));
    }
    // A colour text read with the colour grammar; theme role names resolve against the Material
    // theme in scope at `context` (reading it makes the caller depend on that theme). Without a
    // context, or outside any theme, role names find nothing. Malformed text gives the default.
    std::optional<QColor> attrColor(QStringView name, const ui::BuildContext* context,
                                    std::optional<QColor> def = std::nullopt) const;
    std::optional<QDateTime> attrDateTime(QStringView name,
                                          std::optional<QDateTime> def = std::nullopt) const;
    // Throws AttributeError when the text is present but not "hours:minutes".
    std::optional<QTime> attrTime(QStringView name, std::optional<QTime> def = std::nullopt) const;

    bool isDisabled() const { return attrBool(u"disabled", false); }
    bool isVisible() const { return attrBool(u"visible", true); }
    std::optional<bool> isAdaptive() const { return attrBool(u"adaptive"); }
    bool isNonVisual() const;

    // True when both are the very same record (not only equal ones).
    bool isSameRecord(const Control& other) const { return d == other.d; }

    // Equality over id, parent, type, name, children and attributes; state and
    // remove callbacks take no part.
    friend bool operator==(const Control& a, const Control& b);
    friend bool operator!=(const Control& a, const Control& b) { return !(a == b); }

  private:
    struct Data {
        QString id;
        QString parentId;
        QString type;
        std::optional<QString> name;
        QStringList childIds;
        AttrMap attrs;
        mutable QVariantMap state;
        mutable QList<std::pair<int, RemoveCallback>> removeCallbacks;
        mutable int nextCallbackToken = 1;
    };
    explicit Control(std::shared_ptr<const Data> data) : d(std::move(data)) {}
    const QString* rawAttr(QStringView name) const;

    std::shared_ptr<const Data> d;
};

size_t qHash(const Control& control, size_t seed = 0);

// Number, flag and date readings shared by the typed getters and the value grammars.
std::optional<qint64> parseIntText(QStringView text);
std::optional<double> parseDoubleText(QStringView text);
std::optional<QDateTime> parseDateTimeText(QStringView text);

}  // namespace kivo
