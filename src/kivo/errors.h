#pragma once

#include <QString>

#include <stdexcept>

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
// it in place.
class ParseError : public KivoError {
  public:
    enum class Kind { format, type, value };
    ParseError(Kind kind, const QString& message) : KivoError(message), kind_(kind) {}
    Kind kind() const { return kind_; }

  private:
    Kind kind_;
};

}  // namespace kivo
