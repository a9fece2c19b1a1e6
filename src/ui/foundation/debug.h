// The one way the program prints debug lines, switched on by --debug and capturable by tests.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace ui {

// The program-wide debug printer. Every debug line of the program goes through
// debugPrint(); the entry point decides once whether lines are printed at all.
using DebugPrinter = std::function<void(const QString& line)>;

// Prints one line to standard output (or to the installed printer).
void debugPrint(const QString& line);

// Whether debug lines currently go anywhere; lets hot paths skip building a line.
bool debugPrintEnabled();

// Switches debug printing on exactly when `args` holds the argument "--debug";
// otherwise every debug line is dropped. Called once by each program entry.
void configureDebugPrint(const QStringList& args);

// Replaces the printer (tests capture lines this way); an empty printer drops lines.
// Returns the printer that was installed before.
DebugPrinter setDebugPrinter(DebugPrinter printer);

// The printer that writes to standard output.
DebugPrinter stdoutDebugPrinter();

}  // namespace ui
