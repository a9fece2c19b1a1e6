#version 440
// One pass of a separable Gaussian blur: the texels along blurStep.xy weighted by a Gaussian of
// sigma blurStep.z, blurStep.w taps on each side, beyond the texture's edge by the tile mode.
layout(location = 0) in vec2 coord;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    int kind;        // effect: 0 gradient source, 1 colour source, 2 matrix, 3 linear to sRGB, 4 sRGB to linear
    int mode;        // the blend mode, in the order of ui::BlendMode
    int tileMode;    // blur: 0 clamp, 1 repeated, 2 mirror, 3 decal
    vec4 color;      // premultiplied source colour
    mat4 colorMatrix;
    vec4 colorOffset;
    vec4 contentRect;  // content texture coordinate = xy + coord * zw
    vec4 blurStep;     // xy: one texel along the pass, z: sigma in texels, w: taps on each side
};
layout(binding = 1) uniform sampler2D content;

vec4 tiled(vec2 tc) {
    if (tileMode == 3 && (tc.x < 0.0 || tc.y < 0.0 || tc.x > 1.0 || tc.y > 1.0)) return vec4(0.0);
    if (tileMode == 1) tc = fract(tc);
    else if (tileMode == 2) tc = 1.0 - abs(mod(tc, 2.0) - 1.0);
    return texture(content, tc);
}

void main() {
    vec2 tc = contentRect.xy + coord * contentRect.zw;
    float sigma = max(blurStep.z, 0.0001);
    int taps = int(blurStep.w);
    vec4 sum = tiled(tc);
    float total = 1.0;
    for (int i = 1; i <= 64; ++i) {
        if (i > taps) break;
        float w = exp(-float(i * i) / (2.0 * sigma * sigma));
        sum += w * (tiled(tc + float(i) * blurStep.xy) + tiled(tc - float(i) * blurStep.xy));
        total += 2.0 * w;
    }
    fragColor = sum / total * qt_Opacity;
}
