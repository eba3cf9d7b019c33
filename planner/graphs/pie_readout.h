// The pies' sums and what lies under the pointer on a pie.
#pragma once
#include "platform/drawing.h"

#include <cstdint>

constexpr int PIE_SLICE_LIMIT = 50;  // slices a pie holds; its running sums have one entry more

constexpr int PIE_NAME_LIMIT = 25;   // slices whose names and shares are kept

// The last pie drawn: its centre, its radius and the outer radius it was made from; its running sums (entry 0
// is 0, entry k + 1 adds slice k when that is above 0, entry n is the total); its slices' names with their
// lengths and each slice's share in percent.
extern int32_t g_pie_centre_x, g_pie_centre_y, g_pie_radius, g_pie_outer_radius;
extern float g_pie_cumulative[PIE_SLICE_LIMIT + 1];
extern const char* g_pie_names[PIE_NAME_LIMIT];
extern int32_t g_pie_name_lengths[PIE_NAME_LIMIT];
extern float g_pie_percent[PIE_NAME_LIMIT];
// The running sums of the last net-worth (5 slices), incoming (6) and outgoing (5) pies, as above from entry
// 1 on (entry 0 stays 0): Summary panels 1, 2 and 3 read them.
extern float g_net_worth_pie_cumulative[7], g_incoming_pie_cumulative[7], g_outgoing_pie_cumulative[8];
// The centres and radii of the pies of Summary panels 1..3.
extern DrawPoint g_panel_pie_centres[3];
extern int32_t g_panel_pie_radii[3];

// A pie the pointer can be over, as the last paint left it: centre, radius, slices and running sums.
struct PieView {
    int32_t cx, cy, radius, count;
    const float* cumulative;
};
// The single pie: the last pie drawn, with g_series_count slices.
PieView single_pie_view();
// The pie of Summary panel 1, 2 or 3 (net worth, incoming, outgoing).
PieView panel_pie_view(int panel);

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
