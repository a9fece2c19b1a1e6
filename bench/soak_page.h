#pragma once

// The page the reconnect soak's server holds for its one session, kept across the server's
// restarts as a server with lasting sessions keeps it: the control records by identifier in the
// wire form. Every change is applied to the page and returned as the message that tells the client.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>

#include <random>

namespace bench {

class SoakPage {
  public:
    SoakPage() {
        QStringList column{QStringLiteral("count"), QStringLiteral("inc")};
        for (int i = 0; i < kTexts; ++i) column.push_back(QStringLiteral("t%1").arg(i));
        column.push_back(QStringLiteral("box"));
        put(QStringLiteral("page"), QString(), QStringLiteral("page"), {QStringLiteral("v")});
        put(QStringLiteral("v"), QStringLiteral("page"), QStringLiteral("view"), {QStringLiteral("col")},
            {{QStringLiteral("route"), QStringLiteral("/")}});
        put(QStringLiteral("col"), QStringLiteral("v"), QStringLiteral("column"), column);
        put(QStringLiteral("count"), QStringLiteral("col"), QStringLiteral("text"), {},
            {{QStringLiteral("value"), QStringLiteral("0")}});
        put(QStringLiteral("inc"), QStringLiteral("col"), QStringLiteral("textbutton"), {},
            {{QStringLiteral("text"), QStringLiteral("+1")}});
        for (int i = 0; i < kTexts; ++i) {
            put(QStringLiteral("t%1").arg(i), QStringLiteral("col"), QStringLiteral("text"), {},
                {{QStringLiteral("value"), QStringLiteral("text %1").arg(i)}});
        }
        put(QStringLiteral("box"), QStringLiteral("col"), QStringLiteral("column"), {});
    }

    // Every record by identifier: the "controls" of a registration answer.
    QJsonObject records() const {
        QJsonObject out;
        for (auto it = records_.constBegin(); it != records_.constEnd(); ++it)
            out.insert(it.key(), it.value());
        return out;
    }

    static QString envelope(const QString& action, const QJsonValue& payload) {
        return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("action"), action},
                                                           {QStringLiteral("payload"), payload}})
                                     .toJson(QJsonDocument::Compact));
    }

    QString registrationAnswer(const QString& sessionId) const {
        return envelope(
            QStringLiteral("registerWebClient"),
            QJsonObject{{QStringLiteral("session"), QJsonObject{{QStringLiteral("id"), sessionId},
                                                                {QStringLiteral("controls"), records()}}},
                        {QStringLiteral("appInactive"), false},
                        {QStringLiteral("error"), QJsonValue::Null}});
    }

    // The button was pressed: the counter goes up.
    QString increment() { return setValue(QStringLiteral("count"), QString::number(++count_)); }
    int count() const { return count_; }

    // Property changes the client sent (its own edits, page values): applied as the client applies them.
    void applyClientProps(const QJsonObject& payload) {
        for (const QJsonValue& v : payload.value(u"props").toArray()) {
            const QJsonObject change = v.toObject();
            const QString id = change.value(u"i").toString();
            if (!records_.contains(id)) continue;
            for (auto it = change.constBegin(); it != change.constEnd(); ++it) {
                if (it.key() != u"i") setAttr(id, it.key(), it.value().toString());
            }
        }
    }

    // One random change of a page update: a text's value set or extended, a text added to or
    // removed from the box. Values hold multi-byte characters, so that a cut frame may split one.
    QString randomChange(std::mt19937& rng) {
        static const QString kPieces[] = {QStringLiteral("a"), QStringLiteral("ü"), QStringLiteral("€"),
                                          QStringLiteral("😀"), QStringLiteral(" "), QStringLiteral("z")};
        QString value;
        for (int n = int(rng() % 12) + 1; n > 0; --n) value += kPieces[rng() % std::size(kPieces)];
        const QStringList boxed = childrenOf(QStringLiteral("box"));
        QStringList texts = boxed;
        for (int i = 0; i < kTexts; ++i) texts.push_back(QStringLiteral("t%1").arg(i));
        const QString target = texts[int(rng() % texts.size())];
        switch (rng() % 4) {
            case 0:
                return setValue(target, value);
            case 1:  // values stay short, so that the page does not grow over the soak
                if (records_.value(target).value(u"value").toString().size() < kMaxValueLength)
                    return appendValue(target, value);
                return setValue(target, value);
            case 2:
                if (boxed.size() < kMaxBoxed) return add(QStringLiteral("box"), value);
                [[fallthrough]];
            default:
                if (!boxed.isEmpty()) return remove(boxed[int(rng() % boxed.size())]);
                return add(QStringLiteral("box"), value);
        }
    }

  private:
    static constexpr int kTexts = 5;
    static constexpr int kMaxBoxed = 12;
    static constexpr int kMaxValueLength = 64;

    void put(const QString& id, const QString& parent, const QString& type, const QStringList& children,
             const QJsonObject& attrs = {}) {
        QJsonObject r = attrs;
        r.insert(QStringLiteral("i"), id);
        r.insert(QStringLiteral("p"), parent);
        r.insert(QStringLiteral("t"), type);
        r.insert(QStringLiteral("c"), QJsonArray::fromStringList(children));
        records_.insert(id, r);
    }

    QStringList childrenOf(const QString& id) const {
        QStringList out;
        for (const QJsonValue& c : records_.value(id).value(u"c").toArray()) out.push_back(c.toString());
        return out;
    }

    void setChildren(const QString& id, const QStringList& children) {
        records_[id].insert(QStringLiteral("c"), QJsonArray::fromStringList(children));
    }

    // An empty value removes the attribute, as on the client.
    void setAttr(const QString& id, const QString& name, const QString& value) {
        if (value.isEmpty())
            records_[id].remove(name);
        else
            records_[id].insert(name, value);
    }

    static QJsonObject change(const QString& id, const QString& name, const QString& value) {
        return QJsonObject{{QStringLiteral("i"), id}, {name, value}};
    }

    QString setValue(const QString& id, const QString& value) {
        setAttr(id, QStringLiteral("value"), value);
        return envelope(
            QStringLiteral("updateControlProps"),
            QJsonObject{{QStringLiteral("props"), QJsonArray{change(id, QStringLiteral("value"), value)}}});
    }

    QString appendValue(const QString& id, const QString& suffix) {
        setAttr(id, QStringLiteral("value"), records_.value(id).value(u"value").toString() + suffix);
        return envelope(
            QStringLiteral("appendControlProps"),
            QJsonObject{{QStringLiteral("props"), QJsonArray{change(id, QStringLiteral("value"), suffix)}}});
    }

    QString add(const QString& parent, const QString& value) {
        const QString id = QStringLiteral("d%1").arg(++added_);
        put(id, parent, QStringLiteral("text"), {}, {{QStringLiteral("value"), value}});
        setChildren(parent, childrenOf(parent) << id);
        return envelope(QStringLiteral("addPageControls"),
                        QJsonObject{{QStringLiteral("controls"), QJsonArray{records_.value(id)}},
                                    {QStringLiteral("trimIDs"), QJsonArray{}}});
    }

    QString remove(const QString& id) {
        const QString parent = records_.value(id).value(u"p").toString();
        records_.remove(id);  // the soak removes only leaves
        QStringList children = childrenOf(parent);
        children.removeAll(id);
        setChildren(parent, children);
        return envelope(QStringLiteral("removeControl"),
                        QJsonObject{{QStringLiteral("ids"), QJsonArray{id}}});
    }

    QMap<QString, QJsonObject> records_;
    int count_ = 0;
    int added_ = 0;
};

}  // namespace bench
