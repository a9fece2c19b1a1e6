/*
 * Gives keys their shared data block. Value keys compare by value type and value, global keys by
 * the identity of the block, which copies share and each new GlobalKey gets fresh. A GlobalKey
 * reaches its element, state and render box through the registry.
 */
#include "ui/foundation/key.h"

#include "ui/foundation/element.h"
#include "ui/foundation/global_key_registry.h"

namespace ui {

struct Key::Data {
    bool global = false;
    QVariant value;  // value keys only
};

bool Key::isGlobal() const {
    return d_ && d_->global;
}

std::size_t Key::hash() const {
    if (!d_) return 0;
    // Hashing the block's address matches the pointer identity operator== uses, so copies hash
    // alike.
    if (d_->global) return std::hash<const void*>()(d_.get());
    // The type id is mixed in because equality also needs equal types: ValueKey("1") and
    // ValueKey(1) both print "1" but are different keys.
    return qHash(d_->value.toString()) ^ static_cast<std::size_t>(d_->value.typeId());
}

QString Key::toString() const {
    if (!d_) return QStringLiteral("<no key>");
    if (d_->global)
        return QStringLiteral("[GlobalKey#%1]")
            .arg(reinterpret_cast<quintptr>(d_.get()) & 0xffff, 4, 16, QLatin1Char('0'));
    return QStringLiteral("[<%1>]").arg(d_->value.toString());
}

bool operator==(const Key& a, const Key& b) {
    // Two null keys are equal here; a null key never equals a non-null one.
    if (a.d_ == b.d_) return true;
    if (!a.d_ || !b.d_) return false;
    // Distinct blocks never match when either is global.
    if (a.d_->global || b.d_->global) return false;
    return a.d_->value.typeId() == b.d_->value.typeId() && a.d_->value == b.d_->value;
}

static std::shared_ptr<Key::Data> valueData(QVariant v) {
    auto d = std::make_shared<Key::Data>();
    d->value = std::move(v);
    return d;
}

ValueKey::ValueKey(const QString& value) : Key(valueData(value)) {}
ValueKey::ValueKey(const char* value) : Key(valueData(QString::fromUtf8(value))) {}
// Plain int values arrive here too, so ValueKey(1) equals ValueKey(qint64(1)) but not
// ValueKey(1.0), whose QVariant type differs.
ValueKey::ValueKey(qint64 value) : Key(valueData(value)) {}
ValueKey::ValueKey(double value) : Key(valueData(value)) {}
QVariant ValueKey::value() const {
    return d_ ? d_->value : QVariant();
}

GlobalKey::GlobalKey() : Key(std::make_shared<Key::Data>(Key::Data{true, {}})) {}

Element* GlobalKey::currentElement() const {
    return GlobalKeyRegistry::find(*this);
}
BuildContext* GlobalKey::currentContext() const {
    return currentElement();
}
RenderBox* GlobalKey::currentRenderBox() const {
    Element* e = currentElement();
    return e ? e->findRenderBox() : nullptr;
}
StateBase* GlobalKey::currentStateBase() const {
    Element* e = currentElement();
    return e ? e->stateBase() : nullptr;
}

}  // namespace ui
