/*
 * Shared helpers for implementations of the window operations. They build and print the debug line
 * of one call, with each argument written in a fixed format.
 */
#include "kivo/window/window_operations.h"

#include "ui/foundation/debug.h"

namespace kivo {

WindowOperations::~WindowOperations() = default;

QString WindowOperations::callText(const QString& name, const QStringList& args) {
    return name + u'(' + args.join(QStringLiteral(", ")) + u')';
}

void WindowOperations::logCall(const QString& name, const QStringList& args) {
    // The line is built only when debug printing is on.
    if (ui::debugPrintEnabled()) ui::debugPrint(callText(name, args));
}

QString WindowOperations::arg(std::optional<double> value) {
    return value ? QString::number(*value) : QStringLiteral("null");
}

QString WindowOperations::arg(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString WindowOperations::arg(const QString& value) {
    return u'"' + value + u'"';
}

QString WindowOperations::arg(const QColor& value) {
    // HexArgb puts alpha first, so opaque red reads "#ffff0000".
    return value.name(QColor::HexArgb);
}

QString WindowOperations::arg(const ui::Alignment& value) {
    // Both components use QString::arg's default number formatting, for example "Alignment(-1,
    // 0)".
    return QStringLiteral("Alignment(%1, %2)").arg(value.x).arg(value.y);
}

}  // namespace kivo
