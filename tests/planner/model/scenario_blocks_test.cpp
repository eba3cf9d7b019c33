// Stored blocks land in the named tables at the right places and come back byte for byte, reserved bytes too.
#include "planner/model/scenario_blocks.h"

#include "planner/model/scenario_tables.h"
#include "tests/scenario_keeper.h"

#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace {

template <typename Block>
std::vector<unsigned char> pattern_of() {
    std::vector<unsigned char> bytes(sizeof(Block));
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    return bytes;
}

template <typename Value>
void put(void* block, std::size_t offset, Value value) {
    std::memcpy(static_cast<unsigned char*>(block) + offset, &value, sizeof value);
}

template <typename Block>
void expect_round_trip(Block& image, void (*unpack)(), void (*pack)(), const char* what) {
    std::vector<unsigned char> stored = pattern_of<Block>();
    std::memcpy(&image, stored.data(), sizeof image);
    unpack();
    pack();
    EXPECT_EQ(+(std::memcmp(&image, stored.data(), sizeof image)), 0) << what;
}

// The blocks are filled with patterns that would read back as damage: the tables are given back afterwards.
class ScenarioBlocks : public ::testing::Test {
protected:
    void SetUp() override { keep_scenario_state(kept_); }

private:
    KeptGlobals kept_;
};

TEST_F(ScenarioBlocks, EveryBlockComesBackByteForByte) {
    expect_round_trip(g_account_rules_block, unpack_account_rules_block, pack_account_rules_block, "rules");
    expect_round_trip(g_account_dividends_block, unpack_account_dividends_block, pack_account_dividends_block,
                      "dividends");
    expect_round_trip(g_account_allocations_block, unpack_account_allocations_block,
                      pack_account_allocations_block, "allocations");
    expect_round_trip(g_account_alerts_block, unpack_account_alerts_block, pack_account_alerts_block, "alerts");
    expect_round_trip(g_account_original_rates_block, unpack_account_original_rates_block,
                      pack_account_original_rates_block, "original rates");
    expect_round_trip(g_groups_block, unpack_groups_block, pack_groups_block, "groups");
    expect_round_trip(g_asset_classes_block, unpack_asset_classes_block, pack_asset_classes_block, "asset classes");

    std::vector<unsigned char> stored = pattern_of<AccountsBlock>();
    AccountsBlock block;
    std::memcpy(&block, stored.data(), sizeof block);
    unpack_accounts_block(block);
    AccountsBlock written;
    std::memset(&written, 0, sizeof written);
    pack_accounts_block(written);
    EXPECT_EQ(+(std::memcmp(&written, stored.data(), sizeof written)), 0);
}

TEST_F(ScenarioBlocks, RmdTablesAreGatheredFromTheirScatteredPlaces) {
    std::memset(&g_account_rules_block, 0, sizeof g_account_rules_block);
    AccountRulesBlock* b = &g_account_rules_block;
    put(b, 1338, 27.4f);          // table 1, first divisor
    put(b, 1458 + 4 * 29, 3.5f);  // table 2, last divisor
    put(b, 918, 99999.0f);        // table 4, first divisor
    put(b, 900, int32_t(70));     // table 1 start age
    put(b, 1834, int32_t(75));    // table 4 start age
    std::memcpy(reinterpret_cast<char*>(b) + 1770, "IRA 2", 6);
    put(b, 1854 + 4, 1234.5f);    // table 3 run basis
    put(b, 1870 + 2 * 3, int16_t(8));  // table 4 deposit account
    put(b, 1878 + 1, uint8_t(1));      // table 2 annuity taxation
    put(b, 1038 + 4 * 2, 11.0f);  // slot 2 standard deviation
    put(b, 916, int16_t(5));      // legacy deposit account stays in the image
    unpack_account_rules_block();

    EXPECT_EQ(+g_rmd_tables[0].values[0], 27.4f);
    EXPECT_EQ(+g_rmd_tables[1].values[29], 3.5f);
    EXPECT_EQ(+g_rmd_tables[3].values[0], 99999.0f);
    EXPECT_EQ(+g_rmd_tables[0].start_age, 70);
    EXPECT_EQ(+g_rmd_tables[3].start_age, 75);
    EXPECT_STREQ(g_rmd_tables[1].description, "IRA 2");
    EXPECT_EQ(+g_rmd_tables[2].run_basis, 1234.5f);
    EXPECT_EQ(+g_rmd_tables[3].deposit_account_id, 8);
    EXPECT_EQ(+g_rmd_tables[1].annuity_taxation, 1);
    EXPECT_EQ(g_account_std_dev[2], 11.0f);
    EXPECT_EQ(+g_account_rules_block.rmd_legacy_deposit_account, 5);
}

TEST_F(ScenarioBlocks, GroupSettingsAndAccountsLandInTheirTables) {
    std::memset(&g_groups_block, 0, sizeof g_groups_block);
    std::memcpy(g_groups_block.group_names[1], "Bonds", 6);
    put(&g_groups_block, 210 + 4, -2.5f);   // group 1 minimum
    put(&g_groups_block, 426, 20.0f);       // capital-gains tax
    put(&g_groups_block, 456, int16_t(2));  // distribution
    std::memcpy(reinterpret_cast<char*>(&g_groups_block) + 482, "Buckets", 8);
    unpack_groups_block();
    EXPECT_STREQ(g_group_names[1], "Bonds");
    EXPECT_EQ(g_group_random_min[1], -2.5f);
    EXPECT_EQ(g_capital_gains_tax_rate, 20.0f);
    EXPECT_EQ(g_random_distribution, 2);
    EXPECT_STREQ(g_group_word, "Buckets");

    AccountsBlock block;
    std::memset(&block, 0, sizeof block);
    put(&block, 0, int16_t(2));
    std::memcpy(reinterpret_cast<char*>(&block) + 2 + 82, "Roth IRA", 9);  // row 1 name
    put(&block, 2 + 82 + 60, uint16_t(14));                                  // row 1 id
    put(&block, 4102, int32_t(15));                                          // next id
    unpack_accounts_block(block);
    EXPECT_EQ(g_account_count, 2);
    EXPECT_STREQ(g_accounts[1].name, "Roth IRA");
    EXPECT_EQ(+g_accounts[1].account_id, 14);
    EXPECT_EQ(+g_accounts_tail.next_account_id, 15);
}

}  // namespace
