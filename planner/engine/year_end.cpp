// The end of a projection year: growth, fees, taxes, the summary lines and rows, and the year's results.
#include "planner/engine/year_end.h"

#include "planner/model/account_lookup.h"
#include "planner/engine/plot_file.h"
#include "planner/engine/random_rates.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_services.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_steps.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/year_accumulators.h"
#include "planner/engine/year_end_state.h"
#include "common/helpers/money_text.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>
#include <cstring>

float g_year_dividends = 0.0f;
float g_year_taxable_dividends = 0.0f;
float g_year_retirement_dividends = 0.0f;
float g_year_tax_free_dividends = 0.0f;
float g_year_savings_interest_tax = 0.0f;
float g_year_dividend_taxes = 0.0f;
float g_year_account_fees = 0.0f;
float g_account_interest_now = 0.0f;
float g_unrealized_gain_now = 0.0f;
float g_realized_gain_now = 0.0f;
float g_dividend_now = 0.0f;
int16_t g_in_additional_tax_pass = 0;
int32_t g_in_capital_gains_stage = 0;
YearEndCall g_year_end_call{nullptr, RUN_MODE_LIST, 1.0f, 0.0f, 0.0f};

void year_end_money_text(char* out, std::size_t size, float x) {
    money_text_of(out, size, x, 13);
}

void emit_year_end_line(const YearEndCall& call, const char* text) {
    emit_result_line(call.mode, g_result_file, call.list, RESULTS_LIST_CONTROL, text, LINE_OF_DRIVER);
}

void offer_account_drill_line(int row, float amount, float age, const char* label, bool outgoing) {
    if (row < 0) return;
    if (row + 1 == g_drill_column) {
        add_drill_down_line(outgoing ? 11 : 12, g_drill_column, amount, age, label, " ", 0, 1);
    }
    int id_list = outgoing ? 15 : 13;
    if (g_drill_category == id_list && g_accounts[row].account_id == g_drill_account_id) {
        add_drill_down_line(id_list, g_drill_column, amount, age, label, " ", 0, 1);
    }
}

void year_end_row_cell(char* out, std::size_t size, float age) { format_year_or_age_cell(out, size, age, 5); }

int usable_tax_withdrawal_account() {
    int32_t id = g_scenario_options.tax_withdrawal_account;
    int row = id >= 0 ? find_account_by_id(id) : -1;
    return row >= 0 && std::strlen(g_accounts[row].name) > 1 ? row : -1;
}

namespace {

void start_year_end() {
    g_asset_extra = 0.0f;
    g_equity_extra = 0.0f;
    g_year_realized_gain = 0.0f;
    g_year_unrealized_gain = 0.0f;
    g_year_dividends = 0.0f;
    g_year_taxable_dividends = 0.0f;
    g_year_retirement_dividends = 0.0f;
    g_year_tax_free_dividends = 0.0f;
    g_year_equity_appreciation = 0.0f;
    g_year_property_appreciation = 0.0f;
    g_year_depreciation = 0.0f;
    g_year_savings_interest_tax = 0.0f;
    g_year_dividend_taxes = 0.0f;
    g_year_account_fees = 0.0f;
    draw_group_year_rates();
}

void clear_year_end_sums() {
    g_year_withdrawal_taxes = 0.0f;
    g_year_included_withdrawal_tax = 0.0f;
    g_year_included_cg_tax = 0.0f;
    g_year_property_taxes = 0.0f;
    g_year_savings_interest_tax = 0.0f;
    g_year_taxes_total = 0.0f;
    g_year_closing_costs = 0.0f;
    g_year_equity_paid = 0.0f;
    g_year_unrealized_gain = 0.0f;
    g_year_realized_gain = 0.0f;
}

}  // namespace

void process_year_end(WindowHandle list, int32_t mode, float fraction, float age, float first_report_age) {
    YearEndCall call{list, mode, fraction, age, first_report_age};
    g_year_end_call = call;
    g_withdrawal_window = list;
    start_year_end();
    grow_accounts(call);
    grow_year_end_events(call);
    charge_account_fees(call);
    pay_year_taxes(call);
    total_year_incoming(call);
    close_year_drill_down(call);
    pay_year_penalties(call);
    write_year_summary(call);
    write_rates_of_return(call);
    write_detailed_results_row(call);
    write_account_summary(call);
    write_year_results(fraction, 0);
    clear_year_end_sums();
}
