// The Rule 72(t) distribution amount of the planner: the arithmetic of rule_72t_amounts.h on the shipped
// life-expectancy tables jointtab.dat and mort.dat of the program folder, the amounts shown in the dialog, and a
// message when a table cannot be read.
#pragma once
#include "common/rule72t/rule_72t_amounts.h"
#include "platform/window_handle.h"

// Reads mort.dat of the program folder afresh; returns 1 when the file held all 334 values (the values it did
// hold are kept, the rest are 0).
int read_mortality_tables(MortalityTables* tables);
// The joint life expectancy of the whole ages older and younger (0 <= younger <= older <= 115) read afresh from
// jointtab.dat of the program folder; 0 for any other pair or when the file does not hold it.
float read_joint_life_expectancy(int older, int younger);

// The yearly amount of the method (0, 1, 2) by the life table (0, 1, 2) for the owner's age, the beneficiary's
// age, the balance and the rate in percent; 0 when it cannot be computed. display 1 also shows the three
// method amounts, rounded and as money, in controls 121 (annuity), 122 (amortization) and 123 (minimum) of
// window, the Rule 72(t) dialog. When mort.dat (or, for the joint table, jointtab.dat) cannot be opened or is
// damaged, a "FILE ERROR" box names the file; the missing values count as 0.
float compute_72t_distribution(WindowHandle window, float age, float beneficiary_age, float balance, float rate,
                               int table, int method, int display);

// Starts a new round of life-table messages: until the next call at most one box about an unreadable table is
// shown. A projection run starts one, and so does each action in the Rule 72(t) dialog.
void begin_life_table_checks();
