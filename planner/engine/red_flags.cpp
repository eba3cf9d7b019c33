// The red flags of a run: what went wrong and the first age it happened, listed after the run.
#include "planner/engine/red_flags.h"

#include "planner/engine/result_lines.h"
#include "planner/engine/run_ages.h"
#include "planner/model/run_state.h"
#include "planner/model/display_state.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"
#include "platform/result_sink.h"

int16_t g_flag_tax_account_depleted_age = 0;
int16_t g_flag_cg_tax_withdrawal_age = 0;
int16_t g_flag_reverse_mortgage_age = 0;
int32_t g_flag_penalty_age = 0;
int32_t g_penalty_noted = 0;
int32_t g_flag_retirement_tax_age = 0;
int32_t g_flag_retirement_tax_raised = 0;
int32_t g_flag_liquid_depleted = 0;
int32_t g_flag_liquid_depleted_age = 0;
int32_t g_flag_withdrawal_depleted = 0;
int32_t g_flag_withdrawal_depleted_age = 0;
int32_t g_flag_rmd_depleted = 0;
int32_t g_flag_rmd_depleted_age = 0;
int32_t g_flag_transfers_failed_count = 0;
int32_t g_flag_transfers_failed_age = 0;
int32_t g_flag_net_worth_negative = 0;
int32_t g_flag_net_worth_negative_age = 0;
int32_t g_flag_rule_72t_conflict_age = 0;
uint8_t g_account_alert_raised = 0;

namespace {

struct FlagLine {
    bool raised;
    float age;
    const char* age_text;    // after " %-5.1f  "
    const char* year_text;   // after " %4d  "
};

void emit_flag(int32_t mode, std::FILE* file, WindowHandle window, float age, const char* age_text,
               const char* year_text, const char* tail = "") {
    char line[RESULT_LINE_SIZE];
    if (g_show_years) {
        format_line(line, sizeof line, " %4d  %s%s", whole_age(age) + g_birth_year + g_birthday_ahead, year_text,
                      tail);
    } else {
        format_line(line, sizeof line, " %-5.1f  %s%s", age, age_text, tail);
    }
    emit_result_line(mode, file, window, RESULTS_LIST_CONTROL, line, LINE_OF_DRIVER);
}

}  // namespace

void clear_red_flags() {
    g_flag_tax_account_depleted_age = g_flag_cg_tax_withdrawal_age = g_flag_reverse_mortgage_age = 0;
    g_flag_penalty_age = g_penalty_noted = 0;
    g_flag_retirement_tax_age = g_flag_retirement_tax_raised = 0;
    g_flag_liquid_depleted = g_flag_liquid_depleted_age = 0;
    g_flag_withdrawal_depleted = g_flag_withdrawal_depleted_age = 0;
    g_flag_rmd_depleted = g_flag_rmd_depleted_age = 0;
    g_flag_transfers_failed_count = g_flag_transfers_failed_age = 0;
    g_flag_net_worth_negative = g_flag_net_worth_negative_age = 0;
    g_flag_rule_72t_conflict_age = 0;
    g_account_alert_raised = 0;
}

int any_red_flag_raised() {
    return g_flag_tax_account_depleted_age || g_flag_cg_tax_withdrawal_age || g_flag_reverse_mortgage_age ||
                   g_penalty_noted || g_flag_retirement_tax_raised || g_flag_liquid_depleted ||
                   g_flag_withdrawal_depleted || g_flag_rmd_depleted || g_flag_transfers_failed_count ||
                   g_flag_net_worth_negative || g_flag_rule_72t_conflict_age || g_account_alert_raised
               ? 1
               : 0;
}

void emit_red_flags(int32_t mode, std::FILE* file, WindowHandle window) {
    if (!any_red_flag_raised()) return;
    emit_result_line(mode, file, window, RESULTS_LIST_CONTROL,
                     g_show_years ? "Red flags at year(s):  (Double click on the red flag to go to that year.)"
                                  : "Red flags at age(s):  (Double click on the red flag to go to that age.)",
                     LINE_OF_DRIVER);
    const FlagLine flags[] = {
        {g_flag_tax_account_depleted_age != 0, static_cast<float>(g_flag_tax_account_depleted_age),
         "The assigned withdrawal account was depleted.", "The assigned tax withdrawal account was depleted."},
        {g_flag_cg_tax_withdrawal_age != 0, static_cast<float>(g_flag_cg_tax_withdrawal_age),
         "You are withdrawing Capital Gains taxes from an account incurring additional capital gains.",
         "You are withdrawing Capital Gains taxes from an account incurring additional capital gains."},
        {g_flag_reverse_mortgage_age != 0, static_cast<float>(g_flag_reverse_mortgage_age),
         "The associated mortgage must be paid off when taking out a reverse mortgage.",
         "The associated mortgage must be paid off when taking out a reverse mortgage."},
        {g_penalty_noted != 0, static_cast<float>(g_flag_penalty_age),
         "A penalty was paid starting at this age. This may be an illegal Rule 72t account access.",
         "A penalty was paid starting at this age. This may be an illegal Rule 72t account access."},
    };
    for (const FlagLine& flag : flags) {
        if (flag.raised) emit_flag(mode, file, window, flag.age, flag.age_text, flag.year_text);
    }
    if (g_flag_retirement_tax_raised) {
        const char* text = "Your scenario withdrew taxes and/or penalties from a Retirement Account.";
        emit_flag(mode, file, window, static_cast<float>(g_flag_retirement_tax_age), text, text,
                  " The withdrawal tax this incurs will be listed as an 'Additional Withdrawal Tax.");
    }
    const FlagLine later[] = {
        {g_flag_liquid_depleted != 0, static_cast<float>(g_flag_liquid_depleted_age),
         "Liquid accounts were depleted.", "Liquid accounts were depleted."},
        {g_flag_withdrawal_depleted != 0, static_cast<float>(g_flag_withdrawal_depleted_age),
         "A withdrawal account was depleted.", "A withdrawal account was depleted."},
        {g_flag_rmd_depleted != 0, static_cast<float>(g_flag_rmd_depleted_age), "RMD accounts were depleted.",
         "RMD accounts were depleted."},
    };
    for (const FlagLine& flag : later) {
        if (flag.raised) emit_flag(mode, file, window, flag.age, flag.age_text, flag.year_text);
    }
    if (g_flag_transfers_failed_count) {
        char age_text[160], year_text[160];
        format_line(age_text, sizeof age_text,
                      "There were %d transfer(s) not completed due to insufficient funds starting at this age.",
                      g_flag_transfers_failed_count);
        format_line(year_text, sizeof year_text,
                      "There were %d transfer(s) not completed due to insufficient funds starting at this year.",
                      g_flag_transfers_failed_count);
        emit_flag(mode, file, window, static_cast<float>(g_flag_transfers_failed_age), age_text, year_text);
    }
    if (g_flag_net_worth_negative) {
        emit_flag(mode, file, window, static_cast<float>(g_flag_net_worth_negative_age),
                  "Your net worth went negative.", "Your net worth went negative.");
    }
    if (g_flag_rule_72t_conflict_age) {
        const char* text =
            "An event is accessing a Rule 72t account within the age span of a active Rule 72t distribution.";
        emit_flag(mode, file, window, static_cast<float>(g_flag_rule_72t_conflict_age), text, text);
    }
    if (!g_account_alert_raised) return;
    const char* alert_ages[3] = {
        "Account alert #1 - an account has reached or exceeded its minimum balance.",
        "Account alert #2 - an account has reached its minimum balance.",
        "Account alert #3 - an attempt to withdraw funds from an account flagged for 'No Withdrawal.'",
    };
    const char* alert_years[3] = {
        "Account alert #1 - an account has reached or exceeded it minumum balance.",
        "Account alert #2 - an account has reached its minumum balance.",
        "Account alert #3 - an attempt to withdraw funds from an account flagged for 'No Withdrawal.'",
    };
    for (int state = 1; state <= 3; ++state) {
        for (int row = 0; row < run_account_count(); ++row) {
            int slot = run_account_slot(row);
            if (slot < 0 || g_account_alert_state[slot] != state) continue;
            emit_flag(mode, file, window, static_cast<float>(g_account_alert_age[slot]), alert_ages[state - 1],
                      alert_years[state - 1]);
        }
    }
}
