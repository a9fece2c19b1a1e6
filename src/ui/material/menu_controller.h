#pragma once

#include "ui/focus/focus_node.h"
#include "ui/foundation/timer.h"
#include "ui/foundation/widget.h"
#include "ui/material/theme_types.h"
#include "ui/widgets/overlay.h"

#include <QRectF>
#include <functional>
#include <memory>
#include <vector>

// The open menus of a menu bar (or of a lone submenu button) and the scope that tells the buttons
// inside them which controller they belong to and how deep they stand.
namespace ui::material {

// The chain of open menus, outermost first: the menu at index i was opened by a button at depth i
// (depth 0 is the bar itself). All of them are drawn in one overlay entry above the page: a menu
// opened from the bar hangs below its button, deeper menus open beside theirs (on the other side
// when there is no room), and every menu is kept inside the overlay. A press anywhere outside the
// menus and the bar closes them all; the bar stays reachable, so hovering its buttons moves
// between menus.
class MenuController {
  public:
    struct Menu {
        const void* owner = nullptr;  // the button that opened it
        QRectF anchor;                // the button's window rectangle
        MenuStyle style;              // laid over the theme's menu defaults
        WidgetList children;
        std::shared_ptr<FocusNode> ownerFocus;  // focused again when the menu closes by key
        std::function<void()> onClose;
    };

    MenuController() = default;
    ~MenuController();
    MenuController(const MenuController&) = delete;
    MenuController& operator=(const MenuController&) = delete;

    // Opens `menu` at `depth` + 1, closing the menus at that depth and deeper first. `context`
    // finds the overlay; with `focusFirst` its first item takes the focus once it is shown.
    void open(BuildContext& context, int depth, Menu menu, bool focusFirst);
    // Keeps the first `depth` menus and closes the rest (innermost first).
    void closeDeeperThan(int depth);
    void closeAll() { closeDeeperThan(0); }
    bool isOpen(const void* owner) const;
    bool anyOpen() const { return !menus_.empty(); }
    int openCount() const { return int(menus_.size()); }
    // Replaces the items and style of the menu `owner` opened (when it is open).
    void update(const void* owner, WidgetList children, MenuStyle style);

    // The window rectangle of the bar, left reachable while menus are open (set by the bar).
    std::function<QRectF()> barRect;
    // Moves the focus `step` buttons along the bar from `from` (set by the bar; Left and Right in
    // a menu that hangs below it).
    std::function<void(int step, FocusNode* from)> moveInBar;

  private:
    WidgetPtr buildMenus(BuildContext& context);
    KeyEventResult handleKey(int depth, const KeyEvent& event);
    void focusFirstItem(int tries);

    std::vector<Menu> menus_;
    std::vector<std::shared_ptr<FocusScopeNode>> scopes_;
    OverlayEntryPtr entry_;
    Timer focusTimer_;
};

// Tells the buttons below which controller holds their menus and their depth.
class MenuScope : public InheritedWidget {
  public:
    struct Args {
        Key key;
        MenuController* controller = nullptr;
        int depth = 0;
        WidgetPtr child;
    };
    explicit MenuScope(Args a)
        : InheritedWidget(std::move(a.key), std::move(a.child)), controller(a.controller), depth(a.depth) {}
    MenuController* const controller;
    const int depth;
    bool updateShouldNotify(const InheritedWidget& old) const override {
        const auto& o = static_cast<const MenuScope&>(old);
        return o.controller != controller || o.depth != depth;
    }
    static const MenuScope* maybeOf(BuildContext& context) {
        return context.dependOnInheritedWidgetOfExactType<MenuScope>();
    }
};

}  // namespace ui::material
