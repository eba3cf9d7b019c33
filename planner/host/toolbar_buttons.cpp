// The toolbar's buttons (images of the strip 391 and their commands) and their tooltip texts.
#include "planner/host/toolbar_buttons.h"

#include "planner/model/command_ids.h"

const ToolbarButton TOOLBAR_BUTTONS[TOOLBAR_BUTTON_COUNT] = {
    {0, CMD_NEW}, {1, CMD_OPEN}, {2, CMD_SAVE}, {3, CMD_SAVE_AS}, {-1, 0}, {4, CMD_IMPORT_ACCOUNT_DATA},
    {5, CMD_EXPORT_ACCOUNT_RESULTS}, {6, CMD_SAVE_ACCOUNTS}, {7, CMD_READ_ACCOUNTS}, {-1, 0},
    {8, CMD_PRINT_RESULTS_SCREEN}, {-1, 0}, {9, CMD_SAVE_GRAPHS}, {10, CMD_PRINT_TOOLBAR}, {11, CMD_GRAPH_WINDOW},
    {-1, 0}, {13, CMD_MORTGAGE_CALCULATOR}, {14, CMD_REFINANCE_ANALYSIS}, {15, CMD_ACCELERATED_PAYMENTS},
    {16, CMD_INFLATION_CALCULATOR}, {17, CMD_TAXES_INFLATION_ANALYSIS}, {18, CMD_TRADE_OFF_ANALYSIS},
    {19, CMD_COMPARE_SCENARIOS}, {22, CMD_EFFECTIVE_RATE}, {23, CMD_CREDIT_CARD_PAYOFF},
    {24, CMD_RULE_72T_CALCULATOR}, {20, CMD_WINDOWS_CALCULATOR}, {21, CMD_ABOUT}, {-1, 0}, {12, CMD_HELP_CONTENTS},
    {-1, TOOLBAR_LAST_SEPARATOR_ID}
};

namespace {
struct Tooltip {
    int command;
    const char* text;
};
const Tooltip TOOLTIPS[] = {
    {CMD_NEW, "Create a New Scenario"},
    {CMD_OPEN, "Open a Scenario"},
    {CMD_SAVE, "Save the Scenario"},
    {CMD_SAVE_AS, "Save Scenario Under a Different Name"},
    {CMD_ABOUT, "About the Nestward"},
    {CMD_SAVE_ACCOUNTS, "Write Accounts To a File"},
    {CMD_READ_ACCOUNTS, "Read Accounts From a File"},
    {CMD_SAVE_GRAPHS, "Save Graphs To a File"},
    {CMD_EXPORT_ACCOUNT_RESULTS, "Export Accounts"},
    {CMD_IMPORT_ACCOUNT_DATA, "Import Accounts"},
    {CMD_HELP_CONTENTS, "Help"},
    {CMD_INFLATION_CALCULATOR, "Inflation Calculator"},
    {CMD_COMPARE_SCENARIOS, "Compare Scenarios"},
    {CMD_TRADE_OFF_ANALYSIS, "Trade-off Analysis"},
    {CMD_TAXES_INFLATION_ANALYSIS, "Tax/Inflation/Investment Analysis"},
    {CMD_PRINT_RESULTS_SCREEN, "Print the Results"},
    {CMD_PRINT_TOOLBAR, "Print Current Graph"},
    {CMD_CREDIT_CARD_PAYOFF, "Calculate Credit Card Debt Payoff"},
    {CMD_GRAPH_WINDOW, "Open A Graph Window"},
    {CMD_MORTGAGE_CALCULATOR, "Mortgage Calculator"},
    {CMD_REFINANCE_ANALYSIS, "Refinance Mortgage Calculator"},
    {CMD_ACCELERATED_PAYMENTS, "Accelerated Mortgage Calculator"},
    {CMD_WINDOWS_CALCULATOR, "Open Window's Calculator"},
    {CMD_EFFECTIVE_RATE, "Effective Interest Rate Calculator"},
    {CMD_RULE_72T_CALCULATOR, "Calculate Rule 72T Distributions"},
};
}  // namespace

const char* toolbar_tooltip_text(int command_id) {
    for (const Tooltip& t : TOOLTIPS)
        if (t.command == command_id) return t.text;
    return nullptr;
}
