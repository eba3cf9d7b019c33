// The Accounts pane's one-account reports: the Selected Account Reports chooser (popmenu) and the report the
// user chose there for the remembered account.
#pragma once
#include "common/helpers/dialog_table.h"

#include <cstddef>
#include <cstdint>

// What the chooser leaves in g_account_report_choice.
constexpr std::int32_t ACCOUNT_REPORT_NONE = 0;
constexpr std::int32_t ACCOUNT_REPORT_IN_OUT = 1;
constexpr std::int32_t ACCOUNT_REPORT_GAINS_TAXES = 2;
constexpr std::int32_t ACCOUNT_REPORT_PRINT_DETAIL = 3;

extern const DialogSteps POPMENU_DIALOG_STEPS;

// The row the reports are for: the selected row when it is an account's, else row 0. Remembers it (with its
// id as g_drill_account_id and its type) and copies its name into name. -1 when there are no accounts.
int choose_account_report_row(int selected_row, char* name, std::size_t size);

// The chooser, modal, unless the add-event chooser is open (that one comes to the top and 0 is returned).
std::intptr_t show_popmenu_dialog(void* instance, WindowHandle owner);

// After the chooser and the run for printing: the report of g_account_report_choice for the account `name`,
// shown in the Reports viewer (Incoming/Outgoing 928, Gains/Taxes 925) or printed (the account list's pages,
// 927); nothing for no choice.
void run_chosen_account_report(const char* name, WindowHandle owner, void* instance);
