// The Initial Values dialog (template initial): the scenario's birth date, start and end age and its rates,
// with the account totals shown for reference.
#pragma once
#include "common/helpers/dialog_table.h"

constexpr int INITIAL_START_AGE = 101;
constexpr int INITIAL_GAINS_TAX = 103;
constexpr int INITIAL_TAX = 107;
constexpr int INITIAL_INFLATION = 108;
constexpr int INITIAL_OK = 110;
constexpr int INITIAL_END_AGE = 113;
constexpr int INITIAL_BIRTH_MONTH = 131;
constexpr int INITIAL_BIRTH_DAY = 132;
constexpr int INITIAL_USE_BIRTHDAY = 133;
constexpr int INITIAL_DIVIDEND_TAX = 134;
constexpr int INITIAL_BIRTH_YEAR = 135;
constexpr int INITIAL_HELP = 3;
constexpr int INITIAL_TAX_ACCOUNT = 899;   // opens the tax-account chooser (template withacc)
constexpr int INITIAL_TAX_ACCOUNT_HELP = 555;
constexpr int CONTROL_LOST_FOCUS = 0x200;   // an edit field lost the focus (EN_KILLFOCUS)

extern const DialogSteps INITIAL_DIALOG_STEPS;

void init_initial_dialog(WindowHandle dialog);
int initial_dialog_command(WindowHandle dialog, int control_id, int notification);
