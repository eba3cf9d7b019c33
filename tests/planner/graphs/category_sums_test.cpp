// The groups and asset-class series: which are listed and what each sums in a year.
#include "planner/engine/year_tables.h"
#include "planner/graphs/category_sums.h"
#include "planner/graphs/graph_legends.h"
#include "planner/model/scenario_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace {

// Three accounts in slots 4, 7 and 9: 100 and 25.5 in group 1, 50 in group 3.
struct ThreeAccounts {
    int32_t count = g_account_count;
    ThreeAccounts() {
        std::memset(g_group_names, 0, sizeof g_group_names);
        std::memset(g_asset_class_names, 0, sizeof g_asset_class_names);
        std::memset(g_account_allocation, 0, sizeof g_account_allocation);
        std::memset(g_account_year_balances, 0, sizeof g_account_year_balances);
        std::strcpy(g_group_names[0], "A");
        std::strcpy(g_group_names[1], "Growth");
        std::strcpy(g_group_names[3], "Income");
        std::strcpy(g_asset_class_names[0], "Stocks");
        std::strcpy(g_asset_class_names[1], "No Allocation");
        std::strcpy(g_asset_class_names[2], "Bonds");
        const int slots[] = {4, 7, 9}, groups[] = {1, 3, 1};
        const float balances[] = {100, 50, 25.5f};
        for (int i = 0; i < 3; ++i) {
            g_accounts[i].slot = static_cast<int16_t>(slots[i]);
            g_account_group_snapshot[i] = static_cast<int16_t>(groups[i]);
            g_account_year_balances[2][i] = balances[i];
        }
        g_account_allocation[0][4] = 60;
        g_account_allocation[0][7] = 10;
        g_account_allocation[2][4] = 40;
        g_account_count = 3;
    }
    ~ThreeAccounts() {
        g_account_count = count;
        std::memset(g_account_year_balances, 0, sizeof g_account_year_balances);
        std::memset(g_account_group_snapshot, 0, sizeof(int16_t) * ACCOUNT_COUNT_MAX);
    }
};

}  // namespace

TEST(CategorySums, GroupsWithNamesAreSummedByTheirAccounts) {
    ThreeAccounts accounts;
    ASSERT_EQ(list_category_series(7), 2) << "a one-letter name is no group";
    EXPECT_EQ(std::string(g_legend_names[0]), "Growth");
    EXPECT_EQ(g_legend_name_lengths[1], 6);
    EXPECT_EQ(g_graph_category_index[0], 1);
    EXPECT_EQ(g_graph_category_index[1], 3);
    EXPECT_FLOAT_EQ(sum_group_for_year(2, 0), 125.5f);
    EXPECT_FLOAT_EQ(sum_group_for_year(2, 1), 50.0f);
    EXPECT_FLOAT_EQ(sum_group_for_year(3, 0), 0.0f);
}

TEST(CategorySums, AssetClassesTakeTheirShareOfEachAccount) {
    ThreeAccounts accounts;
    ASSERT_EQ(list_category_series(8), 2) << "No Allocation is never a series";
    EXPECT_EQ(std::string(g_legend_names[1]), "Bonds");
    EXPECT_FLOAT_EQ(sum_asset_class_for_year(2, 0), 65.0f);  // 60% of 100 + 10% of 50
    EXPECT_FLOAT_EQ(sum_asset_class_for_year(2, 1), 40.0f);  // 40% of 100
}

TEST(CategorySums, OutOfRangeReadsGiveZero) {
    ThreeAccounts accounts;
    list_category_series(7);
    g_account_year_balances[2][0] = std::numeric_limits<float>::infinity();
    g_accounts[1].slot = 900;
    g_account_count = 5000;
    const int rows[] = {-1, YEAR_ROW_COUNT, 2}, series[] = {0, 0, 10};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sum_group_for_year(rows[i], series[i]), 0.0f) << i;
        EXPECT_EQ(sum_asset_class_for_year(rows[i], series[i]), 0.0f) << i;
    }
    EXPECT_FLOAT_EQ(sum_group_for_year(2, 0), 25.5f) << "a balance that is not finite counts as 0";
    EXPECT_EQ(list_category_series(5), 0);
}
