// The scale of a graph's value axis and the strides of its labels.
#include "common/drawing/axis_scale.h"

#include <cfloat>
#include <cmath>

namespace {

// The arithmetic between two stores runs in extended precision and every stored value is a float: the scale
// of a figure must come out the same on every machine that draws it.
using Wide = long double;
constexpr Wide TENTH = 0.1L;
constexpr int LOOP_LIMIT = 64;  // no float has more decades than this

float store(Wide v) {
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(v);
}

float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.0f; }

// 10^(e-1) for e >= 1, else 1, built by repeated multiplication.
float decade_below(int e) {
    float p = 1.0f;
    for (int i = 1; i < e; ++i) p = store(static_cast<Wide>(p) * 10.0L);
    return p;
}

// v scaled down by tenths until it is at most 1; returns the number of tenths taken.
int scale_to_unit(float& v) {
    int e = 0;
    while (v > 1.0f && e < LOOP_LIMIT) {
        v = store(static_cast<Wide>(v) * TENTH);
        ++e;
    }
    return e;
}

// A rounded range j x 10^e: j is 2..6 after the first rounding or 1 for a whole decade above it.
struct RoundedRange {
    int j;
    int e;
};

float rounded_value(RoundedRange r) {
    float v = static_cast<float>(r.j);
    for (int i = 0; i < r.e; ++i) v = store(static_cast<Wide>(v) * 10.0L);
    return v;
}

RoundedRange next_rounded(RoundedRange r) {
    if (r.j < 6) return {r.j == 1 ? 2 : r.j + 1, r.e};
    return {1, r.e + 1};
}

RoundedRange round_range(float range) {
    float r = range;
    int e = 0;
    // The figure is divided while a tenth of it exceeds 1 unstored, which holds from r = 10 exactly on.
    while (r >= 10.0f && e < LOOP_LIMIT) {
        r = store(static_cast<Wide>(r) * TENTH);
        ++e;
    }
    int k = static_cast<int>(r);
    if (k > 5) return {1, e + 1};
    return {k + 1, e};
}

// Moves a negative bottom down so that one of the grid lines lies on 0.
float place_zero_on_grid(float bottom, float step) {
    if (!(bottom < 0.0f)) return bottom;
    float c = bottom;
    for (int i = 0; i < 9; ++i) {
        c = store(static_cast<Wide>(c) + step);
        if (c == 0.0f) break;
        if (c > 0.0f) {
            bottom = store(static_cast<Wide>(bottom) - c);
            break;
        }
    }
    return bottom;
}

}  // namespace

namespace {
AxisScale compute_axis(float minimum, float maximum, AxisRule rule);
}

AxisScale compute_axis_values(float minimum, float maximum, bool zoomed) {
    return compute_axis_values_by(minimum, maximum, AxisRule{zoomed ? 10 : 11, false, !zoomed});
}

AxisScale compute_axis_values_by(float minimum, float maximum, AxisRule rule) {
    AxisScale scale = compute_axis(minimum, maximum, rule);
    if (scale.bottom == 0.0f) scale.bottom = 0.0f;  // a bottom of -0 is 0
    return scale;
}

namespace {

AxisScale compute_axis(float minimum, float maximum, AxisRule rule) {
    float min = finite_or_zero(minimum);
    float max = finite_or_zero(maximum);

    // The top estimate: the maximum's leading digit times its decade.
    float m = max;
    int e = scale_to_unit(m);
    float p = decade_below(e);
    m = store(std::trunc(static_cast<Wide>(m) * static_cast<Wide>(rule.top_digits)) * p);
    if (rule.top_tenth_more) m = store(static_cast<Wide>(m) * 1.1L);

    // The bottom: the minimum's leading digit times its decade, lowered in tenths until it reaches the minimum.
    if (min > 0.0f) {
        min = 0.0f;
    } else {
        float a = std::fabs(min);
        int ea = scale_to_unit(a);
        float q = decade_below(ea);
        a = store(std::trunc(static_cast<Wide>(a) * 10.0L) * q);
        float t = -a;
        float f = 0.1f;
        for (int round = 0; t > min && round < 100; ++round) {
            t = store(-static_cast<Wide>(a) * (1.0L + f));
            f = store(static_cast<Wide>(f) + TENTH);
        }
        // A leading-digit estimate of 0 (a minimum above -0.1) never moves: the minimum itself is the bottom.
        min = t > min ? min : t;
    }

    // The top raised in tenths of the range until it holds the maximum.
    float range = store(std::fabs(static_cast<Wide>(min)) + m);
    if (range == 0.0f) range = 1.0f;
    float s = store(static_cast<Wide>(range) * TENTH);
    for (int i = 0; m < max && i < 20; ++i) m = store(static_cast<Wide>(m) + s);
    if (m < max) m = max;
    range = store(std::fabs(static_cast<Wide>(min)) + m);

    const float data_bottom = min;
    if (!rule.round_range) {
        if (range == 0.0f) range = 1.0f;
        float step = store(static_cast<Wide>(range) * TENTH);
        return {place_zero_on_grid(data_bottom, step), range, step};
    }

    RoundedRange rounded = round_range(range);
    AxisScale scale{};
    for (int tries = 0; tries < 8; ++tries) {
        range = rounded_value(rounded);
        if (range == 0.0f) range = 1.0f;
        float step = store(static_cast<Wide>(range) * TENTH);
        float bottom = place_zero_on_grid(data_bottom, step);
        scale = {bottom, range, step};
        // The shift of the bottom can leave the top below the data: then the next round range is taken.
        if (static_cast<Wide>(bottom) + range >= max || range >= FLT_MAX) break;
        rounded = next_rounded(rounded);
    }
    return scale;
}

}  // namespace

AxisScale scale_axis_values_from_max(float maximum) {
    float max = finite_or_zero(maximum);
    float tenth = store(static_cast<Wide>(max) * TENTH);
    float range = store(static_cast<Wide>(tenth) * 10.0L);
    if (range == 0.0f) range = 1.0f;
    return {0.0f, range, store(static_cast<Wide>(range) * TENTH)};
}

int y_label_stride(int plot_height, int line_height) {
    int a = 10, b = 1;
    while (a > 0 && a * line_height > plot_height) {
        a /= 2;
        ++b;
    }
    return b > 5 ? 5 : b;
}

int x_label_stride(int years, int characters_per_label, int char_width, int plot_width) {
    int m = years, s = 1;
    while (m > 0 && static_cast<long long>(m) * characters_per_label * char_width > plot_width) {
        m /= 2;
        s += 2;
    }
    return s;
}
