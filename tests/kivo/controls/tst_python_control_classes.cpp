// The type table, the controls' build functions and the Python library's control classes hold
// together: every class of python/kivo/controls names a kind the client draws, and every kind the
// client draws has a class. The kinds listed below are the known differences; each list fails
// as soon as an entry is no longer one, so it only ever shrinks.
#include "kivo/controls/registry.h"
#include "support/test_main.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

using namespace kivo::controls;

namespace {

// Classes for kinds that only their parent reads, so they have no row: the view builds its app
// bar, a text its spans, a popup menu button its items.
const QSet<QString> kReadByTheirParent{"appbar", "textspan", "popupmenuitem"};
// Classes the library offers for kinds the client does not draw yet ("Unknown control").
const QSet<QString> kNotDrawnYet{"textfield", "checkbox", "switch",   "slider",      "radiogroup",
                                 "radio",     "dropdown", "listtile", "alertdialog", "snackbar"};
// Kinds the client draws that have no class in the control modules: the library's Page object
// stands for the page; nested pages and nested applications have no class yet.
const QSet<QString> kWithoutClass{"page", "pagelet", "kivoapp"};

// Every class of kivo.controls' modules that declares a wire type: its name, module, type and
// whether kivo.controls exports it.
const char* const kListClasses = R"(
import importlib, inspect, json, pkgutil
import kivo.controls as package
from kivo.control import Control
found = []
for info in pkgutil.iter_modules(package.__path__):
    module = importlib.import_module(package.__name__ + "." + info.name)
    for name, cls in vars(module).items():
        if (inspect.isclass(cls) and issubclass(cls, Control) and cls.__module__ == module.__name__
                and getattr(cls, "TYPE", "")):
            found.append({"name": name, "module": info.name, "type": cls.TYPE,
                          "exported": getattr(package, name, None) is cls})
print(json.dumps(found))
)";

struct PythonClass {
    QString name, module, type;
    bool exported = false;
};

}  // namespace

class TestPythonControlClasses : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void everyClassNamesADrawnKind();
    void everyDrawnKindHasAClass();
    void theListedDifferencesStillHold();

  private:
    QList<PythonClass> classes_;
    QSet<QString> typesWithClass_;
};

void TestPythonControlClasses::initTestCase() {
    QProcess python;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONPATH"),
               QDir::cleanPath(QStringLiteral(KIVO_TEST_DATA_DIR "/../../python")));
    python.setProcessEnvironment(env);
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kListClasses)});
    QVERIFY2(python.waitForFinished(60000), "python3 did not finish");
    QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0,
             python.readAllStandardError().constData());
    QJsonParseError error;
    const QJsonDocument listing = QJsonDocument::fromJson(python.readAllStandardOutput(), &error);
    QVERIFY2(listing.isArray(), qPrintable(error.errorString()));
    for (const QJsonValue& v : listing.array()) {
        const QJsonObject o = v.toObject();
        classes_.append(
            {o[u"name"].toString(), o[u"module"].toString(), o[u"type"].toString(), o[u"exported"].toBool()});
        typesWithClass_.insert(o[u"type"].toString());
    }
    // The listing itself works: it finds the classes of the best-known kinds.
    QVERIFY(typesWithClass_.contains(QStringLiteral("container")) &&
            typesWithClass_.contains(QStringLiteral("text")));
}

void TestPythonControlClasses::everyClassNamesADrawnKind() {
    QStringList problems;
    for (const PythonClass& c : std::as_const(classes_)) {
        const QString where = QStringLiteral("%1 (kivo.controls.%2)").arg(c.name, c.module);
        const ControlType* row = findControlType(c.type);
        if (!row && !kReadByTheirParent.contains(c.type))
            problems.append(
                QStringLiteral("%1 names \"%2\", which has no row in the type table").arg(where, c.type));
        if (row && !row->build && !kNotDrawnYet.contains(c.type))
            problems.append(
                QStringLiteral("%1 names \"%2\", whose row has no build function").arg(where, c.type));
        if (!c.exported) problems.append(QStringLiteral("%1 is not exported from kivo.controls").arg(where));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestPythonControlClasses::everyDrawnKindHasAClass() {
    QStringList problems;
    for (const ControlType& row : controlTypes()) {
        const QString type = row.type.toString();
        if (row.build && !typesWithClass_.contains(type) && !kWithoutClass.contains(type))
            problems.append(
                QStringLiteral("\"%1\" (%2) is drawn, but no class in python/kivo/controls names it")
                    .arg(type, row.name.toString()));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestPythonControlClasses::theListedDifferencesStillHold() {
    QStringList problems;
    for (const QString& type : kReadByTheirParent) {
        if (findControlType(type) || !typesWithClass_.contains(type))
            problems.append(
                QStringLiteral("\"%1\" is no longer a class for a kind its parent reads").arg(type));
    }
    for (const QString& type : kNotDrawnYet) {
        const ControlType* row = findControlType(type);
        if (!row || row->build || !typesWithClass_.contains(type))
            problems.append(QStringLiteral("\"%1\" is no longer a class of a kind the client does not draw "
                                           "(drawn now? take it off the list)")
                                .arg(type));
    }
    for (const QString& type : kWithoutClass) {
        const ControlType* row = findControlType(type);
        if (!row || !row->build || typesWithClass_.contains(type))
            problems.append(QStringLiteral("\"%1\" is no longer a drawn kind without a class").arg(type));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

KIVO_TEST_GUILESS_MAIN(TestPythonControlClasses)
#include "tst_python_control_classes.moc"
