// The materials of the effect layer: a texture drawn through a colour effect (blend with a source,
// colour matrix, gamma) or through one pass of a Gaussian blur, with the shaders compiled at
// build time (:/ui/effects). They need a GPU scene graph; the software renderer cannot use them.
#pragma once

#include "ui/painting/blend_mode.h"
#include "ui/painting/color_filter.h"

#include <QMatrix4x4>
#include <QSGMaterial>
#include <QVector4D>

namespace ui {

class EffectMaterial : public QSGMaterial {
  public:
    enum class Program { effect, blur };
    // What effect.frag does with the content (the values are the shader's `kind`).
    enum class Kind { gradientSource = 0, colorSource = 1, matrix = 2, linearToSrgb = 3, srgbToLinear = 4 };

    // The shader's parameters besides the matrix and opacity.
    struct Params {
        Kind kind = Kind::colorSource;
        BlendMode mode = BlendMode::srcOver;
        TileMode tileMode = TileMode::clamp;
        QVector4D color;  // premultiplied
        QMatrix4x4 colorMatrix;
        QVector4D colorOffset;
        QVector4D contentRect{0, 0, 1, 1};
        QVector4D blurStep;
        friend bool operator==(const Params&, const Params&) = default;
    };

    explicit EffectMaterial(Program program);
    Program program() const { return program_; }

    // Textures are not owned. `source` is the gradient of Kind::gradientSource.
    void setContent(QSGTexture* t) { content_ = t; }
    void setSource(QSGTexture* t) { source_ = t; }
    QSGTexture* content() const { return content_; }
    QSGTexture* source() const { return source_; }
    Params params;

    // The parameters for a colour filter over the content.
    static Params colorFilterParams(const ColorFilter& filter);

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode renderMode) const override;
    int compare(const QSGMaterial* other) const override;

  private:
    Program program_;
    QSGTexture* content_ = nullptr;
    QSGTexture* source_ = nullptr;
};

}  // namespace ui
