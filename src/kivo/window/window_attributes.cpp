/*
 * Reads the page control's window attributes into one WindowAttributes value, with one helper per
 * kind of value. Each helper fetches the raw text with attrString and returns absent when the
 * attribute is missing. When the text cannot be read, the helper writes a debug line naming the
 * attribute, the reason and the text, and also returns absent. size and fraction build on number,
 * so a non-finite text is reported once there, and a negative size gets its own line. ParseError
 * thrown while reading a colour or an alignment is caught and turned into a debug line, so one bad
 * attribute never stops the whole read.
 */
#include "kivo/window/window_attributes.h"

#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/utils/alignment.h"
#include "kivo/utils/colors.h"
#include "ui/foundation/debug.h"

#include <algorithm>
#include <cmath>

namespace kivo {
namespace {

void ignored(QStringView name, const QString& text, const QString& why) {
    ui::debugPrint(QStringLiteral("Window attribute \"%1\" ignored (%2): %3").arg(name, why, text));
}

std::optional<QString> text(const Control& page, QStringView name) {
    return page.attrString(name);
}

// The text is trimmed before comparing, so " TRUE " reads as true; the debug line still shows the
// untrimmed text.
std::optional<bool> flag(const Control& page, QStringView name) {
    const std::optional<QString> t = page.attrString(name);
    if (!t) return std::nullopt;
    const QString v = t->trimmed();
    if (v.compare(u"true", Qt::CaseInsensitive) == 0) return true;
    if (v.compare(u"false", Qt::CaseInsensitive) == 0) return false;
    ignored(name, *t, QStringLiteral("not true or false"));
    return std::nullopt;
}

std::optional<double> number(const Control& page, QStringView name) {
    const std::optional<QString> t = page.attrString(name);
    if (!t) return std::nullopt;
    const std::optional<double> v = parseDoubleText(*t);
    if (!v || !std::isfinite(*v)) {
        ignored(name, *t, QStringLiteral("not a finite number"));
        return std::nullopt;
    }
    return v;
}

std::optional<double> size(const Control& page, QStringView name) {
    const std::optional<double> v = number(page, name);
    // v is set only when the attribute exists, so reading the attribute again for the debug line
    // has a value.
    if (v && *v < 0) {
        ignored(name, *page.attrString(name), QStringLiteral("negative size"));
        return std::nullopt;
    }
    return v;
}

std::optional<double> fraction(const Control& page, QStringView name) {
    const std::optional<double> v = number(page, name);
    if (!v) return std::nullopt;
    // number has already rejected NaN and infinities, so the clamp only sees finite values: 1.5
    // becomes 1.0 and -0.2 becomes 0.0, each with a debug line, while 0.4 passes unchanged and
    // silently.
    const double clamped = std::clamp(*v, 0.0, 1.0);
    if (clamped != *v)
        ui::debugPrint(QStringLiteral("Window attribute \"%1\" clamped to %2: %3")
                           .arg(name, QString::number(clamped), *page.attrString(name)));
    return clamped;
}

std::optional<QColor> color(const Control& page, QStringView name, const ui::material::ColorScheme* theme) {
    const std::optional<QString> t = page.attrString(name);
    // Empty text counts as no colour at all and gives no debug line.
    if (!t || t->isEmpty()) return std::nullopt;
    try {
        if (std::optional<QColor> c = parseColor(theme, t)) return c;
        ignored(name, *t, QStringLiteral("names no colour"));
    } catch (const ParseError& e) {
        ignored(name, *t, e.message());
    }
    return std::nullopt;
}

// parseAlignment reads the attribute itself. A parsed alignment with an infinite or NaN coordinate
// is dropped like an unreadable one.
std::optional<ui::Alignment> alignment(const Control& page, QStringView name) {
    try {
        const std::optional<ui::Alignment> a = parseAlignment(page, name);
        if (a && std::isfinite(a->x) && std::isfinite(a->y)) return a;
        if (a) ignored(name, *page.attrString(name), QStringLiteral("not finite"));
    } catch (const ParseError& e) {
        // The attribute text is fetched with a fallback here, since the parse may have failed
        // before any text was known to exist.
        ignored(name, page.attrString(name).value_or(QString()), e.message());
    }
    return std::nullopt;
}

}  // namespace

WindowAttributes readWindowAttributes(const Control& page, const ui::material::ColorScheme* theme) {
    WindowAttributes a;
    a.title = text(page, u"title");
    a.bgcolor = color(page, u"windowbgcolor", theme);
    a.width = size(page, u"windowwidth");
    a.height = size(page, u"windowheight");
    a.minWidth = size(page, u"windowminwidth");
    a.minHeight = size(page, u"windowminheight");
    a.maxWidth = size(page, u"windowmaxwidth");
    a.maxHeight = size(page, u"windowmaxheight");
    // Position may be negative (a window left of or above the primary screen), so it goes through
    // number, not size.
    a.top = number(page, u"windowtop");
    a.left = number(page, u"windowleft");
    // Center and close are kept as raw text rather than flags, so that a changed text can be told
    // apart from a repeated one.
    a.center = text(page, u"windowcenter");
    a.close = text(page, u"windowclose");
    a.fullScreen = flag(page, u"windowfullscreen");
    a.minimized = flag(page, u"windowminimized");
    a.maximized = flag(page, u"windowmaximized");
    a.alignment = alignment(page, u"windowalignment");
    a.badgeLabel = text(page, u"windowbadgelabel");
    a.icon = text(page, u"windowicon");
    a.shadow = flag(page, u"windowshadow");
    a.opacity = fraction(page, u"windowopacity");
    a.minimizable = flag(page, u"windowminimizable");
    a.maximizable = flag(page, u"windowmaximizable");
    a.alwaysOnTop = flag(page, u"windowalwaysontop");
    a.alwaysOnBottom = flag(page, u"windowalwaysonbottom");
    a.resizable = flag(page, u"windowresizable");
    a.movable = flag(page, u"windowmovable");
    a.preventClose = flag(page, u"windowpreventclose");
    a.titleBarHidden = flag(page, u"windowtitlebarhidden");
    // Unlike the other flags, a missing or unreadable value becomes false rather than absent.
    a.titleBarButtonsHidden = flag(page, u"windowtitlebarbuttonshidden").value_or(false);
    a.visible = flag(page, u"windowvisible");
    a.focused = flag(page, u"windowfocused");
    a.destroy = flag(page, u"windowdestroy");
    a.waitUntilReadyToShow = flag(page, u"windowwaituntilreadytoshow");
    a.skipTaskBar = flag(page, u"windowskiptaskbar");
    a.frameless = flag(page, u"windowframeless");
    a.progressBar = fraction(page, u"windowprogressbar");
    return a;
}

}  // namespace kivo
