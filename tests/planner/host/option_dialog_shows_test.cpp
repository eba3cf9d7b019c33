// The option dialogs' show functions open their own templates; Preferences counts as an open option dialog
// while it shows ("+").
#include "planner/host/option_dialogs.h"

#include "planner/host/preference_dialogs.h"
#include "tests/dialog_recorder.h"

#include <gtest/gtest.h>

TEST(OptionDialogShows, EachOpensItsOwnTemplate) {
    expect_each_show_opens({
        {show_backupop_dialog, "backupop", "backupop"},
        {show_backuppr_dialog, "backuppr", "backuppr"},
        {show_groups_dialog, "groups", "groups"},
        {show_currency_dialog, "currency", "currency"},
        {show_pref_dialog, "pref", "pref+"},
        {show_options_dialog, "options", "options"},
    });
}
