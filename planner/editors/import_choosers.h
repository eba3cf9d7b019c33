// The three choosers of the account import and the results export: New (newtab), Import Account Data
// (updatetab) and Export Account Results (export). Each leaves the command its choice stands for; the main
// window's command carries it out once the chooser has closed.
#pragma once
#include "common/helpers/dialog_table.h"

#include <cstdint>

constexpr int CHOOSER_FIRST = 10;    // radio buttons 10, 11 (and 12 in newtab)
constexpr int CHOOSER_HELP = 3;

extern std::int32_t g_newtab_open;

extern const DialogSteps NEWTAB_DIALOG_STEPS;
extern const DialogSteps UPDATETAB_DIALOG_STEPS;
extern const DialogSteps EXPORT_DIALOG_STEPS;

// The command the last chooser's OK chose (441-447), or 0 after Cancel; reading it clears it.
int take_chooser_command();
