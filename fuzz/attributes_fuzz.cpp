// The attribute grammars: the first input byte picks a reader, the rest is the attribute's
// text (UTF-8). A reader may reject a text with KivoError (the control shows the error in
// place); anything else escaping, or a sanitizer report, is a fault.

#include "fuzz_support.h"

#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/models/page_args_model.h"
#include "kivo/utils/alignment.h"
#include "kivo/utils/animations.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/attr_reader.h"
#include "kivo/utils/borders.h"
#include "kivo/utils/box_constraints.h"
#include "kivo/utils/box_decoration.h"
#include "kivo/utils/box_shadow.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/edge_insets.h"
#include "kivo/utils/filters.h"
#include "kivo/utils/gradients.h"
#include "kivo/utils/icons.h"
#include "kivo/utils/images.h"
#include "kivo/utils/input_decoration.h"
#include "kivo/utils/interaction_styles.h"
#include "kivo/utils/named_values.h"
#include "kivo/utils/numbers.h"
#include "kivo/utils/text_styles.h"
#include "kivo/utils/themes.h"
#include "kivo/utils/transforms.h"
#include "kivo/utils/widget_state_values.h"
#include "ui/material/theme.h"

#include <functional>
#include <vector>

namespace {

using kivo::Control;
using Reader = std::function<void(const Control& control, const QString& text)>;

// The fallback theme's colour scheme gives the readers that take a scheme a real one to resolve
// colour names against.
const ui::material::ColorScheme* scheme() {
    return &ui::material::Theme::fallback().colorScheme;
}

// Readers that take JSON get the fuzz text decoded by the same decoder used for attribute JSON
// text.
QJsonValue json(const QString& text) {
    return kivo::decodeJsonText(text);
}

// Both statics are built on the first call and reused for every later input. pageArgs supplies a
// page URI and an assets folder to the readers that resolve image and asset sources.
const std::vector<Reader>& readers() {
    static const kivo::PageArgsModel pageArgs{QUrl(QStringLiteral("http://localhost:8550/app/")),
                                              QStringLiteral("/tmp/assets")};
    // Entries that ignore `t` read attribute "a" from the control, which the entry point fills
    // with the same text. The rest parse `t` directly. parseColor runs twice, with a scheme and
    // without one, so both paths see each input.
    static const std::vector<Reader> table = {
        // colours and numbers
        [](const Control&, const QString& t) { kivo::parseColor(scheme(), t); },
        [](const Control&, const QString& t) { kivo::parseColor(nullptr, t); },
        [](const Control&, const QString& t) { kivo::parseDynamicColor(scheme(), t); },
        [](const Control& c, const QString&) { kivo::parseWidgetStateColor(scheme(), c, u"a"); },
        [](const Control&, const QString& t) { kivo::parseDouble(t); },
        [](const Control&, const QString& t) { kivo::parseInt(t); },
        [](const Control&, const QString& t) { kivo::parseBool(t); },
        [](const Control& c, const QString&) { kivo::parseWidgetStateDouble(c, u"a"); },
        // keyword sets
        [](const Control&, const QString& t) {
            // One entry tries every keyword parser on the same text. A KivoError from any of them
            // skips the parsers after it in this entry, so later parsers only see texts that the
            // earlier ones accepted.
            kivo::parseMainAxisAlignment(t);
            kivo::parseCrossAxisAlignment(t);
            kivo::parseTextAlign(t);
            kivo::parseTextOverflow(t);
            kivo::parseBlendMode(t);
            kivo::parseBoxFit(t);
            kivo::parseClip(t);
            kivo::parseMouseCursor(t);
            kivo::getFontWeight(t);
            kivo::parseIcon(t);
        },
        // geometry and boxes
        [](const Control& c, const QString&) { kivo::parseAlignment(c, u"a"); },
        [](const Control& c, const QString&) { kivo::parseEdgeInsets(c, u"a"); },
        [](const Control& c, const QString&) { kivo::parseEdgeInsetsDirectional(c, u"a"); },
        [](const Control& c, const QString&) { kivo::parseWidgetStateEdgeInsets(c, u"a"); },
        [](const Control& c, const QString&) { kivo::parseBorderRadius(c, u"a"); },
        [](const Control& c, const QString&) { kivo::parseBorder(scheme(), c, u"a"); },
        [](const Control& c, const QString&) { kivo::parseBorderSide(scheme(), c, u"a"); },
        [](const Control& c, const QString&) { kivo::parseOutlinedBorder(c, u"a"); },
        [](const Control& c, const QString&) { kivo::parseWidgetStateOutlinedBorder(c, u"a"); },
        [](const Control& c, const QString&) { kivo::parseBoxConstraints(c, u"a"); },
        [](const Control& c, const QString&) { kivo::parseOffset(c, u"a"); },
        [](const Control&, const QString& t) { kivo::rotateFromJSON(json(t)); },
        [](const Control&, const QString& t) { kivo::scaleFromJSON(json(t)); },
        [](const Control& c, const QString&) { kivo::AttrReader(c, {}).json(u"a", kivo::animationFromJSON); },
        // decorations
        [](const Control& c, const QString&) { kivo::parseBoxDecoration(scheme(), c, u"a", &pageArgs); },
        [](const Control& c, const QString&) { kivo::parseBoxShadow(scheme(), c, u"a"); },
        [](const Control& c, const QString&) { kivo::parseGradient(scheme(), c, u"a"); },
        [](const Control&, const QString& t) { kivo::colorFilterFromJSON(json(t), scheme()); },
        [](const Control&, const QString& t) { kivo::blurImageFilterFromJSON(json(t)); },
        // images
        [](const Control&, const QString& t) { kivo::decorationImageFromJSON(scheme(), json(t), &pageArgs); },
        [](const Control&, const QString& t) {
            // decodeBase64 runs only if getAssetSrc does not throw on the same text.
            kivo::getAssetSrc(t, pageArgs.pageUri, pageArgs.assetsDir);
            kivo::decodeBase64(t);
        },
        // text and interaction styles
        [](const Control& c, const QString&) { kivo::parseTextStyle(scheme(), c, u"a"); },
        [](const Control&, const QString& t) { kivo::strutStyleFromJson(json(t)); },
        [](const Control& c, const QString&) { kivo::parseWidgetStateTextStyle(scheme(), c, u"a"); },
        [](const Control&, const QString& t) { kivo::buttonStyleFromJSON(scheme(), json(t)); },
        [](const Control&, const QString& t) { kivo::menuStyleFromJSON(scheme(), json(t)); },
        [](const Control& c, const QString&) { kivo::parseWidgetStateBorderSide(scheme(), c, u"a"); },
        // a text field's decoration, the text in each attribute it reads
        [](const Control&, const QString& t) {
            // Each input-decoration attribute gets the fuzz text, so one input reaches every
            // attribute that parseInputDecoration reads.
            QList<kivo::AttrMap::Entry> entries;
            for (const char* name : {"border",
                                     "icon",
                                     "prefixicon",
                                     "suffixicon",
                                     "prefixtext",
                                     "suffixtext",
                                     "labelstyle",
                                     "label",
                                     "hinttext",
                                     "hintmaxlines",
                                     "hintfadeduration",
                                     "countertext",
                                     "bgcolor",
                                     "focusedbgcolor",
                                     "filled",
                                     "bordercolor",
                                     "focusedborderwidth",
                                     "borderwidth",
                                     "borderradius",
                                     "contentpadding",
                                     "dense",
                                     "sizeconstraints"})
                entries.append({QString::fromLatin1(name), t});
            // A separate text-field control carries these attributes; the control built by the
            // entry point is not used here.
            const Control field(QStringLiteral("x"), QStringLiteral("page"), QStringLiteral("textfield"),
                                std::nullopt, {}, kivo::AttrMap::fromEntries(entries));
            const kivo::InputDecorationAttrs decoration = kivo::parseInputDecoration(scheme(), field);
            // The parsed counter text is passed on to inputCounterText with fixed arguments, so
            // whatever the parser produced is used once more.
            kivo::inputCounterText(decoration.counterText, 3, std::nullopt);
        },
        // themes
        [](const Control& c, const QString&) { kivo::parseTheme(c, u"a", ui::material::Brightness::light); },
        [](const Control& c, const QString&) {
            // parseTheme is also run with the fallback theme as an extra argument and no
            // brightness.
            kivo::parseTheme(c, u"a", std::nullopt, &ui::material::Theme::fallback());
        },
        [](const Control& c, const QString&) {
            // The same attribute is read through AttrReader::theme with dark brightness.
            kivo::AttrReader(c, {}).theme(u"a", ui::material::Brightness::dark);
        },
    };
    return table;
}

}  // namespace

// Runs one reader on one input and returns 0 unless a check aborts or an exception other than
// KivoError escapes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kivo::fuzz::ByteSource source(data, size);
    const auto& table = readers();
    // The first byte, taken modulo the table size, picks the reader: a byte equal to 0 or to the
    // table's size picks the first one. On empty input byte() returns 0, so the first reader runs
    // with empty text.
    const Reader& reader = table[source.byte() % table.size()];
    // fromUtf8 accepts any bytes and replaces invalid sequences, so every remaining input becomes
    // some text.
    const QString text = QString::fromUtf8(source.rest());
    // A fresh container control holds the text under attribute "a". It is local to this call, so
    // nothing carries over from one input to the next.
    const Control control(QStringLiteral("x"), QStringLiteral("page"), QStringLiteral("container"),
                          std::nullopt, {}, kivo::AttrMap::fromEntries({{QStringLiteral("a"), text}}));
    try {
        reader(control, text);
    } catch (const kivo::KivoError&) {
    }
    // The harness always returns 0; faults show only as aborts or uncaught exceptions.
    return 0;
}
