// Moving the named account, group and asset-class tables to and from their stored block layouts.
#include "planner/model/scenario_blocks.h"

#include "planner/model/scenario_tables.h"

#include <cstring>

namespace {

// Fields of a packed block may sit at any byte offset, so they are reached through byte pointers only.
void transfer(void* table, void* image, std::size_t offset, std::size_t size, bool into_image) {
    unsigned char* field = static_cast<unsigned char*>(image) + offset;
    if (into_image)
        std::memcpy(field, table, size);
    else
        std::memcpy(table, field, size);
}

}  // namespace

// Moves one named table and the block field of the same size; `image` and `into_image` come from the caller.
#define TRANSFER(table, Block, field)                                             \
    do {                                                                          \
        static_assert(sizeof(table) == sizeof(Block::field), #field " size");     \
        transfer(&(table), &image, offsetof(Block, field), sizeof(table), into_image); \
    } while (0)

namespace {

void transfer_accounts(AccountsBlock& image, bool into_image) {
    TRANSFER(g_account_count, AccountsBlock, account_count);
    TRANSFER(g_accounts, AccountsBlock, accounts);
    TRANSFER(g_accounts_tail, AccountsBlock, tail);
}

void transfer_account_rules(bool into_image) {
    AccountRulesBlock& image = g_account_rules_block;
    TRANSFER(g_account_penalty_age, AccountRulesBlock, penalty_age);
    TRANSFER(g_account_penalty_rate, AccountRulesBlock, penalty_rate);
    TRANSFER(g_account_draw_count, AccountRulesBlock, draw_count);
    TRANSFER(g_account_aa_withdrawal, AccountRulesBlock, aa_withdrawal);
    TRANSFER(g_account_first_penalty_age, AccountRulesBlock, first_penalty_age);
    TRANSFER(g_account_rmd_table, AccountRulesBlock, rmd_table);
    TRANSFER(g_rmd_penalty_rate, AccountRulesBlock, rmd_penalty_rate);
    TRANSFER(g_account_std_dev, AccountRulesBlock, std_dev);
    TRANSFER(g_account_rate_components_on, AccountRulesBlock, rate_components_on);

    TRANSFER(g_rmd_tables[0].values, AccountRulesBlock, rmd1_values);
    TRANSFER(g_rmd_tables[1].values, AccountRulesBlock, rmd2_values);
    TRANSFER(g_rmd_tables[2].values, AccountRulesBlock, rmd3_values);
    TRANSFER(g_rmd_tables[3].values, AccountRulesBlock, rmd4_values);
    TRANSFER(g_rmd_tables[0].description, AccountRulesBlock, rmd1_description);
    TRANSFER(g_rmd_tables[1].description, AccountRulesBlock, rmd2_description);
    TRANSFER(g_rmd_tables[2].description, AccountRulesBlock, rmd3_description);
    TRANSFER(g_rmd_tables[3].description, AccountRulesBlock, rmd4_description);
    TRANSFER(g_rmd_tables[0].start_age, AccountRulesBlock, rmd1_start_age);
    TRANSFER(g_rmd_tables[1].start_age, AccountRulesBlock, rmd2_start_age);
    TRANSFER(g_rmd_tables[2].start_age, AccountRulesBlock, rmd3_start_age);
    TRANSFER(g_rmd_tables[3].start_age, AccountRulesBlock, rmd4_start_age);
    for (int t = 0; t < RMD_TABLE_COUNT; ++t) {
        RmdTable& table = g_rmd_tables[t];
        std::size_t pair = offsetof(AccountRulesBlock, rmd_basis) + t * sizeof(RmdBasisPair);
        transfer(&table.basis, &image, pair + offsetof(RmdBasisPair, basis), sizeof table.basis, into_image);
        transfer(&table.run_basis, &image, pair + offsetof(RmdBasisPair, run_basis), sizeof table.run_basis,
                 into_image);
        transfer(&table.deposit_account_id, &image,
                 offsetof(AccountRulesBlock, rmd_deposit_account_id) + t * sizeof(int16_t),
                 sizeof table.deposit_account_id, into_image);
        transfer(&table.annuity_taxation, &image, offsetof(AccountRulesBlock, rmd_annuity_taxation) + t,
                 sizeof table.annuity_taxation, into_image);
    }
}

void transfer_account_dividends(bool into_image) {
    AccountDividendsBlock& image = g_account_dividends_block;
    TRANSFER(g_account_dividend_rate, AccountDividendsBlock, dividend_rate);
    TRANSFER(g_account_dividend_taxable, AccountDividendsBlock, dividend_taxable);
    TRANSFER(g_account_dividend_deposit_id, AccountDividendsBlock, dividend_deposit_id);
    TRANSFER(g_account_gain_tax_share, AccountDividendsBlock, gain_tax_share);
    TRANSFER(g_account_basis_tax_share, AccountDividendsBlock, basis_tax_share);
    TRANSFER(g_account_fee_amount, AccountDividendsBlock, fee_amount);
    TRANSFER(g_account_fee_percent, AccountDividendsBlock, fee_percent);
}

void transfer_account_allocations(bool into_image) {
    AccountAllocationsBlock& image = g_account_allocations_block;
    TRANSFER(g_account_allocation, AccountAllocationsBlock, allocation);
    TRANSFER(g_account_run_allocation, AccountAllocationsBlock, run_allocation);
    TRANSFER(g_account_cost_basis, AccountAllocationsBlock, cost_basis);
    TRANSFER(g_account_realized_rate, AccountAllocationsBlock, realized_rate);
    TRANSFER(g_account_unrealized_rate, AccountAllocationsBlock, unrealized_rate);
    TRANSFER(g_account_interest_rate, AccountAllocationsBlock, interest_rate);
    TRANSFER(g_account_run_basis, AccountAllocationsBlock, run_basis);
}

void transfer_account_alerts(bool into_image) {
    AccountAlertsBlock& image = g_account_alerts_block;
    TRANSFER(g_account_alert_level, AccountAlertsBlock, alert_level);
    TRANSFER(g_account_alert_on, AccountAlertsBlock, alert_on);
    TRANSFER(g_account_alert_state, AccountAlertsBlock, alert_state);
    TRANSFER(g_account_alert_age, AccountAlertsBlock, alert_age);
    TRANSFER(g_account_rate_increment, AccountAlertsBlock, rate_increment);
}

void transfer_account_original_rates(bool into_image) {
    AccountOriginalRatesBlock& image = g_account_original_rates_block;
    TRANSFER(g_account_original_rate, AccountOriginalRatesBlock, original_rate);
}

void transfer_groups(bool into_image) {
    GroupsBlock& image = g_groups_block;
    TRANSFER(g_group_names, GroupsBlock, group_names);
    TRANSFER(g_group_random_min, GroupsBlock, group_random_min);
    TRANSFER(g_group_random_max, GroupsBlock, group_random_max);
    TRANSFER(g_capital_gains_tax_rate, GroupsBlock, capital_gains_tax_rate);
    TRANSFER(g_random_distribution, GroupsBlock, random_distribution);
    TRANSFER(g_range_widening_steps, GroupsBlock, range_widening_steps);
    TRANSFER(g_sd_widening_steps, GroupsBlock, sd_widening_steps);
    TRANSFER(g_group_word, GroupsBlock, group_word);
}

void transfer_asset_classes(bool into_image) {
    AssetClassesBlock& image = g_asset_classes_block;
    TRANSFER(g_asset_class_files, AssetClassesBlock, asset_class_files);
    TRANSFER(g_asset_class_names, AssetClassesBlock, asset_class_names);
}

}  // namespace

#undef TRANSFER

void pack_accounts_block(AccountsBlock& block) { transfer_accounts(block, true); }
void unpack_accounts_block(const AccountsBlock& block) {
    AccountsBlock copy = block;
    transfer_accounts(copy, false);
}

void pack_account_rules_block() { transfer_account_rules(true); }
void unpack_account_rules_block() { transfer_account_rules(false); }
void pack_account_dividends_block() { transfer_account_dividends(true); }
void unpack_account_dividends_block() { transfer_account_dividends(false); }
void pack_account_allocations_block() { transfer_account_allocations(true); }
void unpack_account_allocations_block() { transfer_account_allocations(false); }
void pack_account_alerts_block() { transfer_account_alerts(true); }
void unpack_account_alerts_block() { transfer_account_alerts(false); }
void pack_account_original_rates_block() { transfer_account_original_rates(true); }
void unpack_account_original_rates_block() { transfer_account_original_rates(false); }
void pack_groups_block() { transfer_groups(true); }
void unpack_groups_block() { transfer_groups(false); }
void pack_asset_classes_block() { transfer_asset_classes(true); }
void unpack_asset_classes_block() { transfer_asset_classes(false); }
