// The script that starts a Python application and the values handed to it: the quoted argument
// vector, the bootstrap script built from its template, and the environment in its fixed order.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace host {

// An insertion-ordered map of environment variables, handed whole to the Python runner.
class EnvironmentVariables {
  public:
    // Sets `name`; a name already present keeps its place and takes the new value.
    void set(const QString& name, const QString& value);
    QString value(const QString& name) const;
    bool contains(const QString& name) const;
    QStringList names() const;
    const std::vector<std::pair<QString, QString>>& entries() const { return entries_; }

  private:
    std::vector<std::pair<QString, QString>> entries_;
};

// The argument vector as a Python list literal: each argument double-quoted with every double
// quote preceded by a backslash, joined with ","; no arguments give [""].
QString quotePythonArguments(const QStringList& args);

// The bootstrap script: the template with {outLogFilename} (backslashes doubled), {module_name}
// and {argv} filled in.
QString buildBootstrapScript(const QString& consoleLogPath, const QString& moduleName,
                             const QStringList& args);

// The template itself, with its three placeholders.
QString bootstrapTemplate();

}  // namespace host
