/*
 * Produces what the Python runner hands to the interpreter: an ordered environment table and the
 * bootstrap script text. buildBootstrapScript fills a fixed template with the console log path,
 * the module name and the argument list from quotePythonArguments. The resulting Python redirects
 * output to the log and connects back to the host at KIVO_PYTHON_CALLBACK_SOCKET_ADDR. It then
 * runs the module as __main__ and sends its exit code, 100 when the module raised.
 */
#include "host/python_bootstrap.h"

#include <algorithm>

namespace host {

// Linear search keeps the order of first insertion: set A=1, set B=2, set A=3 leaves A=3 then B=2.
void EnvironmentVariables::set(const QString& name, const QString& value) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == name; });
    if (it != entries_.end())
        it->second = value;
    else
        entries_.emplace_back(name, value);
}

// An absent name and a name set to an empty value both give an empty string; contains tells them
// apart.
QString EnvironmentVariables::value(const QString& name) const {
    for (const auto& [key, value] : entries_)
        if (key == name) return value;
    return QString();
}

bool EnvironmentVariables::contains(const QString& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == name; });
}

QStringList EnvironmentVariables::names() const {
    QStringList out;
    for (const auto& entry : entries_) out.push_back(entry.first);
    return out;
}

QString quotePythonArguments(const QStringList& args) {
    // An empty list still gives Python a one-element sys.argv, so sys.argv[0] exists.
    if (args.isEmpty()) return QStringLiteral("[\"\"]");
    QStringList quoted;
    for (QString arg : args) {
        // Only double quotes are escaped: the arguments a"b and c give ["a\"b","c"].
        arg.replace(QLatin1Char('"'), QLatin1String("\\\""));
        quoted.push_back(QLatin1Char('"') + arg + QLatin1Char('"'));
    }
    return QLatin1Char('[') + quoted.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString bootstrapTemplate() {
    // certifi is optional: a system Python without it still starts the application. After the
    // exit code is reported the interpreter ends, since a child process outlives nothing else.
    return QStringLiteral(R"PY(import os, runpy, socket, sys, traceback

try:
    import certifi
except ImportError:
    certifi = None

if certifi is not None:
    os.environ["REQUESTS_CA_BUNDLE"] = certifi.where()
    os.environ["SSL_CERT_FILE"] = certifi.where()

# fix for cryptography package
os.environ["CRYPTOGRAPHY_OPENSSL_NO_LEGACY"] = "1"
os.environ["OPENBLAS_NUM_THREADS"] = "1"

if os.getenv("KIVO_PLATFORM") == "android" and certifi is not None:
    import ssl

    def create_default_context(purpose=ssl.Purpose.SERVER_AUTH, *, cafile=None, capath=None, cadata=None):
        return ssl.create_default_context(purpose=purpose, cafile=certifi.where(), capath=capath, cadata=cadata)

    ssl._create_default_https_context = create_default_context

out_file = open("{outLogFilename}", "w+", buffering=1)

callback_socket_addr = os.environ.get("KIVO_PYTHON_CALLBACK_SOCKET_ADDR")
if ":" in callback_socket_addr:
    addr, port = callback_socket_addr.split(":")
    callback_socket = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    callback_socket.connect((addr, int(port)))
else:
    callback_socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    callback_socket.connect(callback_socket_addr)

sys.stdout = sys.stderr = out_file


def kivo_exit(code=0):
    callback_socket.sendall(str(code).encode())
    out_file.close()
    callback_socket.close()
    os._exit(code if isinstance(code, int) else 1)


sys.exit = kivo_exit

ex = None
try:
    sys.argv = {argv}
    runpy.run_module("{module_name}", run_name="__main__")
except Exception as e:
    ex = e
    traceback.print_exception(e)

sys.exit(0 if ex is None else 100)
)PY");
}

QString buildBootstrapScript(const QString& consoleLogPath, const QString& moduleName,
                             const QStringList& args) {
    QString log = consoleLogPath;
    // Backslashes are doubled because the path lands inside a Python string literal:
    // C:\logs\out.txt becomes C:\\logs\\out.txt.
    log.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    QString script = bootstrapTemplate();
    // Each replace fills every occurrence of its placeholder, in this order: log path, module
    // name, argument list.
    script.replace(QLatin1String("{outLogFilename}"), log);
    script.replace(QLatin1String("{module_name}"), moduleName);
    script.replace(QLatin1String("{argv}"), quotePythonArguments(args));
    return script;
}

}  // namespace host
