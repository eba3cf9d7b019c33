// The schedule printer's reader: the setup block, graphs and table lines, titles, header row and rows, and the
// planner's own schedule file read back.
#include "planner/model/plotter_schedule.h"
#include "common/helpers/folders.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/drawing_recording.h"
#include "schedule_printer/schedule_file.h"
#include "schedule_printer/schedule_table.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Measure {
    DrawSurface* surface = make_recording_surface(2400, 3000, 300);
    ~Measure() { free_draw_surface(surface); }
};

ScheduleRead read_text(const std::string& text) {
    Measure m;
    return read_schedule_text(m.surface, text.data(), text.size());
}

const std::string SETUP = "BANNER\nNOCOLOR\nLOGO\nNOWATERMARK\nAB\nLoan Schedule\nDATE\n";
const std::string TITLES = "one\ntwo\nthree\nfour\nfive\n";
const std::string HEADER = " Year \t Yearly Principal \t Interest \n";

}  // namespace

TEST(ScheduleFile, SetupAndOptionLines) {
    struct Case {
        std::string text;
        int banner, logo, watermark, graphs, table;
        const char* header0;
        const char* header1;
    } cases[] = {
        {"ENDOFSETUP\nPLOT\nDATA\n" + TITLES, 0, 0, 0, 1, 1, "Tolvern Software", "DATE"},
        {SETUP + "NOPLOT\nNODATA\n" + TITLES, 1, 1, 0, 0, 0, "Tolvern Software", "Loan Schedule"},
        {SETUP + "GRAPHS\nDATA\n" + TITLES, 1, 1, 0, 0, 1, "Tolvern Software", "Loan Schedule"},
        {SETUP + "PLOT\nDATA\n" + TITLES, 1, 1, 0, 1, 1, "Tolvern Software", "Loan Schedule"},
        {"NOBANNER\nNOCOLOR\nNOLOGO\nWATERMARK\n\"Acme Loans\"\n", 0, 0, 1, 0, 1, "Acme Loans", "DATE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read_text(c.text), SCHEDULE_READ);
        EXPECT_EQ(g_print_banner, c.banner);
        EXPECT_EQ(g_print_logo, c.logo);
        EXPECT_EQ(g_print_watermark, c.watermark);
        EXPECT_EQ(g_print_graphs, c.graphs);
        EXPECT_EQ(g_print_table, c.table);
        EXPECT_STREQ(g_header_texts[0], c.header0);
        EXPECT_STREQ(g_header_texts[1], c.header1);
        EXPECT_EQ(g_schedule_colours[0], rgb(82, 28, 142));
    }
}

TEST(ScheduleFile, ColourLinesReplaceDefaultsAndNonHexKeepsThem) {
    std::string text = "BANNER\nCOLOR\nff\nzz\n";
    for (int i = 2; i < 16; ++i) text += "10203\n";
    read_text(text + "LOGO\n");
    EXPECT_EQ(g_schedule_colours[0], rgb(255, 0, 0));
    EXPECT_EQ(g_schedule_colours[1], rgb(0, 0, 255)) << "a line that is no hex number keeps the default";
    EXPECT_EQ(g_schedule_colours[15], Colour{0x10203});
    EXPECT_EQ(g_print_logo, 1);
}

TEST(ScheduleFile, TitlesHeaderRowAndRows) {
    std::string long_title(150, 'x');
    std::string text = "ENDOFSETUP\nPLOT\nDATA\n" + long_title + "\ntwo\nRate 6%\nfour\nfive\n" + HEADER +
                       "---------\t---------\n\n1\t2456.02\t11933.19\n2\tabc\t7\nENDOFDATA\n3\t1\t1\n";
    ASSERT_EQ(read_text(text), SCHEDULE_READ);
    EXPECT_EQ(g_title_line_count, 7);
    EXPECT_STREQ(g_title_lines[2], "Rate 6%") << "a trailing percent sign stays";
    const ScheduleTable& t = g_schedule_table;
    ASSERT_EQ(t.column_count, 3);
    EXPECT_STREQ(t.names[0], " Year  ");
    EXPECT_STREQ(t.names[1], " Yearly Principal  ");
    EXPECT_EQ(t.widths[0], 7 * 8) << "the first column keeps its measured width";
    EXPECT_EQ(t.widths[1], 19 * 8);
    EXPECT_EQ(t.widths[2], 15 * 8) << "a short name gets 15 character widths";
    EXPECT_EQ(g_schedule_line_height, 16);
    ASSERT_EQ(t.row_count, 2);
    EXPECT_FLOAT_EQ(t.values[0][1], 2456.02f);
    EXPECT_FLOAT_EQ(t.values[1][1], 0.0f) << "a cell without number text reads 0";
    EXPECT_FLOAT_EQ(t.values[1][2], 7.0f);
}

TEST(ScheduleFile, LimitsAndDamagedCells) {
    std::string text = "ENDOFSETUP\nNOPLOT\nDATA\n" + TITLES + HEADER;
    std::string many = text;
    for (int r = 0; r < 200; ++r) many += std::to_string(r + 1) + "\t1\t2\n";
    EXPECT_EQ(read_text(many), SCHEDULE_READ);
    EXPECT_EQ(g_schedule_table.row_count, SCHEDULE_MAX_ROWS);
    EXPECT_FLOAT_EQ(g_schedule_table.values[152][0], 153.0f);

    std::string wide = "ENDOFSETUP\nNOPLOT\nDATA\n" + TITLES;
    wide += std::string(60, 'n') + "\t";
    for (int c = 1; c < 60; ++c) wide += "c" + std::to_string(c) + "\t";
    EXPECT_EQ(read_text(wide + "\n"), SCHEDULE_READ);
    EXPECT_EQ(g_schedule_table.column_count, SCHEDULE_MAX_COLUMNS);
    EXPECT_EQ(std::string(g_schedule_table.names[0]).size(), 49u) << "a name is cut to 49 characters";
    EXPECT_STREQ(g_schedule_table.names[49], "c49 ");

    for (const char* bad : {"1\tinf\t2\n", "1\t1e50\t2\n", "1\tnan\t2\n"}) {
        EXPECT_EQ(read_text(text + bad), SCHEDULE_DAMAGED) << bad;
        EXPECT_EQ(g_schedule_table.row_count, 0);
    }
}

TEST(ScheduleFile, MissingFileLogsAndReadsNothing) {
    std::filesystem::path folder = std::filesystem::path(make_temp_folder()).parent_path();
    std::filesystem::create_directories(folder / "bmps");  // the log lies in the base's bmps folder
    std::string base = folder.string() + PATH_SEP;
    Measure m;
    std::string missing = base + "nowhere.dat";
    EXPECT_EQ(read_schedule_file(m.surface, missing.c_str(), base.c_str()), SCHEDULE_UNREADABLE);
    const std::string bmps = base + "bmps" PATH_SEP;
    std::ifstream log(bmps + "plotter.log");
    std::stringstream lines;
    lines << log.rdbuf();
    EXPECT_EQ(lines.str(), missing + "\n" + bmps + "plotter.log\n" + bmps + "wmark.bmp\nCannot open " + missing +
                               " for reading.\n");
    EXPECT_EQ(g_schedule_table.row_count, 0);
}

TEST(ScheduleFile, ReadsThePlannersScheduleFile) {
    std::filesystem::path folder = std::filesystem::path(make_temp_folder()).parent_path();
    std::filesystem::create_directories(folder);
    copy_text(g_data_folder, (folder.string() + "/").c_str());
    char info_3[80] = "";
    ASSERT_EQ(write_plotter_schedule(PLOTTER_SCHEDULE_FILE, 1, 200000.0f, 30.0f, 6.0f, "Tolvern Software Nestward",
                                     "Loan Schedule", "DATE", "Principal: $200,000.00", "Rate: 6.000%", info_3,
                                     "Term: 30 years", 0),
              0);
    Measure m;
    std::string path = folder.string() + "/" + PLOTTER_SCHEDULE_FILE;
    ASSERT_EQ(read_schedule_file(m.surface, path.c_str(), g_data_folder), SCHEDULE_READ);
    EXPECT_STREQ(g_header_texts[0], "Tolvern Software Nestward");
    EXPECT_STREQ(g_header_texts[1], "Loan Schedule");
    EXPECT_STREQ(g_header_texts[2], "DATE");
    EXPECT_STREQ(g_title_lines[2], "Monthly Payment: $1,199.10");
    EXPECT_EQ(g_schedule_table.column_count, 5);
    ASSERT_EQ(g_schedule_table.row_count, 30);
    // The writer sums the months in single precision, so its cents may differ by one from the exact figures.
    EXPECT_NEAR(g_schedule_table.values[0][1], 2456.02f, 0.015f);
    EXPECT_NEAR(g_schedule_table.values[0][2], 11933.19f, 0.015f);
    EXPECT_FLOAT_EQ(g_schedule_table.values[29][0], 30.0f);
}
