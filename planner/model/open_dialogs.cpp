// The busy check: open tool windows, editors and print jobs are brought back to the top.
#include "planner/model/open_dialogs.h"

#include "common/helpers/dialog_table.h"
#include "platform/window_messages.h"

std::int32_t g_file_dialog_open = 0;
std::int32_t g_withacc_open = 0;
WindowHandle g_withacc_window = nullptr;
std::int32_t g_option_dialog_open = 0;
WindowHandle g_option_dialog_window = nullptr;
std::int32_t g_export_chooser_open = 0;
WindowHandle g_export_chooser_window = nullptr;
std::int32_t g_updatetab_open = 0;
WindowHandle g_updatetab_window = nullptr;
std::int32_t g_options_dialog_open = 0;
WindowHandle g_options_dialog_window = nullptr;
std::int32_t g_effective_open = 0;
WindowHandle g_effective_window = nullptr;
std::int32_t g_accel_open = 0;
WindowHandle g_accel_window = nullptr;
std::int32_t g_taxinf_open = 0;
WindowHandle g_taxinf_window = nullptr;
std::int32_t g_picker_dialog_open = 0;
WindowHandle g_picker_dialog_window = nullptr;
std::int32_t g_agreement_dialog_open = 0;
WindowHandle g_agreement_dialog_window = nullptr;
std::int32_t g_trade_open = 0;
WindowHandle g_trade_window = nullptr;
std::int32_t g_roptions_open = 0;
WindowHandle g_roptions_window = nullptr;
std::int32_t g_add_event_open = 0;
WindowHandle g_add_event_window = nullptr;
std::int32_t g_mortgage_calculator_open = 0;
WindowHandle g_mortgage_calculator_window = nullptr;
std::int32_t g_refinance_open = 0;
WindowHandle g_refinance_window = nullptr;
std::int32_t g_accountinfo_open = 0;
WindowHandle g_accountinfo_window = nullptr;
std::int32_t g_account_rate_dialog_open = 0;
WindowHandle g_account_rate_window = nullptr;
std::int32_t g_initial_dialog_open = 0;
WindowHandle g_initial_dialog_window = nullptr;
std::int32_t g_income_dialog_open = 0;
WindowHandle g_income_dialog_window = nullptr;
std::int32_t g_withdrawal_dialog_open = 0;
WindowHandle g_withdrawal_dialog_window = nullptr;
std::int32_t g_transfer_dialog_open = 0;
WindowHandle g_transfer_dialog_window = nullptr;
std::int32_t g_fundamentals_dialog_open = 0;
WindowHandle g_fundamentals_dialog_window = nullptr;
std::int32_t g_mortgage_dialog_open = 0;
WindowHandle g_mortgage_dialog_window = nullptr;
std::int32_t g_budget_dialog_open = 0;
WindowHandle g_budget_dialog_window = nullptr;
std::int32_t g_itemized_dialog_open = 0;
WindowHandle g_itemized_dialog_window = nullptr;
std::int32_t g_inflate_open = 0;
WindowHandle g_inflate_window = nullptr;
std::int32_t g_heloc_dialog_open = 0;
WindowHandle g_heloc_dialog_window = nullptr;
std::int32_t g_equity_loan_open = 0;
WindowHandle g_equity_loan_window = nullptr;
std::int32_t g_loan_dialog_open = 0;
WindowHandle g_loan_dialog_window = nullptr;
std::int32_t g_about_open = 0;
WindowHandle g_about_window = nullptr;
std::int32_t g_print_busy = 0;
std::int32_t g_todays_dollars_dialog_open = 0;

namespace {

struct BusyEntry {
    std::int32_t* flag;
    WindowHandle* window;  // null: busy without a window to bring forward
};

// The order of the busy check.
const BusyEntry BUSY_ENTRIES[] = {
    {&g_withacc_open, &g_withacc_window},
    {&g_option_dialog_open, &g_option_dialog_window},
    {&g_export_chooser_open, &g_export_chooser_window},
    {&g_updatetab_open, &g_updatetab_window},
    {&g_options_dialog_open, &g_options_dialog_window},
    {&g_effective_open, &g_effective_window},
    {&g_accel_open, &g_accel_window},
    {&g_taxinf_open, &g_taxinf_window},
    {&g_picker_dialog_open, &g_picker_dialog_window},
    {&g_agreement_dialog_open, &g_agreement_dialog_window},
    {&g_trade_open, &g_trade_window},
    {&g_roptions_open, &g_roptions_window},
    {&g_add_event_open, &g_add_event_window},
    {&g_mortgage_calculator_open, &g_mortgage_calculator_window},
    {&g_refinance_open, &g_refinance_window},
    {&g_accountinfo_open, &g_accountinfo_window},
    {&g_initial_dialog_open, &g_initial_dialog_window},
    {&g_income_dialog_open, &g_income_dialog_window},
    {&g_withdrawal_dialog_open, &g_withdrawal_dialog_window},
    {&g_transfer_dialog_open, &g_transfer_dialog_window},
    {&g_fundamentals_dialog_open, &g_fundamentals_dialog_window},
    {&g_mortgage_dialog_open, &g_mortgage_dialog_window},
    {&g_budget_dialog_open, &g_budget_dialog_window},
    {&g_itemized_dialog_open, &g_itemized_dialog_window},
    {&g_inflate_open, &g_inflate_window},
    {&g_heloc_dialog_open, &g_heloc_dialog_window},
    {&g_equity_loan_open, &g_equity_loan_window},
    {&g_loan_dialog_open, &g_loan_dialog_window},
    {&g_file_dialog_open, nullptr},
    {&g_about_open, &g_about_window},
    {&g_print_busy, nullptr},
};

bool counts_now(const BusyEntry& entry) {
    if (entry.flag == &g_add_event_open) return !g_itemized_dialog_open && !g_todays_dollars_dialog_open;
    if (entry.flag == &g_mortgage_dialog_open) return !g_itemized_dialog_open;
    return true;
}

// Whether the busy check answers busy; `raise` also brings each open dialog forward.
std::int32_t check_open_dialogs(bool raise) {
    std::int32_t busy = 0;
    for (const BusyEntry& entry : BUSY_ENTRIES) {
        if (!*entry.flag || !counts_now(entry)) continue;
        if (raise && entry.window) platform_bring_window_to_top(*entry.window);
        busy = 1;
    }
    return busy;
}

}  // namespace

std::int32_t raise_open_dialogs() { return check_open_dialogs(true); }

std::int32_t any_dialog_open() { return check_open_dialogs(false); }

void clear_dialog_open_flags() {
    std::int32_t* const flags[] = {
        &g_accel_open,          &g_taxinf_open,           &g_add_event_open,          &g_withacc_open,
        &g_mortgage_calculator_open, &g_refinance_open,   &g_accountinfo_open,        &g_initial_dialog_open,
        &g_income_dialog_open,  &g_transfer_dialog_open,  &g_mortgage_dialog_open,    &g_loan_dialog_open,
        &g_fundamentals_dialog_open, &g_file_dialog_open, &g_about_open,              &g_trade_open,
        &g_roptions_open,       &g_effective_open,
    };
    for (std::int32_t* flag : flags) *flag = 0;
}

std::intptr_t open_option_dialog(const char* name, void* instance, WindowHandle owner) {
    g_option_dialog_open = 1;
    std::intptr_t result = open_dialog(name, instance, owner);
    g_option_dialog_open = 0;
    g_option_dialog_window = nullptr;
    return result;
}
