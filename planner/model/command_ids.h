// The command ids of the planner's menu, keys and toolbar, and the private ids panes and dialogs send to the
// main window. Shared by the resource scripts and the C++ code, so each id is named once.
#pragma once

#define CMD_NEW                                 1  // New
#define CMD_OPEN                                2  // Open...
#define CMD_SAVE                                3  // Save
#define CMD_SAVE_AS                             4  // Save As
#define CMD_EXIT                                5  // Exit
#define CMD_ABOUT                               6  // About
#define CMD_INITIAL_VALUES                      7  // Initial Values
#define CMD_SAVE_ACCOUNTS                       8  // Save Accounts
#define CMD_READ_ACCOUNTS                       9  // Read Accounts
#define CMD_ADD_EVENT                          10  // add an event (the event chooser)
#define CMD_SAVE_GRAPHS                        11  // Save Graphs
#define CMD_EXPORT_ACCOUNT_RESULTS             12  // Export Account Results
#define CMD_IMPORT_ACCOUNT_DATA                13  // Import Account Data
#define CMD_REINDEX_ACCOUNTS                   14  // Re-Index Accounts
#define CMD_WITHDRAWAL                        101  // Withdrawal editor
#define CMD_GROUP_NAMES                       102  // Group Names
#define CMD_HELP_CONTENTS                     104  // Table Of Contents
#define CMD_DEPOSIT                           106  // Deposit editor
#define CMD_LOAN                              107  // Loan editor
#define CMD_MORTGAGE                          108  // Mortgage editor
#define CMD_TRANSFER                          109  // Transfer editor
#define CMD_FUNDAMENTALS                      110  // Fundamentals editor
#define CMD_PREFERENCES                       111  // Preferences...
#define CMD_DISPLAY_FONT                      112  // the display font (Ctrl+F)
#define CMD_RESULTS_VALUE_FONT                113  // Results Value Font
#define CMD_FOLDER_FONT                       114  // Folder Font
#define CMD_INFLATION_CALCULATOR              177  // Inflation Calculator
#define CMD_COMPARE_SCENARIOS                 178  // Compare Scenarios Graphically
#define CMD_TRADE_OFF_ANALYSIS                179  // Trade-off Analysis
#define CMD_TAXES_INFLATION_ANALYSIS          180  // Taxes/Inflation/Investment Analysis
#define CMD_ADD_ACCOUNT                       200  // Add Account
#define CMD_PRINT_RESULTS_SCREEN              401  // Print Results Screen
#define CMD_PRINT_TOOLBAR                     403  // print (toolbar, Ctrl+G)
#define CMD_PRINT_CURRENT_GRAPH               404  // Print Current Graph
#define CMD_REPORT_GRAPH_OPTIONS              405  // Report / Graph Options
#define CMD_PAGE_SETUP                        406  // Page Setup
#define CMD_NEW_FROM_ACCOUNTS_FILE            441  // a new scenario from an accounts file (new-scenario chooser)
#define CMD_NEW_FROM_IMPORT                   442  // a new scenario from imported account data (new-scenario chooser)
#define CMD_NEW_BY_HAND                       443  // a new scenario by hand (new-scenario chooser)
#define CMD_UPDATE_FROM_TAB_FILE              444  // update accounts from a tab-delimited file (update chooser)
#define CMD_UPDATE_FROM_CSV_FILE              445  // update accounts from a comma-delimited file (update chooser)
#define CMD_EXPORT_TAB_FILE                   446  // export results to a tab-delimited file (export chooser)
#define CMD_EXPORT_CSV_FILE                   447  // export results to a comma-delimited file (export chooser)
#define CMD_BUDGET_1                          461  // Budget 1
#define CMD_BUDGET_2                          462  // Budget 2
#define CMD_BUDGET_3                          463  // Budget 3
#define CMD_BUDGET_4                          464  // Budget 4
#define CMD_BUDGET_5                          465  // Budget 5
#define CMD_CREDIT_CARD_DEBT                  466  // Credit Card Debt editor
#define CMD_CREDIT_CARD_PAYOFF                467  // Calculate Credit Card Debt Payoff
#define CMD_ITEMIZED_LIST                     468  // Budget Income / Expenses (an itemized-list event)
#define CMD_GRAPH_WINDOW                      501  // Create Graph Window
#define CMD_HELP_TOPIC_601                    601  // help topic (F6)
#define CMD_RECENT_1                          602  // recent scenario 1
#define CMD_RECENT_2                          603  // recent scenario 2
#define CMD_RECENT_3                          604  // recent scenario 3
#define CMD_RECENT_4                          605  // recent scenario 4
#define CMD_RECENT_5                          606  // recent scenario 5
#define CMD_RECENT_6                          609  // recent scenario 6
#define CMD_HELP_TOPIC_643                    643  // help topic (F7)
#define CMD_MANUAL                            671  // Open the PDF version of the manual
#define CMD_TIP_IMPORTING                     776  // Quick Tips: importing account data
#define CMD_TIP_EXPORTING                     777  // Quick Tips: exporting account data
#define CMD_TIP_GRAPHS                        778  // Quick Tips: graph functionality
#define CMD_TIP_ACCOUNTS_FOLDER               779  // Quick Tips: accounts folder
#define CMD_TIP_RESULTS_FOLDER                780  // Quick Tips: results folder
#define CMD_TIP_SUMMARY_FOLDER                781  // Quick Tips: summary folder
#define CMD_TIP_ASSET_ALLOCATION              782  // Quick Tips: asset allocation withdrawals
#define CMD_TIP_REQUIRED_MINIMUM              783  // Quick Tips: required minimum distribution
#define CMD_TIP_PRINTING                      784  // Quick Tips: printing reports
#define CMD_TIP_COLLEGE_PLAN                  785  // Quick Tips: college investment plan
#define CMD_TIP_LIGHTER_BANDING               786  // Quick Tips: lighter banding
#define CMD_TIP_REMOVING_SUMMARY              787  // Quick Tips: removing summary information
#define CMD_TIP_789                           789  // Quick Tips item (#)
#define CMD_REPORT_GROUP_ALLOCATIONS_PERCENT  792  // Group Allocations by Percentage report
#define CMD_REPORT_ACCOUNT_ALLOCATIONS        793  // Account Allocations report
#define CMD_RULE_72T                          794  // Rule 72(t) Distribution editor
#define CMD_MORTGAGE_CALCULATOR               881  // Mortgage Calculator
#define CMD_REFINANCE_ANALYSIS                882  // Refinance Analysis
#define CMD_ACCELERATED_PAYMENTS              883  // Accelerated Mortgage Payment Analysis
#define CMD_WINDOWS_CALCULATOR                884  // Window's Calculator
#define CMD_ACCOUNTS_FORM                     885  // the Accounts pane as a modal form
#define CMD_EVENT_LIST_FORM                   887  // the Scenario pane as a modal form
#define CMD_EFFECTIVE_RATE                    886  // Calculate Effective Yearly Interest Rate
#define CMD_ASSET_ALLOCATION_OPTIONS          888  // Asset Allocation Withdrawal Options
#define CMD_RMD_OPTIONS                       889  // Required Minimum Distribution options
#define CMD_REPORT_NET_WORTH                  891  // Net Worth report
#define CMD_REPORT_INCOMING                   892  // Incoming report
#define CMD_REPORT_OUTGOING                   893  // Outgoing report
#define CMD_REPORT_ACCOUNTS                   894  // Accounts report
#define CMD_REPORT_GROUP_ALLOCATIONS          895  // Group Allocations by Value report
#define CMD_PRINT_CURRENT_GRAPH_ALT           896  // Print Current Graph (sent by the graph pane)
#define CMD_REPORT_INCOMING_EVENTS            897  // Incoming Events report
#define CMD_REPORT_OUTGOING_EVENTS            898  // Outgoing Events report
#define CMD_REPORT_ACCOUNTS_IN_OUT            899  // Accounts Input/Output report
#define CMD_RANDOM_SUMMARY                    902  // random-run summary on or off (Shift+F11)
#define CMD_RULE_72T_CALCULATOR               904  // Calculate Rule 72T Distributions (kqrule12)
#define CMD_PRINT_ALL_EVENTS                  905  // Print All Scenario Events
#define CMD_REPORT_909                        909  // report (M)
#define CMD_RECALCULATE                       911  // recalculation back on (Alt+F9)
#define CMD_GETTING_STARTED                   916  // Getting Started
#define CMD_REPORT_917                        917  // report (N)
#define CMD_PRINT_SUMMARY_GRAPH               918  // Print Summary Graph
#define CMD_EQUITY_LOAN                       919  // equity loan editor
#define CMD_REPORT_IN_OUT_SUMMARY             921  // Incoming / Outgoing Summary report
#define CMD_HELP_TOPIC_923                    923  // help topic ($)
#define CMD_REPORT_GAIN_TAX_SUMMARY           924  // Gain / Tax Summary report
#define CMD_REPORT_RATE_OF_RETURN             926  // Portfolio Rate of Return report
#define CMD_REPORT_929                        929  // report (O)
#define CMD_REPORT_DETAILED                   930  // Detailed report
#define CMD_DISPLAY_931                       931  // display option (Alt+F10)
#define CMD_DISPLAY_932                       932  // display option (Alt+F11)
#define CMD_TIP_FONT_SIZE                     933  // Quick Tips: font size, line width
#define CMD_TIP_EXPORTING_REPORTS             934  // Quick Tips: exporting reports
#define CMD_SHOW_YEARS                        935  // years or ages (Alt+F8)
#define CMD_INCLUDE_TRANSFERS                 936  // Include Transfers in Report
#define CMD_TIP_937                           937  // Quick Tips item (Y)
#define CMD_TIP_AGE_AND_YEAR                  938  // Quick Tips: toggle age and year
#define CMD_REVERSE_MORTGAGE                  941  // Reverse Mortgage editor
#define CMD_INCLUDE_EQUITY                    942  // Include Equity Accounts in Report
#define CMD_REPORT_CASH_FLOW                  943  // Cash Flow report
#define CMD_INCLUDE_ASSETS                    947  // Include Asset Accounts in Report
#define CMD_THINNER_LINES                     950  // graph lines one narrower (Alt+F6)
#define CMD_WIDER_LINES                       951  // graph lines one wider (Alt+F7)
#define CMD_REPORTS_FOLDER                    952  // Open Reports Folder
#define CMD_HDATA_FOLDER                      953  // the hdata folder
#define CMD_BMPS_FOLDER                       954  // the bmps folder
#define CMD_DATA_FOLDER                       955  // Open Application Data Folder
#define CMD_BACKUPS_FOLDER                    956  // Open Backups Folder
#define CMD_OUTGOING_OVERLAY                  958  // summary panel's extra category line (Ctrl+F12)
#define CMD_SCENARIOS_FOLDER                  959  // Open Scenario Data Files Folder
#define CMD_REINDEX_SCENARIO                  961  // Re-Index Scenario
#define CMD_TODAYS_DOLLARS_KEY                962  // today's money on or off (Alt+F5)
#define CMD_CHANGE_FOLDERS                    963  // Change Tolvern Folder Locations
#define CMD_TIP_DRILLING_DOWN                 964  // Quick Tips: drilling down a value
#define CMD_INCLUDE_TAX_FREE_INCOME           965  // Include Tax Free and Retirement Income in Report
#define CMD_KEY_ASSIGNMENTS                   966  // Keyboard Key Assignments
#define CMD_HELOC                             968  // home equity line of credit editor
#define CMD_PRINT_SELECTED_EVENTS             969  // Print Selected Scenario Events
#define CMD_REVERSE_MORTGAGE_CREDIT           970  // line of credit on a reverse mortgage editor
#define CMD_REPORT_GROUP_IN_OUT               971  // Group Incoming / Outgoing report
#define CMD_COMPARE_ALL_GROUPS                972  // Compare All Scenario Groups Graphically
#define CMD_SCENARIO_GROUP_BASE               973  // the base line (Alt+0)
#define CMD_SCENARIO_GROUP_1                  974  // scenario group 1 (Alt+1)
#define CMD_SCENARIO_GROUP_2                  975  // scenario group 2 (Alt+2)
#define CMD_SCENARIO_GROUP_3                  976  // scenario group 3 (Alt+3)
#define CMD_SCENARIO_GROUP_4                  977  // scenario group 4 (Alt+4)
#define CMD_SCENARIO_GROUP_5                  978  // scenario group 5 (Alt+5)
#define CMD_REPORT_COMPARE_ALL_GROUPS         981  // Compare All Scenario Groups report
#define CMD_BACKUP_OPTIONS                    986  // Automatic Backup and Copy Options
#define CMD_PRINTER_LINE_WIDTH                987  // Change Printer Line Width Offset
#define CMD_RATES_STEP_UP                     988  // add the rate step to the account rates (+)
#define CMD_RATES_STEP_DOWN                   989  // subtract the rate step from the account rates (-)
#define CMD_RATES_RESTORE_ENTERED             991  // the account rates as entered again (.)
#define CMD_TODAYS_DOLLARS                   1002  // Show Graph/Report Values in today's money
#define CMD_GRADIENT_BARS                    1003  // bars with a colour gradient (>)
#define CMD_RATES_CLEAR_STEPS                1004  // clear the rate steps taken (/)
#define CMD_DOCUMENTATION_FOLDER             1019  // Open Documentation Folder
#define CMD_NONE                             1099  // keys bound to no command
#define CMD_PRINT_WINDOW_CONTENTS             790  // print the graph pane's image (Ctrl+P)
#define CMD_PRINT_PREVIEW                     890  // print preview (Ctrl+V)
