// The Accounts list: the cell texts of a row, the column widths, header-click sorts and several-row changes.
#include "planner/editors/account_list.h"

#include "planner/model/account_edit_state.h"
#include "planner/model/account_order.h"
#include "planner/editors/account_row_changes.h"
#include "planner/model/run_state.h"
#include "planner/model/scenario_state.h"
#include "tests/account_test_support.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Cells = char[ACCOUNT_LIST_COLUMNS][ACCOUNT_CELL_SIZE];

TEST(AccountList, AssetRowShowsNotApplicableAndBlankGroup) {
    for (int group : {10, -1}) {
        make_accounts({{"House", ACCOUNT_ASSET, 250000.0f, 3.0f}});
        g_accounts[0].group = static_cast<int16_t>(group);
        Cells cells;
        account_row_cells(0, cells);
        EXPECT_STREQ(cells[0], "House");
        EXPECT_STREQ(cells[1], " ") << "group " << group;
        for (int c : {9, 10, 11, 12, 13, 14, 18, 19}) EXPECT_STREQ(cells[c], "N/A") << "column " << c;
        EXPECT_STREQ(cells[5], "Asset             ");
        EXPECT_STREQ(cells[6], "   3.000%");
        EXPECT_STREQ(cells[7], "250,000.00");
        EXPECT_STREQ(cells[23], "0");
    }
}

TEST(AccountList, RetirementPenaltyColumns) {
    make_accounts({{"IRA", ACCOUNT_RETIREMENT_SAVINGS, 1000.0f, 5.0f}});
    const int s = g_accounts[0].slot;
    Cells cells;
    account_row_cells(0, cells);
    EXPECT_STREQ(cells[2], " ");
    EXPECT_STREQ(cells[18], " ");
    EXPECT_STREQ(cells[19], " ");
    g_accounts[0].early_withdrawal_penalty = 1;
    g_account_penalty_age[s] = 59.0f;
    g_account_penalty_rate[s] = 10.0f;
    g_account_rmd_table[s] = 30;
    account_row_cells(0, cells);
    EXPECT_STREQ(cells[2], "x");
    EXPECT_STREQ(cells[3], "3");
    EXPECT_STREQ(cells[18], " 59.00");
    EXPECT_STREQ(cells[19], "  10.000%");
}

TEST(AccountList, RateComponentsShowTheirSumAndTheFlag) {
    make_accounts({{"Brokerage", ACCOUNT_INVESTMENT_SAVINGS, 5000.0f, 4.0f}, {"Bank", ACCOUNT_TAX_FREE_SAVINGS, 10.0f, 1.0f}});
    const int s = g_accounts[0].slot;
    g_account_rate_components_on[s] = 1;
    g_account_realized_rate[s] = 1.0f;
    g_account_unrealized_rate[s] = 2.0f;
    g_account_interest_rate[s] = 3.5f;
    g_account_cost_basis[s] = 1234.5f;
    g_account_gain_tax_share[s] = 2990;
    g_account_basis_tax_share[s] = 7010;
    g_account_dividend_deposit_id[s] = 101;  // the Bank account
    g_account_std_dev[s] = 250.0f;
    Cells cells;
    account_row_cells(0, cells);
    EXPECT_STREQ(cells[6], "   6.500%");
    EXPECT_STREQ(cells[23], "1");
    EXPECT_STREQ(cells[9], "      1234.50");
    EXPECT_STREQ(cells[10], "   1.000%");
    EXPECT_STREQ(cells[12], "   3.500%");
    EXPECT_STREQ(cells[13], "  70.100%");
    EXPECT_STREQ(cells[14], "  29.900%");
    EXPECT_STREQ(cells[17], "Bank");
    EXPECT_STREQ(cells[22], "  0.00") << "a standard deviation outside 0..200 shows as 0";
    EXPECT_EQ(g_account_std_dev[s], 0.0f) << "and is reset in the table";
    g_account_dividend_deposit_id[s] = -1;
    account_row_cells(0, cells);
    EXPECT_STREQ(cells[17], " ");
    g_account_dividend_deposit_id[s] = 555;
    account_row_cells(0, cells);
    EXPECT_STREQ(cells[17], "");
}

int ten_per_character(const char* text) { return 10 * static_cast<int>(std::string(text).size()); }

TEST(AccountList, ColumnWidthsFollowTheListWidthAndTheTexts) {
    int widths[ACCOUNT_LIST_COLUMNS];
    account_column_widths(530, ten_per_character, widths);
    EXPECT_EQ(widths[0], 130);
    EXPECT_EQ(widths[1], 98);
    EXPECT_EQ(widths[7], 60);
    EXPECT_EQ(widths[8], 42);
    EXPECT_EQ(widths[6], 70);   // "000.000"
    EXPECT_EQ(widths[15], 110); // "Dividend" measured as 11 characters
    EXPECT_EQ(widths[17], 300); // twice "Dividend Deposi"
    account_column_widths(1060, ten_per_character, widths);
    EXPECT_EQ(widths[0], 260);
    account_column_widths(100, ten_per_character, widths);
    EXPECT_EQ(widths[2], 3);    // whole part of 100 x 18 / 530
}

TEST(AccountList, HeaderClicksToggleTheirSort) {
    make_accounts({{"beta", 2, 300.0f, 1.0f}, {"Alpha", 2, 100.0f, 2.0f}, {"gamma", 2, 200.0f, 3.0f}});
    g_sort_asc_amount = 0;
    g_sort_asc_name = 1;
    click_account_column(7);
    EXPECT_EQ(account_names(), (std::vector<std::string>{"Alpha", "gamma", "beta"})) << "first click ascends";
    click_account_column(7);
    EXPECT_EQ(account_names(), (std::vector<std::string>{"beta", "gamma", "Alpha"}));
    EXPECT_EQ(g_accounts_sort_kind, 7);
    click_account_column(0);
    EXPECT_EQ(account_names(), (std::vector<std::string>{"gamma", "beta", "Alpha"})) << "first name click descends";
    g_account_sort_by_access_order = 0;
    EXPECT_EQ(click_account_column(8), 1);
    EXPECT_EQ(click_account_column(8), 0);
    const auto before = account_names();
    EXPECT_EQ(click_account_column(12), 0);
    EXPECT_EQ(account_names(), before) << "columns past 8 do not sort";
    g_sort_asc_name = 1;
    g_account_sort_by_access_order = 0;
}

TEST(AccountList, SeveralRowsChangeWithoutAProjection) {
    make_accounts({{"One", 2, 1.0f, 1.0f}, {"Two", 3, 1.0f, 1.0f}, {"Three", 4, 1.0f, 1.0f}, {"Four", 0, 1.0f, 1.0f},
                   {"Five", 2, 1.0f, 1.0f}});
    g_scenario_changed = 0;
    g_recalc_needed = 0;
    const int rows[] = {0, 1, 2, 3};
    EXPECT_EQ(change_account_rows(rows, 4, ROW_CHANGE_GROUP, 2, 0.0f), 4);
    for (int r : rows) EXPECT_EQ(g_accounts[r].group, 2);
    EXPECT_EQ(g_accounts[4].group, ACCOUNT_NO_GROUP);
    EXPECT_EQ(g_scenario_changed, 1);
    EXPECT_EQ(g_recalc_needed, 0);

    const int both[] = {1, 4};
    change_account_rows(both, 2, ROW_CHANGE_RATE_INCREMENT, 0, 0.5f);
    EXPECT_EQ(g_rate_increments_set, 1);
    change_account_rows(both, 2, ROW_CHANGE_RATE_INCREMENT, 0, 0.0f);
    EXPECT_EQ(g_rate_increments_set, 0);
}

TEST(AccountList, TypeChangeDropsWhatTheNewTypeCannotHave) {
    make_accounts({{"IRA", ACCOUNT_RETIREMENT_SAVINGS, 1.0f, 1.0f}, {"Home equity", ACCOUNT_EQUITY, 1.0f, 1.0f}});
    const int s = g_accounts[0].slot;
    g_accounts[0].early_withdrawal_penalty = 1;
    g_account_rmd_table[s] = 20;
    g_account_aa_withdrawal[s] = 1;
    g_event_count = 1;
    g_events[0].kind = EVENT_MORTGAGE;
    g_events[0].equity_account = 101;
    const int rows[] = {0, 1};
    change_account_rows(rows, 2, ROW_CHANGE_TYPE, ACCOUNT_ASSET, 0.0f);
    EXPECT_EQ(g_accounts[0].account_type, ACCOUNT_ASSET);
    EXPECT_EQ(g_accounts[0].early_withdrawal_penalty, 0);
    EXPECT_EQ(g_account_rmd_table[s], 0);
    EXPECT_EQ(g_account_aa_withdrawal[s], 0);
    EXPECT_EQ(g_accounts[1].account_type, ACCOUNT_EQUITY) << "a mortgage's equity account stays Equity";
}

}  // namespace
