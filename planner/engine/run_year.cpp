// One year of a projection run, and the net-worth lines and per-row tables it shares with the end-age row.
#include "planner/engine/run_year.h"

#include "planner/engine/event_group.h"
#include "planner/engine/finite_figures.h"
#include "planner/engine/group_comparison.h"
#include "planner/engine/plot_file.h"
#include "planner/engine/red_flags.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/rule_72t.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_services.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_steps.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/todays_dollars.h"
#include "planner/engine/year_accumulators.h"
#include "planner/engine/year_tables.h"
#include "planner/model/report_ids.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "planner/model/field_text.h"
#include "common/helpers/line_format.h"
#include "common/helpers/money_text.h"
#include "common/helpers/number_text.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/result_sink.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

void emit(int32_t mode, WindowHandle window, const char* text) {
    emit_result_line(mode, g_result_file, window, RESULTS_LIST_CONTROL, text, LINE_OF_DRIVER);
}

void emit_dash_line(int32_t mode, WindowHandle window, int length) {
    // The Results list drops every rule line; a file takes it as the sink decides.
    if (mode == RUN_MODE_LIST || !result_line_wanted(mode, g_result_file, false)) return;
    char dashes[200];
    if (length > static_cast<int>(sizeof dashes) - 1) length = static_cast<int>(sizeof dashes) - 1;
    std::memset(dashes, '-', static_cast<std::size_t>(length));
    dashes[length] = '\0';
    emit(mode, window, dashes);
}

std::size_t money_text(char* out, std::size_t size, float value) { return money_text_of(out, size, value, 13); }

float shown(float value, float fraction) {
    return g_todays_dollars ? deflate_to_todays_dollars(value, g_current_age, fraction) : value;
}

bool same_account(int16_t key, uint16_t account_id) { return key >= 0 && static_cast<uint16_t>(key) == account_id; }

int find_row_of_account(int16_t key) {
    for (int row = 0; row < run_account_count(); ++row) {
        if (same_account(key, g_accounts[row].account_id)) return row;
    }
    return -1;
}

int16_t to_int16(int value) {
    if (value < -32768) return -32768;
    if (value > 32767) return 32767;
    return static_cast<int16_t>(value);
}

float whole_of(float age) { return static_cast<float>(whole_age(age)); }

// Whether the mortgage and loan amounts of an event were saved this run, so that the run can put them back.
bool g_amounts_saved[EVENT_SLOT_COUNT];

// The float's bytes into a packed 32-bit field, so that the amount comes back exactly.
void save_float(void* field, float value) { std::memcpy(field, &value, sizeof value); }

void first_year_setup(float& fraction) {
    g_account_alert_raised = 0;
    for (int row = 0; row < run_account_count(); ++row) {
        int slot = run_account_slot(row);
        if (slot < 0) continue;
        g_account_alert_state[slot] = 0;
        float gain = g_accounts[row].initial_amount - g_account_cost_basis[slot];
        if (gain < 0.0f) gain = 0.0f;
        if (g_account_rate_components_on[slot] == 1) write_gain_mark_row(row, gain, "mark-2");
    }
    // Equity accounts that mortgages name hold the mortgages' equity.
    for (int i = 0; i < run_event_count(); ++i) {
        if (g_events[i].kind != EVENT_MORTGAGE || !is_event_enabled(i)) continue;
        int row = find_row_of_account(g_events[i].equity_account);
        if (row >= 0) g_accounts[row].balance = g_accounts[row].initial_amount = 0.0f;
    }
    for (int i = 0; i < run_event_count(); ++i) {
        if (g_events[i].kind != EVENT_MORTGAGE || !is_event_enabled(i)) continue;
        int row = find_row_of_account(g_events[i].equity_account);
        if (row < 0) continue;
        g_accounts[row].balance += g_events[i].working_value;
        g_accounts[row].initial_amount += g_events[i].working_value;
    }
    float start = g_scenario_settings.start_age;
    fraction = g_show_years ? 1.0f : 1.0f - (start - whole_of(start));
    g_first_year_fraction = fraction;
}

void offer_drill_down_lines() {
    if (!g_drill_active) return;
    // The net-worth table's account-type columns, from the today's-money column offset on.
    static const int16_t COLUMN_TYPES[5] = {ACCOUNT_INVESTMENT_SAVINGS, ACCOUNT_TAX_FREE_SAVINGS,
                                            ACCOUNT_RETIREMENT_SAVINGS, ACCOUNT_ASSET, ACCOUNT_EQUITY};
    if (g_drill_category == 7) {
        int type_column = g_drill_column - 2;
        if (type_column < 0 || type_column > 4) return;
        for (int row = 0; row < run_account_count(); ++row) {
            if (g_accounts[row].account_type != COLUMN_TYPES[type_column]) continue;
            add_drill_down_line(7, g_drill_column, g_accounts[row].balance, g_current_age, g_accounts[row].name, " ",
                                0, 1);
        }
    } else if (g_drill_category == 10) {
        if (g_drill_column < 0 || g_drill_column >= ALLOCATION_COLUMN_INDEX_COUNT) return;
        int key = g_allocation_column_index[g_drill_column];
        float all_balances = 0.0f, total = 0.0f;
        for (int row = 0; row < run_account_count(); ++row) all_balances += g_accounts[row].balance;
        for (int row = 0; row < run_account_count(); ++row) {
            int slot = run_account_slot(row);
            float share = 0.0f;
            if (g_current_report_id == REPORT_GROUP_ALLOCATIONS_VALUE) {
                if (g_accounts[row].group == key) share = g_accounts[row].balance;
            } else if (slot >= 0 && key >= 0 && key < ASSET_CLASS_COUNT) {
                share = g_accounts[row].balance * g_account_allocation[key][slot] * 0.01f;
            }
            if (g_percent_mode && all_balances != 0.0f) share /= all_balances;
            total += share;
            add_drill_down_line(10, g_drill_column, share, g_current_age, g_accounts[row].name, " ", 0, 1);
        }
        if (total != 0.0f) {
            add_drill_down_line(8, 2, 0.0f, g_current_age, " ", "_______________ ", 0, 2);
            add_drill_down_line(10, g_drill_column, total, g_current_age, "Total", " ", 0, 3);
        }
    }
}

bool is_grown_loan(const EventRecord& e) {
    if (e.kind == EVENT_MORTGAGE) return true;
    return e.kind == EVENT_LOAN && e.subtype != LOAN_CREDIT_CARD && e.subtype != LOAN_EQUITY &&
           e.subtype != LOAN_REVERSE_MORTGAGE && e.subtype != LOAN_HELOC;
}

void convert_loan_amounts() {
    bool first_reported = g_current_age == g_first_report_age;
    int start = whole_age(g_scenario_settings.start_age);
    int now = whole_age(g_current_age);
    for (int i = 0; i < run_event_count(); ++i) {
        EventRecord& e = g_events[i];
        if ((e.kind != EVENT_MORTGAGE && e.kind != EVENT_LOAN) || !is_event_enabled(i)) continue;
        EventExtension& x = g_event_extensions[i];
        if (first_reported) {
            save_float(&x.run_a, e.amount);
            save_float(&x.run_b, e.down_payment);
            save_float(&x.run_c, e.closing_costs);
            g_amounts_saved[i] = true;
            continue;
        }
        if (!is_grown_loan(e) || e.start_age != g_current_age || e.todays_dollars != 1) continue;
        for (int j = start; j < now; ++j) {
            if (j < 0 || j >= AGE_TABLE_SIZE) continue;
            float rate = g_inflation_by_age[j];
            if (e.growth_mode == GROWTH_RATE_ONLY) rate = x.todays_dollars_rate;
            if (e.growth_mode == GROWTH_BOTH) rate = g_inflation_by_age[j] + x.todays_dollars_rate;
            float factor = 1.0f + rate * 0.01f;
            e.amount *= factor;
            e.down_payment *= factor;
            e.closing_costs *= factor;
        }
    }
}

void update_72t_amounts(WindowHandle window) {
    int now = whole_age(g_current_age);
    for (int i = 0; i < run_event_count(); ++i) {
        EventRecord& e = g_events[i];
        if (e.kind != EVENT_TRANSFER || e.special != SPECIAL_RULE_72T || !is_event_enabled(i)) continue;
        int row = find_row_of_account(e.from_account);
        if (row < 0) continue;
        int first = whole_age(e.start_age);
        if (now == first) e.accel_payment_now = g_accounts[row].balance;
        if (now < first || now > whole_age(e.end_age)) continue;
        if (e.subtype == 2) {
            e.amount = round_half_up(compute_72t_distribution(window, g_current_age - e.years_before_start,
                                                              e.payment_account, g_accounts[row].balance,
                                                              e.interest_rate, e.one_time, e.subtype, 0));
        } else if (now == first) {
            e.amount = round_half_up(compute_72t_distribution(window, e.start_age, e.rate_or_age,
                                                              e.accel_payment_now, e.interest_rate, e.one_time,
                                                              e.subtype, 0));
        }
        e.payment_account = to_int16(e.payment_account + 1);
    }
}

void write_export_row() {
    if (!g_export_file || !(g_export_tab || g_export_csv) || g_quiet) return;
    const char* cell = g_export_csv ? "%.2f," : "%.2f\t";
    std::fprintf(g_export_file, cell, g_current_age);
    float balances = 0.0f, equity_balances = 0.0f;
    for (int row = 0; row < run_account_count(); ++row) {
        std::fprintf(g_export_file, cell, g_accounts[row].balance);
        balances += g_accounts[row].balance;
        if (g_accounts[row].account_type == ACCOUNT_EQUITY) equity_balances += g_accounts[row].balance;
    }
    float other_equity = g_equity_total - equity_balances;
    float all = balances + other_equity;
    if (std::fabs(other_equity) < 1.0f) other_equity = 0.0f;
    if (std::fabs(all) < 1.0f) all = 0.0f;
    std::fprintf(g_export_file, cell, other_equity);
    std::fprintf(g_export_file, g_export_csv ? "%.2f\n" : "%.2f\n", all);
}

// The line is label and the rate's field with a '%'.
void emit_rate_line(int32_t mode, WindowHandle window, const char* label, float rate) {
    if (!result_line_wanted(mode, g_result_file, false)) return;   // no rate line holds ten blanks
    char line[32 + NUMBER_TEXT_SIZE + 2];
    std::size_t head = std::strlen(label);   // the labels are short; the field is cut to 64 characters
    rate_percent_text(line + head, rate, 3, 7, 64);
    std::memcpy(line, label, head);
    emit(mode, window, line);
}

void zero_small(float& total) {
    if (total > -1.0f && total < 1.0f) total = 0.0f;
}

// The yearly net-worth block of result lines, the by-age arrays, the purchasing power and the Net Worth row.
void net_worth_block(WindowHandle window, int32_t mode, float fraction) {
    if (g_summary_mode) g_in_net_worth_block = 1;
    emit_dash_line(mode, window, 184);
    for (float* total : {&g_investment_total, &g_tax_free_total, &g_retirement_total, &g_asset_total,
                         &g_asset_extra, &g_equity_total, &g_equity_extra, &g_debt_total}) {
        zero_small(*total);
    }
    float whole_start = whole_of(g_scenario_settings.start_age);
    store_by_age_totals(g_current_age, g_todays_dollars ? g_current_age : -1.0f);
    emit_net_worth_line(window, mode, g_scenario_settings.use_birthday == 1 && g_current_age == whole_start);
    float worth = compute_net_worth(1);
    if (g_current_age >= whole_start) g_net_worth = worth;

    float power = deflate_to_todays_dollars(worth, g_current_age, fraction);
    if (g_year_row >= 0 && g_year_row < PURCHASING_POWER_ROW_COUNT) g_purchasing_power_by_row[g_year_row] = power;
    if (!g_quiet && g_current_age >= whole_start) {
        char worth_text[64], power_text[64];
        money_text(worth_text, sizeof worth_text, worth);
        money_text(power_text, sizeof power_text, power);
        write_net_worth_row(worth_text, power_text, worth);
    }
    if (g_todays_dollars && result_line_wanted(mode, g_result_file, false)) {
        char values_in[160];
        format_values_in_line(values_in, sizeof values_in);
        emit(mode, window, values_in);
    }

    emit_dash_line(mode, window, 185);
    g_in_net_worth_block = 0;
    if (g_current_age >= whole_start && g_net_worth < 0.0f && !g_flag_net_worth_negative) {
        g_flag_net_worth_negative_age = whole_age(g_current_age);
        g_flag_net_worth_negative = 1;
    }
    emit_dash_line(mode, window, 185);

    char heading[64];
    if (g_scenario_options.current_group > 0) {
        format_line(heading, sizeof heading, "%s%d:", "Financial Events Using Scenario #",
                      g_scenario_options.current_group);
    } else {
        copy_text(heading, "Financial Events:");
    }
    emit(mode, window, heading);
    int index = age_index(g_current_age);
    // The table already holds the year's inflation scaled by the first-year fraction.
    emit_rate_line(mode, window, "  Inflation Rate = ", index >= 0 ? g_inflation_by_age[index] : g_current_inflation);
    emit_rate_line(mode, window, "  Tax Rate = ", g_current_tax_rate);
    emit_rate_line(mode, window, "  Dividend Tax Rate = ", g_current_dividend_tax_rate);
}

}  // namespace

void format_values_in_line(char* out, unsigned size) {
    if (g_show_years) {
        format_line(out, size, "\t\t\t\t\t\tAll Values Are In %4d %s",
                      whole_age(g_scenario_settings.start_age) + g_birth_year + g_birthday_ahead, g_currency_name);
    } else {
        format_line(out, size, "\t\t\t\t\t\tAll Values Are In Age %5.2f %s", g_scenario_settings.start_age,
                      g_currency_name);
    }
}

void store_by_age_totals(float age, float deflate_age) {
    int index = age_index(age);
    if (index < 0) return;
    auto value = [&](float v) { return deflate_age >= 0.0f ? deflate_to_todays_dollars(v, deflate_age, 1.0f) : v; };
    g_investment_by_age[index] = value(g_investment_total);
    g_tax_free_by_age[index] = value(g_tax_free_total);
    g_retirement_by_age[index] = value(g_retirement_total);
    g_assets_by_age[index] = value(g_asset_total + g_asset_extra);
    g_equity_by_age[index] = value(g_equity_total + g_equity_extra);
    g_liabilities_by_age[index] = value(g_debt_total);
}

void emit_net_worth_line(WindowHandle window, int32_t mode, int first_year_with_birthday) {
    if (!result_line_wanted(mode, g_result_file, false)) return;
    const float amounts[7] = {g_investment_total, g_tax_free_total, g_retirement_total, g_asset_total + g_asset_extra,
                              g_equity_total + g_equity_extra, g_debt_total, compute_net_worth(1)};
    // "%-5.1f" (or "%-5.3f" for the start age of a first year with a birthday), then each money text "\t%15s".
    char line[RESULT_LINE_SIZE];
    char* end = first_year_with_birthday ? append_fixed(line, g_scenario_settings.start_age, 3, -5)
                                         : append_fixed(line, g_current_age, 1, -5);
    for (float amount : amounts) {
        char cell[64];
        std::size_t n = money_text(cell, sizeof cell, amount);
        *end++ = '\t';
        for (std::size_t i = n; i < 15; ++i) *end++ = ' ';
        std::memcpy(end, cell, n);
        end += n;
    }
    *end = '\0';
    emit(mode, window, line);
}

float store_year_row(float fraction, int end_block) {
    write_export_row();
    float asset_sum = 0.0f;
    bool row_ok = is_year_row(g_year_row);
    int total_column = run_account_count();
    for (int row = 0; row < run_account_count(); ++row) {
        const AccountRecord& account = g_accounts[row];
        if (plot_lists_account(row)) write_plot_account_balance(row, fraction);
        if (row_ok) {
            float balance = shown(account.balance, fraction);
            g_account_year_balances[g_year_row][row] = balance;
            g_account_year_balances[g_year_row][total_column] += balance;
        }
        if (account.account_type == ACCOUNT_ASSET) asset_sum += account.balance;
    }
    write_plot_year_line(fraction, asset_sum, end_block);
    if (row_ok) {
        YearSummaryRecord& r = g_year_summary[g_year_row];
        r.age = g_current_age;
        r.investment_total = shown(g_investment_total, fraction);
        r.tax_free_total = shown(g_tax_free_total, fraction);
        r.retirement_total = shown(g_retirement_total, fraction);
        r.asset_accounts_total = shown(asset_sum, fraction);
        r.equity_total = shown(g_equity_total + g_equity_extra, fraction);
        r.net_worth = shown(compute_net_worth(0), fraction);
        g_debt_by_row[g_year_row] = shown(g_debt_total, fraction);
    }
    return asset_sum;
}

float run_one_year(WindowHandle window, int32_t mode, char* line) {
    for (int32_t& noted : g_account_depleted_noted) noted = 0;
    clear_year_start_totals();
    if (g_current_age == g_first_report_age) {
        for (bool& saved : g_amounts_saved) saved = false;
    }

    float fraction = 1.0f;
    float whole_start = whole_of(g_scenario_settings.start_age);
    if (g_current_age == whole_start) first_year_setup(fraction);

    g_current_inflation = g_scenario_settings.inflation_rate;
    int index = age_index(g_current_age);
    if (index >= 0) g_inflation_by_age[index] = g_current_inflation * fraction;
    reset_year_totals();
    if (g_current_age == g_first_report_age) init_first_year_balances();

    offer_drill_down_lines();
    convert_loan_amounts();

    if (g_current_age >= g_first_report_age) {
        for (int row = 0; row < run_account_count(); ++row) {
            if (static_cast<int32_t>(g_accounts[row].account_id) == g_probe_account_id &&
                whole_age(g_current_age) == g_probe_age) {
                g_probe_balance = g_accounts[row].balance;
            }
        }
        write_account_balance_rows();
        update_72t_amounts(window);
        ++g_year_row;
        float asset_sum = store_year_row(fraction, 0);
        if (g_comparison_group >= 0) store_year_comparison(g_todays_dollars ? 1 : 2, fraction, asset_sum);
    }
    if (!g_quiet && g_current_age > g_first_report_age) finish_rspage1_row();

    net_worth_block(window, mode, fraction);

    for (int i = 0; i < run_event_count(); ++i) {
        if (!is_event_enabled(i)) continue;
        int16_t state_before = g_events[i].run_state;
        process_event_year(i, mode, line, window, fraction, 0);
        EventRecord& e = g_events[i];
        // An event that neither ran nor started this year (not yet begun, or finished) made no figure.
        bool worked = state_before == 1 || e.run_state != state_before;
        if (worked && !check_event_figures(i, g_current_age)) return fraction;
        if (e.run_state == 1 && e.end_age < g_current_age && e.kind != EVENT_MORTGAGE && e.kind != EVENT_LOAN) {
            e.run_state = 2;
        }
    }
    process_year_end(window, mode, fraction, g_current_age, g_first_report_age);
    if (!check_year_figures(g_current_age)) return fraction;
    if (!g_quiet && g_current_age >= g_first_report_age) finish_rspage3_row();
    if (g_debt_total < 1.0f) g_debt_total = 0.0f;
    return fraction;
}

void put_back_loan_amounts() {
    for (int i = 0; i < run_event_count(); ++i) {
        EventRecord& e = g_events[i];
        if ((e.kind != EVENT_MORTGAGE && e.kind != EVENT_LOAN) || !is_event_enabled(i) || !g_amounts_saved[i]) continue;
        const EventExtension& x = g_event_extensions[i];
        std::memcpy(&e.amount, &x.run_a, sizeof e.amount);
        std::memcpy(&e.down_payment, &x.run_b, sizeof e.down_payment);
        std::memcpy(&e.closing_costs, &x.run_c, sizeof e.closing_costs);
        g_amounts_saved[i] = false;
    }
}
