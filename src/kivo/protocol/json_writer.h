#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace kivo {

// Writes compact JSON with keys in the order they are given. Every text the client
// sends (messages, event data, attribute values it writes back) is produced here.
class JsonWriter {
  public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(QStringView name);
    JsonWriter& string(QStringView value);
    JsonWriter& real(double value);
    JsonWriter& integer(qint64 value);
    JsonWriter& boolean(bool value);
    JsonWriter& null();
    // Inserts an already encoded JSON value as it is.
    JsonWriter& raw(QStringView json);

    const QString& text() const { return out_; }

  private:
    void beforeValue();
    QString out_;
    std::vector<bool> first_;  // per open container: nothing written in it yet
    bool afterKey_ = false;
};

// The shortest decimal text that reads back to the same value, with at least one
// fractional digit in plain notation (800.0, 12.5, 0.1); exponent notation outside
// 1e-6 .. 1e21 (1e+21, 1.5e-7); "Infinity", "-Infinity" and "NaN" for the
// non-finite values.
QString realText(double value);

// A JSON string literal (with the quotes) for `value`.
QString jsonQuote(QStringView value);

}  // namespace kivo
