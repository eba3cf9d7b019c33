// The engine's show functions open their own templates; the two options dialogs count as open option dialogs
// while they show ("+").
#include "planner/engine/engine_dialogs.h"

#include "tests/dialog_recorder.h"

#include <gtest/gtest.h>

TEST(EngineDialogShows, EachOpensItsOwnTemplate) {
    expect_each_show_opens(
        {{show_rule_dialog, "rule", "rule"}, {show_aa_dialog, "aa", "aa+"}, {show_mrw_dialog, "mrw", "mrw+"}});
}
