/*
 * Implements the colour maths behind Material's HCT space. It converts between 8-bit sRGB, linear
 * RGB (0..100), luminance Y (0..100) and L*, and runs the forward CAM16 model for hue and chroma.
 * A solver turns hue, chroma and tone back into an ARGB colour. It first iterates on CAM16
 * lightness for an exact match; when that fails it bisects the gamut boundary at the requested
 * luminance. Contrast helpers work on tones, a tonal palette memoizes solved colours, and shared
 * tables and viewing conditions are built once on first use.
 */
#include "ui/material/hct.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui::material::hct {

namespace {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

constexpr double kPi = std::numbers::pi;

// sRGB (linear, 0..100) to CIE XYZ, D65.
constexpr Mat3 kSrgbToXyz{
    {{0.41233895, 0.35762064, 0.18051042}, {0.2126, 0.7152, 0.0722}, {0.01932141, 0.11916382, 0.95034478}}};
// CIE XYZ to the CAM16 cone space (M16).
constexpr Mat3 kXyzToCam16Rgb{
    {{0.401288, 0.650173, -0.051461}, {-0.250268, 1.204414, 0.045854}, {-0.002079, 0.048952, 0.953127}}};
constexpr Vec3 kWhitePointD65{95.047, 100.0, 108.883};
constexpr Vec3 kYFromLinrgb{0.2126, 0.7152, 0.0722};

// Despite the argument order, this computes m times the column vector v, with each row of m dotted
// with v.
Vec3 multiply(const Vec3& v, const Mat3& m) {
    return {v[0] * m[0][0] + v[1] * m[0][1] + v[2] * m[0][2],
            v[0] * m[1][0] + v[1] * m[1][1] + v[2] * m[1][2],
            v[0] * m[2][0] + v[1] * m[2][1] + v[2] * m[2][2]};
}

// Ordinary matrix product a·b: applying the result to a vector applies b first, then a.
Mat3 multiply(const Mat3& a, const Mat3& b) {
    Mat3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return r;
}

// Divides the adjugate (the transposed cofactors) by the determinant, expanded along the first
// row.
Mat3 inverse(const Mat3& m) {
    const double a = m[0][0], b = m[0][1], c = m[0][2];
    const double d = m[1][0], e = m[1][1], f = m[1][2];
    const double g = m[2][0], h = m[2][1], i = m[2][2];
    const double A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const double det = a * A + b * B + c * C;
    return Mat3{{{A / det, -(b * i - c * h) / det, (b * f - c * e) / det},
                 {B / det, (a * i - c * g) / det, -(a * f - c * d) / det},
                 {C / det, -(a * h - b * g) / det, (a * e - b * d) / det}}};
}

double signum(double x) {
    return x < 0 ? -1.0 : x == 0 ? 0.0 : 1.0;
}
double lerp(double a, double b, double t) {
    return (1.0 - t) * a + t * b;
}

constexpr double kLabE = 216.0 / 24389.0;
constexpr double kLabKappa = 24389.0 / 27.0;

// CIE L* companding: a cube root above the threshold and a linear segment below it, so the curve
// stays continuous near black.
double labF(double t) {
    return t > kLabE ? std::cbrt(t) : (kLabKappa * t + 16.0) / 116.0;
}
double labInvF(double ft) {
    const double ft3 = ft * ft * ft;
    return ft3 > kLabE ? ft3 : (116.0 * ft - 16.0) / kLabKappa;
}

QRgb argbFromRgb(int r, int g, int b) {
    return qRgba(r, g, b, 255);
}

// The adapted cone response of one (already scaled and discounted) channel, and its inverse.
double adapt(double component) {
    // The sign is kept, so negative cone responses, which saturated colours can produce, map to
    // negative adapted values.
    const double af = std::pow(std::abs(component), 0.42);
    return signum(component) * 400.0 * af / (af + 27.13);
}
double unadapt(double adapted) {
    const double adaptedAbs = std::abs(adapted);
    // Clamping the base at zero keeps pow away from a negative base when the magnitude reaches 400
    // or more.
    const double base = std::max(0.0, 27.13 * adaptedAbs / (400.0 - adaptedAbs));
    return signum(adapted) * std::pow(base, 1.0 / 0.42);
}

// Tables of the solver under the standard viewing conditions.
struct SolverTables {
    // Used with multiply(v, m): linear RGB goes through XYZ and M16, then each channel is scaled
    // by rgbD[i] · fl / 100.
    Mat3 scaledDiscountFromLinrgb;  // linear RGB -> discounted, luminance-scaled cone responses
    Mat3 linrgbFromScaledDiscount;
    // Linear channel values at the boundaries between adjacent 8-bit values (k + 0.5).
    std::array<double, 255> criticalPlanes;

    static const SolverTables& get() {
        // The lambda runs once, on the first call; C++ initialises a function-local static exactly
        // once, even under concurrent first calls.
        static const SolverTables tables = [] {
            SolverTables t;
            const ViewingConditions& vc = ViewingConditions::standard();
            Mat3 discount{};
            for (int i = 0; i < 3; ++i) discount[i][i] = vc.rgbD[i] * vc.fl / 100.0;
            t.scaledDiscountFromLinrgb = multiply(discount, multiply(kXyzToCam16Rgb, kSrgbToXyz));
            t.linrgbFromScaledDiscount = inverse(t.scaledDiscountFromLinrgb);
            for (int k = 0; k < 255; ++k) {
                // Entry k is the linear value at sRGB level k + 0.5, halfway between levels k and
                // k + 1. Example: k = 0 gives 0.5 / 255 ≈ 0.00196, or ≈ 0.0152 linear.
                const double srgb = (k + 0.5) / 255.0;
                t.criticalPlanes[k] = srgb <= 0.040449936 ? srgb / 12.92 * 100.0
                                                          : std::pow((srgb + 0.055) / 1.055, 2.4) * 100.0;
            }
            return t;
        }();
        return tables;
    }
};

double hueOfLinrgb(const Vec3& linrgb) {
    // Returns the CAM16 hue in radians in (-π, π], not normalised; callers compare hues only
    // through inCyclicOrder.
    const Vec3 scaled = multiply(linrgb, SolverTables::get().scaledDiscountFromLinrgb);
    const double rA = adapt(scaled[0]), gA = adapt(scaled[1]), bA = adapt(scaled[2]);
    const double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    return std::atan2(b, a);
}

double sanitizeRadians(double angle) {
    // Adding 8π before fmod lands the result in [0, 2π) for any angle above -8π; differences of
    // two hues from atan2 stay well inside that.
    return std::fmod(angle + kPi * 8, kPi * 2);
}

// Whether going counter-clockwise from a, b comes before c.
bool inCyclicOrder(double a, double b, double c) {
    // Example: a = 350°, b = 10°, c = 30° give offsets of 20° and 40°, so b lies between a and c
    // going counter-clockwise across zero.
    return sanitizeRadians(b - a) < sanitizeRadians(c - a);
}

bool inUnitRange(double x) {
    return 0.0 <= x && x <= 100.0;
}

// The n-th of the twelve edges of the RGB cube (n = 0..11), intersected with the plane of
// constant Y; {-1,-1,-1} when that edge does not cross the plane.
Vec3 cubeEdgePoint(double y, int n) {
    const double kR = kYFromLinrgb[0], kG = kYFromLinrgb[1], kB = kYFromLinrgb[2];
    // n % 4 picks the edge's fixed pair of channels: {0,0}, {0,100}, {100,0} or {100,100}. n / 4
    // picks the channel that varies: red for 0..3, green for 4..7, blue for 8..11.
    const double first = n % 4 <= 1 ? 0.0 : 100.0;
    const double second = n % 2 == 0 ? 0.0 : 100.0;
    if (n < 4) {
        const double g = first, b = second, r = (y - g * kG - b * kB) / kR;
        return inUnitRange(r) ? Vec3{r, g, b} : Vec3{-1, -1, -1};
    }
    if (n < 8) {
        // The varying channel is solved from Y = 0.2126 r + 0.7152 g + 0.0722 b. Example: y = 50
        // and n = 4 (red and blue 0) give green 50 / 0.7152 ≈ 69.9, inside the cube.
        const double b = first, r = second, g = (y - r * kR - b * kB) / kG;
        return inUnitRange(g) ? Vec3{r, g, b} : Vec3{-1, -1, -1};
    }
    const double r = first, g = second, b = (y - r * kR - g * kG) / kB;
    return inUnitRange(b) ? Vec3{r, g, b} : Vec3{-1, -1, -1};
}

// The two vertices of the constant-Y polygon (the gamut's cross-section) whose hues enclose
// the target hue.
std::pair<Vec3, Vec3> enclosingSegment(double y, double targetHue) {
    Vec3 left{-1, -1, -1}, right = left;
    double leftHue = 0, rightHue = 0;
    bool initialized = false, uncut = true;
    // The first valid crossing sets both ends and the second always replaces one of them. A later
    // crossing replaces an end only if it lies between the two ends counter-clockwise, so the ends
    // close in on the target hue.
    for (int n = 0; n < 12; ++n) {
        const Vec3 mid = cubeEdgePoint(y, n);
        if (mid[0] < 0) continue;
        const double midHue = hueOfLinrgb(mid);
        if (!initialized) {
            left = right = mid;
            leftHue = rightHue = midHue;
            initialized = true;
            continue;
        }
        if (uncut || inCyclicOrder(leftHue, midHue, rightHue)) {
            uncut = false;
            // If the target lies between left and mid, mid becomes the right end; otherwise it
            // becomes the left end.
            if (inCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rightHue = midHue;
            } else {
                left = mid;
                leftHue = midHue;
            }
        }
    }
    return {left, right};
}

Vec3 pointOnSegmentAt(const Vec3& source, double coordinate, const Vec3& target, int axis) {
    // t is where the chosen axis reaches `coordinate` along source→target, and the other two axes
    // follow linearly. Equal endpoints on that axis would divide by zero, so bisectToGamutLimit
    // skips such axes.
    const double t = (coordinate - source[axis]) / (target[axis] - source[axis]);
    return {source[0] + (target[0] - source[0]) * t, source[1] + (target[1] - source[1]) * t,
            source[2] + (target[2] - source[2]) * t};
}

// Narrows the enclosing segment down, axis by axis, to the 8-bit plane crossings, and returns
// the midpoint of what is left: the most chromatic in-gamut colour of that hue and Y.
Vec3 bisectToGamutLimit(double y, double targetHue) {
    auto [left, right] = enclosingSegment(y, targetHue);
    double leftHue = hueOfLinrgb(left);
    const auto& planes = SolverTables::get().criticalPlanes;
    for (int axis = 0; axis < 3; ++axis) {
        if (left[axis] == right[axis]) continue;
        double lPlane, rPlane;
        if (left[axis] < right[axis]) {
            // Plane index k sits at 8-bit value k + 0.5, hence the -0.5. Floor and ceil are chosen
            // per direction so the index range covers the whole segment on that axis.
            lPlane = std::floor(trueDelinearized(left[axis]) - 0.5);
            rPlane = std::ceil(trueDelinearized(right[axis]) - 0.5);
        } else {
            lPlane = std::ceil(trueDelinearized(left[axis]) - 0.5);
            rPlane = std::floor(trueDelinearized(right[axis]) - 0.5);
        }
        // At most eight halvings per axis, stopping once the two planes are adjacent. Each step
        // cuts the segment at the middle plane and keeps the half whose hues still enclose the
        // target.
        for (int i = 0; i < 8 && std::abs(rPlane - lPlane) > 1; ++i) {
            const double mPlane = std::floor((lPlane + rPlane) / 2.0);
            const Vec3 mid = pointOnSegmentAt(left, planes[static_cast<int>(mPlane)], right, axis);
            const double midHue = hueOfLinrgb(mid);
            if (inCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rPlane = mPlane;
            } else {
                left = mid;
                leftHue = midHue;
                lPlane = mPlane;
            }
        }
    }
    return {(left[0] + right[0]) / 2, (left[1] + right[1]) / 2, (left[2] + right[2]) / 2};
}

// Newton iteration on J for the requested hue and chroma until the colour's Y matches.
// Returns 0 when the colour leaves the gamut (no ARGB colour is 0: alpha is always 255).
QRgb solveByLightness(double hueRadians, double chroma, double y) {
    const ViewingConditions& vc = ViewingConditions::standard();
    const SolverTables& tables = SolverTables::get();
    // The initial guess for J assumes Y grows with J². Example: tone 50 has y ≈ 18.42, so J starts
    // at √18.42 · 11 ≈ 47.2.
    double j = std::sqrt(y) * 11.0;
    const double tInnerCoeff = 1 / std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    const double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double hSin = std::sin(hueRadians);
    const double hCos = std::cos(hueRadians);
    for (int round = 0; round < 5; ++round) {
        const double jNormalized = j / 100.0;
        // alpha is 0 at zero chroma or zero J, so √0 never becomes a divisor.
        const double alpha = chroma == 0.0 || j == 0.0 ? 0.0 : chroma / std::sqrt(jNormalized);
        const double t = std::pow(alpha * tInnerCoeff, 1.0 / 0.9);
        const double ac = vc.aw * std::pow(jNormalized, 1.0 / vc.c / vc.z);
        const double p2 = ac / vc.nbb;
        const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11 * t * hCos + 108.0 * t * hSin);
        const double a = gamma * hCos;
        const double b = gamma * hSin;
        const double rA = (460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0;
        const double gA = (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0;
        const double bA = (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0;
        // Inverse CAM16: J, hue and chroma give adapted cone responses, which are unadapted and
        // mapped back to linear RGB.
        const Vec3 linrgb =
            multiply(Vec3{unadapt(rA), unadapt(gA), unadapt(bA)}, tables.linrgbFromScaledDiscount);
        // A negative channel lies outside sRGB; returning 0 sends solveToArgb to the
        // gamut-boundary fallback.
        if (linrgb[0] < 0 || linrgb[1] < 0 || linrgb[2] < 0) return 0;
        const double fnj =
            kYFromLinrgb[0] * linrgb[0] + kYFromLinrgb[1] * linrgb[1] + kYFromLinrgb[2] * linrgb[2];
        if (fnj <= 0) return 0;
        // Accepted once Y is within 0.002 or in the fifth round, but only if no channel exceeds
        // 100 by more than 0.01.
        if (round == 4 || std::abs(fnj - y) < 0.002) {
            if (linrgb[0] > 100.01 || linrgb[1] > 100.01 || linrgb[2] > 100.01) return 0;
            return argbFromLinrgb(linrgb);
        }
        // Newton step treating Y as proportional to J², whose derivative with respect to J is
        // 2Y/J.
        j = j - (fnj - y) * j / (2 * fnj);
    }
    return 0;
}

}  // namespace

// --- sRGB, linear RGB, Y and L* ----------------------------------------------------------------

double linearized(int channel) {
    // Example: channel 128 gives about 21.59 and channel 255 gives 100.
    const double normalized = channel / 255.0;
    if (normalized <= 0.040449936) return normalized / 12.92 * 100.0;
    return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

// The unrounded inverse of linearized on the 0..255 scale; bisectToGamutLimit uses its fraction to
// pick plane indices.
double trueDelinearized(double linear) {
    const double normalized = linear / 100.0;
    const double d =
        normalized <= 0.0031308 ? normalized * 12.92 : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    return d * 255.0;
}

int delinearized(double linear) {
    const double normalized = linear / 100.0;
    const double d =
        normalized <= 0.0031308 ? normalized * 12.92 : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    // Rounding half up and clamping keep the result a valid channel for slightly out-of-range
    // input; 100.01 linear still gives 255.
    return std::clamp(static_cast<int>(roundHalfUp(d * 255.0)), 0, 255);
}

double roundHalfUp(double x) {
    return std::floor(x + 0.5);
}

double yFromLstar(double lstar) {
    // Example: L* 50 gives (66 / 116)³ · 100 ≈ 18.42.
    return 100.0 * labInvF((lstar + 16.0) / 116.0);
}
double lstarFromY(double y) {
    return labF(y / 100.0) * 116.0 - 16.0;
}

double lstarFromArgb(QRgb argb) {
    // Only luminance enters, so a colour's hue and chroma have no effect on its tone.
    const double y = 0.2126 * linearized(qRed(argb)) + 0.7152 * linearized(qGreen(argb)) +
                     0.0722 * linearized(qBlue(argb));
    return 116.0 * labF(y / 100.0) - 16.0;
}

QRgb argbFromLstar(double lstar) {
    // All three channels share one value, giving the gray of that tone.
    const int c = delinearized(yFromLstar(lstar));
    return argbFromRgb(c, c, c);
}

QRgb argbFromLinrgb(const std::array<double, 3>& linrgb) {
    return argbFromRgb(delinearized(linrgb[0]), delinearized(linrgb[1]), delinearized(linrgb[2]));
}

double sanitizeDegrees(double degrees) {
    // std::fmod keeps the sign, so negative angles need the extra 360: -30 becomes 330, and 720
    // becomes 0.
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0) degrees += 360.0;
    return degrees;
}

// --- CAM16 -------------------------------------------------------------------------------------

const ViewingConditions& ViewingConditions::standard() {
    // Uses D65 white, background L* 50 and surround 2, which gives f = 1.0 and c = 0.69. The
    // adapting luminance is (200 / π) · 18.42 / 100 ≈ 11.73.
    static const ViewingConditions vc = [] {
        const Vec3& white = kWhitePointD65;
        const double adaptingLuminance = (200.0 / kPi) * yFromLstar(50.0) / 100.0;
        const double backgroundLstar = 50.0;
        const double surround = 2.0;
        const Vec3 rgbW = multiply(white, kXyzToCam16Rgb);
        const double f = 0.8 + surround / 10.0;
        const double c = f >= 0.9 ? lerp(0.59, 0.69, (f - 0.9) * 10.0) : lerp(0.525, 0.59, (f - 0.8) * 10.0);
        double d = f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
        d = std::clamp(d, 0.0, 1.0);
        ViewingConditions out{};
        out.nc = f;
        out.c = c;
        for (int i = 0; i < 3; ++i) out.rgbD[i] = d * (100.0 / rgbW[i]) + 1.0 - d;
        const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
        const double k4 = k * k * k * k;
        const double k4F = 1.0 - k4;
        out.fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
        // n is the background's Y relative to white, 18.42 / 100 ≈ 0.184, which gives z ≈ 1.91.
        out.n = yFromLstar(backgroundLstar) / white[1];
        out.z = 1.48 + std::sqrt(out.n);
        out.nbb = 0.725 / std::pow(out.n, 0.2);
        out.ncb = out.nbb;
        Vec3 rgbA;
        for (int i = 0; i < 3; ++i) {
            const double factor = std::pow(out.fl * out.rgbD[i] * rgbW[i] / 100.0, 0.42);
            rgbA[i] = 400.0 * factor / (factor + 27.13);
        }
        out.aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * out.nbb;
        out.fLRoot = std::pow(out.fl, 0.25);
        return out;
    }();
    return vc;
}

Cam16 Cam16::fromArgb(QRgb argb) {
    const ViewingConditions& vc = ViewingConditions::standard();
    // Forward CAM16: linear RGB goes to XYZ and then to cone space, is discounted by rgbD and
    // adapted. The opponent axes a and b give the hue, and together with J the chroma.
    const Vec3 linrgb{linearized(qRed(argb)), linearized(qGreen(argb)), linearized(qBlue(argb))};
    const Vec3 xyz = multiply(linrgb, kSrgbToXyz);
    const Vec3 cone = multiply(xyz, kXyzToCam16Rgb);
    Vec3 adapted;
    for (int i = 0; i < 3; ++i) {
        const double discounted = vc.rgbD[i] * cone[i];
        const double af = std::pow(vc.fl * std::abs(discounted) / 100.0, 0.42);
        adapted[i] = signum(discounted) * 400.0 * af / (af + 27.13);
    }
    const double rA = adapted[0], gA = adapted[1], bA = adapted[2];
    const double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    const double u = (20.0 * rA + 20.0 * gA + 21.0 * bA) / 20.0;
    const double p2 = (40.0 * rA + 20.0 * gA + bA) / 20.0;
    const double degrees = std::atan2(b, a) * 180.0 / kPi;
    // atan2 returns -180..180 degrees; adding 360 to negative values puts the hue in [0, 360).
    const double hue = degrees < 0 ? degrees + 360.0 : degrees >= 360 ? degrees - 360.0 : degrees;
    const double ac = p2 * vc.nbb;
    const double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);
    const double huePrime = hue < 20.14 ? hue + 360 : hue;
    const double eHue = 0.25 * (std::cos(huePrime * kPi / 180.0 + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
    const double t = p1 * std::sqrt(a * a + b * b) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    Cam16 cam;
    cam.hue = hue;
    cam.j = j;
    cam.chroma = alpha * std::sqrt(j / 100.0);
    return cam;
}

// --- HCT ---------------------------------------------------------------------------------------

QRgb solveToArgb(double hue, double chroma, double tone) {
    // Near-zero chroma and tones at the very ends skip the solver and are returned as the gray of
    // the tone.
    if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999) return argbFromLstar(tone);
    const double hueRadians = sanitizeDegrees(hue) / 180 * kPi;
    const double y = yFromLstar(tone);
    // 0 means the exact solve failed. The fallback returns the most chromatic colour at that hue
    // and Y, so its chroma can be lower than requested.
    if (const QRgb exact = solveByLightness(hueRadians, chroma, y)) return exact;
    return argbFromLinrgb(bisectToGamutLimit(y, hueRadians));
}

Hct::Hct(QRgb argb) : argb_(argb) {
    const Cam16 cam = Cam16::fromArgb(argb);
    hue_ = cam.hue;
    chroma_ = cam.chroma;
    // Tone is L* from luminance, not CAM16 J; cam.j is not used.
    tone_ = lstarFromArgb(argb);
}

// --- contrast ----------------------------------------------------------------------------------

namespace {
double ratioOfYs(double y1, double y2) {
    const double lighter = std::max(y1, y2);
    const double darker = lighter == y2 ? y1 : y2;
    // The 5.0 terms are WCAG's 0.05 on this 0..100 Y scale. Example: tones 50 and 100 give (100 +
    // 5) / (18.42 + 5) ≈ 4.48.
    return (lighter + 5.0) / (darker + 5.0);
}
}  // namespace

double ratioOfTones(double toneA, double toneB) {
    // Tones are clamped to 0..100 first, so out-of-range inputs compare as black or white.
    return ratioOfYs(yFromLstar(std::clamp(toneA, 0.0, 100.0)), yFromLstar(std::clamp(toneB, 0.0, 100.0)));
}

double lighterTone(double tone, double ratio) {
    if (tone < 0.0 || tone > 100.0) return -1.0;
    const double darkY = yFromLstar(tone);
    // Solves (lightY + 5) / (darkY + 5) = ratio for lightY. Example: tone 50 at ratio 3 gives
    // lightY ≈ 65.26, L* ≈ 84.6 and a result of ≈ 85.0.
    const double lightY = ratio * (darkY + 5.0) - 5.0;
    const double real = ratioOfYs(lightY, darkY);
    if (real < ratio && std::abs(real - ratio) > 0.04) return -1.0;
    // A little extra lightness so that gamut mapping, which may move tone slightly, still meets it.
    const double result = lstarFromY(lightY) + 0.4;
    // -1 reports that no tone within 0..100 reaches the ratio. Example: ratio 7 from tone 50 needs
    // Y ≈ 158.9, which gives an L* above 100.
    return result < 0 || result > 100 ? -1.0 : result;
}

double darkerTone(double tone, double ratio) {
    if (tone < 0.0 || tone > 100.0) return -1.0;
    const double lightY = yFromLstar(tone);
    const double darkY = (lightY + 5.0) / ratio - 5.0;
    const double real = ratioOfYs(lightY, darkY);
    if (real < ratio && std::abs(real - ratio) > 0.04) return -1.0;
    // Example: tone 50 at ratio 3 gives darkY ≈ 2.81, L* ≈ 19.3 and a result of ≈ 18.9.
    const double result = lstarFromY(darkY) - 0.4;
    return result < 0 || result > 100 ? -1.0 : result;
}

double lighterToneUnsafe(double tone, double ratio) {
    // Falls back to white when no lighter tone qualifies, so callers always get a tone, even one
    // that misses the ratio.
    const double t = lighterTone(tone, ratio);
    return t < 0.0 ? 100.0 : t;
}

double darkerToneUnsafe(double tone, double ratio) {
    // Falls back to black when no darker tone qualifies.
    const double t = darkerTone(tone, ratio);
    return t < 0.0 ? 0.0 : t;
}

// --- tonal palette -----------------------------------------------------------------------------

TonalPalette TonalPalette::fromArgb(QRgb argb) {
    // The palette keeps only the colour's hue and chroma; its tone is dropped.
    const Hct hct = Hct::fromArgb(argb);
    return TonalPalette(hct.hue(), hct.chroma());
}

QRgb TonalPalette::tone(double tone) const {
    // Results are memoized by exact tone value in the mutable cache_, so a repeated tone skips the
    // solver. Tones that differ only by rounding get separate entries.
    auto it = cache_.find(tone);
    if (it != cache_.end()) return it->second;
    const QRgb argb = solveToArgb(hue_, chroma_, tone);
    cache_.emplace(tone, argb);
    return argb;
}

}  // namespace ui::material::hct
