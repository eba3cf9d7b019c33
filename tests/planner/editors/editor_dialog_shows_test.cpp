// The editors' show functions: each opens its own template through the dialog table, and the withdrawal and
// deposit editors never stand open together.
#include "planner/editors/editor_dialogs.h"

#include "common/helpers/dialog_table.h"
#include "planner/model/open_dialogs.h"
#include "tests/dialog_recorder.h"

#include <gtest/gtest.h>

namespace {

class EditorDialogShows : public ::testing::Test {
protected:
    void SetUp() override { clear_dialog_table(); }
    void TearDown() override {
        g_income_dialog_open = g_withdrawal_dialog_open = 0;
        clear_dialog_table();
    }
};

TEST_F(EditorDialogShows, EachOpensItsOwnTemplate) {
    expect_each_show_opens({
        {show_withdrawal_dialog, "withdrawal", "withdrawal"},
        {show_income_dialog, "income", "income"},
        {show_fundamentals_dialog, "fundamentals", "fundamentals"},
        {show_transfer_dialog, "transfer", "transfer"},
        {show_initial_dialog, "initial", "initial"},
        {show_withacc_dialog, "withacc", "withacc"},
        {show_evalue_dialog, "evalue", "evalue"},
        {show_elist_dialog, "elist", "elist"},
        {show_accrateinc_dialog, "accrateinc", "accrateinc"},
        {show_account_dialog, "account", "account"},
        {show_scenno_dialog, "scenno", "scenno"},
        {show_scenorder_dialog, "scenorder", "scenorder"},
        {show_loan_dialog, "loan", "loan"},
        {show_mortgage_dialog, "mortgage", "mortgage"},
        {show_accountinfo_dialog, "accountinfo", "accountinfo"},
        {show_export_dialog, "export", "export"},
        {show_updatetab_dialog, "updatetab", "updatetab"},
        {show_newtab_dialog, "newtab", "newtab"},
    });
}

TEST_F(EditorDialogShows, WithdrawalAndDepositEditorsRefuseWhileTheOtherIsOpen) {
    std::intptr_t answer = -1;
    g_income_dialog_open = 1;
    EXPECT_TRUE(dialogs_shown_by(show_withdrawal_dialog, "withdrawal", &answer).empty());
    EXPECT_EQ(answer, 0);
    g_income_dialog_open = 0;
    g_withdrawal_dialog_open = 1;
    EXPECT_TRUE(dialogs_shown_by(show_income_dialog, "income", &answer).empty());
    EXPECT_EQ(answer, 0);
}

}  // namespace
