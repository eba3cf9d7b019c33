// The planner's command line: which switch words set which flags, and the scenario path it carries.
#include "planner/model/command_line_switches.h"

#include "planner/engine/event_order.h"
#include "planner/model/run_state.h"
#include "common/helpers/debug_trace.h"
#include "planner/model/display_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Flags {
    int debug, no_recalc, short_run, transfer_key, transfers_first, current_folder, lighten, rmd_not_strict,
        random_summary, scheme, reports_without_recalc, rpreview;
    bool operator==(const Flags& o) const {
        return debug == o.debug && no_recalc == o.no_recalc && short_run == o.short_run &&
               transfer_key == o.transfer_key && transfers_first == o.transfers_first &&
               current_folder == o.current_folder && lighten == o.lighten && rmd_not_strict == o.rmd_not_strict &&
               random_summary == o.random_summary && scheme == o.scheme &&
               reports_without_recalc == o.reports_without_recalc && rpreview == o.rpreview;
    }
};

void set_defaults() {
    g_debug_log_enabled = 0;
    g_no_recalc = 0;
    g_short_run = 0;
    g_transfer_sort_key = 0;
    g_transfers_first = 1;
    g_open_in_current_folder = 0;
    g_lighten_colours = 1;
    g_rmd_not_strict = 0;
    g_random_summary = 1;
    g_colour_scheme = 2;
    g_reports_without_recalc = 0;
    g_rpreview = 0;
}

Flags current() {
    return {g_debug_log_enabled, g_no_recalc,       g_short_run,          g_transfer_sort_key,
            g_transfers_first,   g_open_in_current_folder, g_lighten_colours, g_rmd_not_strict,
            g_random_summary,    g_colour_scheme,   g_reports_without_recalc, g_rpreview};
}

const Flags DEFAULTS = {0, 0, 0, 0, 1, 0, 1, 0, 1, 2, 0, 0};

}  // namespace

TEST(CommandLineSwitches, EachWordSetsItsFlagWhereverItStands) {
    struct Case {
        const char* line;
        Flags expected;
        int names_scenario;
    } cases[] = {
        {"", DEFAULTS, 0},
        {"DUMPIT", {1, 0, 0, 0, 1, 0, 1, 0, 1, 2, 0, 0}, 0},
        {"NOQAR QDEBUG", {0, 1, 1, 0, 1, 0, 1, 0, 1, 2, 0, 0}, 0},
        {"OTRANS transferfirst", {0, 0, 0, 1, 0, 0, 1, 0, 1, 2, 0, 0}, 0},
        {"QMODE LIGHTER RMNOTSTRICT", {0, 0, 0, 0, 1, 1, 0, 1, 1, 2, 0, 0}, 0},
        {"SUMMARY RANDOMREPORTS RPREVIEW", {0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 1, 1}, 0},
        {"GRAY", {0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0}, 0},
        {"DARKYELLOW GRAY", {0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0}, 0},  // DARKYELLOW is tested last and wins
        {"dumpit gray transferFirst", DEFAULTS, 0},                        // case matters
        {"C:\\plans\\DUMPITALL.qar", {1, 0, 0, 0, 1, 0, 1, 0, 1, 2, 0, 0}, 1},  // a word inside a path counts
        {"C:\\plans\\retire.qar", DEFAULTS, 1},
        {"C:\\plans\\retire.QAR", DEFAULTS, 1},
        {"C:\\plans\\retire.QaR", DEFAULTS, 1},
        {"C:\\plans\\retire.qAr", DEFAULTS, 1},
        {"C:\\plans\\retire.qar1", DEFAULTS, 1},
        {"C:\\plans\\retire.qar7", DEFAULTS, 1},
        {"C:\\plans\\retire.qar10", DEFAULTS, 1},
        {"C:\\plans\\retire.qa", DEFAULTS, 0},
        {"C:\\plans\\retire.Qar", DEFAULTS, 0},  // not one of the listed forms
    };
    for (const Case& c : cases) {
        set_defaults();
        read_command_line_switches(c.line);
        EXPECT_TRUE(current() == c.expected) << c.line;
        EXPECT_EQ(command_line_names_scenario(c.line), c.names_scenario) << c.line;
    }
}

TEST(CommandLineSwitches, DumpitAndOtransAreClearedWhenAbsent) {
    g_debug_log_enabled = 1;
    g_transfer_sort_key = 1;
    g_no_recalc = 1;
    read_command_line_switches("QDEBUG");
    EXPECT_EQ(g_debug_log_enabled, 0);
    EXPECT_EQ(g_transfer_sort_key, 0);
    EXPECT_EQ(g_no_recalc, 1) << "the other flags keep what they had";
    set_defaults();
}

TEST(CommandLineSwitches, WordsTestedWhereTheyAct) {
    EXPECT_EQ(command_line_has_word("C:\\x.qar REVERT", "REVERT"), 1);
    EXPECT_EQ(command_line_has_word("Euro", "Euro"), 1);
    EXPECT_EQ(command_line_has_word("euro", "Euro"), 0);
    EXPECT_EQ(command_line_has_word(nullptr, "Euro"), 0);
}

TEST(CommandLineSwitches, ScenarioPathLosesItsQuotesOrIsTakenWhole) {
    struct Case {
        const char* line;
        const char* path;
    } cases[] = {
        {"\"C:\\My Plans\\retire.qar\"", "C:\\My Plans\\retire.qar"},
        {"C:\\plans\\retire.qar", "C:\\plans\\retire.qar"},
        {"C:\\plans\\retire.qar DUMPIT", "C:\\plans\\retire.qar DUMPIT"},     // switch words stay in the path
        {"\"C:\\plans\\retire.qar\" DUMPIT", "C:\\plans\\retire.qar\" DUMPI"},  // first and last character go
        {"\"", ""},
    };
    for (const Case& c : cases) {
        char out[264];
        ASSERT_EQ(scenario_path_from_command_line(c.line, out, sizeof out), 1) << c.line;
        EXPECT_STREQ(out, c.path);
    }
}

TEST(CommandLineSwitches, OverLongPathIsRefusedNotCut) {
    std::string line = "C:\\" + std::string(300, 'a') + ".qar";
    char out[264] = "stale";
    EXPECT_EQ(scenario_path_from_command_line(line.c_str(), out, sizeof out), 0);
    EXPECT_STREQ(out, "");
    std::string fits = "\"" + std::string(263, 'b') + "\"";  // 263 characters once unquoted
    EXPECT_EQ(scenario_path_from_command_line(fits.c_str(), out, sizeof out), 1);
    EXPECT_EQ(std::string(out).size(), 263u);
}
