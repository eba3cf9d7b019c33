// What the Account Information dialog does to the account tables: opening a row, checking and storing the
// entries on OK, and undoing everything on Cancel.
#include "planner/editors/account_edit.h"

#include "planner/editors/account_delete.h"
#include "planner/model/account_edit_state.h"
#include "planner/model/account_lookup.h"
#include "planner/model/account_slots.h"
#include "planner/model/account_totals.h"
#include "planner/engine/rmd_tables.h"
#include "planner/model/run_state.h"
#include "planner/model/report_state.h"
#include "common/helpers/message_box.h"
#include "common/helpers/number_input.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/message_box.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned ERROR_BOX = BOX_ICONERROR | BOX_SYSTEMMODAL;
constexpr int16_t TERM_CHOSEN_FOR_WITHDRAWALS = 438;

// Everything the dialog and its sub-dialogs write, copied when the dialog opens.
struct Saved {
    void* table;
    std::size_t size;
};
constexpr Saved SAVED_TABLES[] = {
    {&g_account_count, sizeof g_account_count},
    {g_accounts, sizeof g_accounts},
    {&g_accounts_tail, sizeof g_accounts_tail},
    {g_account_penalty_age, sizeof g_account_penalty_age},
    {g_account_penalty_rate, sizeof g_account_penalty_rate},
    {g_account_aa_withdrawal, sizeof g_account_aa_withdrawal},
    {g_account_rmd_table, sizeof g_account_rmd_table},
    {g_account_std_dev, sizeof g_account_std_dev},
    {g_account_rate_components_on, sizeof g_account_rate_components_on},
    {g_account_dividend_rate, sizeof g_account_dividend_rate},
    {g_account_dividend_taxable, sizeof g_account_dividend_taxable},
    {g_account_dividend_deposit_id, sizeof g_account_dividend_deposit_id},
    {g_account_gain_tax_share, sizeof g_account_gain_tax_share},
    {g_account_basis_tax_share, sizeof g_account_basis_tax_share},
    {g_account_fee_amount, sizeof g_account_fee_amount},
    {g_account_fee_percent, sizeof g_account_fee_percent},
    {g_account_cost_basis, sizeof g_account_cost_basis},
    {g_account_realized_rate, sizeof g_account_realized_rate},
    {g_account_unrealized_rate, sizeof g_account_unrealized_rate},
    {g_account_interest_rate, sizeof g_account_interest_rate},
    {g_account_alert_level, sizeof g_account_alert_level},
};
constexpr std::size_t saved_size() {
    std::size_t total = 0;
    for (const Saved& s : SAVED_TABLES) total += s.size;
    return total;
}
unsigned char g_saved_bytes[saved_size()];
int32_t g_saved_changed = 0;
int32_t g_saved_recalc = 0;

void save_tables() {
    unsigned char* at = g_saved_bytes;
    for (const Saved& s : SAVED_TABLES) {
        std::memcpy(at, s.table, s.size);
        at += s.size;
    }
    g_saved_changed = g_scenario_changed;
    g_saved_recalc = g_recalc_needed;
}

void restore_tables() {
    const unsigned char* at = g_saved_bytes;
    for (const Saved& s : SAVED_TABLES) {
        std::memcpy(s.table, at, s.size);
        at += s.size;
    }
    g_scenario_changed = g_saved_changed;
    g_recalc_needed = g_saved_recalc;
}

bool adding() { return g_account_edit_mode != ACCOUNT_EDIT_EXISTING; }

bool valid_slot(int slot) { return slot >= 0 && slot < ACCOUNT_COUNT_MAX; }

bool slot_held_by_live_row(int slot, int except_row) {
    for (int row = 0; row < g_account_count && row < ACCOUNT_COUNT_MAX; ++row)
        if (row != except_row && g_accounts[row].slot == slot) return true;
    return false;
}

int edit_slot() {
    int slot = g_accounts[g_account_edit_row].slot;
    return valid_slot(slot) ? slot : 0;
}

void warn_table_full() {
    show_message_box(nullptr, "Maximum number of accounts reached!", "Account Warning", " ",
                     BOX_ICONWARNING | BOX_SYSTEMMODAL);
}

void reset_new_account(int row, int slot) {
    AccountRecord& a = g_accounts[row];
    a.slot = static_cast<int16_t>(slot);
    a.account_type = ACCOUNT_INVESTMENT_SAVINGS;
    a.early_withdrawal_penalty = 0;
    g_account_rate_components_on[slot] = 0;
    g_account_dividend_rate[slot] = 0.0f;
    g_account_dividend_taxable[slot] = 0.0f;
    g_account_gain_tax_share[slot] = 5000;
    g_account_basis_tax_share[slot] = 5000;
    g_account_realized_rate[slot] = 0.0f;
    g_account_unrealized_rate[slot] = 0.0f;
    g_account_interest_rate[slot] = 0.0f;
    g_account_cost_basis[slot] = 0.0f;
    g_account_std_dev[slot] = 0.0f;
    g_account_fee_amount[slot] = 0.0f;
    g_account_fee_percent[slot] = 0.0f;
}

struct Range {
    const char* text;
    float min, max;
    const char* caption;
    float* out;
};

bool refuse(const char* text, const char* caption, const char* footer = " ") {
    show_message_box(nullptr, text, caption, footer, ERROR_BOX);
    return false;
}

bool event_uses_for_withdrawals(int id) {
    for (int i = 0; i < g_event_count && i < EVENT_SLOT_COUNT; ++i)
        if (g_events[i].account == id && g_events[i].term_years == TERM_CHOSEN_FOR_WITHDRAWALS) return true;
    return false;
}

float hundredths(float value) { return std::round(value * 100.0f) / 100.0f; }

}  // namespace

int choose_new_account_slot() {
    for (int s = ACCOUNT_COUNT_MAX - 1; s >= 0; --s)
        if (g_account_aa_withdrawal[s] == ACCOUNT_SLOT_FREE && !slot_held_by_live_row(s, -1)) return s;
    for (int s = ACCOUNT_COUNT_MAX - 1; s >= 0; --s)
        if (!slot_held_by_live_row(s, -1)) return s;
    return -1;
}

int begin_account_edit() {
    if (g_account_count < 0) g_account_count = 0;
    if (adding()) {
        const int row = g_account_edit_mode == ACCOUNT_EDIT_IMPORTED ? g_selected_account_row : g_account_count;
        if (g_account_count >= ACCOUNT_COUNT_MAX || row != g_account_count) {
            warn_table_full();
            return 0;
        }
        g_selected_account_row = g_account_edit_row = row;
        save_tables();
        const int held = g_accounts[row].slot;
        if (g_account_edit_mode == ACCOUNT_EDIT_IMPORTED && valid_slot(held) && !slot_held_by_live_row(held, -1))
            return 1;  // the import's values stay in the slot it filled
        const int slot = choose_new_account_slot();
        reset_new_account(row, slot);
        return 1;
    }
    if (g_selected_account_row < 0 || g_selected_account_row >= g_account_count) return 0;
    g_account_edit_row = g_selected_account_row;
    save_tables();
    return 1;
}

void next_new_account_id(uint16_t& id, int32_t& next_after) {
    uint32_t next = static_cast<uint32_t>(g_accounts_tail.next_account_id);
    if (next > 32764u) next = 10;
    bool taken = true;
    while (taken) {
        taken = false;
        for (int row = 0; row < g_account_count && row < ACCOUNT_COUNT_MAX; ++row) {
            if (g_accounts[row].account_id == next) {
                ++next;
                taken = true;
            }
        }
    }
    id = static_cast<uint16_t>(next);
    next_after = static_cast<int32_t>(next + 1);
}

int store_account_entry(const AccountEntry& entry, int* uncheck_allocation) {
    if (uncheck_allocation) *uncheck_allocation = 0;
    const int row = g_account_edit_row;
    if (row < 0 || row >= ACCOUNT_COUNT_MAX || (adding() && row != g_account_count) ||
        (!adding() && row >= g_account_count)) {
        warn_table_full();
        return 0;
    }
    AccountRecord& a = g_accounts[row];
    const int s = edit_slot();
    const int type = a.account_type;
    uint16_t id = a.account_id;
    int32_t next_after = g_accounts_tail.next_account_id;
    if (adding()) next_new_account_id(id, next_after);
    const bool allocation = entry.allocation_checked && type != ACCOUNT_ASSET && type != ACCOUNT_EQUITY;

    if (type == ACCOUNT_RETIREMENT_SAVINGS && allocation &&
        static_cast<int32_t>(id) == g_scenario_options.tax_withdrawal_account)
        return refuse("You cannot assign an Asset Withdrawal Option to an account that is assign as the Tax "
                      "Withdrawal Account. ",
                      "Asset Allocation Error", " The Tax Withdrawal Account is assigned on the Initial Values Dialog.");
    char name[sizeof entry.name];
    copy_text(name, entry.name);
    if (std::strlen(name) < 3) return refuse("An account name must have at least 3 characters.  ", "Account Name Error");

    const bool components = type == ACCOUNT_INVESTMENT_SAVINGS && g_account_rate_components_on[s] == 1;
    float amount = 0, rate = a.initial_rate, random_min = 0, random_max = 0, penalty_rate = 0, penalty_age = 0;
    const Range ranges[] = {
        {entry.amount, -100000000.0f, 100000000.0f, "AMOUNT ERROR", &amount},
        {components ? nullptr : entry.rate, -200.0f, 200.0f, "RATE ERROR", &rate},
        {entry.random_min, -200.0f, 200.0f, "RATE ERROR", &random_min},
        {entry.random_max, -200.0f, 200.0f, "RATE ERROR", &random_max},
        {entry.penalty_rate, -200.0f, 200.0f, "RATE ERROR", &penalty_rate},
        {entry.penalty_age, 0.0f, 120.0f, "PENALTY AGE ERROR", &penalty_age},
    };
    for (const Range& r : ranges)
        if (r.text && !parse_number_in_range(r.text, r.out, 1, r.min, r.max, 0, r.caption)) return 0;

    if (allocation && event_uses_for_withdrawals(id)) {
        if (uncheck_allocation) *uncheck_allocation = 1;
        return refuse("You cannot assign this account for Asset Allocation Withdrawal\nwhile it is selected as a "
                      "Withdrawal Event Account",
                      "Asset Allocation Problem");
    }
    const int table = entry.rmd_table >= 1 && entry.rmd_table <= RMD_TABLE_COUNT ? entry.rmd_table : 0;
    if (table && find_account_by_id(g_rmd_tables[table - 1].deposit_account_id) < 0)
        return refuse("You have not selected a RMD \"Deposit distribution to account:\"\nThis selection is made on "
                      "the RMD table you have selected.",
                      "RMD Problem");
    double fee_amount = 0.0, fee_percent = 0.0;
    char* end = nullptr;
    fee_amount = std::strtod(entry.fee_amount, &end);
    if (fee_amount < 0.0 || (*end && *end != ' '))
        return refuse("The yearly fee must be a positive value.", "Yearly Fee Amount Error");
    fee_percent = std::strtod(entry.fee_percent, &end);
    if (fee_percent < 0.0 || fee_percent > 100.0 || (*end && *end != ' '))
        return refuse("The yearly percentage must be a value between 0.00% and 100.00%.", "Yearly Fee Percent Error");

    // Every entry passed: store them all.
    g_viewer_refresh_blocked = 0;
    copy_text(a.name, name);
    a.initial_amount = a.balance = amount;
    if (components) {
        a.rate = g_account_realized_rate[s] + g_account_unrealized_rate[s] + g_account_interest_rate[s];
    } else {
        a.initial_rate = a.rate = rate;
        if (type != ACCOUNT_INVESTMENT_SAVINGS) g_account_rate_components_on[s] = 0;
    }
    a.random_min_rate = random_min;
    a.random_max_rate = random_max;
    copy_text(a.access_order, entry.access_order);
    g_account_alert_level[s] = 0.0f;
    g_account_penalty_rate[s] = penalty_rate;
    g_account_penalty_age[s] = std::floor(penalty_age);
    g_account_aa_withdrawal[s] = allocation ? 1 : 0;
    g_account_std_dev[s] = 0.0f;
    g_account_rmd_table[s] = static_cast<int16_t>(table * 10);
    g_account_fee_amount[s] = static_cast<float>(fee_amount);
    g_account_fee_percent[s] = static_cast<float>(fee_percent);
    if (adding()) {
        a.account_id = id;
        g_account_count += 1;
        g_accounts_tail.next_account_id = next_after;
    }
    repair_account_slots();
    g_recalc_needed = 1;
    g_scenario_changed = 1;
    sum_accounts_by_type();
    return 1;
}

void cancel_account_edit() {
    restore_tables();
    g_rmd_events_stale = 0;
    if (g_account_count < 0) g_account_count = 0;
}

int change_account_type(int row, int type) {
    if (row < 0 || row >= ACCOUNT_COUNT_MAX || type < 0 || type >= ACCOUNT_TYPE_COUNT) return -1;
    AccountRecord& a = g_accounts[row];
    if (type != ACCOUNT_EQUITY) {
        for (int i = 0; i < g_event_count && i < EVENT_SLOT_COUNT; ++i)
            if (g_events[i].kind == EVENT_MORTGAGE && g_events[i].equity_account == a.account_id) {
                a.account_type = ACCOUNT_EQUITY;
                return i;
            }
    }
    a.account_type = static_cast<int16_t>(type);
    const int s = valid_slot(a.slot) ? a.slot : 0;
    if (type != ACCOUNT_RETIREMENT_SAVINGS && type != ACCOUNT_TAX_FREE_SAVINGS) {
        a.early_withdrawal_penalty = 0;
        g_account_rmd_table[s] = 0;
    }
    if ((type == ACCOUNT_ASSET || type == ACCOUNT_EQUITY) && g_account_aa_withdrawal[s] == 1) g_account_aa_withdrawal[s] = 0;
    return -1;
}

int store_rate_components(int row, const RateComponentsEntry& entry) {
    if (row < 0 || row >= ACCOUNT_COUNT_MAX) return 0;
    const int s = valid_slot(g_accounts[row].slot) ? g_accounts[row].slot : 0;
    float basis = 0, realized = 0, unrealized = 0, interest = 0, gain = 0, basis_share = 0;
    const Range ranges[] = {
        {entry.cost_basis, 0.0f, 10000000000.0f, "RATE ERROR", &basis},
        {entry.realized, -200.0f, 200.0f, "RATE ERROR", &realized},
        {entry.unrealized, -200.0f, 200.0f, "RATE ERROR", &unrealized},
        {entry.interest, -200.0f, 200.0f, "RATE ERROR", &interest},
        {entry.gain_share, 0.0f, 100.0f, "PERCENT ERROR", &gain},
        {entry.basis_share, 0.0f, 100.0f, "PERCENT ERROR", &basis_share},
    };
    for (const Range& r : ranges)
        if (!parse_number_in_range(r.text, r.out, 1, r.min, r.max, 0, r.caption)) return 0;
    const float u = hundredths(gain), b = hundredths(basis_share);
    const long sum = std::lround((u + b) * 100.0f);  // hundredths of a percent
    const char* caption = "Capital Gains Taxation Percentages Warning";
    if (sum > 10000)
        return refuse("The sum of the Capital Gains Taxation Percentages cannot be greater than 100.0%", caption);
    if (sum < 0) return refuse("The sum of the Capital Gains Taxation Percentages cannot be less than 0.0%", caption);
    if (sum != 0 && sum != 10000)
        return refuse("The sum of the Capital Gains Taxation Percentages must equal 0.0% or 100.0%", caption);
    g_account_rate_components_on[s] = entry.active ? 1 : 0;
    g_account_cost_basis[s] = basis;
    g_account_realized_rate[s] = realized;
    g_account_unrealized_rate[s] = unrealized;
    g_account_interest_rate[s] = interest;
    g_account_gain_tax_share[s] = static_cast<int16_t>(std::lround(u * 100.0f));
    g_account_basis_tax_share[s] = static_cast<int16_t>(std::lround(b * 100.0f));
    g_scenario_changed = g_recalc_needed = 1;
    return 1;
}

int store_dividend_entry(int row, const char* rate, const char* taxable, int deposit_row) {
    if (row < 0 || row >= ACCOUNT_COUNT_MAX) return 0;
    const int s = valid_slot(g_accounts[row].slot) ? g_accounts[row].slot : 0;
    float dividend = 0, taxed = 0;
    if (!parse_number_in_range(rate, &dividend, 1, -200.0f, 200.0f, 0, "RATE ERROR")) return 0;
    if (!parse_number_in_range(taxable, &taxed, 1, 0.0f, 100.0f, 0, "PERCENT ERROR")) return 0;
    g_account_dividend_rate[s] = dividend;
    g_account_dividend_taxable[s] = taxed;
    g_account_dividend_deposit_id[s] =
        deposit_row >= 0 && deposit_row < g_account_count ? static_cast<int16_t>(g_accounts[deposit_row].account_id) : -1;
    g_scenario_changed = 1;
    g_recalc_needed = 1;
    return 1;
}
