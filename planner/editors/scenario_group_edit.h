// The Scenario Selection dialog (template scenno: the event's scenario groups and the groups' names) and the
// Scenario Event Order dialog (template scenorder: the event's sort id), both on the event at g_event_count.
#pragma once
#include "common/helpers/dialog_table.h"

constexpr int SCENNO_ALL = 101;             // "Include in all scenarios (Baseline)"
constexpr int SCENNO_GROUP_FIRST = 102;     // 102..106: scenario groups 1..5
constexpr int SCENNO_BASELINE_ONLY = 107;
constexpr int SCENNO_BASELINE_LABEL = 108;
constexpr int SCENNO_BASE_NAME = 110;
constexpr int SCENNO_NAME_FIRST = 111;      // 111..115: names of groups 1..5
constexpr int SCENNO_HELP = 3;
constexpr int SCENORDER_ID = 101;
constexpr int SCENORDER_HELP = 3;
constexpr int SCENORDER_QUESTION = 555;

extern const DialogSteps SCENNO_DIALOG_STEPS;
extern const DialogSteps SCENORDER_DIALOG_STEPS;

void init_scenno_dialog(WindowHandle dialog);
int scenno_dialog_command(WindowHandle dialog, int control_id, int notification);
void init_scenorder_dialog(WindowHandle dialog);
int scenorder_dialog_command(WindowHandle dialog, int control_id, int notification);

// The name a group is shown with: the stored one, or "Base Line" / "Scenario Group n" when it is shorter than 3
// characters. group 0..5.
void shown_group_name(int group, char* out, unsigned size);
