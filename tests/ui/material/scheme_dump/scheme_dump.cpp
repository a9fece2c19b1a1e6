// Prints the light and dark tonal-spot schemes of the seed colours given as arguments
// ("#RRGGBB" or "RRGGBB"), one JSON object: {"<seed>": {"light": {role: "#AARRGGBB", ...},
// "dark": {...}}, ...}. Roles are keyed in lower snake case. Optional "--contrast <level>".
#include "ui/material/color_scheme.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstdio>

using namespace ui::material;

namespace {

// Formats a colour as #AARRGGBB: rgba() keeps alpha in the top byte, which is padded to eight hex
// digits and uppercased, so opaque red gives #FFFF0000.
QString hex(const QColor& c) {
    return QStringLiteral("#%1").arg(c.rgba(), 8, 16, QLatin1Char('0')).toUpper();
}

// Walks the roles by index from 0 to kColorRoleCount − 1, keys each with colorRoleKey, and
// dereferences get's result for every role.
QJsonObject schemeJson(const ColorScheme& scheme) {
    QJsonObject o;
    for (int i = 0; i < kColorRoleCount; ++i) {
        const auto role = static_cast<ColorRole>(i);
        o.insert(colorRoleKey(role), hex(*scheme.get(role)));
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    double contrast = 0.0;
    // --contrast may appear anywhere. It and its value are removed before the rest are read as
    // seeds. Without a following value it stays in the list and fails as a colour, and a level
    // that does not parse gives 0.
    if (const int i = args.indexOf(QStringLiteral("--contrast")); i >= 0 && i + 1 < args.size()) {
        contrast = args.at(i + 1).toDouble();
        args.remove(i, 2);
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: kivo_scheme_dump [--contrast level] #RRGGBB...\n");
        return 2;
    }
    QJsonObject out;
    for (const QString& arg : args) {
        QString digits = arg.startsWith(QLatin1Char('#')) ? arg.mid(1) : arg;
        bool ok = false;
        const uint value = digits.toUInt(&ok, 16);
        // Exactly six hex digits are required, so "#FFF" is rejected even though it parses.
        if (!ok || digits.size() != 6) {
            std::fprintf(stderr, "not a colour: %s\n", qPrintable(arg));
            return 2;
        }
        // Sets the alpha byte to full, so every seed is opaque.
        const QColor seed = QColor::fromRgba(0xFF000000u | value);
        QJsonObject entry;
        entry.insert(QStringLiteral("light"),
                     schemeJson(ColorScheme::fromSeed(seed, Brightness::light, contrast)));
        entry.insert(QStringLiteral("dark"),
                     schemeJson(ColorScheme::fromSeed(seed, Brightness::dark, contrast)));
        // Keyed by the argument as typed, so "#6750A4" and "6750A4" become separate entries, and a
        // repeated argument overwrites its earlier entry.
        out.insert(arg, entry);
    }
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputs("\n", stdout);
    return 0;
}
