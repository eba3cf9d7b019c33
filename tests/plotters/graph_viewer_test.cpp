// The graph viewer's portable part: its command line, the graph file reader, colors.dat and the tab strip.
// The graph files here are small invented ones written by the tests.
#include "plotters/graph_command_line.h"
#include "common/helpers/currency.h"
#include "plotters/graph_file.h"
#include "plotters/graph_painter.h"
#include "plotters/graph_print.h"
#include "plotters/graph_tabs.h"
#include "platform/headless/drawing_recording.h"
#include "platform/headless/printing_log.h"
#include "tests/graph_file_fixture.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace graph_viewer;

namespace {

struct LineCase {
    const char* text;
    const char* path;
    char symbol;
    const char* currency;
    int rand_mode, year_mode, ahead, birth_year, general;
};

TEST(GraphCommandLine, PathWordsAndYears) {
    const LineCase cases[] = {
        {"\"C:\\d\\plotinf01.tmp\" Rupees year-1 1950 general", "C:\\d\\plotinf01.tmp", 'R', "Rupees", 0, 1, 1, 1950, 1},
        {"C:\\d\\plotinf01.tmp Rupee Rand", "C:\\d\\plotinf01.tmp", 'R', "Rand", 1, 0, 0, 0, 0},
        {"C:\\d\\plotinf01.tmp", "C:\\d\\plotinf01.tmp", '$', "Dollars", 0, 0, 0, 0, 0},
        // A folder named tmp, Randy or Europe, or general, is part of the path, not a word.
        {"C:\\tmp\\plotinf01.tmp Pounds", "C:\\tmp\\plotinf01.tmp", static_cast<char>(0xA3), "Pounds", 0, 0, 0, 0, 0},
        {"\"C:\\Randy\\general\\plotinf01.tmp\" Dollars", "C:\\Randy\\general\\plotinf01.tmp", '$', "Dollars", 0, 0, 0, 0, 0},
        {"\"C:\\Program Files\\Europe\\my graph.kqp\" Yen year-0 2001", "C:\\Program Files\\Europe\\my graph.kqp",
         static_cast<char>(0xA5), "Yen", 0, 1, 0, 2001, 0},
        // "year-" in the last eight characters, without its digit, or with a year of 0 is no year.
        {"p.tmp Dollars year-1 1", "p.tmp", '$', "Dollars", 0, 0, 0, 0, 0},
        {"p.tmp Dollars year-x 1950", "p.tmp", '$', "Dollars", 0, 0, 0, 0, 0},
        {"p.tmp Dollars year-1 0000", "p.tmp", '$', "Dollars", 0, 0, 0, 0, 0},
    };
    for (const LineCase& c : cases) {
        ASSERT_EQ(parse_graph_command_line(c.text), 1) << c.text;
        EXPECT_STREQ(g_graph_file_path, c.path) << c.text;
        EXPECT_EQ(g_currency_symbol, c.symbol) << c.text;
        EXPECT_STREQ(g_currency_name, c.currency) << c.text;
        EXPECT_EQ(g_rand_mode, c.rand_mode) << c.text;
        EXPECT_EQ(g_currency_is_rands, c.rand_mode) << c.text;
        EXPECT_EQ(g_year_mode, c.year_mode) << c.text;
        EXPECT_EQ(g_birthday_ahead, c.ahead) << c.text;
        EXPECT_EQ(g_birth_year, c.birth_year) << c.text;
        EXPECT_EQ(g_general_mode, c.general) << c.text;
        EXPECT_EQ(g_legend_pad_blanks, 2) << c.text;
    }
    parse_graph_command_line("a.tmp Euro");
    EXPECT_EQ(g_legend_pad_blanks, 4);
    EXPECT_EQ(graph_face_is_arial(), 1);
    EXPECT_EQ(g_currency_symbol, static_cast<char>(0x80));
    // A line too long for the path leaves no path and the defaults, whatever came before.
    parse_graph_command_line("a.tmp Rand year-1 1950 general");
    EXPECT_EQ(parse_graph_command_line((std::string(301, 'a') + ".tmp Rand").c_str()), 0);
    EXPECT_EQ(g_graph_file_path[0], '\0');
    EXPECT_EQ(g_rand_mode, 0);
    EXPECT_EQ(g_year_mode, 0);
    EXPECT_EQ(g_general_mode, 0);
    EXPECT_STREQ(g_currency_name, "Dollars");
    parse_graph_command_line("");
}

// The line's currency becomes the money labels' sign and the currency's name.
TEST(GraphCommandLine, TheCurrencyWordSetsTheMoneyLabels) {
    struct Case {
        const char* text;
        const char* name;
        const char* money;   // 1234.5 as a read-out shows it
    } const cases[] = {
        {"p.tmp Pound", "Pounds", "\xA3" "1,234.50"}, {"p.tmp Rupee Rand", "Rand", "R1,234.50"},
        {"p.tmp Rupee", "Rupees", "Rs.1,234.50"},     {"p.tmp Yen", "Yen", "\xA5" "1,234.50"},
        {"p.tmp Pesos", "Pesos", "$1,234.50"},        {"p.tmp", "Dollars", "$1,234.50"},
    };
    for (const Case& c : cases) {
        set_currency(CURRENCY_EUROS);
        ASSERT_EQ(parse_graph_command_line(c.text), 1);
        EXPECT_STREQ(g_currency_name, c.name) << c.text;
        char money[64];
        graph_money_text(1234.5f, money, sizeof money);
        EXPECT_STREQ(money, c.money) << c.text;
    }
    parse_graph_command_line("");
    set_currency(CURRENCY_DOLLARS);
}

class GraphFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::path(make_temp_folder()).parent_path().string() + "/";
        std::filesystem::create_directories(folder_);
        data_ = std::make_unique<GraphData>();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string write(const char* name, const std::string& text) {
        std::ofstream(folder_ + name, std::ios::binary) << text;
        return folder_ + name;
    }
    int read(const std::string& text) {
        return read_graph_file(write("graph.kqp", text).c_str(), *data_, problem_);
    }
    std::string folder_;
    std::unique_ptr<GraphData> data_;
    GraphFileProblem problem_;
};

}  // namespace

TEST_F(GraphFileTest, AWholeFileWithGroupsAndAllocations) {
    ASSERT_EQ(read(graph_text("1 Families", 3, GROUPS_TO_ALLOCATIONS)), 1) << problem_.text;
    EXPECT_STREQ(data_->title, "Families");
    EXPECT_EQ(data_->value_note_hidden, 1);
    EXPECT_STREQ(data_->captions[0], "File: t.qar");
    EXPECT_EQ(graph_years(*data_), 3);
    EXPECT_STREQ(data_->account_names[1], "House");
    EXPECT_FLOAT_EQ(data_->account_values[2][1], 3000.25f);
    EXPECT_FLOAT_EQ(data_->year_summaries[1].values[0], 41.0f);
    EXPECT_STREQ(data_->group_names[1], "Home");
    EXPECT_EQ(data_->account_group[0], 0);
    EXPECT_EQ(data_->account_group[1], -1) << "group 12 is no group";
    EXPECT_EQ(data_->has_allocations, 1);
    EXPECT_FLOAT_EQ(data_->allocations[1][9], 100.0f);
    EXPECT_STREQ(data_->asset_class_names[0], "Stocks");
    // Read into the viewer's own tables, the file shows under their names.
    const std::string path = folder_ + "graph.kqp";
    ASSERT_EQ(read_graph_file(path.c_str(), g_graph_data, problem_), 1) << problem_.text;
    EXPECT_STREQ(g_graph_title, "Families");
    EXPECT_EQ(g_graph_account_count, data_->account_count);
    EXPECT_FLOAT_EQ(g_graph_account_values[2][1], 3000.25f);
    EXPECT_FLOAT_EQ(g_graph_year_summaries[1].values[0], 41.0f);
    EXPECT_EQ(g_has_allocations, 1);
    g_graph_data = GraphData{};
}

TEST_F(GraphFileTest, EarlyEndsKeepWhatWasRead) {
    struct Case {
        std::string text;
        int years;
        const char* first_group;
        int allocations;
    } const cases[] = {
        {graph_text("0", 3, ""), 3, "", 0},                                              // ends after the years
        {graph_text("8 x", 3, "Done\nrest\n"), 3, "", 0},                                // no groups
        {graph_text("1 G", 2, "Done\nDone\n"), 2, "", 0},
        {graph_text("1 G", 3, GROUPS_TO_ALLOCATIONS.substr(0, GROUPS_TO_ALLOCATIONS.find("Stocks")) + "Done\n"), 3,
         "Cash", 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(read(c.text), 1) << problem_.text;
        EXPECT_EQ(graph_years(*data_), c.years);
        EXPECT_STREQ(data_->group_names[0], c.first_group);
        EXPECT_EQ(data_->has_allocations, c.allocations);
    }
    // "Done" among the third year's account values: two years.
    std::string three = graph_text("1 G", 3, "");
    three.replace(three.find("300.5"), 5, "Done");
    ASSERT_EQ(read(three), 1);
    EXPECT_EQ(graph_years(*data_), 2);
    // A plain end inside the second year: one year.
    std::string cut = graph_text("1 G", 3, "");
    ASSERT_EQ(read(cut.substr(0, cut.find("200.5"))), 1);
    EXPECT_EQ(graph_years(*data_), 1);
}

TEST_F(GraphFileTest, RefusedFilesLeaveTheShownGraph) {
    ASSERT_EQ(read(graph_text("1 Shown", 2, "")), 1);
    std::string infinite = graph_text("1 G", 2, "");
    infinite.replace(infinite.find("200.5"), 5, "inf");
    std::string huge = graph_text("1 G", 2, "");
    huge.replace(huge.find("200.5"), 5, "1e39");
    std::string years = graph_text("1 G", 2, "");
    years.replace(years.find("2.000000"), 8, "122");
    std::string accounts = graph_text("1 G", 2, "");
    accounts.replace(accounts.find("\n2\n"), 3, "\n52\n");
    struct Case {
        std::string text;
        const char* caption;
    } const cases[] = {
        {"9 x\n", "INVALID DATA ERROR"}, {"", "FILE OPEN ERROR"}, {infinite, "INVALID DATA ERROR"},
        {huge, "INVALID DATA ERROR"},    {years, "INVALID DATA ERROR"}, {accounts, "INVALID DATA ERROR"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(c.text), 0) << c.text.substr(0, 40);
        EXPECT_STREQ(problem_.caption, c.caption);
        EXPECT_EQ(std::string(problem_.text), folder_ + "graph.kqp is not a valid Nestward file.");
        EXPECT_STREQ(data_->title, "Shown");
        EXPECT_EQ(graph_years(*data_), 2);
    }
    EXPECT_EQ(read_graph_file((folder_ + "none.kqp").c_str(), *data_, problem_), 0);
    EXPECT_EQ(std::string(problem_.text), "Cannot open " + folder_ + "none.kqp for reading.");
    EXPECT_STREQ(problem_.caption, "FILE OPEN ERROR");
}

// Every length the planner writes is read (its ages run from 0 to 120: 121 years); an age it cannot write, as
// in the 18 bytes a fuzzed file held (an age of 6136050094), makes the file not valid.
TEST_F(GraphFileTest, AgesAndLengthsThePlannerWrites) {
    auto years_of = [](int years, int first_age) {
        std::string text = "1 G\nNONENONE\nFile: t.qar\nDate: x\nTime: y\n" + std::to_string(years) + ".00\n0\n";
        for (int y = 0; y < years; ++y) {
            text += std::to_string(first_age + y);
            for (int k = 1; k < GRAPH_SUMMARY_VALUES; ++k) text += " 1.0";
            text += "\n";
        }
        return text + "Done\n";
    };
    ASSERT_EQ(read(years_of(121, 0)), 1) << problem_.text;
    EXPECT_EQ(graph_years(*data_), 121);
    EXPECT_FLOAT_EQ(data_->year_summaries[120].values[0], 120.0f);
    const std::string refused[] = {std::string("0\n\n\n\n4\n\n6136050094", 18), years_of(122, 0), years_of(2, 120),
                                   years_of(1, -1)};
    for (const std::string& text : refused) {
        EXPECT_EQ(read(text), 0) << text.substr(0, 40);
        EXPECT_STREQ(problem_.caption, "INVALID DATA ERROR");
        EXPECT_EQ(graph_years(*data_), 121) << "the graph shown stays";
    }
}

TEST_F(GraphFileTest, LongLinesAreCutToTheirField) {
    std::string text = graph_text("1 G", 1, "");
    text.replace(text.find("Checking"), 8, std::string(100, 'c'));
    text.replace(0, 3, "1 " + std::string(80, 't'));
    ASSERT_EQ(read(text), 1);
    EXPECT_EQ(std::string(data_->account_names[0]), std::string(GRAPH_NAME_SIZE - 1, 'c'));
    EXPECT_EQ(std::string(data_->title), std::string(GRAPH_TITLE_SIZE - 1, 't'));
    EXPECT_STREQ(data_->account_names[1], "House");
}

TEST_F(GraphFileTest, ColoursFile) {
    uint32_t colours[GRAPH_COLOURS];
    std::copy(std::begin(DEFAULT_GRAPH_COLOURS), std::end(DEFAULT_GRAPH_COLOURS), colours);
    write("colors.dat", "15\nff\n");
    EXPECT_EQ(read_colors_dat(folder_.c_str(), colours), 0);
    EXPECT_EQ(colours[0], DEFAULT_GRAPH_COLOURS[0]);
    std::string sixteen = "16\n";
    for (int i = 0; i < GRAPH_COLOURS; ++i) sixteen += i == 3 ? "zz\n" : "ff00\n";
    write("colors.dat", sixteen);
    EXPECT_EQ(read_colors_dat(folder_.c_str(), colours), 1);
    EXPECT_EQ(colours[0], 0xFF00u);
    EXPECT_EQ(colours[3], DEFAULT_GRAPH_COLOURS[3]) << "no hexadecimal number: the colour stays";
}

namespace {

GraphData with_accounts(int accounts, int allocations, const char* title) {
    GraphData d{};
    d.account_count = accounts;
    d.has_allocations = allocations;
    std::snprintf(d.title, sizeof d.title, "%s", title);
    return d;
}

}  // namespace

TEST(GraphTabs, CaptionsOfEveryMode) {
    struct Case {
        int accounts, allocations, general;
        const char* title;
        std::vector<std::string> captions;
    } const cases[] = {
        {23, 0, 0, "", {"Net Worth", "Incoming / Outgoing", "Incoming", "Outgoing", "Groups", "  Accounts 1-10",
                        "  Accounts 11-20", "  Accounts 21-23"}},
        {21, 1, 0, "Families", {"Net Worth", "Incoming / Outgoing", "Incoming", "Outgoing", "Families",
                                "Asset Allocations", "  Accounts 1-10", "  Accounts 11-20", "  Account 21"}},
        {0, 0, 0, "", {"Net Worth", "Incoming / Outgoing", "Incoming", "Outgoing", "Groups"}},
        {12, 0, 1, "Families", {"Families - Accounts 1-10", "Families - Accounts 11-12"}},
        {1, 0, 1, "Families", {"Families - Account 1"}},
    };
    for (const Case& c : cases) {
        auto d = std::make_unique<GraphData>(with_accounts(c.accounts, c.allocations, c.title));
        GraphTabs tabs;
        build_graph_tabs(*d, c.general, tabs);
        ASSERT_EQ(tabs.count, static_cast<int>(c.captions.size())) << c.accounts;
        for (int t = 0; t < tabs.count; ++t) EXPECT_EQ(tabs.captions[t], c.captions[t]) << t;
    }
}

TEST(GraphTabs, KindAndRangeOfEachTab) {
    auto plain = std::make_unique<GraphData>(with_accounts(23, 0, ""));
    auto allocated = std::make_unique<GraphData>(with_accounts(23, 1, ""));
    struct Case {
        const GraphData* data;
        int general, tab;
        GraphTabView view;
    } const cases[] = {
        {plain.get(), 0, 0, {GRAPH_NET_WORTH, 0, 0, 0}},     {plain.get(), 0, 4, {GRAPH_GROUPS, 0, 0, 0}},
        {plain.get(), 0, 5, {GRAPH_ACCOUNTS, 0, 10, 10}},    {plain.get(), 0, 7, {GRAPH_ACCOUNTS, 20, 23, 3}},
        {allocated.get(), 0, 5, {GRAPH_ALLOCATIONS, 0, 0, 0}}, {allocated.get(), 0, 6, {GRAPH_ACCOUNTS, 0, 10, 10}},
        {allocated.get(), 0, 8, {GRAPH_ACCOUNTS, 20, 23, 3}}, {plain.get(), 1, 1, {GRAPH_ACCOUNTS, 10, 20, 10}},
        {plain.get(), 1, 2, {GRAPH_ACCOUNTS, 20, 23, 3}},
    };
    for (const Case& c : cases) {
        GraphTabView v = graph_tab_view(*c.data, c.general, c.tab);
        EXPECT_EQ(v.kind, c.view.kind) << c.tab;
        EXPECT_EQ(v.first_account, c.view.first_account) << c.tab;
        EXPECT_EQ(v.last_account, c.view.last_account) << c.tab;
        EXPECT_EQ(v.series_count, c.view.series_count) << c.tab;
        // Choosing the tab makes its kind and range the viewer's, and leaves a year pie for the tab's graph.
        g_graph_kind = GRAPH_YEAR_PIE;
        choose_graph_tab(*c.data, c.general, c.tab);
        EXPECT_EQ(g_graph_kind, c.view.kind) << c.tab;
        EXPECT_EQ(g_tab_graph_kind, c.view.kind) << c.tab;
        EXPECT_EQ(g_first_account, c.view.first_account) << c.tab;
        EXPECT_EQ(g_last_account, c.view.last_account) << c.tab;
        EXPECT_EQ(g_account_series_count, c.view.series_count) << c.tab;
        const GraphTabView chosen = chosen_graph_tab_view();
        EXPECT_EQ(chosen.kind, c.view.kind) << c.tab;
        EXPECT_EQ(chosen.first_account, c.view.first_account) << c.tab;
        EXPECT_EQ(chosen.last_account, c.view.last_account) << c.tab;
        EXPECT_EQ(chosen.series_count, c.view.series_count) << c.tab;
    }
    choose_graph_tab(*plain, 0, 0);
    EXPECT_STREQ(graph_kind_heading(GRAPH_ALLOCATIONS), "ASSET ALLOCATIONS");
}

namespace {

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

// Groups sum their accounts (a one-letter group is no series); asset classes sum each account's share.
TEST_F(GraphFileTest, SeriesOfGroupsAndAllocations) {
    std::string text = graph_text("1 G", 3, GROUPS_TO_ALLOCATIONS);
    text.replace(text.find("Home\n"), 5, "H\n");
    text.replace(text.find("\n0\n12\n"), 6, "\n0\n0\n");
    ASSERT_EQ(read(text), 1);
    GraphSeries series;
    graph_series_of(*data_, GraphTabView{GRAPH_GROUPS, 0, 0, 0}, series);
    ASSERT_EQ(series.count, 1);
    EXPECT_STREQ(series.labels[0], "Cash");
    EXPECT_FLOAT_EQ(series.values[0][1], 200.5f + 2000.25f);
    graph_series_of(*data_, GraphTabView{GRAPH_ALLOCATIONS, 0, 0, 0}, series);
    ASSERT_EQ(series.count, 2);
    EXPECT_FLOAT_EQ(series.values[0][0], 100.5f * 0.6f);            // Stocks: 60 % of Checking
    EXPECT_FLOAT_EQ(series.values[1][0], 100.5f * 0.4f);            // Bonds: 40 % of Checking
    graph_series_of(*data_, GraphTabView{GRAPH_ACCOUNTS, 1, 2, 1}, series);
    ASSERT_EQ(series.count, 1);
    EXPECT_STREQ(series.labels[0], "House");
}

TEST_F(GraphFileTest, PaintingWithAndWithoutYears) {
    const GraphLook look{DEFAULT_GRAPH_COLOURS, 1, 1950, 1, 2, 1};
    struct Case {
        int years;
        int segments;   // six series of three years: two segments each
        const char* label;
    } const cases[] = {{3, 12, "\"1991\""}, {0, 0, "\"File: t.qar\""}};
    for (const Case& c : cases) {
        ASSERT_EQ(read(graph_text("1 G", c.years, "")), 1);
        DrawSurface* surface = make_recording_surface(800, 600, 96);
        draw_graph(surface, DrawRect{0, 0, 800, 600}, *data_, GraphTabView{GRAPH_NET_WORTH, 0, 0, 0}, look);
        const std::string drawn = recording_text(surface);
        EXPECT_EQ(count_of(drawn, "line_to "), c.segments) << c.years;
        EXPECT_NE(drawn.find(c.label), std::string::npos) << drawn.substr(0, 400);
        EXPECT_EQ(drawn.find("\"Net Worth\"") != std::string::npos, c.years > 0) << "the legend with the series";
        EXPECT_EQ(drawn.find("\"NET WORTH\""), std::string::npos) << "the heading is printed only";
        if (c.years) EXPECT_NE(drawn.find("pen solid 4 #0000FF"), std::string::npos) << "level 2 is four wide";
        free_draw_surface(surface);
    }
}

// Three copies are three documents of one page each, drawn inside the margins.
TEST_F(GraphFileTest, PrintsOneDocumentPerCopy) {
    ASSERT_EQ(read(graph_text("1 G", 3, "")), 1);
    set_headless_default_printer(HeadlessPrinter{1, "File", 600, 600, 4800, 6600});
    clear_printed_documents();
    Printer* printer = open_default_printer();
    ASSERT_NE(printer, nullptr);
    const int margins[4] = {500, 500, 500, 500};   // half an inch: 300 device units
    const GraphLook look{DEFAULT_GRAPH_COLOURS, 0, 0, 0, 0, 0};
    EXPECT_EQ(print_graph_copies(printer, 3, margins, *data_, GraphTabView{GRAPH_NET_WORTH, 0, 0, 0}, look), 3);
    close_printer(printer);
    ASSERT_EQ(printed_documents().size(), 3u);
    for (const PrintedDocument& d : printed_documents()) {
        EXPECT_EQ(d.name, "Printing Graph");
        ASSERT_EQ(d.pages.size(), 1u);
        EXPECT_NE(d.pages[0].find("\"NET WORTH\""), std::string::npos);
    }
    // Before a page setup the graph keeps off only 4 units of the right edge: its heading is centred at
    // (0 + 4796) / 2 = 2398, and at (300 + 4500) / 2 = 2400 inside the half-inch margins.
    clear_printed_documents();
    printer = open_default_printer();
    GraphLook paper = look;
    EXPECT_EQ(print_graph_copies(printer, 1, margins, *data_, GraphTabView{GRAPH_NET_WORTH, 0, 0, 0}, paper, -1, 0), 1);
    EXPECT_EQ(std::vector<int32_t>(g_printer_margins, g_printer_margins + 4), (std::vector<int32_t>{0, 0, 4, 0}));
    EXPECT_EQ(print_graph_copies(printer, 1, margins, *data_, GraphTabView{GRAPH_NET_WORTH, 0, 0, 0}, paper, -1, 1), 1);
    EXPECT_EQ(std::vector<int32_t>(g_printer_margins, g_printer_margins + 4), (std::vector<int32_t>(4, 300)));
    close_printer(printer);
    ASSERT_EQ(printed_documents().size(), 2u);
    EXPECT_NE(printed_documents()[0].pages[0].find("text 2398,0 centre \"NET WORTH\""), std::string::npos);
    EXPECT_NE(printed_documents()[1].pages[0].find("text 2400,300 centre \"NET WORTH\""), std::string::npos);
    remove_headless_default_printer();
    // On a page higher than wide the graph keeps a landscape shape at the top.
    const int none[4] = {0, 0, 0, 0};
    const DrawRect area = printed_graph_area(1000, 1500, none);
    EXPECT_EQ(area.bottom, 666);
    const DrawRect inside = printed_graph_area(4800, 6600, {300, 300, 300, 300});
    EXPECT_EQ(inside.left, 300);
    EXPECT_EQ(inside.right, 4500);
    EXPECT_EQ(inside.bottom, 300 + 4200 * 4200 / 6000);
}

// Bars stand at one place per year; the legend under, over or without the series.
TEST_F(GraphFileTest, BarsAndTheLegendsPlace) {
    ASSERT_EQ(read(graph_text("1 G", 3, GROUPS_TO_ALLOCATIONS)), 1);
    struct Case {
        GraphTabView view;
        int style, after, hidden;
        int bars;          // bars drawn (outlined rectangles)
        const char* second;   // the legend's second label
    } const cases[] = {
        {{GRAPH_INCOMING_OUTGOING, 0, 0, 0}, 1, 0, 0, 6, "\"Outgoing\""},   // 2 series x 3 years
        {{GRAPH_ACCOUNTS, 0, 2, 2}, 1, 1, 0, 6, "\"House\""},               // 2 accounts x 3 years
        {{GRAPH_ACCOUNTS, 0, 2, 2}, 0, 0, 1, 0, nullptr},                    // lines, no legend
    };
    for (const Case& c : cases) {
        DrawSurface* surface = make_recording_surface(800, 600, 96);
        const GraphLook look{DEFAULT_GRAPH_COLOURS, 0, 0, 0, 0, 0, c.style, c.after, c.hidden};
        draw_graph(surface, DrawRect{0, 0, 800, 600}, *data_, c.view, look);
        const std::string drawn = recording_text(surface);
        free_draw_surface(surface);
        // The legend adds a box per line and the two shadow strips of its frame.
        EXPECT_EQ(count_of(drawn, "rectangle "), c.bars + (c.second ? 4 : 0)) << c.view.kind;
        if (!c.second) continue;
        const std::size_t legend = drawn.find(c.second);
        ASSERT_NE(legend, std::string::npos);
        // Before the second label: the legend's two boxes, and the bars only when the legend comes after them.
        EXPECT_EQ(count_of(drawn.substr(0, legend), "rectangle "), 2 + (c.after ? c.bars : 0)) << c.view.kind;
    }
}

// The year pie of two accounts holding 25 and 75: their shares, slices only for values above 0, the slice under
// the pointer (none at the very centre), and the year row under the pointer clamped to the years there are.
TEST(GraphYearPie, SharesSlicesAndThePointer) {
    auto d = std::make_unique<GraphData>(with_accounts(3, 0, ""));
    d->year_count = 2.0f;
    std::snprintf(d->account_names[0], GRAPH_NAME_SIZE, "Checking");
    std::snprintf(d->account_names[1], GRAPH_NAME_SIZE, "House");
    std::snprintf(d->account_names[2], GRAPH_NAME_SIZE, "Debt");
    d->account_values[1][0] = 25.0f;
    d->account_values[1][1] = 75.0f;
    d->account_values[1][2] = -40.0f;
    d->year_summaries[1].values[0] = 41.0f;
    const GraphTabView view{GRAPH_ACCOUNTS, 0, 3, 3};
    const GraphLook look{DEFAULT_GRAPH_COLOURS, 0, 0, 0, 0, 0};
    DrawSurface* surface = make_recording_surface(800, 600, 96);
    GraphLayout layout{};
    draw_year_pie(surface, DrawRect{0, 0, 800, 600}, *d, view, 7, look, &layout);   // row 7: the last, row 1
    const std::string drawn = recording_text(surface);
    EXPECT_NE(drawn.find("\" Checking\""), std::string::npos) << drawn.substr(0, 600);
    EXPECT_NE(drawn.find("\" 25.00%\""), std::string::npos);
    EXPECT_NE(drawn.find("\" 75.00%\""), std::string::npos);
    EXPECT_NE(drawn.find("\"  0.00%\""), std::string::npos) << "Debt's share";
    EXPECT_NE(drawn.find("\"Total = $100.00\""), std::string::npos);
    EXPECT_NE(drawn.find("\"Age 41\""), std::string::npos);
    ASSERT_GT(layout.pie_radius, 10);
    const int r = layout.pie_radius / 2;
    EXPECT_EQ(pie_slice_at(*d, view, 1, layout, layout.pie_x + r, layout.pie_y + 1), 0) << "just past 3 o'clock";
    EXPECT_EQ(pie_slice_at(*d, view, 1, layout, layout.pie_x - r, layout.pie_y), 1);
    EXPECT_EQ(pie_slice_at(*d, view, 1, layout, layout.pie_x, layout.pie_y), -1) << "the centre is no slice";
    EXPECT_EQ(pie_slice_at(*d, view, 1, layout, layout.pie_x + 2 * layout.pie_radius, layout.pie_y), -1);
    free_draw_surface(surface);

    surface = make_recording_surface(800, 600, 96);
    draw_graph(surface, DrawRect{0, 0, 800, 600}, *d, view, look, &layout);
    EXPECT_EQ(year_row_at(layout, layout.plot.left, layout.plot.bottom), 0);
    EXPECT_EQ(year_row_at(layout, layout.plot.right, layout.plot.bottom), 1);
    EXPECT_EQ(year_row_at(layout, layout.plot.left - 1, layout.plot.bottom), -1);
    free_draw_surface(surface);
}

TEST_F(GraphFileTest, ReadOutAtThePlotsEdges) {
    ASSERT_EQ(read(graph_text("1 G", 3, "")), 1);
    DrawSurface* surface = make_recording_surface(800, 600, 96);
    GraphLayout layout{};
    draw_graph(surface, DrawRect{0, 0, 800, 600}, *data_, GraphTabView{GRAPH_NET_WORTH, 0, 0, 0},
               GraphLook{DEFAULT_GRAPH_COLOURS, 0, 0, 0, 0, 1}, &layout);
    free_draw_surface(surface);
    char text[64];
    ASSERT_TRUE(value_text_at(layout, layout.plot.left, layout.plot.bottom, text, sizeof text));
    EXPECT_STREQ(text, "0") << "the axis bottom";
    ASSERT_TRUE(value_text_at(layout, layout.plot.left, layout.plot.top, text, sizeof text));
    EXPECT_STREQ(text, "$2,000.00") << "the axis top (net worth reaches 1,800)";
    EXPECT_FALSE(value_text_at(layout, layout.plot.left - 1, layout.plot.top, text, sizeof text));
}

// The style cycle has bars with depth only from three years on; with fewer they stay flat.
TEST_F(GraphFileTest, StyleCycleAndBarsWithDepth) {
    struct Case {
        int style, years, next;
    } const cycle[] = {{0, 2, 1}, {1, 2, 0}, {1, 3, 2}, {2, 3, 0}};
    for (const Case& c : cycle) EXPECT_EQ(next_chart_style(c.style, c.years), c.next) << c.style << " " << c.years;
    for (int years : {2, 3}) {
        ASSERT_EQ(read(graph_text("1 G", years, "")), 1);
        DrawSurface* surface = make_recording_surface(800, 600, 96);
        const GraphLook look{DEFAULT_GRAPH_COLOURS, 0, 0, 0, 0, 0, 2, 0, 0};
        draw_graph(surface, DrawRect{0, 0, 800, 600}, *data_, GraphTabView{GRAPH_ACCOUNTS, 0, 2, 2}, look);
        const std::string drawn = recording_text(surface);
        // 3-D: a front, a side and a top face per bar; flat: one rectangle per bar beside the legend's four.
        EXPECT_EQ(count_of(drawn, "polygon"), years >= 3 ? 3 * 2 * years : 0) << years;
        EXPECT_EQ(count_of(drawn, "rectangle "), (years >= 3 ? 0 : 2 * years) + 4) << years;
        free_draw_surface(surface);
    }
}

// The preview's page is copied into the window from the scrolled corner: at its own size without Fit to page,
// 1/zoom of each extent stretched with it. A window 878 x 680 on a screen 1920 wide at 96 dpi: a page area of
// 800 x 600 at (39, 20), a page of 1842 x 1056.
TEST(GraphPreview, CopiesThePageFromTheScrolledCorner) {
    struct Case {
        int fit, zoom, track;
        const char* copy;
    } cases[] = {
        {0, 2, 50, "copy 39,20 839,620 from 521,228 1321,828 copy"},
        {1, 2, 100, "copy 39,20 839,620 from 921,528 1842,1056 smooth"},
        {1, 1, 100, "copy 39,20 839,620 from 0,0 1842,1056 smooth"},
    };
    const int margins[4] = {0, 0, 0, 0};
    for (const Case& c : cases) {
        DrawSurface* window = make_recording_surface(1920, 1080, 96);
        PreviewView view = open_preview_view(0, 0, c.fit, 1);
        view.zoom = c.zoom;
        place_graph_preview_page(view, window, 878, 680);
        preview_scroll(view, 0, PreviewScroll::track, c.track);
        preview_scroll(view, 1, PreviewScroll::track, c.track);
        // The page is drawn as the preview's, not the printer's; the flag is down again afterwards.
        static int drawn_as_preview;
        drawn_as_preview = 0;
        paint_graph_preview(window, 878, 680, view, margins,
                            [](DrawSurface*, DrawRect, const void*) { drawn_as_preview = g_preview_drawing; }, nullptr);
        EXPECT_EQ(drawn_as_preview, 1);
        EXPECT_EQ(g_preview_drawing, 0);
        EXPECT_NE(std::string(recording_text(window)).find(c.copy), std::string::npos)
            << c.fit << " " << c.zoom << "\n" << recording_text(window);
        free_draw_surface(window);
    }
}
