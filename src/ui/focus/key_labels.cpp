/*
 * Builds the name users read for a key from a Qt key code, the modifiers, the native scan code and
 * the typed text. keyLabel tries a fixed chain of rules and the first match wins: keypad names,
 * letters, digits, function keys, left or right modifier names, a table of named keys, the Shift
 * table, the typed text, the key code as a character, and last Qt's portable key name. The tables
 * are built once on first use and then shared. isRightModifierScanCode picks its set of codes at
 * compile time for Windows, for macOS or for the rest.
 */
#include "ui/focus/key_labels.h"

#include <QKeySequence>
#include <unordered_map>

namespace ui {
namespace {

// Several Qt keys share one label (Return and Enter, Tab and Backtab, Print and SysReq), so the
// label alone cannot tell them apart. Space is labelled by a single space character, and that is
// what Shortcuts::activateKeys matches.
const std::unordered_map<int, QString>& namedKeys() {
    static const std::unordered_map<int, QString> table = {
        {Qt::Key_Return, "Enter"},
        {Qt::Key_Enter, "Enter"},
        {Qt::Key_Escape, "Escape"},
        {Qt::Key_Tab, "Tab"},
        {Qt::Key_Backtab, "Tab"},
        {Qt::Key_Backspace, "Backspace"},
        {Qt::Key_Delete, "Delete"},
        {Qt::Key_Insert, "Insert"},
        {Qt::Key_Space, " "},
        {Qt::Key_Up, "Arrow Up"},
        {Qt::Key_Down, "Arrow Down"},
        {Qt::Key_Left, "Arrow Left"},
        {Qt::Key_Right, "Arrow Right"},
        {Qt::Key_PageUp, "Page Up"},
        {Qt::Key_PageDown, "Page Down"},
        {Qt::Key_Home, "Home"},
        {Qt::Key_End, "End"},
        {Qt::Key_Clear, "Clear"},
        {Qt::Key_CapsLock, "Caps Lock"},
        {Qt::Key_NumLock, "Num Lock"},
        {Qt::Key_ScrollLock, "Scroll Lock"},
        {Qt::Key_Print, "Print Screen"},
        {Qt::Key_SysReq, "Print Screen"},
        {Qt::Key_Pause, "Pause"},
        {Qt::Key_Menu, "Context Menu"},
        {Qt::Key_Help, "Help"},
        {Qt::Key_VolumeUp, "Audio Volume Up"},
        {Qt::Key_VolumeDown, "Audio Volume Down"},
        {Qt::Key_VolumeMute, "Audio Volume Mute"},
        {Qt::Key_MicMute, "Microphone Mute"},
        {Qt::Key_MediaPlay, "Media Play"},
        {Qt::Key_MediaPause, "Media Pause"},
        {Qt::Key_MediaTogglePlayPause, "Media Play Pause"},
        {Qt::Key_MediaStop, "Media Stop"},
        {Qt::Key_MediaNext, "Media Track Next"},
        {Qt::Key_MediaPrevious, "Media Track Previous"},
        {Qt::Key_MediaRecord, "Media Record"},
        {Qt::Key_Back, "Browser Back"},
        {Qt::Key_Forward, "Browser Forward"},
        {Qt::Key_Refresh, "Browser Refresh"},
        {Qt::Key_Stop, "Browser Stop"},
        {Qt::Key_Search, "Browser Search"},
        {Qt::Key_Favorites, "Browser Favorites"},
        {Qt::Key_HomePage, "Browser Home"},
        {Qt::Key_LaunchMail, "Launch Mail"},
        {Qt::Key_Calculator, "Launch Calculator"},
        {Qt::Key_Comma, ","},
        {Qt::Key_Period, "."},
        {Qt::Key_Slash, "/"},
        {Qt::Key_Semicolon, ";"},
        {Qt::Key_Apostrophe, "'"},
        {Qt::Key_BracketLeft, "["},
        {Qt::Key_BracketRight, "]"},
        {Qt::Key_Backslash, "\\"},
        {Qt::Key_Minus, "-"},
        {Qt::Key_Equal, "="},
        {Qt::Key_QuoteLeft, "`"},
    };
    return table;
}

// Keys Shift makes of the punctuation and digit keys on a US layout, with the unshifted key.
const std::unordered_map<int, QString>& shiftedKeys() {
    // Consulted only while Shift is held. For example, Key_Exclam with Shift reads "1".
    static const std::unordered_map<int, QString> table = {
        {Qt::Key_Exclam, "1"},     {Qt::Key_At, "2"},         {Qt::Key_NumberSign, "3"},
        {Qt::Key_Dollar, "4"},     {Qt::Key_Percent, "5"},    {Qt::Key_AsciiCircum, "6"},
        {Qt::Key_Ampersand, "7"},  {Qt::Key_Asterisk, "8"},   {Qt::Key_ParenLeft, "9"},
        {Qt::Key_ParenRight, "0"}, {Qt::Key_Underscore, "-"}, {Qt::Key_Plus, "="},
        {Qt::Key_BraceLeft, "["},  {Qt::Key_BraceRight, "]"}, {Qt::Key_Bar, "\\"},
        {Qt::Key_Colon, ";"},      {Qt::Key_QuoteDbl, "'"},   {Qt::Key_Less, ","},
        {Qt::Key_Greater, "."},    {Qt::Key_Question, "/"},   {Qt::Key_AsciiTilde, "`"},
    };
    return table;
}

// Returns an empty string for keys with no keypad name, and keyLabel takes that as a sign to go on
// with its other rules. Digits map by offset from Key_0, so Key_7 gives "Numpad 7".
QString keypadLabel(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return QStringLiteral("Numpad %1").arg(key - Qt::Key_0);
    switch (key) {
        case Qt::Key_Plus:
            return QStringLiteral("Numpad Add");
        case Qt::Key_Minus:
            return QStringLiteral("Numpad Subtract");
        case Qt::Key_Asterisk:
            return QStringLiteral("Numpad Multiply");
        case Qt::Key_Slash:
            return QStringLiteral("Numpad Divide");
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return QStringLiteral("Numpad Decimal");
        case Qt::Key_Enter:
        case Qt::Key_Return:
            return QStringLiteral("Numpad Enter");
        case Qt::Key_Equal:
            return QStringLiteral("Numpad Equal");
        default:
            return {};
    }
}

// The side comes from the scan code. Any code not listed as right, including 0 when no scan code
// is known, gives Left. AltGr and the Super keys carry their side in the key code itself, so they
// ignore the scan code.
QString modifierLabel(int key, quint32 scanCode) {
    const QString side =
        isRightModifierScanCode(scanCode) ? QStringLiteral(" Right") : QStringLiteral(" Left");
    switch (key) {
        case Qt::Key_Shift:
            return "Shift" + side;
        case Qt::Key_Control:
            return "Control" + side;
        case Qt::Key_Alt:
            return "Alt" + side;
        case Qt::Key_AltGr:
            return QStringLiteral("Alt Right");
        case Qt::Key_Meta:
            return "Meta" + side;
        case Qt::Key_Super_L:
            return QStringLiteral("Meta Left");
        case Qt::Key_Super_R:
            return QStringLiteral("Meta Right");
        default:
            return {};
    }
}

}  // namespace

bool isRightModifierScanCode(quint32 code) {
#if defined(Q_OS_WIN)
    // Set 1 scan codes; extended keys carry 0xE000 or 0x100.
    switch (code) {
        case 0x36:
        case 0xE01D:
        case 0x11D:
        case 0xE038:
        case 0x138:
        case 0xE05C:
        case 0x15C:
            return true;
        default:
            return false;
    }
#elif defined(Q_OS_MACOS)
    // Virtual key codes: right Shift, Control, Option, Command.
    return code == 0x3C || code == 0x3E || code == 0x3D || code == 0x36;
#else
    // X11 and Wayland: evdev codes + 8 (Shift_R, Control_R, Alt_R, Super_R).
    return code == 62 || code == 105 || code == 108 || code == 134;
#endif
}

QString keyLabel(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode, const QString& text) {
    // Keypad comes first so that a keypad digit reads "Numpad 5" rather than "5". Keypad keys with
    // no keypad name, such as keypad arrows, fall through to the ordinary rules.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        const QString keypad = keypadLabel(key);
        if (!keypad.isEmpty()) return keypad;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return QString(QChar('A' + (key - Qt::Key_A)));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return QString(QChar('0' + (key - Qt::Key_0)));
    // Function keys are contiguous in Qt: Key_F3 is two past Key_F1, so 2 + 1 gives "F3".
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    // Modifier keys are checked before the named table so that Shift, Control and the others get a
    // side.
    if (const QString modifier = modifierLabel(key, nativeScanCode); !modifier.isEmpty()) return modifier;
    const auto& named = namedKeys();
    if (auto it = named.find(key); it != named.end()) return it->second;
    // Without Shift, a key such as Key_Exclam skips this table and is named by its text or its
    // code below.
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        const auto& shifted = shiftedKeys();
        if (auto it = shifted.find(key); it != shifted.end()) return it->second;
    }
    // Printable text that is not a control character names the key it came from.
    if (!text.isEmpty() && !text.at(0).isSpace() && text.at(0).isPrint())
        return text.size() == 1 && text.at(0).isLetter() ? text.toUpper() : text;
    // Qt key codes below 0x01000000 are Unicode code points and its special keys lie above, so
    // only printable characters come out of this step.
    if (key > 0 && key < 0x01000000) {
        const char32_t code = static_cast<char32_t>(key);
        const QString ch = QString::fromUcs4(&code, 1);
        if (!ch.isEmpty() && ch.at(0).isPrint())
            return ch.size() == 1 && ch.at(0).isLetter() ? ch.toUpper() : ch;
    }
    // Last resort for special keys that none of the tables or rules above name.
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

}  // namespace ui
