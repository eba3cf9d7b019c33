// The series of the groups and asset-class graphs: which groups or classes are shown, and each one's sum in a
// year row.
#pragma once
#include <cstdint>

// Lists the account groups (kind 7) or the asset classes other than "No Allocation" (kind 8) that have a name
// longer than one character into g_legend_names, g_legend_name_lengths and g_graph_category_index, in order;
// returns how many (at most the index table's ten). Any other kind lists none.
int list_category_series(int kind);

// How a category's sum is taken: as a graph's series (exact, in float), or as a year pie's slice (whole units:
// a 32-bit count cut toward zero after each account's addition).
enum class CategorySum { exact, whole_units };

// The year-end balances in row `row` of the accounts whose group is the one series `series` shows.
float sum_group_for_year(int32_t row, int32_t series, CategorySum how = CategorySum::exact);
// The part of the year-end balances in row `row` allocated to the asset class series `series` shows.
float sum_asset_class_for_year(int32_t row, int32_t series, CategorySum how = CategorySum::exact);
