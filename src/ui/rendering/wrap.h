// Wrap layout: children in runs that break when the main axis is full.
#pragma once

#include "ui/painting/basic_types.h"
#include "ui/rendering/render_box.h"

namespace ui {

// Lays children out in runs: along the main axis until the next child no longer fits, then in a
// new run across. Items within a run are spaced by `spacing` and aligned by `alignment`; runs are
// spaced by `runSpacing` and aligned by `runAlignment`; each item sits within its run by
// `crossAxisAlignment`.
class RenderWrap : public RenderBox {
  public:
    struct Config {
        Axis direction = Axis::horizontal;
        WrapAlignment alignment = WrapAlignment::start;
        double spacing = 0.0;
        WrapAlignment runAlignment = WrapAlignment::start;
        double runSpacing = 0.0;
        WrapCrossAlignment crossAxisAlignment = WrapCrossAlignment::start;
        TextDirection textDirection = TextDirection::ltr;
        VerticalDirection verticalDirection = VerticalDirection::down;
        Clip clipBehavior = Clip::none;
        friend bool operator==(const Config&, const Config&) = default;
    };
    explicit RenderWrap(const Config& config);
    void setConfig(const Config& config);
    const Config& config() const { return config_; }
    // Number of runs after the last layout.
    int runCount() const { return runCount_; }

  protected:
    void performLayout() override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;

  private:
    double crossExtentFor(double mainLimit) const;
    Config config_;
    int runCount_ = 0;
};

}  // namespace ui
