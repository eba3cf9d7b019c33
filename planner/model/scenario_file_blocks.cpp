// Reading and writing the stored blocks of the scenario and accounts files, with the defaults of a short block.
#include "planner/model/scenario_file_blocks.h"

#include "planner/model/scenario_blocks.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cmath>
#include <cstring>

std::size_t take_bytes(BlockSource& source, void* destination, std::size_t n) {
    std::size_t left = source.position < source.size ? source.size - source.position : 0;
    if (n > left) n = left;
    if (n > 0) std::memcpy(destination, source.data + source.position, n);
    source.position += n;
    return n;
}

int put_bytes(BlockSink& sink, const void* bytes, std::size_t n) {
    if (sink.size > sink.capacity || n > sink.capacity - sink.size) return 0;
    std::memcpy(sink.data + sink.size, bytes, n);
    sink.size += n;
    return 1;
}

int read_accounts_block(BlockSource& source) {
    AccountsBlock block;
    pack_accounts_block(block);
    std::size_t start = source.position;
    std::size_t got = take_bytes(source, &block, sizeof block);
    if (block.account_count < 0 || block.account_count > ACCOUNT_COUNT_MAX) {
        source.position = start;
        return -1;
    }
    unpack_accounts_block(block);
    return got == sizeof block ? 1 : 0;
}

void apply_account_row_defaults() {
    for (int i = 0; i < ACCOUNT_COUNT_MAX; ++i) {
        g_accounts[i].slot = static_cast<int16_t>(i);
        g_account_penalty_rate[i] = 10.0f;
        g_account_penalty_age[i] = 59.0f;
        g_account_aa_withdrawal[i] = 0;
    }
}

int read_account_rules_block(BlockSource& source) {
    pack_account_rules_block();
    std::size_t got = take_bytes(source, &g_account_rules_block, sizeof g_account_rules_block);
    unpack_account_rules_block();
    if (got == sizeof g_account_rules_block) return 1;
    apply_account_row_defaults();
    return 0;
}

int read_account_dividends_block(BlockSource& source) {
    pack_account_dividends_block();
    std::size_t got = take_bytes(source, &g_account_dividends_block, sizeof g_account_dividends_block);
    unpack_account_dividends_block();
    if (got == sizeof g_account_dividends_block) return 1;
    for (int slot = 0; slot < ACCOUNT_COUNT_MAX; ++slot) {
        g_account_dividend_rate[slot] = 0.0f;
        g_account_dividend_taxable[slot] = 100.0f;
        g_account_dividend_deposit_id[slot] = -1;
    }
    pack_account_dividends_block();
    return 0;
}

int read_asset_classes_block(BlockSource& source) {
    pack_asset_classes_block();
    std::size_t got = take_bytes(source, &g_asset_classes_block, sizeof g_asset_classes_block);
    if (got != sizeof g_asset_classes_block) std::memset(&g_asset_classes_block, 0, sizeof g_asset_classes_block);
    g_asset_classes_block.reserved_0[307] = 0;
    unpack_asset_classes_block();
    return got == sizeof g_asset_classes_block ? 1 : 0;
}

int read_account_allocations_block(BlockSource& source) {
    pack_account_allocations_block();
    std::size_t got = take_bytes(source, &g_account_allocations_block, sizeof g_account_allocations_block);
    if (got != sizeof g_account_allocations_block)
        std::memset(&g_account_allocations_block, 0, sizeof g_account_allocations_block);
    unpack_account_allocations_block();
    return got == sizeof g_account_allocations_block ? 1 : 0;
}

int read_account_alerts_block(BlockSource& source, int zero_all_when_short) {
    pack_account_alerts_block();
    std::size_t got = take_bytes(source, &g_account_alerts_block, sizeof g_account_alerts_block);
    if (got == sizeof g_account_alerts_block) {
        unpack_account_alerts_block();
        return 1;
    }
    AccountAlertsBlock& b = g_account_alerts_block;
    if (zero_all_when_short) {
        std::memset(&b, 0, sizeof b);
    } else {
        std::memset(b.reserved_0, 0, sizeof b.reserved_0);
        std::memset(b.alert_level, 0, sizeof b.alert_level);
        std::memset(b.alert_on, 0, sizeof b.alert_on);
        std::memset(b.alert_state, 0, sizeof b.alert_state);
        std::memset(b.alert_age, 0, sizeof b.alert_age);
    }
    unpack_account_alerts_block();
    return 0;
}

int put_accounts_block(BlockSink& sink) {
    AccountsBlock block;
    std::memset(&block, 0, sizeof block);
    pack_accounts_block(block);
    return put_bytes(sink, &block, sizeof block);
}

int put_account_rules_block(BlockSink& sink) {
    pack_account_rules_block();
    return put_bytes(sink, &g_account_rules_block, sizeof g_account_rules_block);
}

int put_account_dividends_block(BlockSink& sink) {
    pack_account_dividends_block();
    return put_bytes(sink, &g_account_dividends_block, sizeof g_account_dividends_block);
}

int put_asset_classes_block(BlockSink& sink) {
    pack_asset_classes_block();
    return put_bytes(sink, &g_asset_classes_block, sizeof g_asset_classes_block);
}

int put_account_allocations_block(BlockSink& sink) {
    pack_account_allocations_block();
    return put_bytes(sink, &g_account_allocations_block, sizeof g_account_allocations_block);
}

int put_account_alerts_block(BlockSink& sink) {
    pack_account_alerts_block();
    return put_bytes(sink, &g_account_alerts_block, sizeof g_account_alerts_block);
}

void terminate_account_texts() {
    for (AccountRecord& a : g_accounts) {
        terminate_field(a.name);
        terminate_field(a.access_order);
    }
    for (auto& name : g_group_names) terminate_field(name);
    terminate_field(g_group_word);
    for (auto& name : g_asset_class_files) terminate_field(name);
    for (auto& name : g_asset_class_names) terminate_field(name);
    for (RmdTable& table : g_rmd_tables) terminate_field(table.description);
    pack_groups_block();
    pack_asset_classes_block();
    pack_account_rules_block();
}

int whole_number(float value) {
    if (!std::isfinite(value) || value >= 2147483647.0f || value <= -2147483647.0f) return 0;
    return static_cast<int>(value);
}
