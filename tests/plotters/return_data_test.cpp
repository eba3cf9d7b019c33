// The return-data plotter's list and data files and their statistics, on small invented files.
#include "plotters/plotter_folders.h"
#include "plotters/return_data.h"
#include "plotters/return_painter.h"
#include "platform/headless/drawing_recording.h"
#include "platform/headless/registry_setting.h"
#include "platform/headless/shell_folders_setting.h"
#include "platform/shell_folders.h"
#include "plotters/graph_file.h"
#include "common/helpers/currency.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_messages;
void record_message(const char* text, const char* caption) { g_messages.push_back(std::string(caption) + ": " + text); }

class ReturnDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::path(make_temp_folder()).parent_path().string() + "/";
        std::filesystem::create_directories(folder_ + "hdata");
        data_ = std::make_unique<ReturnData>();
        g_messages.clear();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    void write(const std::string& name, const std::string& text) { std::ofstream(folder_ + name) << text; }
    // A normal-mode file of yearly returns as fractions, from 1990.
    void write_returns(const std::string& name, const std::vector<const char*>& values) {
        std::string text = std::to_string(values.size()) + "\n";
        for (std::size_t i = 0; i < values.size(); ++i) text += std::to_string(1990 + i) + " " + values[i] + "\n";
        write(name, text);
    }
    int read_list() { return read_return_list(folder_.c_str(), "hfiles.tmp", 0, *data_, record_message); }
    std::string folder_;
    std::unique_ptr<ReturnData> data_;
};

}  // namespace

// Means 2, 2 and 4.333333 percent; deviations 0.816497, 0.816497, 4.921608; A and B move exactly against
// each other, C goes with B more than with A.
TEST_F(ReturnDataTest, StatisticsOfThreeFiles) {
    write_returns("A", {".01", ".02", ".03"});
    write_returns("hdata\\B", {".03", ".02", ".01"});
    write_returns("C", {".05", ".10", "-.02"});
    write("hfiles.tmp", "3\nA\nhdata\\B\nC\n");
    ASSERT_EQ(read_list(), 1);
    ASSERT_EQ(data_->file_count, 3);
    EXPECT_STREQ(data_->labels[1], "B") << "the name after the last backslash";
    EXPECT_STREQ(data_->labels[0], "A");
    EXPECT_EQ(data_->first_year, 1990);
    ASSERT_EQ(compute_return_statistics(*data_), 1);
    const float means[] = {2.0f, 2.0f, 4.333333f}, deviations[] = {0.816497f, 0.816497f, 4.921608f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(data_->means[i], means[i], 1e-5f) << i;
        EXPECT_NEAR(data_->deviations[i], deviations[i], 1e-5f) << i;
    }
    struct Cell {
        int row, column;
        const char* text;
    } const cells[] = {{0, 1, "-1.00"}, {0, 2, "-0.58"}, {1, 2, "0.58"}, {2, 2, "1.00"}};
    for (const Cell& c : cells) {
        char text[16];
        correlation_cell(*data_, c.row, c.column, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.row << "-" << c.column;
    }
}

// A flat file has no correlations; statistics use the rows every file holds, the graph the most any holds.
TEST_F(ReturnDataTest, FlatFilesAndFilesOfDifferentLengths) {
    write_returns("flat", {".05", ".05", ".05", ".05"});
    write_returns("short", {".01", ".03"});
    write("hfiles.tmp", "2\nflat\nshort\n");
    ASSERT_EQ(read_list(), 1);
    ASSERT_EQ(compute_return_statistics(*data_), 1);
    EXPECT_EQ(data_->statistics_rows, 2);
    EXPECT_EQ(return_rows_shown(*data_), 4);
    char text[16];
    correlation_cell(*data_, 0, 1, text, sizeof text);
    EXPECT_STREQ(text, "n/a");
    EXPECT_FLOAT_EQ(data_->means[1], 2.0f);
}

TEST_F(ReturnDataTest, BadFilesAreSkippedAndReported) {
    write_returns("good", {".0725"});
    write("letters", "abc\n1990 .01\n");
    write("too-many", "30001\n1990 .01\n");
    write("not-a-pair", "1\n1990\n");
    write("infinite", "1\n1990 inf\n");
    write("huge", "1\n1990 1e39\n");
    write("hex", "1\n1990 0x10\n");
    write("fewer", "3\n1990 .01\n1991 .02\n");
    write("percent", "1\n1990 1e37\n");   // a float, but not in percent
    write("hfiles.tmp", "11\ngood\nmissing\nletters\ntoo-many\nnot-a-pair\ninfinite\nhuge\nhex\nfewer\npercent\n" +
                            std::string(30, 'n') + "\n");
    ASSERT_EQ(read_list(), 1);
    ASSERT_EQ(data_->file_count, 1);
    EXPECT_FLOAT_EQ(data_->values[0][0], 7.25f) << "a fraction is shown in percent";
    EXPECT_EQ(data_->rows[0], 1) << "a refused file changes nothing";
    ASSERT_EQ(g_messages.size(), 10u);
    EXPECT_EQ(g_messages[0], "FILE OPEN ERROR: Cannot open " + folder_ + "missing for reading.");
    EXPECT_EQ(g_messages[1], "FILE OPEN ERROR: " + folder_ + "letters is not a valid Nestward file.");
    for (std::size_t m = 1; m < 9; ++m) EXPECT_NE(g_messages[m].find("is not a valid Nestward file."), std::string::npos);
    EXPECT_NE(g_messages[9].find("too long"), std::string::npos);
}

TEST_F(ReturnDataTest, ListLimitsAndReloading) {
    std::string list = "12\n";
    for (int i = 0; i < 12; ++i) {
        write_returns("f" + std::to_string(i), {".01", ".02"});
        list += "f" + std::to_string(i) + "\n";
    }
    write("hfiles.tmp", list);
    ASSERT_EQ(read_list(), 1);
    EXPECT_EQ(data_->file_count, RETURN_FILES_MOST);
    EXPECT_EQ(data_->listed_count, RETURN_FILES_MOST);
    // The Data Files dialog leaves two chosen: they come back at the first two positions.
    for (int i = 0; i < RETURN_FILES_MOST; ++i) data_->selected[i] = i == 3 || i == 7;
    reload_selected_files(folder_.c_str(), 0, *data_, record_message);
    ASSERT_EQ(data_->file_count, 2);
    EXPECT_STREQ(data_->labels[0], "f3");
    EXPECT_STREQ(data_->labels[1], "f7");
    ASSERT_EQ(compute_return_statistics(*data_), 1);
    EXPECT_EQ(read_return_list(folder_.c_str(), "mfiles.tmp", 1, *data_, record_message), 0);
    EXPECT_EQ(g_messages.back(), "FILE OPEN ERROR: Cannot open " + folder_ + "mfiles.tmp for reading.");
}

// Other data: eight header lines and the goal before the count; amounts are kept as they are.
TEST_F(ReturnDataTest, OtherDataKeepsItsHeaderAndGoal) {
    write("net", "Net Worth by Percent of Trials\nl2\nl3\nl4\nl5\nl6\nl7\nl8\n250000\n2\n0 100000\n1 300000\n");
    write("mfiles.tmp", "1\nnet\n");
    ASSERT_EQ(read_return_list(folder_.c_str(), "mfiles.tmp", 1, *data_, record_message), 1);
    ASSERT_EQ(data_->file_count, 1);
    EXPECT_STREQ(data_->header_lines[0], "Net Worth by Percent of Trials");
    EXPECT_FLOAT_EQ(data_->goal, 250000.0f);
    EXPECT_FLOAT_EQ(data_->values[1][0], 300000.0f);
    // Read into the plotter's own tables, the file shows under their names.
    using namespace return_plotter;
    ASSERT_EQ(read_return_list(folder_.c_str(), "mfiles.tmp", 1, g_return_data, record_message), 1);
    EXPECT_EQ(g_file_count, 1);
    EXPECT_EQ(g_listed_file_count, 1);
    EXPECT_EQ(g_data_loaded, 1);
    EXPECT_STREQ(g_file_entries[0], "net");
    EXPECT_EQ(g_file_selected[0], 1);
    EXPECT_EQ(g_first_year, 0);
    EXPECT_STREQ(g_header_lines[0], "Net Worth by Percent of Trials");
    EXPECT_FLOAT_EQ(g_goal, 250000.0f);
    EXPECT_FLOAT_EQ(g_value_table[1][0], 300000.0f);
    std::memset(&g_return_data, 0, sizeof g_return_data);
}

namespace {

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

const uint32_t COLOURS[16] = {0, 0xFF0000, 0x0000FF, 0x00FFFF, 0xFF00AA, 0x00FF00, 0, 0, 0, 0, 0, 0x646464,
                              0xC8C8C8, 0, 0, 0};

}  // namespace

TEST_F(ReturnDataTest, GraphsOfReturnsAndOfOtherData) {
    write_returns("A", {".10", "-.05"});
    write_returns("B", {".02", "-.12"});
    write("hfiles.tmp", "2\nA\nB\n");
    ASSERT_EQ(read_list(), 1);
    DrawSurface* surface = make_recording_surface(800, 600, 96);
    draw_return_graph(surface, DrawRect{0, 0, 800, 600}, *data_, ReturnLook{COLOURS, 0, 0, 1, 1});
    std::string drawn = recording_text(surface);
    // Year one: A's 10 % behind B's 2 %; year two: B's -12 % behind A's -5 %.
    const std::size_t a_first = drawn.find("#0000FF"), b_first = drawn.find("#FF0000");
    ASSERT_NE(a_first, std::string::npos);
    EXPECT_LT(a_first, b_first) << "the larger bar is drawn first";
    EXPECT_NE(drawn.find("\"Year\""), std::string::npos);
    EXPECT_NE(drawn.find("% \""), std::string::npos) << "percent labels";
    const int frame_lines = count_of(drawn, "polyline");   // the frames' outlines only
    clear_recording(surface);
    draw_return_graph(surface, DrawRect{0, 0, 800, 600}, *data_, ReturnLook{COLOURS, 0, 1, 1, 1});
    EXPECT_EQ(count_of(recording_text(surface), "polyline") - frame_lines, 2) << "line mode: one line per file";

    write("net", "Title\nl2\nl3\nl4\nl5\nl6\nl7\nl8\n250000\n3\n0 100000\n1 200000\n2 300000\n");
    write("mfiles.tmp", "1\nnet\n");
    ASSERT_EQ(read_return_list(folder_.c_str(), "mfiles.tmp", 1, *data_, record_message), 1);
    clear_recording(surface);
    draw_return_graph(surface, DrawRect{0, 0, 800, 600}, *data_, ReturnLook{COLOURS, 1, 0, 1, 1});
    drawn = recording_text(surface);
    EXPECT_NE(drawn.find("\"Goal = $250,000\""), std::string::npos);
    EXPECT_NE(drawn.find("\" 0%\""), std::string::npos);
    EXPECT_NE(drawn.find("\"100%\""), std::string::npos);
    EXPECT_NE(drawn.find("\"Percent of Trials\""), std::string::npos);
    EXPECT_NE(drawn.find("pen solid 3 #FF0000"), std::string::npos) << "the goal line in entry 2";
    free_draw_surface(surface);
    char label[32];
    format_return_plotter_money(250000.0f, 1, label, sizeof label);
    EXPECT_STREQ(label, "$250,000");
}

// The plotters' colour file: its lines are read up to 79 characters, so a count of 16 after 70 blanks counts
// and so does a colour after as many; a count at the 80th character is cut off and the colours stay.
TEST_F(ReturnDataTest, ColourLinesOfSeventyNineCharacters) {
    const std::string blanks(70, ' ');
    std::string text = blanks + "16\n";
    for (int i = 0; i < GRAPH_COLOURS; ++i) text += (i == 2 ? blanks : std::string()) + "ff00\n";
    write("colors.dat", text);
    uint32_t colours[GRAPH_COLOURS];
    std::copy(std::begin(DEFAULT_GRAPH_COLOURS), std::end(DEFAULT_GRAPH_COLOURS), colours);
    ASSERT_EQ(read_colors_dat(folder_.c_str(), colours), 1);
    EXPECT_EQ(colours[0], 0xFF00u);
    EXPECT_EQ(colours[2], 0xFF00u);
    write("colors.dat", std::string(79, ' ') + "16\nff00\n");
    std::copy(std::begin(DEFAULT_GRAPH_COLOURS), std::end(DEFAULT_GRAPH_COLOURS), colours);
    EXPECT_EQ(read_colors_dat(folder_.c_str(), colours), 0);
    EXPECT_EQ(colours[0], DEFAULT_GRAPH_COLOURS[0]);
}

// Returns of -12.1 % to 26.4 % with Scale on: the axis reaches both ends of the data, with a grid line on 0.
TEST_F(ReturnDataTest, ScaleOnReachesTheData) {
    write_returns("A", {"-.121", ".264"});
    write("hfiles.tmp", "1\nA\n");
    ASSERT_EQ(read_list(), 1);
    DrawSurface* surface = make_recording_surface(800, 600, 96);
    draw_return_graph(surface, DrawRect{0, 0, 800, 600}, *data_, ReturnLook{COLOURS, 0, 0, 1, 1});
    const std::string drawn = recording_text(surface);
    EXPECT_NE(drawn.find("\"-15.00% \""), std::string::npos) << drawn.substr(0, 1500);
    EXPECT_NE(drawn.find("\"35.00% \""), std::string::npos);
    EXPECT_NE(drawn.find("\"0.00% \""), std::string::npos) << "a grid line on 0";
    free_draw_surface(surface);
}

// The plotters' data folder: the value "Base" (read, never made), else the documents folder's tree.
TEST(PlotterFolders, BaseElseTheDocumentsTree) {
    const std::string key = "Software\\Tolvern Software\\Qarv\\Base";
    clear_registry();
    set_documents_folder("/home/u/Documents");
    char folder[264];
    ASSERT_EQ(find_plotter_data_folder(folder, sizeof folder), 1);
    const std::string sep(1, platform_path_separator());
    EXPECT_EQ(std::string(folder), "/home/u/Documents" + sep + "KQSoftware" + sep + "kqvault" + sep);
    EXPECT_FALSE(registry_key_exists(key)) << "the key is never made";
    set_registry_value_bytes(key, "Base", std::string("/data/mine"));   // stored without its zero
    ASSERT_EQ(find_plotter_data_folder(folder, sizeof folder), 1);
    EXPECT_EQ(std::string(folder), "/data/mine" + sep);
    clear_registry();
    set_documents_folder("");
    EXPECT_EQ(find_plotter_data_folder(folder, sizeof folder), 0);
    EXPECT_EQ(folder[0], '\0');
}

// Other-data mode draws the end-age net worth of each row of trials as a bar, then the goal line in entry 2,
// and the header lines trimmed under the plot. The axis of 0 .. 400000 (the goal 250000 below it): the top
// estimate is 0.4 x 10 = 4 times 100000 = 400000 without a tenth more; with Scale on the range is rounded to
// (4 + 1) x 100000 = 500000, with Scale off it stays 400000.
TEST(ReturnPainter, OtherDataBarsGoalHeaderAndScale) {
    set_currency_symbol_dollar();
    auto d = std::make_unique<ReturnData>();
    d->file_count = 1;
    d->rows[0] = 4;
    for (int r = 0; r < 4; ++r) d->values[r][0] = 100000.0f * (r + 1);
    d->goal = 250000.0f;
    for (int h = 0; h < RETURN_HEADER_LINES; ++h) std::snprintf(d->header_lines[h], RETURN_LINE_SIZE, "Line %d", h + 1);
    std::snprintf(d->header_lines[1], RETURN_LINE_SIZE, "\"Trials: 1000\",");
    d->data_loaded = 1;
    struct Case {
        int nice;
        const char* top;
    } const cases[] = {{1, "\"$500,000\""}, {0, "\"$400,000\""}};
    for (const Case& c : cases) {
        DrawSurface* surface = make_recording_surface(800, 600, 96);
        draw_return_graph(surface, DrawRect{0, 0, 800, 600}, *d, ReturnLook{DEFAULT_GRAPH_COLOURS, 1, 0, c.nice, 0, 0, 1});
        const std::string drawn = recording_text(surface);
        free_draw_surface(surface);
        EXPECT_NE(drawn.find(c.top), std::string::npos) << c.nice << "\n" << drawn.substr(0, 1500);
        int bars = 0;
        for (std::size_t at = drawn.find("\nframe "); at != std::string::npos; at = drawn.find("\nframe ", at + 1)) ++bars;
        EXPECT_EQ(bars, 4) << "a bar per row of trials";
        const std::size_t goal = drawn.find("pen solid 3 #FF0000");
        EXPECT_NE(goal, std::string::npos);
        EXPECT_GT(goal, drawn.rfind("\nframe ")) << "the goal line over the bars";
        EXPECT_NE(drawn.find("\"Trials: 1000\""), std::string::npos) << "header line 2 trimmed";
        EXPECT_NE(drawn.find("\"Line 8\""), std::string::npos);
        EXPECT_EQ(drawn.find("\"Line 1\""), std::string::npos) << "line 1 captions the tab";
    }
}

// Labels of amounts past any integer type keep every digit: 1e20 as a float is 100000002004087734272 exactly,
// a percent keeps its cents: 12345.9 is 12,345.90, and -0.001 rounds to 0.00 with no sign.
TEST(ReturnPainter, HugeValuesKeepTheirDigits) {
    set_currency_symbol_dollar();
    struct Case {
        float value;
        int other;
        const char* label;
    } const cases[] = {{1e20f, 1, "$100,000,002,004,087,734,272"},
                       {-3e9f, 1, "$-3,000,000,000"},
                       {12345.9f, 0, "12,345.90% "},
                       {-7.9f, 0, "-7.90% "},
                       {2.5f, 0, "2.50% "},
                       {-1234567.0f, 0, "-1,234,567.00% "},
                       {-0.4f, 0, "-0.40% "},
                       {-0.001f, 0, "0.00% "}};
    for (const Case& c : cases) {
        char label[80];
        format_return_plotter_money(c.value, c.other, label, sizeof label);
        EXPECT_STREQ(label, c.label) << c.value;
    }
    char goal[80];
    goal_label(1e20f, goal, sizeof goal);
    EXPECT_STREQ(goal, "Goal = $100,000,002,004,087,734,272");
    goal_label(3e38f, goal, sizeof goal);
    EXPECT_EQ(std::string(goal).size(), std::string("Goal = $").size() + 39 + 12) << goal;

    // A goal of 3e38 over amounts of 100000 to 400000: its line lies far above the plot, held inside an int.
    auto d = std::make_unique<ReturnData>();
    d->file_count = 1;
    d->rows[0] = 4;
    for (int r = 0; r < 4; ++r) d->values[r][0] = 100000.0f * (r + 1);
    d->goal = 3e38f;
    d->data_loaded = 1;
    DrawSurface* surface = make_recording_surface(800, 600, 96);
    ReturnLayout layout{};
    draw_return_graph(surface, DrawRect{0, 0, 800, 600}, *d, ReturnLook{DEFAULT_GRAPH_COLOURS, 1, 0, 1, 1}, &layout);
    const std::string drawn = recording_text(surface);
    free_draw_surface(surface);
    const std::size_t pen = drawn.find("pen solid 3 #FF0000\nline ");
    ASSERT_NE(pen, std::string::npos);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(std::sscanf(drawn.c_str() + pen + 25, "%d,%d %d,%d", &x1, &y1, &x2, &y2), 4);
    EXPECT_EQ(y1, -1000000);
    EXPECT_EQ(y2, -1000000);
}
// The layout in worked figures, on a recorded page of 800 x 600 (no frame, 16-unit ticks) whose Courier of
// 600 / 25 = 24 units has lines L = 24 and characters c = 12 wide.
// Returns 2005-2007 of -8 % to 20 %: axis -9 % .. 21 % in steps of 3. Yb = 600 - 3 L = 528, H = (528 - 2 L) =
// 480; the widest label "-9.00% " is 7 x 12 = 84, so X0 = 84 + c + c = 108; W = 800 - 2 c - 108 = 668,
// w = 668 / 3 = 222.67. Labels end c left of X0 at 96. Years as their last two digits at X0 - c + g w = 96,
// 318, 541, a tick (16) below Yb; a black line up the plot at X0 + g w = 108, 330, 553; the zero line at
// 528 - 9/30 x 480 = 384. Legend: "Stocks" 72 wide + 1.5 c = 90, left = 800 - 90 - c - 15 = 683, rows at L and 2 L.
// Other data of 100000 .. 400000: Yb = 600 - 11 L = 336, H = 280; X0 = "$100,000" 96 + 2 c = 120; W = 656,
// W/10 = 65: " 0%" at X0 - 2 c = 96, " 10%" at 161, "100%" a character further left at 96 + 650 - 12 = 734; the
// grid and zero lines end at 120 + 650 = 770, the grid starts a tick left of X0.
TEST(ReturnPainter, LayoutInFigures) {
    set_currency_symbol_dollar();
    auto d = std::make_unique<ReturnData>();
    d->file_count = 2;
    d->rows[0] = d->rows[1] = 3;
    d->first_year = 2005;
    const float a[] = {10, -5, 20}, b[] = {2, 4, -8};
    for (int r = 0; r < 3; ++r) {
        d->values[r][0] = a[r];
        d->values[r][1] = b[r];
    }
    std::snprintf(d->labels[0], RETURN_ENTRY_SIZE, "Stocks");
    std::snprintf(d->labels[1], RETURN_ENTRY_SIZE, "Bonds");
    d->data_loaded = 1;
    d->goal = 250000.0f;
    struct Case {
        int other;
        std::vector<const char*> drawn;
    } const cases[] = {
        {0,
         {"line 92,528 776,528\n", "line 92,48 776,48\n", "text 96,516 right \"-9.00% \"",
          "text 96,372 right \"0.00% \"", "text 96,36 right \"21.00% \"",
          "text 96,544 left \"05\"", "text 318,544 left \"06\"", "text 541,544 left \"07\"",
          "pen solid 1 #000000\nline 108,528 108,48\nline 330,528 330,48\nline 553,528 553,48\n",
          "pen solid 1 #7D7D7D\nline 330,48 330,528\nline 330,392 330,368\n", "rectangle 683,25 701,47",
          "text 707,24 left \"Stocks\"", "text 707,48 left \"Bonds\"", "text 454,567 centre \"Year\""}},
        {1,
         {"line 104,336 770,336\n", "line 120,336 770,336\n", "line 120,56 120,336\nline 120,344 120,320\n",
          "line 770,56 770,336\n", "text 108,268 right \"$100,000\"", "text 96,352 left \" 0%\"",
          "text 161,352 left \" 10%\"", "text 681,352 left \" 90%\"", "text 734,352 left \"100%\"",
          "text 460,360 centre \"Percent of Trials\"", "\"End Age Net Worth\"", "\"Goal = $250,000\""}},
    };
    for (const Case& c : cases) {
        if (c.other) {
            d->file_count = 1;
            d->rows[0] = 4;
            for (int r = 0; r < 4; ++r) d->values[r][0] = 100000.0f * (r + 1);
        }
        DrawSurface* surface = make_recording_surface(800, 600, 96);
        draw_return_graph(surface, DrawRect{0, 0, 800, 600}, *d,
                          ReturnLook{DEFAULT_GRAPH_COLOURS, c.other, 0, 1, 0, 0, 0});
        const std::string drawn = recording_text(surface);
        free_draw_surface(surface);
        for (const char* part : c.drawn) EXPECT_NE(drawn.find(part), std::string::npos) << c.other << ": " << part;
        if (c.other) EXPECT_EQ(count_of(drawn, "brush solid #"), 2 + 1) << "two legend rows and the frame's shadow";
    }
}

// A font with external leading: Courier of 24 with 6 units of leading has lines L = 30 but text 24 high. The
// legend's rows lie a line apart, at 30 and 60 (the colour boxes 61 .. 89), so its frame at L - 2 = 28 is
// 2 L + 3 = 63 high and ends at 91, below the last box; its shadow strip under it runs from 91 to 95, 4 right
// of its left edge 683 - 4 = 679 to its right 679 + 2 c + 72 + 6 = 781.
TEST(ReturnPainter, LegendFrameHoldsItsRowsUnderLeading) {
    auto d = std::make_unique<ReturnData>();
    d->file_count = 2;
    d->rows[0] = d->rows[1] = 2;
    d->values[0][0] = 10.0f;
    d->values[1][1] = 5.0f;
    std::snprintf(d->labels[0], RETURN_ENTRY_SIZE, "Stocks");
    std::snprintf(d->labels[1], RETURN_ENTRY_SIZE, "Bonds");
    d->data_loaded = 1;
    DrawSurface* surface = make_recording_surface(800, 600, 96);
    static DrawOps leading_ops;
    static const DrawOps* recording_ops;
    recording_ops = reinterpret_cast<DrawSurfaceHeader*>(surface)->ops;
    leading_ops = *recording_ops;
    leading_ops.text_metrics = [](DrawSurface* s) {
        TextMetrics m = recording_ops->text_metrics(s);
        m.external_leading = 6;
        return m;
    };
    reinterpret_cast<DrawSurfaceHeader*>(surface)->ops = &leading_ops;
    draw_return_graph(surface, DrawRect{0, 0, 800, 600}, *d, ReturnLook{DEFAULT_GRAPH_COLOURS, 0, 0, 1, 0, 0, 0});
    const std::string drawn = recording_text(surface);
    reinterpret_cast<DrawSurfaceHeader*>(surface)->ops = recording_ops;
    free_draw_surface(surface);
    EXPECT_NE(drawn.find("rectangle 683,61 701,89"), std::string::npos) << "the last row's colour box";
    EXPECT_NE(drawn.find("rectangle 683,91 781,95"), std::string::npos) << drawn.substr(drawn.find("Bonds"));
}

// On screen the pane of 800 x 600 loses 4 units at its top; its frame stands at (2, 4 + 3) and is 800 - 9 = 791
// wide and 600 - 9 = 591 high: outline 2,7 .. 793,598, under shadow strips 4 wide in entry 13 with a grey
// outline. A low other-data plot (150 high: 8-unit font, H = 40, 4 units a grid line under 8-unit lines) labels every 2nd: 0, 2, .. 10, six labels.
TEST(ReturnPainter, ScreenFrameAndThinnedLabels) {
    set_currency_symbol_dollar();
    auto d = std::make_unique<ReturnData>();
    d->file_count = 1;
    d->rows[0] = 2;
    d->values[0][0] = 1000.0f;
    d->values[1][0] = 3000.0f;
    d->data_loaded = 1;
    DrawSurface* surface = make_recording_surface(800, 600, 96);
    draw_return_graph(surface, DrawRect{0, 0, 800, 600}, *d, ReturnLook{DEFAULT_GRAPH_COLOURS, 0, 0, 1, 1, 0, 0});
    std::string drawn = recording_text(surface);
    EXPECT_NE(drawn.find("pen solid 1 #7D7D7D\nbrush solid #000000\nrectangle 793,11 797,602\nrectangle 6,598 793,602\n"),
              std::string::npos)
        << drawn.substr(0, 600);
    EXPECT_NE(drawn.find("pen solid 1 #000000\npolyline 2,7 793,7 793,598 2,598 2,7\n"), std::string::npos);
    EXPECT_NE(drawn.find("pen solid 1 #7D7D7D\nline 3,8 791,8\nline 3,8 3,597\n"), std::string::npos);
    clear_recording(surface);
    draw_return_graph(surface, DrawRect{0, 0, 800, 150}, *d, ReturnLook{DEFAULT_GRAPH_COLOURS, 1, 0, 1, 0, 0, 0});
    drawn = recording_text(surface);
    free_draw_surface(surface);
    EXPECT_EQ(count_of(drawn, " right \"$"), 6);
}
