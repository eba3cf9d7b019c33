// The pies' sums and what lies under the pointer on a pie.
#pragma once
#include <cstdint>

constexpr int PIE_SLICE_LIMIT = 50;  // slices a pie holds; its running sums have one entry more

// The pies drawn last, for the pointer: the single pie's centre, radius and running sums (with its slice
// count), and the Summary panels' pies (1 net worth, 2 incoming, 3 outgoing).
struct PieSpot {
    int32_t cx, cy, radius, count;
    float cumulative[PIE_SLICE_LIMIT + 1];
};
extern PieSpot g_single_pie;
extern PieSpot g_panel_pies[3];

// Running sums of `count` slices (at most PIE_SLICE_LIMIT) into cumulative[0..count]: entry 0 is 0 and a
// negative or non-finite slice adds nothing. The sums are kept in 64-bit precision; returns the total.
double fill_pie_cumulative(const float* values, int count, float* cumulative);

// The share of slice k in percent, 0 when the total is 0 or not finite.
double pie_slice_share(const float* cumulative, int k, int count);

// The 1-based slice of the pie about (cx, cy) under (x, y): 0 at its very start angle, 1 right at its centre,
// -1 outside its radius (or when it has no slices).
int32_t hit_test_pie_slice(double cx, double cy, const float* cumulative, int32_t radius, int32_t x, int32_t y,
                           int32_t series_count);

// The account class the graph viewer should show for a net-worth category named `name` (kind 1): 2 for
// investments, 4 tax-free, 1 equity, 0 assets, 3 retirement; -2 (every account) for anything else.
int32_t account_class_for_name(int32_t kind, const char* name);
// Sets g_plot_account_class from account_class_for_name.
void select_account_class_by_name(int32_t kind, const char* name);
