// RawGestureDetector: hands the pointers that go down on its child to recognisers its owner keeps.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/gestures/recognizer.h"
#include "ui/painting/basic_types.h"

#include <memory>
#include <vector>

namespace ui {

// For recognisers GestureDetector does not make: the owner (usually a state) creates them, keeps
// them alive across rebuilds and passes the same ones in each build. Pointer signals and trackpad
// gestures reach them too.
class RawGestureDetector : public StatelessWidget {
  public:
    struct Args {
        Key key;
        std::vector<std::shared_ptr<GestureRecognizer>> recognizers;
        HitTestBehavior behavior = HitTestBehavior::deferToChild;
        WidgetPtr child;
    };
    explicit RawGestureDetector(Args a) : StatelessWidget(a.key), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui
