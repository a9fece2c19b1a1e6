#pragma once

#include "kivo/utils/named_values.h"
#include "ui/text/text_editing.h"

#include <QJsonValue>
#include <QRegularExpression>
#include <QStringList>

#include <memory>
#include <optional>

// Text input grammars: keyboard kinds, accessory visibility, autofill hints, the input filter and
// the capitalization formatter, and the small text helpers of file pickers.
namespace kivo {

class Control;

// "datetime", "email", "multiline", "name", "none", "number", "phone", "streetAddress", "text",
// "url", "visiblePassword" (letter case ignored); anything else, and absent, is plain text.
ui::TextInputType parseTextInputType(const std::optional<QString>& text);

// "never", "notEditing", "editing", "always" (letter case ignored); anything else gives `def`.
std::optional<ui::OverlayVisibilityMode> parseVisibilityMode(
    const std::optional<QString>& text, std::optional<ui::OverlayVisibilityMode> def = std::nullopt);

// One of the 66 standard autofill hints, compared ignoring letter case and returned spelled as the
// standard spells it ("creditCardNumber"); absent for anything else.
std::optional<QString> autofillHintFromString(const QString& text);
// A JSON list gives one hint per element, a JSON text a list of one; elements that name no hint
// are dropped; any other value gives an empty list.
QStringList autofillHintsFromJson(const QJsonValue& json);
// The attribute "autofillHints"; absent when missing.
std::optional<QStringList> parseAutofillHints(const Control& control);

enum class AutofillContextAction { commit, cancel };
// "cancel" in any letter case cancels; everything else commits.
AutofillContextAction parseAutofillContextAction(const std::optional<QString>& text);

// Keeps an edit when its new text contains a match of the pattern anywhere, and refuses it as a
// whole (the old value stays) otherwise. "allow" and "replacement_string" are kept with it.
class CustomFilteringTextInputFormatter : public ui::TextInputFormatter {
  public:
    CustomFilteringTextInputFormatter(QRegularExpression pattern, bool allow, QString replacement)
        : pattern_(std::move(pattern)), allow_(allow), replacement_(std::move(replacement)) {}
    ui::TextEditingValue formatEditUpdate(const ui::TextEditingValue& oldValue,
                                          const ui::TextEditingValue& newValue) const override;
    const QRegularExpression& pattern() const { return pattern_; }
    bool allow() const { return allow_; }
    const QString& replacement() const { return replacement_; }

  private:
    QRegularExpression pattern_;
    bool allow_;
    QString replacement_;
};

// {"regex_string", "multiline" (false), "case_sensitive" (true), "unicode" (false), "dot_all"
// (false), "allow" (true), "replacement_string" ("")}; absent without "regex_string". A pattern
// that does not compile is a value error naming the fault (it would otherwise refuse every edit).
std::shared_ptr<CustomFilteringTextInputFormatter> inputFilterFromJSON(const QJsonValue& json);
// The attribute "inputFilter".
std::shared_ptr<CustomFilteringTextInputFormatter> parseInputFilter(const Control& control);

// Applies a capitalization mode to the new text of every edit: words (blank runs collapse to one
// blank, each word starts upper case), sentences (each "."-separated piece starts upper case),
// characters (all upper case) or none. The selection is kept, clamped to the new text.
class TextCapitalizationFormatter : public ui::TextInputFormatter {
  public:
    explicit TextCapitalizationFormatter(ui::TextCapitalization mode) : mode_(mode) {}
    ui::TextEditingValue formatEditUpdate(const ui::TextEditingValue& oldValue,
                                          const ui::TextEditingValue& newValue) const override;
    // `text` with its first non-blank character upper-cased (blank or empty text unchanged).
    static QString inCaps(const QString& text);

  private:
    ui::TextCapitalization mode_;
};

// The attribute "allowedExtensions": a JSON list of texts; absent when missing.
std::optional<QStringList> parseStringList(const Control& control);

// `text` without one leading "/", one trailing "/", or both.
QString trimStart(const QString& text);
QString trimEnd(const QString& text);
QString trim(const QString& text);

}  // namespace kivo
