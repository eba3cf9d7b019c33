// The small option dialogs: Automatic Backup and Copy Options (backupop), Global Printer Line Width Offset
// (backuppr), Groups (groups) and Currency (currency). Each checks everything it read before it stores any of it.
#pragma once
#include "common/helpers/dialog_table.h"

#include <cstdint>

// backupop
constexpr int BACKUPS_OFF_BOX = 101;
constexpr int REPORT_COPIES_OFF_BOX = 102;
constexpr int BITMAP_COPIES_OFF_BOX = 103;
constexpr int BACKUP_COUNT_FIELD = 104;
constexpr int OPTION_HELP = 998;
// backuppr
constexpr int LINE_WIDTH_OFFSET_FIELD = 101;
// groups: names 1..10, rates 14.. (minimum 14 + 2(g-1), maximum 15 + 2(g-1)), the folder word 200
constexpr int GROUPS_OK = 11;
constexpr int GROUPS_CANCEL = 12;
constexpr int GROUPS_HELP = 13;
constexpr int GROUP_WORD_FIELD = 200;
constexpr int group_minimum_field(int group) { return 14 + 2 * (group - 1); }
constexpr int group_maximum_field(int group) { return 15 + 2 * (group - 1); }
// currency: radio buttons 101..107 for the codes 0..6
constexpr int CURRENCY_FIRST = 101;
constexpr int CURRENCY_COUNT = 7;

extern std::int32_t g_backup_dialog_open;
extern std::int32_t g_backuppr_dialog_open;   // Global Printer Line Width Offset
extern std::int32_t g_groups_dialog_open;
extern std::int32_t g_currency_dialog_open;

// A whole number typed into a field: blanks around it, an empty field reads 0; anything else that is not a
// whole number (letters, a fraction, one beyond the int range) is refused. Returns 1 with *out set.
int read_whole_field(const char* text, int* out);

extern const DialogSteps BACKUPOP_DIALOG_STEPS;
extern const DialogSteps BACKUPPR_DIALOG_STEPS;
extern const DialogSteps GROUPS_DIALOG_STEPS;
extern const DialogSteps CURRENCY_DIALOG_STEPS;

// Each shows its dialog modally over owner through the dialog table and returns what it ended with (0 when
// it could not be shown).
std::intptr_t show_backupop_dialog(void* instance, WindowHandle owner);
std::intptr_t show_backuppr_dialog(void* instance, WindowHandle owner);
std::intptr_t show_groups_dialog(void* instance, WindowHandle owner);
std::intptr_t show_currency_dialog(void* instance, WindowHandle owner);

// Enters the steps of the option dialogs into the dialog table.
void register_option_dialog_steps();
// Windows build: enters their procedures (and their steps) into the dialog table.
void register_option_dialogs();
