#pragma once

#include "ui/painting/edge_insets.h"

#include <QJsonValue>
#include <QStringView>

#include <optional>

namespace kivo {

class Control;

// Insets: a JSON number (the same inset on all four sides) or an object {"l", "t", "r", "b"}, each a
// number, 0 when missing. Numbers inside the object may be texts ("7"). An absent value gives
// `def`; a text, list or flag at the top is a type error.
std::optional<ui::EdgeInsets> edgeInsetsFromJson(const QJsonValue& json,
                                                 std::optional<ui::EdgeInsets> def = std::nullopt);
std::optional<ui::EdgeInsets> parseEdgeInsets(const Control& control, QStringView name,
                                              std::optional<ui::EdgeInsets> def = std::nullopt);

// The same two forms read as directional insets: "l" is the start inset, "r" the end inset.
std::optional<ui::EdgeInsetsDirectional> edgeInsetsDirectionalFromJson(const QJsonValue& json);
std::optional<ui::EdgeInsetsDirectional> parseEdgeInsetsDirectional(const Control& control, QStringView name);

}  // namespace kivo
