// The accounts file: its 14408 bytes, a round trip, short and damaged files, and cashacc.dat.
#include "planner/model/accounts_file.h"

#include "planner/model/scenario_file_blocks.h"
#include "tests/scenario_file_fixture.h"

namespace {

using AccountsFile = ScenarioFileTest;

TEST_F(AccountsFile, WritesTheAccountBlocksAndReadsThemBack) {
    fill_sample_scenario();
    copy_text(g_accounts_file_path, path("mine.acc").c_str());
    ASSERT_EQ(write_accounts_file(0), 1);
    std::vector<unsigned char> bytes = file_bytes(path("mine.acc"));
    ASSERT_EQ(bytes.size(), 14408u);
    int16_t count = 0;
    std::memcpy(&count, bytes.data(), 2);
    EXPECT_EQ(count, 3);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + 2 + 82), "Brokerage");

    clear_all_scenario_tables();
    ASSERT_EQ(read_accounts_file(), 1);
    EXPECT_EQ(g_account_count, 3);
    EXPECT_STREQ(g_accounts[2].name, "IRA");
    EXPECT_EQ(g_account_rmd_table[2], 10);
    EXPECT_EQ(g_account_dividend_rate[1], 2.0f);
    EXPECT_EQ(g_account_allocation[2][1], 40.0f);
    EXPECT_EQ(g_account_alert_level[0], 5000.0f);
    copy_text(g_accounts_file_path, path("again.acc").c_str());
    ASSERT_EQ(write_accounts_file(1), 1);
    EXPECT_EQ(first_difference(file_bytes(path("again.acc")), bytes), -1);
}

TEST_F(AccountsFile, AsksBeforeReplacingAnExistingFile) {
    fill_sample_scenario();
    copy_text(g_accounts_file_path, path("mine.acc").c_str());
    write_file_text(path("mine.acc"), "old");
    queue_box_answer(7);
    EXPECT_EQ(write_accounts_file(0), 1);
    EXPECT_EQ(read_file_text(path("mine.acc")), "old");
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, path("mine.acc") + " exists - Overwrite anyway?");
    EXPECT_EQ(recorded_boxes()[0].caption, "FILE WARNING");
    queue_box_answer(6);
    EXPECT_EQ(write_accounts_file(0), 1);
    EXPECT_EQ(file_bytes(path("mine.acc")).size(), 14408u);

    fail_next_file_replaces(1);
    const std::vector<unsigned char> before = file_bytes(path("mine.acc"));
    g_account_count = 1;
    EXPECT_EQ(write_accounts_file(1), 0);
    EXPECT_EQ(first_difference(file_bytes(path("mine.acc")), before), -1);
}

TEST_F(AccountsFile, ShortFileGetsTheBlockDefaults) {
    fill_sample_scenario();
    copy_text(g_accounts_file_path, path("mine.acc").c_str());
    ASSERT_EQ(write_accounts_file(1), 1);
    std::vector<unsigned char> bytes = file_bytes(path("mine.acc"));
    bytes.resize(4124 + 1938);  // blocks 3 and 6 only
    write_bytes(path("mine.acc"), bytes);
    clear_all_scenario_tables();
    g_account_alert_on[0] = 1;
    ASSERT_EQ(read_accounts_file(), 1);
    EXPECT_EQ(g_account_count, 3);
    EXPECT_EQ(g_account_dividend_taxable[1], 100.0f);
    EXPECT_EQ(g_account_dividend_deposit_id[1], -1);
    EXPECT_STREQ(g_asset_class_names[0], "");  // block 13 missing: all zero (the scenario reader names them)
    EXPECT_EQ(g_account_alert_on[0], 0);
}

TEST_F(AccountsFile, DamagedFileLeavesTheAccountsAlone) {
    fill_sample_scenario();
    copy_text(g_accounts_file_path, path("bad.acc").c_str());
    std::vector<unsigned char> bytes(14408, 0x41);
    int16_t count = 77;
    std::memcpy(bytes.data(), &count, 2);
    write_bytes(path("bad.acc"), bytes);
    EXPECT_EQ(read_accounts_file(), 0);
    EXPECT_EQ(g_account_count, 3);
    EXPECT_STREQ(g_accounts[0].name, "Checking");
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, path("bad.acc") + " doesn't seem to be a valid Tolvern Nestward file.");

    // Names without their terminating zero and repeated slots are made safe.
    count = 2;
    std::memcpy(bytes.data(), &count, 2);
    write_bytes(path("bad.acc"), bytes);
    ASSERT_EQ(read_accounts_file(), 1);
    EXPECT_EQ(std::strlen(g_accounts[0].name), sizeof g_accounts[0].name - 1);
    for (const AccountRecord& a : g_accounts) {
        EXPECT_GE(a.slot, 0);
        EXPECT_LT(a.slot, ACCOUNT_COUNT_MAX);
    }
    EXPECT_EQ(read_accounts_file(), 1);

    copy_text(g_accounts_file_path, path("none.acc").c_str());
    EXPECT_EQ(read_accounts_file(), 0);
}

TEST_F(AccountsFile, CashaccDatIsOneAccountsBlock) {
    EXPECT_EQ(read_cashacc_dat(), 0);
    fill_sample_scenario();
    copy_text(g_accounts_file_path, path("cashacc.dat").c_str());
    ASSERT_EQ(write_accounts_file(1), 1);
    std::vector<unsigned char> bytes = file_bytes(path("cashacc.dat"));
    bytes.resize(4124);
    write_bytes(path("cashacc.dat"), bytes);
    clear_all_scenario_tables();
    EXPECT_EQ(read_cashacc_dat(), 1);
    EXPECT_EQ(g_account_count, 3);
    EXPECT_STREQ(g_accounts[1].name, "Brokerage");
}

}  // namespace
