// The question asked before the scenario is replaced or the planner ends: save the changes first?
#pragma once
#include <cstdint>

constexpr int SAVE_ANSWER_NOTHING_TO_ASK = 1;
constexpr int SAVE_ANSWER_CANCEL = 2;
constexpr int SAVE_ANSWER_SAVED = 6;
constexpr int SAVE_ANSWER_NO = 7;

// 1 nothing to ask (the scenario is unchanged or the agreement not yet answered); 7 No;
// 2 Cancel; 6 Yes, and the scenario was saved. A Yes whose save failed answers 2, so the caller keeps the
// scenario (and the window) as it is: the failed save has already said why. On Yes with incremental account
// rates still moved, "Account Rate Warning" asks once more and its No answers 2.
int confirm_save_changes();

// 1 while the question is on the screen.
extern std::int32_t g_save_question_open;
