// The run temp files: their row layouts, the "Dooone" ending, quiet runs, and the opening with retries.
#include "planner/engine/run_temp_files.h"

#include "planner/engine/result_lines.h"
#include "planner/engine/plot_file.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_driver.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/file_dialog_log.h"
#include "platform/headless/file_system_log.h"
#include "platform/headless/message_box_log.h"
#include "tests/run_test_support.h"
#include "tests/stopped_clock.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <filesystem>
#include <string>

namespace {

const char* const RUN_FILES[] = {"accfile.tmp", "bigfile.tmp", "infile.tmp", "outfile.tmp",
                                 "rspage1",     "rspage2",     "rspage3",    "rspage4"};

std::string two_account_scenario() {
    std::string folder = start_run_test();
    add_test_account("Savings", ACCOUNT_INVESTMENT_SAVINGS, 10000, 0);   // no growth
    add_test_account("House", ACCOUNT_ASSET, 2000, 0);
    g_scenario_settings.initial_investment_savings = 10000;
    g_scenario_settings.initial_assets = 2000;
    return folder;
}

}  // namespace

TEST(RunTempFiles, EveryFileEndsWithDooone) {
    std::string folder = two_account_scenario();
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    for (const char* name : RUN_FILES) {
        std::string text = data_file_text(folder, name);
        EXPECT_EQ(last_line_of(text), "Dooone") << name;
        EXPECT_EQ(text.back(), '\n') << name;
    }
    for (RunFile* file : {g_accfile, g_bigfile, g_infile, g_outfile, g_rspage1, g_rspage2, g_rspage3, g_rspage4}) {
        EXPECT_EQ(file, nullptr);
    }
}

// The lines of text that contain part.
std::string lines_with(const std::string& text, const std::string& part) {
    std::string kept, line;
    for (char c : text) {
        line += c;
        if (c != '\n') continue;
        if (line.find(part) != std::string::npos) kept += line;
        line.clear();
    }
    return kept;
}

int count_of(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(RunTempFiles, RowLayoutsOfTheDriverAndTheSetUp) {
    std::string folder = two_account_scenario();
    g_account_rate_components_on[0] = 1;
    g_account_cost_basis[0] = 7000;
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);

    std::string accfile = data_file_text(folder, "accfile.tmp");
    EXPECT_EQ(lines_with(accfile, "mark3"),
              "  0.0\tSavings\t2\t9\t3000.000000\tmark3\n"
              "  0.0\tHouse\t2\t9\t2000.000000\tmark3\n");
    EXPECT_EQ(lines_with(accfile, "mark-2"), " 60.0\tSavings\t2\t9\t3000.000000\tmark-2\n");
    EXPECT_EQ(lines_with(accfile, "\t666\t"),
              " 60.0\tSavings\t666\t666\t     10000.00\n"
              " 60.0\tHouse\t666\t666\t      2000.00\n"
              " 61.0\tSavings\t666\t666\t     10000.00\n"
              " 61.0\tHouse\t666\t666\t      2000.00\n");
    EXPECT_EQ(lines_with(data_file_text(folder, "bigfile.tmp"), "Net Worth"),
              " 60.0\tNet Worth $12,000.00\t99\t     12000.00\t99\n"
              " 61.0\tNet Worth $12,000.00\t99\t     12000.00\t99\n");
    EXPECT_EQ(data_file_text(folder, "infile.tmp").substr(0, 16), "2\nSavings\nHouse\n");

    // The rspage1 rows end with the totals after each year end; rspage3 rows with the net worth.
    std::string page1 = data_file_text(folder, "rspage1");
    EXPECT_EQ(page1.substr(0, page1.find('\n') + 1),
              "Age\tIncoming\tOutgoing\tSurplus/Deficit\tInvestments\tTax-free\tRetirement\tNet Worth\n");
    EXPECT_EQ(count_of(page1, "10000.00\t0.00\t0.00\t12000.00\n"), 2);

    std::string page2 = data_file_text(folder, "rspage2");
    EXPECT_EQ(page2.substr(0, page2.find("\n\n") + 2),
              "Age\tRealized Gain\tDividends\tInterest\tUnrealized Gain\tRetirement Account Interest"
              "\tTaxes on Savings Interest\tTaxes on Capital Gain\tTaxes on Dividends\n\n");
    EXPECT_NE(page2.find("\n-99.0\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\nDooone\n"), std::string::npos);
    std::string page3 = data_file_text(folder, "rspage3");
    EXPECT_EQ(page3.substr(0, 19), "Age\tTotal Incoming\t");
    EXPECT_NE(page3.find("\tDepreciation\tNet Worth\n\n\n"), std::string::npos);
    EXPECT_EQ(count_of(page3, "\t12000.00\n"), 2);
    const std::string page3_end = "\t12000.00\nDooone\n";
    EXPECT_EQ(page3.substr(page3.size() - page3_end.size()), page3_end);
    std::string page4 = data_file_text(folder, "rspage4");
    EXPECT_EQ(page4.substr(0, page4.find("\n\n") + 2),
              "Age\tPortfolio ROR\tInvestment Savings ROR\tTax Free Savings ROR\tRetirement Savings ROR\n\n");
}

// The row writers put the pieces in without a format: the same characters as the formats they replace, over
// ages, codes and amounts of every size and sign (float amounts, as the runs pass them).
TEST(RunTempFiles, RowWritersMakeTheCharactersOfTheirFormats) {
    std::mt19937 random(37);
    std::uniform_real_distribution<float> amount(-3e8f, 3e8f);
    std::uniform_int_distribution<int> code(-2000, 2000);
    const float special[] = {0.0f, -0.0f, 0.005f, -0.005f, 0.125f, 99.995f, 1234.565f, 1e-7f, 3.4e38f, -3.4e38f};
    RunFile file;
    std::string expected;
    char row[512];
    for (int i = 0; i < 3000; ++i) {
        float age = static_cast<float>(i % 130) + (i % 3 == 0 ? 0.5f : 0.0f);
        float a = i < 10 ? special[i] : amount(random) / static_cast<float>(1 << (i % 24));
        int c = code(random);
        const char* prefix = i % 2 ? "**" : "";
        write_event_row(&file, age, {prefix, "Event name"}, c, a, i % 1000);
        std::snprintf(row, sizeof row, "%5.1f\t%s%s\t%d\t%13.2f\t%d\n", age, prefix, "Event name", c, a, i % 1000);
        expected += row;
        write_event_row(&file, age, {"Line of Credit: To ", "Event name", ":"}, c, a, -c);
        std::snprintf(row, sizeof row, "%5.1f\tLine of Credit: To %s:\t%d\t%13.2f\t%d\n", age, "Event name", c, a, -c);
        expected += row;
        write_account_row(&file, age, "Account", "666", c, a);
        std::snprintf(row, sizeof row, "%5.1f\t%s\t666\t%d\t%13.2f\n", age, "Account", c, a);
        expected += row;
        write_account_row(&file, age, "Account", "3", c, a, false);
        std::snprintf(row, sizeof row, "%5.1f\t%s\t3\t%d\t%f\n", age, "Account", c, a);
        expected += row;
        write_cell_row(&file, " 61.0", "Flow", a);
        write_cell_row(&file, "2031", "Flow", a, -11);
        std::snprintf(row, sizeof row, "%s\t%s\t%13.2f\n%s\t%s\t%-11.2f\n", " 61.0", "Flow", a, "2031", "Flow", a);
        expected += row;
        run_file_fixed(&file, a, 2);
        run_file_putc(&file, ' ');
        run_file_fixed(&file, a, 2, -13);
        run_file_int(&file, c);
        std::snprintf(row, sizeof row, "%.2f %-13.2f%d", a, a, c);
        expected += row;
    }
    write_event_row(nullptr, 1.0f, {"", "nothing"}, 1, 1.0f, 1);   // a file that is not open takes nothing
    ASSERT_EQ(run_file_text(file), expected);
}

// The first cell of a row: "%4d" of the calendar year while years are shown, else "%5.1f" or "%.1f" of the age,
// cut like snprintf.
TEST(RunTempFiles, YearOrAgeCellsAreTheirFormatsText) {
    const float ages[] = {0.0f, 5.25f, 65.0f, 99.95f, 120.5f, -3.0f, 1234.5f};
    const int birth_years[] = {1961, 0, -2000, 123456};
    char cell[32], expected[32];
    for (float age : ages) {
        g_show_years = 0;
        format_year_or_age_cell(cell, sizeof cell, age, 5);
        std::snprintf(expected, sizeof expected, "%5.1f", age);
        EXPECT_STREQ(cell, expected) << age;
        format_year_or_age_cell(cell, sizeof cell, age, 0);
        std::snprintf(expected, sizeof expected, "%.1f", age);
        EXPECT_STREQ(cell, expected) << age;
        format_year_or_age_cell(cell, 4, age, 5);   // cut to three characters
        std::snprintf(expected, sizeof expected, "%5.1f", age);
        expected[3] = '\0';
        EXPECT_STREQ(cell, expected) << age;
        g_show_years = 1;
        for (int birth : birth_years) {
            g_birth_year = birth;
            format_year_or_age_cell(cell, sizeof cell, age, 5);
            std::snprintf(expected, sizeof expected, "%4d", whole_age(age) + g_birth_year + g_birthday_ahead);
            EXPECT_STREQ(cell, expected) << age << " " << birth;
            expected[2] = '\0';
            format_year_or_age_cell(cell, 3, age, 5);
            EXPECT_STREQ(cell, expected) << age << " " << birth;
        }
    }
    g_show_years = 0;
    g_birth_year = 0;
}

TEST(RunTempFiles, HeadersFollowTheOptions) {
    std::string folder = two_account_scenario();
    g_show_years = 1;
    g_birth_year = 1950;
    g_scenario_options.include_equity = 1;
    g_scenario_options.include_assets = 1;
    g_account_summary = 1;
    int loan = add_test_event(EVENT_LOAN, 61, 70, 5000, "Credit line");
    g_events[loan].subtype = LOAN_REVERSE_MORTGAGE;
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    EXPECT_EQ(data_file_text(folder, "infile.tmp").substr(0, 31), "3\nSavings\nHouse\nLine of Credit\n");
    EXPECT_EQ(data_file_text(folder, "rspage4").substr(0, 4), "Year");
    EXPECT_NE(data_file_text(folder, "rspage4").find("\tEquity ROR\tAsset ROR\n\n"), std::string::npos);
    EXPECT_NE(data_file_text(folder, "rspage3").find("\tDepreciation\tSavings\tHouse\tNet Worth\n"),
              std::string::npos);
    g_show_years = 0;
}

TEST(RunTempFiles, NoLineOfCreditNameWithFiftyAccounts) {
    std::string folder = start_run_test();
    for (int i = 0; i < ACCOUNT_COUNT_MAX; ++i) add_test_account(("A" + std::to_string(i)).c_str(), 0, 1, 0);
    int loan = add_test_event(EVENT_LOAN, 61, 70, 5000);
    g_events[loan].subtype = LOAN_REVERSE_MORTGAGE;
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    std::string infile = data_file_text(folder, "infile.tmp");
    EXPECT_EQ(infile.substr(0, 3), "50\n");
    EXPECT_EQ(infile.find("Line of Credit"), std::string::npos);
}

TEST(RunTempFiles, AQuietRunWritesNoFileAndFillsTheSameTables) {
    std::string folder = two_account_scenario();
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    YearSummaryRecord loud[3];
    std::memcpy(loud, g_year_summary, sizeof loud);
    int loud_rows = g_year_row;
    for (const char* name : RUN_FILES) write_file_text(folder + name, "previous run\n");

    g_quiet = 1;
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    g_quiet = 0;
    for (const char* name : RUN_FILES) EXPECT_EQ(data_file_text(folder, name), "previous run\n") << name;
    EXPECT_EQ(g_year_row, loud_rows);
    EXPECT_EQ(std::memcmp(loud, g_year_summary, sizeof loud), 0);
}

TEST(RunTempFiles, AFileThatCannotBeOpenedIsTriedThreeTimesAndReported) {
    std::string folder = two_account_scenario();
    std::filesystem::create_directory(folder + "rspage2");   // a folder of that name cannot be opened as a file
    EXPECT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "FILE ERROR");
    EXPECT_EQ(recorded_boxes()[0].text, "Cannot open temporary print file -- " + folder + "rspage2");
    EXPECT_EQ(slept_milliseconds(), 2000u);
    for (RunFile* file : {g_accfile, g_bigfile, g_infile, g_outfile, g_rspage1, g_rspage2, g_rspage3, g_rspage4}) {
        EXPECT_EQ(file, nullptr);
    }

    two_account_scenario();
    copy_text(g_data_folder, (folder + "missing" PATH_SEP).c_str());
    EXPECT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "Cannot open temporary print file -- " + folder + "missing" PATH_SEP "accfile.tmp");
}

// A run over the longer files of an earlier run leaves exactly what it would leave in an empty folder.
TEST(RunTempFiles, ARunOverLongerFilesLeavesOnlyItsOwnText) {
    const char* files[] = {"accfile.tmp", "bigfile.tmp", "infile.tmp", "outfile.tmp", "rspage1",
                           "rspage2",     "rspage3",     "rspage4",    "plotinf01.tmp"};
    StoppedClock clock;
    std::string fresh = two_account_scenario();
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    std::string reused = two_account_scenario();
    g_scenario_settings.end_age = 90;
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    std::uintmax_t long_size = std::filesystem::file_size(reused + "bigfile.tmp");
    two_account_scenario();
    copy_text(g_data_folder, reused.c_str());
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    EXPECT_LT(std::filesystem::file_size(reused + "bigfile.tmp"), long_size);
    for (const char* name : files) EXPECT_EQ(read_file_text(reused + name), read_file_text(fresh + name)) << name;
}

#ifndef _WIN32
// A full disk: each output in turn is a link to /dev/full, where every write fails for want of space. The run
// stops with one message naming the file and reports failure; the other files are still written out or left.
TEST(RunTempFiles, AFileTheDiskCannotTakeStopsTheRunWithItsName) {
    struct Case {
        const char* file;   // the data-folder file that lands on the full disk, or "" for the result file
        int mode;
    } cases[] = {
        {"accfile.tmp", RUN_MODE_LIST}, {"bigfile.tmp", RUN_MODE_LIST},   {"rspage2", RUN_MODE_LIST},
        {"plotinf01.tmp", RUN_MODE_LIST}, {"ptmpsch.dat", RUN_MODE_PRINT_FILE}, {"", RUN_MODE_RESULT_FILE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file[0] ? c.file : "result file");
        std::string folder = two_account_scenario();
        std::string full_path = c.file[0] ? folder + c.file : "/dev/full";
        if (c.file[0]) std::filesystem::create_symlink("/dev/full", full_path);
        if (c.mode == RUN_MODE_RESULT_FILE) queue_file_dialog_answer(full_path);
        EXPECT_EQ(run_scenario(nullptr, c.mode), 0);
        ASSERT_EQ(recorded_boxes().size(), 1u);
        EXPECT_EQ(recorded_boxes()[0].caption, "FILE ERROR");
        EXPECT_EQ(recorded_boxes()[0].text, "Cannot write " + full_path);
        for (RunFile* file : {g_accfile, g_bigfile, g_infile, g_outfile, g_rspage1, g_rspage2, g_rspage3, g_rspage4,
                              g_plot_file}) {
            EXPECT_EQ(file, nullptr);
        }
        EXPECT_EQ(g_result_file, nullptr);
    }
}
#endif
