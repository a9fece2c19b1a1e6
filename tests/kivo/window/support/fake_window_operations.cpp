/*
 * Keeps a trace of each call's debug text in calls before comparing its name with failing, so a
 * failing call still appears in the trace.
 */
#include "kivo/window/support/fake_window_operations.h"

#include "kivo/errors.h"

namespace kivo::test {

void FakeWindowOperations::record(const char* name, const QStringList& args) {
    const QString op = QString::fromLatin1(name);
    calls << callText(op, args);
    if (op == failing) throw KivoError(op + QStringLiteral(" failed"));
}

}  // namespace kivo::test
