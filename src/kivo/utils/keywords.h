#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Keywords: attribute texts that name one value of a fixed set. Each set is one table, a
// specialisation of `Keywords<E>` listing its value names in order; a keyword names the value whose
// name equals it ignoring letter case ("spaceBetween", "SPACEBETWEEN" and "spacebetween" are the same
// keyword). Looking up a keyword that names nothing gives absent, so callers apply their set's
// default.
namespace kivo {

template <class E>
struct KeywordEntry {
    const char* name;
    E value;
};

// The table of value set E: `static constexpr KeywordEntry<E> names[]`. Specialised once per set.
template <class E>
struct Keywords;

// The value `keyword` names in set E; absent for an absent keyword or one that names nothing.
template <class E>
std::optional<E> parseKeyword(QStringView keyword) {
    for (const KeywordEntry<E>& entry : Keywords<E>::names) {
        if (keyword.compare(QLatin1StringView(entry.name), Qt::CaseInsensitive) == 0) return entry.value;
    }
    return std::nullopt;
}

template <class E>
std::optional<E> parseKeyword(const std::optional<QString>& keyword) {
    if (!keyword) return std::nullopt;
    return parseKeyword<E>(QStringView(*keyword));
}

// The value names of set E in table order, as a message lists them.
template <class E>
QStringList keywordNames() {
    QStringList names;
    for (const KeywordEntry<E>& entry : Keywords<E>::names) names.append(QString::fromLatin1(entry.name));
    return names;
}

}  // namespace kivo
