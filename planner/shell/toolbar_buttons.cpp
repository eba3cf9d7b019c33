// The toolbar's buttons (images of the strip 391 and their commands) and their tooltip texts.
#include "planner/shell/toolbar_buttons.h"

const ToolbarButton TOOLBAR_BUTTONS[TOOLBAR_BUTTON_COUNT] = {
    {0, 1},    {1, 2},    {2, 3},    {3, 4},    {-1, 0},   {4, 13},   {5, 12},   {6, 8},
    {7, 9},    {-1, 0},   {8, 401},  {-1, 0},   {9, 11},   {10, 403}, {11, 501}, {-1, 0},
    {13, 881}, {14, 882}, {15, 883}, {16, 177}, {17, 180}, {18, 179}, {19, 178}, {22, 886},
    {23, 467}, {24, 904}, {20, 884}, {21, 6},   {-1, 0},   {12, 104}, {-1, TOOLBAR_LAST_SEPARATOR_ID},
};

namespace {
struct Tooltip {
    int command;
    const char* text;
};
const Tooltip TOOLTIPS[] = {
    {1, "Create a New Scenario"},
    {2, "Open a Scenario"},
    {3, "Save the Scenario"},
    {4, "Save Scenario Under a Different Name"},
    {6, "About the Nestward"},
    {8, "Write Accounts To a File"},
    {9, "Read Accounts From a File"},
    {11, "Save Graphs To a File"},
    {12, "Export Accounts"},
    {13, "Import Accounts"},
    {104, "Help"},
    {177, "Inflation Calculator"},
    {178, "Compare Scenarios"},
    {179, "Trade-off Analysis"},
    {180, "Tax/Inflation/Investment Analysis"},
    {401, "Print the Results"},
    {403, "Print Current Graph"},
    {467, "Calculate Credit Card Debt Payoff"},
    {501, "Open A Graph Window"},
    {881, "Mortgage Calculator"},
    {882, "Refinance Mortgage Calculator"},
    {883, "Accelerated Mortgage Calculator"},
    {884, "Open Window's Calculator"},
    {886, "Effective Interest Rate Calculator"},
    {904, "Calculate Rule 72T Distributions"},
};
}  // namespace

const char* toolbar_tooltip_text(int command_id) {
    for (const Tooltip& t : TOOLTIPS)
        if (t.command == command_id) return t.text;
    return nullptr;
}
