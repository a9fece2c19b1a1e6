/*
 * Builds the materials the effect layer draws with. A material picks one of two fragment shaders
 * by its program. Before each draw its shader copies the material's Params, plus the scene graph's
 * matrix and opacity, into one uniform block, then binds the material's textures.
 * colorFilterParams turns a ColorFilter into Params for the effect program. Each program has its
 * own material type, so the scene graph keeps one shader per program, and no two distinct
 * materials compare equal.
 */
#include "ui/effects/effect_material.h"

#include <QSGMaterialShader>
#include <QSGTexture>
#include <cstring>

namespace ui {

namespace {

// The uniform block shared by the three shaders (std140).
struct Block {
    // Offsets follow std140: matrix at 0, opacity at 64, and the three integers at 68, 72 and 76.
    // That puts color at 80, on the 16-byte boundary a vec4 needs, and each later vec4 or mat4
    // follows on, ending at 208.
    float matrix[16];
    float opacity;
    qint32 kind, mode, tileMode;
    float color[4];
    float colorMatrix[16];
    float colorOffset[4];
    float contentRect[4];
    float blurStep[4];
};
static_assert(sizeof(Block) == 208);

void put(float* out, const QVector4D& v) {
    for (int i = 0; i < 4; ++i) out[i] = v[i];
}

class EffectShader : public QSGMaterialShader {
  public:
    explicit EffectShader(EffectMaterial::Program program) {
        setShaderFileName(VertexStage, QStringLiteral(":/ui/effects/effect.vert.qsb"));
        setShaderFileName(FragmentStage, program == EffectMaterial::Program::blur
                                             ? QStringLiteral(":/ui/effects/blur.frag.qsb")
                                             : QStringLiteral(":/ui/effects/effect.frag.qsb"));
    }

    // Rebuilds the whole block on every call and always returns true, so the renderer uploads it
    // each time without comparing against the old material.
    bool updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial*) override {
        const auto* m = static_cast<EffectMaterial*>(newMaterial);
        const EffectMaterial::Params& p = m->params;
        Block b{};
        std::memcpy(b.matrix, state.combinedMatrix().constData(), sizeof b.matrix);
        b.opacity = state.opacity();
        b.kind = static_cast<qint32>(p.kind);
        b.mode = static_cast<qint32>(p.mode);
        b.tileMode = static_cast<qint32>(p.tileMode);
        put(b.color, p.color);
        std::memcpy(b.colorMatrix, p.colorMatrix.constData(), sizeof b.colorMatrix);
        put(b.colorOffset, p.colorOffset);
        put(b.contentRect, p.contentRect);
        put(b.blurStep, p.blurStep);
        QByteArray* buf = state.uniformData();
        Q_ASSERT(buf->size() >= int(sizeof b));
        std::memcpy(buf->data(), &b, sizeof b);
        return true;
    }

    void updateSampledImage(RenderState& state, int binding, QSGTexture** texture, QSGMaterial* newMaterial,
                            QSGMaterial*) override {
        const auto* m = static_cast<EffectMaterial*>(newMaterial);
        // Binding 2 takes the source texture when the material has one; every other binding, or
        // binding 2 with no source, gets the content. With neither texture set, the binding is
        // left as it was.
        QSGTexture* t = binding == 2 && m->source() ? m->source() : m->content();
        if (!t) return;
        t->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
        *texture = t;
    }
};

}  // namespace

// Blending stays on so translucent results composite over what lies below.
EffectMaterial::EffectMaterial(Program program) : program_(program) {
    setFlag(Blending, true);
}

EffectMaterial::Params EffectMaterial::colorFilterParams(const ColorFilter& filter) {
    Params p;
    switch (filter.kind) {
        case ColorFilter::Kind::mode: {
            p.kind = Kind::colorSource;
            p.mode = filter.blendMode;
            const QColor c = filter.color.toRgb();
            const float a = float(c.alphaF());
            // The colour is stored premultiplied by alpha, so (1, 0, 0, 0.5) becomes (0.5, 0, 0,
            // 0.5).
            p.color = QVector4D(float(c.redF()) * a, float(c.greenF()) * a, float(c.blueF()) * a, a);
            break;
        }
        case ColorFilter::Kind::matrix:
            p.kind = Kind::matrix;
            for (int r = 0; r < 4; ++r) {
                // The filter matrix has 4 rows of 5. The first four entries of a row fill that row
                // of colorMatrix, and the fifth is an offset on a 0 to 255 scale, so 255 becomes
                // 1.0.
                for (int c = 0; c < 4; ++c) p.colorMatrix(r, c) = float(filter.matrix[size_t(r * 5 + c)]);
                p.colorOffset[r] = float(filter.matrix[size_t(r * 5 + 4)] / 255.0);
            }
            break;
        case ColorFilter::Kind::linearToSrgbGamma:
            p.kind = Kind::linearToSrgb;
            break;
        case ColorFilter::Kind::srgbToLinearGamma:
            p.kind = Kind::srgbToLinear;
            break;
    }
    return p;
}

QSGMaterialType* EffectMaterial::type() const {
    static QSGMaterialType effect, blur;
    return program_ == Program::blur ? &blur : &effect;
}

QSGMaterialShader* EffectMaterial::createShader(QSGRendererInterface::RenderMode) const {
    return new EffectShader(program_);
}

int EffectMaterial::compare(const QSGMaterial* other) const {
    // Each effect node samples textures of its own: never merge two into one batch.
    return this == other ? 0 : (this < other ? -1 : 1);
}

}  // namespace ui
