// The main window's tab view put back after a report's viewer closes (a part of the report commands).
#pragma once

// Shows the tab of the pane that is open (Accounts, Scenario, Results, else the Summary) and repaints the
// main window; nothing while the cash-flow report is current (its command puts its tabs back itself).
void restore_main_tab_view();
