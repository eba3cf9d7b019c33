// The busy check: open tool windows, editors and print jobs are brought back to the top.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// The open flag (1 from a dialog's initialisation until it closes) and the window of every dialog the busy
// check knows, in the order it tests them. Each dialog sets its own pair.
extern std::int32_t g_withacc_open;             // Select Tax Withdrawal Account chooser
extern WindowHandle g_withacc_window;
extern std::int32_t g_option_dialog_open;       // preferences, fonts, RMD and allocation options, Today's
extern WindowHandle g_option_dialog_window;     // Dollars and the print preview share this flag
extern std::int32_t g_export_chooser_open;
extern WindowHandle g_export_chooser_window;
extern std::int32_t g_updatetab_open;           // the update chooser and the new-scenario chooser
extern WindowHandle g_updatetab_window;
extern std::int32_t g_options_dialog_open;      // Report / Graph Options
extern WindowHandle g_options_dialog_window;
extern std::int32_t g_effective_open;
extern WindowHandle g_effective_window;
extern std::int32_t g_accel_open;
extern WindowHandle g_accel_window;
extern std::int32_t g_taxinf_open;
extern WindowHandle g_taxinf_window;
extern std::int32_t g_picker_dialog_open;
extern WindowHandle g_picker_dialog_window;
extern std::int32_t g_agreement_dialog_open;
extern WindowHandle g_agreement_dialog_window;
extern std::int32_t g_trade_open;
extern WindowHandle g_trade_window;
extern std::int32_t g_roptions_open;            // Optional Rate Components
extern WindowHandle g_roptions_window;
extern std::int32_t g_add_event_open;           // the add-event chooser
extern WindowHandle g_add_event_window;
extern std::int32_t g_mortgage_calculator_open;
extern WindowHandle g_mortgage_calculator_window;
extern std::int32_t g_refinance_open;
extern WindowHandle g_refinance_window;
extern std::int32_t g_accountinfo_open;
extern WindowHandle g_accountinfo_window;
extern std::int32_t g_account_rate_dialog_open;  // Account Rate (its field 3 takes an effective rate)
extern WindowHandle g_account_rate_window;
extern std::int32_t g_initial_dialog_open;
extern WindowHandle g_initial_dialog_window;
extern std::int32_t g_income_dialog_open;       // deposit editor
extern WindowHandle g_income_dialog_window;
extern std::int32_t g_withdrawal_dialog_open;
extern WindowHandle g_withdrawal_dialog_window;
extern std::int32_t g_transfer_dialog_open;
extern WindowHandle g_transfer_dialog_window;
extern std::int32_t g_fundamentals_dialog_open;
extern WindowHandle g_fundamentals_dialog_window;
extern std::int32_t g_mortgage_dialog_open;
extern WindowHandle g_mortgage_dialog_window;
extern std::int32_t g_budget_dialog_open;
extern WindowHandle g_budget_dialog_window;
extern std::int32_t g_itemized_dialog_open;
extern WindowHandle g_itemized_dialog_window;
extern std::int32_t g_inflate_open;
extern WindowHandle g_inflate_window;
extern std::int32_t g_heloc_dialog_open;
extern WindowHandle g_heloc_dialog_window;
extern std::int32_t g_equity_loan_open;
extern WindowHandle g_equity_loan_window;
extern std::int32_t g_loan_dialog_open;         // loan, credit card and reverse-mortgage editors
extern WindowHandle g_loan_dialog_window;
extern std::int32_t g_file_dialog_open;         // an open or save dialog of the dispatcher (no window)
extern std::int32_t g_about_open;
extern WindowHandle g_about_window;
extern std::int32_t g_print_busy;               // a print command runs (no window)
// Set by the Today's Dollars dialog besides g_option_dialog_open: while it is open the add-event chooser
// does not count as busy.
extern std::int32_t g_todays_dollars_dialog_open;

// The names the report, graph and calculator parts use for two of the flags.
inline std::int32_t& g_about_dialog_open = g_about_open;
inline std::int32_t& g_accountinfo_dialog_open = g_accountinfo_open;

// Brings every open dialog to the top (in the order above); returns 1 when any was open, else 0. A file
// dialog or a print job makes it report busy without bringing anything forward. The add-event chooser counts
// only while neither the itemized-list nor the Today's Dollars dialog is open; the mortgage editor only while
// the itemized-list dialog is not open.
std::int32_t raise_open_dialogs();
// What raise_open_dialogs would answer, bringing nothing forward.
std::int32_t any_dialog_open();

// Clears the open flags of the dialogs a newly opened scenario must not find open (the others keep theirs).
void clear_dialog_open_flags();

// Opens the dialog of `name` through the dialog table with g_option_dialog_open set while it shows; afterwards
// the flag and g_option_dialog_window are cleared. Returns what the dialog ended with.
std::intptr_t open_option_dialog(const char* name, void* instance, WindowHandle owner);
