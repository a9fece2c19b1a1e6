#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace ui {

// Run-time font registration. A family name given by the application becomes an alias for
// the families found in the font data, so text styles can name it whatever the font calls
// itself. Everything here runs on the GUI thread.
class FontLoader {
  public:
    // Registers the font in `bytes` under `family`. Returns false when Qt cannot read it.
    static bool loadFromBytes(const QString& family, const QByteArray& bytes);
    // Reads the file and registers it (see loadFromBytes).
    static bool loadFromFile(const QString& family, const QString& path);
    // Fetches an http(s) address asynchronously and registers the font; `done` hears the result
    // (an error text, empty on success).
    static void loadFromUrl(const QString& family, const QString& url,
                            std::function<void(QString error)> done = {});

    // The Qt families to ask for when a style names `family` (the alias's families, or the
    // name itself).
    static QStringList resolveFamily(const QString& family);

    // The default text family (Roboto).
    static QString defaultFamily();

    // Registers the icon fonts compiled into the toolkit once (Material Icons in five styles, the
    // iOS-style icons) and returns whether all of them could be read.
    static bool ensureIconFonts();
};

// The icon font families (registered by FontLoader::ensureIconFonts).
namespace IconFonts {
inline const QString materialIcons = QStringLiteral("Material Icons");
inline const QString materialIconsOutlined = QStringLiteral("Material Icons Outlined");
inline const QString materialIconsRound = QStringLiteral("Material Icons Round");
inline const QString materialIconsSharp = QStringLiteral("Material Icons Sharp");
inline const QString materialIconsTwoTone = QStringLiteral("Material Icons Two Tone");
// The iOS-style icons; every glyph has a private-use code point (U+E000 plus its glyph index).
inline const QString cupertinoIcons = QStringLiteral("Framework7 Icons");
}  // namespace IconFonts

}  // namespace ui
