// Moving the named account, group and asset-class tables to and from their stored block layouts.
#pragma once
#include "planner/model/scenario_records.h"

// Block 3: the account count, the 50 records and the tail, to or from a stored block.
void pack_accounts_block(AccountsBlock& block);
void unpack_accounts_block(const AccountsBlock& block);

// The other blocks keep a stored image in scenario_tables.h. pack_* copies the named tables into the image
// (call it before writing the image); unpack_* copies the image into the named tables (after reading it).
// Bytes without a table of their own stay in the image either way.
void pack_account_rules_block();
void unpack_account_rules_block();
void pack_account_dividends_block();
void unpack_account_dividends_block();
void pack_account_allocations_block();
void unpack_account_allocations_block();
void pack_account_alerts_block();
void unpack_account_alerts_block();
void pack_account_original_rates_block();
void unpack_account_original_rates_block();
void pack_groups_block();
void unpack_groups_block();
void pack_asset_classes_block();
void unpack_asset_classes_block();
