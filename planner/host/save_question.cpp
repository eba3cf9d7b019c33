// The question asked before the scenario is replaced or the planner ends: save the changes first?
#include "planner/host/save_question.h"

#include "planner/host/command_dispatcher.h"
#include "planner/host/main_window_state.h"
#include "common/helpers/message_box.h"
#include "platform/message_box.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/settings_files.h"

#include <cstdio>

std::int32_t g_save_question_open = 0;

int confirm_save_changes() {
    if (!g_scenario_changed || g_agreement_state == 0) return SAVE_ANSWER_NOTHING_TO_ASK;
    char text[SCENARIO_PATH_SIZE + 64];
    std::snprintf(text, sizeof text, "Do you wish to save the file %s?", g_save_path);
    g_save_question_open = 1;
    int answer = show_message_box(g_main_window, text, "Tolvern Nestward", " ",
                                  BOX_YESNOCANCEL | BOX_ICONQUESTION);
    if (answer == BOX_ANSWER_YES && account_rates_moved()) {
        // This one question is the classic box of the main window.
        int go_on = platform_show_classic_message_box(g_main_window, ACCOUNT_RATE_WARNING_TEXT, "Account Rate Warning",
                                                      BOX_YESNO | BOX_ICONWARNING);
        if (go_on != BOX_ANSWER_YES) answer = BOX_ANSWER_CANCEL;
    }
    g_save_question_open = 0;
    if (answer == BOX_ANSWER_YES) return write_scenario_file() ? SAVE_ANSWER_SAVED : SAVE_ANSWER_CANCEL;
    if (answer == BOX_ANSWER_NO) return SAVE_ANSWER_NO;
    return SAVE_ANSWER_CANCEL;
}
