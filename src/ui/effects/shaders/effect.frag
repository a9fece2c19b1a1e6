#version 440
// A subtree drawn through a colour effect: a source (gradient texture or colour) blended onto
// each pixel of the content with a blend mode, a 4x5 colour matrix, or a gamma curve. Colours are
// premultiplied; the formulas are those of ui::blendPixel and ui::ColorFilter::apply.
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
layout(binding = 2) uniform sampler2D source;

float lum(vec3 c) { return dot(c, vec3(0.3, 0.59, 0.11)); }

vec3 clipColor(vec3 c) {
    float l = lum(c);
    float n = min(min(c.r, c.g), c.b);
    float x = max(max(c.r, c.g), c.b);
    if (n < 0.0) c = l + (c - l) * l / (l - n);
    if (x > 1.0) c = l + (c - l) * (1.0 - l) / (x - l);
    return c;
}

vec3 setLum(vec3 c, float l) { return clipColor(c + (l - lum(c))); }

float sat(vec3 c) { return max(max(c.r, c.g), c.b) - min(min(c.r, c.g), c.b); }

vec3 setSat(vec3 c, float s) {
    float mx = max(max(c.r, c.g), c.b);
    float mn = min(min(c.r, c.g), c.b);
    if (mx <= mn) return vec3(0.0);
    return (c - mn) * s / (mx - mn);
}

float hardLight(float cs, float cb) {
    if (cs <= 0.5) return cb * 2.0 * cs;
    float s2 = 2.0 * cs - 1.0;
    return cb + s2 - cb * s2;
}

float separable(int m, float cs, float cb) {
    if (m == 24) return cs * cb;                 // multiply
    if (m == 14) return cs + cb - cs * cb;       // screen
    if (m == 15) return hardLight(cb, cs);       // overlay
    if (m == 16) return min(cs, cb);             // darken
    if (m == 17) return max(cs, cb);             // lighten
    if (m == 18) {                               // colorDodge
        if (cb <= 0.0) return 0.0;
        if (cs >= 1.0) return 1.0;
        return min(1.0, cb / (1.0 - cs));
    }
    if (m == 19) {                               // colorBurn
        if (cb >= 1.0) return 1.0;
        if (cs <= 0.0) return 0.0;
        return 1.0 - min(1.0, (1.0 - cb) / cs);
    }
    if (m == 20) return hardLight(cs, cb);       // hardLight
    if (m == 21) {                               // softLight
        if (cs <= 0.5) return cb - (1.0 - 2.0 * cs) * cb * (1.0 - cb);
        float d = cb <= 0.25 ? ((16.0 * cb - 12.0) * cb + 4.0) * cb : sqrt(cb);
        return cb + (2.0 * cs - 1.0) * (d - cb);
    }
    if (m == 22) return abs(cs - cb);            // difference
    if (m == 23) return cs + cb - 2.0 * cs * cb; // exclusion
    return cs;
}

vec4 blend(vec4 s, vec4 d, int m) {
    if (m == 0) return vec4(0.0);
    if (m == 1) return s;
    if (m == 2) return d;
    if (m == 3) return s + d * (1.0 - s.a);
    if (m == 4) return s * (1.0 - d.a) + d;
    if (m == 5) return s * d.a;
    if (m == 6) return d * s.a;
    if (m == 7) return s * (1.0 - d.a);
    if (m == 8) return d * (1.0 - s.a);
    if (m == 9) return s * d.a + d * (1.0 - s.a);
    if (m == 10) return s * (1.0 - d.a) + d * s.a;
    if (m == 11) return s * (1.0 - d.a) + d * (1.0 - s.a);
    if (m == 12) return min(s + d, vec4(1.0));
    if (m == 13) return s * d;
    vec3 cs = s.a > 0.0 ? s.rgb / s.a : vec3(0.0);
    vec3 cb = d.a > 0.0 ? d.rgb / d.a : vec3(0.0);
    vec3 b;
    if (m == 25) b = setLum(setSat(cs, sat(cb)), lum(cb));
    else if (m == 26) b = setLum(setSat(cb, sat(cs)), lum(cb));
    else if (m == 27) b = setLum(cs, lum(cb));
    else if (m == 28) b = setLum(cb, lum(cs));
    else b = vec3(separable(m, cs.r, cb.r), separable(m, cs.g, cb.g), separable(m, cs.b, cb.b));
    return vec4(s.rgb * (1.0 - d.a) + d.rgb * (1.0 - s.a) + s.a * d.a * b, s.a + d.a - s.a * d.a);
}

vec3 encodeSrgb(vec3 v) {
    vec3 lo = v * 12.92;
    vec3 hi = 1.055 * pow(max(v, vec3(0.0)), vec3(1.0 / 2.4)) - 0.055;
    return mix(hi, lo, vec3(lessThanEqual(v, vec3(0.0031308))));
}

vec3 decodeSrgb(vec3 v) {
    vec3 lo = v / 12.92;
    vec3 hi = pow((max(v, vec3(0.0)) + 0.055) / 1.055, vec3(2.4));
    return mix(hi, lo, vec3(lessThanEqual(v, vec3(0.04045))));
}

void main() {
    vec4 d = texture(content, contentRect.xy + coord * contentRect.zw);
    vec4 r = d;
    if (kind == 0) {
        r = blend(texture(source, coord), d, mode);
    } else if (kind == 1) {
        r = blend(color, d, mode);
    } else if (kind >= 2) {
        vec4 u = d.a > 0.0 ? vec4(d.rgb / d.a, d.a) : vec4(0.0);
        if (kind == 2) u = colorMatrix * u + colorOffset;
        else if (kind == 3) u.rgb = encodeSrgb(u.rgb);
        else u.rgb = decodeSrgb(u.rgb);
        u = clamp(u, 0.0, 1.0);
        r = vec4(u.rgb * u.a, u.a);
    }
    fragColor = clamp(r, 0.0, 1.0) * qt_Opacity;
}
