#pragma once

#include <QString>

#include <optional>
#include <stdexcept>
#include <utility>

namespace kivo {

// An error with a message meant for the person who wrote the Python program.
class KivoError : public std::runtime_error {
  public:
    explicit KivoError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

// A received message that does not have the shape the protocol fixes: unknown
// action, missing required key, or a value of another JSON type.
class ProtocolError : public KivoError {
  public:
    using KivoError::KivoError;
};

// An attribute value that cannot be read: text that should be JSON but is not
// (`Kind::format`), JSON of the wrong shape (`Kind::type`), or a text outside the
// value's grammar (`Kind::value`). Raised to the control being built, which shows
// it in place. `attribute` is the attribute the message names: set by the reader that
// puts the name in front of the message, absent while a grammar raises it.
class ParseError : public KivoError {
  public:
    enum class Kind { format, type, value };
    ParseError(Kind kind, const QString& message, std::optional<QString> attribute = std::nullopt)
        : KivoError(message), kind_(kind), attribute_(std::move(attribute)) {}
    Kind kind() const { return kind_; }
    const std::optional<QString>& attribute() const { return attribute_; }

  private:
    Kind kind_;
    std::optional<QString> attribute_;
};

}  // namespace kivo
