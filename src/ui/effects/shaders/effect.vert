#version 440
// The quad of every effect: passes the 0..1 coordinate of the box on.
layout(location = 0) in vec4 qt_Vertex;
layout(location = 1) in vec2 qt_MultiTexCoord0;
layout(location = 0) out vec2 coord;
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
out gl_PerVertex { vec4 gl_Position; };

void main() {
    coord = qt_MultiTexCoord0;
    gl_Position = qt_Matrix * qt_Vertex;
}
