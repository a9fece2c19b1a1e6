#pragma once

#include "ui/focus/focus_manager.h"
#include "ui/rendering/editable.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/editable_text.h"
#include "ui/widgets/sized_box.h"

#include <QRegularExpression>
#include <QtTest>
#include <memory>
#include <utility>
#include <vector>

// An editable text mounted at the top left of a window and focused, with its callbacks recorded
// and a small script language for key presses, for the editing tests.
namespace ui::test {

struct EditableFixture {
    ui::testing::WidgetTester t{QSize(400, 300)};
    std::shared_ptr<TextEditingController> controller = std::make_shared<TextEditingController>();
    std::shared_ptr<FocusNode> node = std::make_shared<FocusNode>(QStringLiteral("field"));
    QStringList changes;
    QStringList submits;
    std::vector<std::pair<TextSelection, SelectionChangedCause>> selections;

    // Mounts the field `width` wide (the callbacks above unless `args` has its own) and focuses it.
    void mount(EditableText::Args args, double width = 300, std::optional<double> height = {}) {
        args.key = ValueKey(QStringLiteral("field"));
        if (!args.controller) args.controller = controller;
        if (!args.focusNode) args.focusNode = node;
        if (!args.onChanged) args.onChanged = [this](const QString& s) { changes << s; };
        if (!args.onSubmitted) args.onSubmitted = [this](const QString& s) { submits << s; };
        if (!args.onSelectionChanged)
            args.onSelectionChanged = [this](const TextSelection& s, SelectionChangedCause c) {
                selections.emplace_back(s, c);
            };
        t.pumpWidget(make<Align>(
            {.alignment = Alignment::topLeft,
             .child = make<SizedBox>(
                 {.width = width, .height = height, .child = make<EditableText>(std::move(args))})}));
        node->requestFocus();
        t.pump();
    }

    RenderEditable* box() const { return t.renderBoxOfType<RenderEditable>(); }
    QString text() const { return controller->text(); }
    TextSelection selection() const { return controller->selection(); }
    // Sets the value as the owner would (no callbacks).
    void set(const QString& text, int base, int extent) {
        controller->setValue({text, {base, extent}, {}});
        t.pump();
    }

    // Types a script: plain characters are typed, <Name> presses a key, with modifiers written
    // before it (<S-Left> Shift, <C-Left> Ctrl, <S-C-Left> both). Names: Left Right Up Down Home
    // End BS Del Return Tab Esc and letters (for shortcuts such as <C-a>).
    void keys(const QString& script) {
        static const QRegularExpression token(QStringLiteral("<([SC]-)*([A-Za-z]+)>|(.)"),
                                              QRegularExpression::DotMatchesEverythingOption);
        for (auto it = token.globalMatch(script); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (!m.captured(3).isEmpty()) {
                const QString c = m.captured(3);
                const QChar ch = c.at(0).toUpper();
                Qt::Key key = Qt::Key_unknown;
                if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'))
                    key = Qt::Key(Qt::Key_A + (ch.unicode() - 'A'));
                if (ch.isDigit()) key = Qt::Key(Qt::Key_0 + ch.digitValue());
                if (ch == QLatin1Char(' ')) key = Qt::Key_Space;
                t.sendKeyEvent(key, c.at(0).isUpper() ? Qt::ShiftModifier : Qt::NoModifier, c);
                continue;
            }
            const QString whole = m.captured(0);
            Qt::KeyboardModifiers mods;
            if (whole.contains(QStringLiteral("S-"))) mods |= Qt::ShiftModifier;
            if (whole.contains(QStringLiteral("C-"))) mods |= Qt::ControlModifier;
            const QString name = m.captured(2);
            static const std::pair<const char*, Qt::Key> named[] = {
                {"Left", Qt::Key_Left},    {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},
                {"Down", Qt::Key_Down},    {"Home", Qt::Key_Home},   {"End", Qt::Key_End},
                {"BS", Qt::Key_Backspace}, {"Del", Qt::Key_Delete},  {"Return", Qt::Key_Return},
                {"Tab", Qt::Key_Tab},      {"Esc", Qt::Key_Escape}};
            Qt::Key key = Qt::Key_unknown;
            for (const auto& [n, k] : named)
                if (name == QLatin1String(n)) key = k;
            if (key == Qt::Key_unknown && name.size() == 1)
                key = Qt::Key(Qt::Key_A + (name.at(0).toUpper().unicode() - 'A'));
            QVERIFY2(key != Qt::Key_unknown, qPrintable(QStringLiteral("unknown key ") + whole));
            t.sendKeyEvent(key, mods);
        }
    }

    // The window position in the middle of the caret box at `offset`.
    QPointF pointAt(int offset) const {
        RenderEditable* b = box();
        return b->mapToScene(b->caretRect(offset).center());
    }
};

}  // namespace ui::test
