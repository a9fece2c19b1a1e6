/*
 * Builds compact JSON text as a sequence of calls. first_ is a stack with one flag per open object
 * or array; beforeValue uses the top flag to put a comma before every value except the first.
 * afterKey_ makes the value that follows a key skip the comma, because key already handled it.
 * Callers must pair each begin with its end and follow each key with exactly one value. realText
 * formats doubles, and appendQuoted escapes string literals for keys and values alike.
 */
#include "kivo/protocol/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kivo {

namespace {

void appendQuoted(QString& out, QStringView value) {
    // Reserves room for the text plus the two quotes; escapes can still grow the string past that.
    out.reserve(out.size() + value.size() + 2);
    out += u'"';
    for (QChar c : value) {
        const char16_t u = c.unicode();
        switch (u) {
            case u'"':
                out += u"\\\"";
                break;
            case u'\\':
                out += u"\\\\";
                break;
            case u'\b':
                out += u"\\b";
                break;
            case u'\f':
                out += u"\\f";
                break;
            case u'\n':
                out += u"\\n";
                break;
            case u'\r':
                out += u"\\r";
                break;
            case u'\t':
                out += u"\\t";
                break;
            default:
                if (u < 0x20) {
                    static const char hex[] = "0123456789abcdef";
                    out += u"\\u00";
                    out += QChar(hex[u >> 4]);
                    out += QChar(hex[u & 0xF]);
                } else {
                    out += c;
                }
        }
    }
    out += u'"';
}

}  // namespace

QString realText(double value) {
    // NaN, the infinities and zero are handled before to_chars. Zero keeps its sign, so -0.0 stays
    // "-0.0".
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0) return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    // Shortest round-tripping digits, then laid out as plain or exponent notation.
    char buf[64];
    // Scientific to_chars without a precision gives the shortest digits that round-trip. For
    // example, 12.5 becomes "1.25e+01".
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    const size_t e = sci.find('e');
    std::string mantissa = sci.substr(0, e);
    // The exponent is parsed from after the 'e': "+01" gives 1 and "-07" gives -7.
    const int exponent = std::atoi(sci.c_str() + e + 1);
    const bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    std::string digits;
    // Removing the point leaves only the significant digits: "1.25" becomes "125", so n is 3.
    for (char c : mantissa)
        if (c != '.') digits += c;
    const int n = static_cast<int>(digits.size());

    std::string out = negative ? "-" : "";
    // For example, 1e21 ("1e+21", digits "1") gives "1e+21", and 1.5e-7 gives "1.5e-7" without the
    // leading zero in the exponent.
    if (exponent >= 21 || exponent < -6) {
        out += digits.substr(0, 1);
        if (n > 1) out += "." + digits.substr(1);
        out += exponent >= 0 ? "e+" : "e-";
        out += std::to_string(std::abs(exponent));
    } else if (exponent >= 0) {
        // When the digits do not reach past the point, zeros are added. For example, 800 is
        // "8e+02": n is 1 and the exponent is 2, so two zeros and ".0" give "800.0".
        if (n <= exponent + 1) {
            out += digits + std::string(static_cast<size_t>(exponent + 1 - n), '0') + ".0";
        } else {
            // For example, 12.5 has exponent 1 and digits "125": the first two digits, a point,
            // and the rest give "12.5".
            out += digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                   digits.substr(static_cast<size_t>(exponent + 1));
        }
    } else {
        // For example, 0.1 ("1e-01") gives "0.1". 0.00012 ("1.2e-04") gives "0." followed by three
        // zeros and "12", which is "0.00012".
        out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

QString jsonQuote(QStringView value) {
    QString out;
    appendQuoted(out, value);
    return out;
}

void JsonWriter::beforeValue() {
    // A value right after a key must not get a comma, so the flag is cleared and the container's
    // first flag is left alone.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // With no open container there is nothing to separate. Otherwise a comma goes before every
    // value but the first, and the first flag is then cleared.
    if (!first_.empty()) {
        if (!first_.back()) out_ += u',';
        first_.back() = false;
    }
}

JsonWriter& JsonWriter::beginObject() {
    beforeValue();
    out_ += u'{';
    first_.push_back(true);
    return *this;
}

// Closing adds no comma. This container's own slot in its parent was already counted by
// beforeValue in beginObject.
JsonWriter& JsonWriter::endObject() {
    out_ += u'}';
    first_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    beforeValue();
    out_ += u'[';
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    out_ += u']';
    first_.pop_back();
    return *this;
}

// The key counts as the container's next member for comma purposes. afterKey_ then lets its value
// follow the colon directly.
JsonWriter& JsonWriter::key(QStringView name) {
    beforeValue();
    appendQuoted(out_, name);
    out_ += u':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::string(QStringView value) {
    beforeValue();
    appendQuoted(out_, value);
    return *this;
}

JsonWriter& JsonWriter::real(double value) {
    beforeValue();
    // JSON has no literal for the non-finite values.
    out_ += std::isfinite(value) ? realText(value) : QStringLiteral("null");
    return *this;
}

JsonWriter& JsonWriter::integer(qint64 value) {
    beforeValue();
    out_ += QString::number(value);
    return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
    beforeValue();
    out_ += value ? u"true" : u"false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    out_ += u"null";
    return *this;
}

// Gets the same comma handling as any other value, but the text itself is inserted without any
// check.
JsonWriter& JsonWriter::raw(QStringView json) {
    beforeValue();
    out_ += json;
    return *this;
}

}  // namespace kivo
