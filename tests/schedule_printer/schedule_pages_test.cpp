// The printed schedule on the headless printer: page capacity with and without graphs, column passes, the
// header's date and time, the banner's place and the cells' texts.
#include "platform/headless/local_clock_setting.h"
#include "platform/headless/printing_log.h"
#include "schedule_printer/schedule_file.h"
#include "schedule_printer/schedule_pages.h"
#include "schedule_printer/schedule_table.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class SchedulePages : public ::testing::Test {
protected:
    void SetUp() override {
        set_headless_default_printer(HeadlessPrinter{1, "Test Printer", 300, 300, 2400, 3000, 0});
        clear_printed_documents();
        printer = open_default_printer();
    }
    void TearDown() override {
        close_printer(printer);
        remove_headless_default_printer();
        clear_printed_documents();
        use_real_local_time();
    }
    // A schedule of `rows` rows and `columns` columns (column 0 the year), graphs on or off.
    void read(int rows, int columns, bool graphs, const char* setup = "ENDOFSETUP\n") {
        std::string text = std::string(setup) + (graphs ? "PLOT\n" : "NOPLOT\n") + "DATA\nt1\nt2\nt3\nt4\nt5\n";
        for (int c = 0; c < columns; ++c) text += "Col" + std::to_string(c) + "\t";
        text += "\n";
        for (int r = 0; r < rows; ++r) {
            text += std::to_string(r + 1);
            for (int c = 1; c < columns; ++c) text += "\t" + std::to_string(c == 1 ? 1234.5 : 0.0);
            text += "\n";
        }
        ASSERT_EQ(read_schedule_text(printer_surface(printer), text.data(), text.size()), SCHEDULE_READ);
    }
    const std::vector<std::string>& pages() {
        print_schedule(printer, "");
        return printed_documents().at(0).pages;
    }
    static int count(const std::string& page, const std::string& what) {
        int n = 0;
        for (std::size_t at = page.find(what); at != std::string::npos; at = page.find(what, at + 1)) ++n;
        return n;
    }
    Printer* printer = nullptr;
};

}  // namespace

TEST_F(SchedulePages, RowsPerPageWithAndWithoutGraphs) {
    struct Case {
        bool graphs;
        int rows[3];
    } cases[] = {{true, {33, 48, 19}}, {false, {48, 48, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graphs);
        clear_printed_documents();
        read(100, 3, c.graphs);
        const std::vector<std::string>& printed = pages();
        EXPECT_EQ(printed_documents().at(0).name, "Printing Schedule");
        ASSERT_EQ(printed.size(), 3u);
        for (int p = 0; p < 3; ++p) {
            // Each row's first cell is "%3d" right-aligned; the header row repeats on every page.
            EXPECT_EQ(count(printed[p], "right 0 \""), 0);
            EXPECT_EQ(count(printed[p], "\"$1,234.50\""), c.rows[p]) << "page " << p + 1;
            EXPECT_EQ(count(printed[p], "\"Col0 \""), 1);
            EXPECT_EQ(count(printed[p], "Page " + std::to_string(p + 1)), 1);
        }
    }
}

TEST_F(SchedulePages, SevenColumnsTakeTwoPasses) {
    read(3, 7, false);
    const std::vector<std::string>& printed = pages();
    ASSERT_EQ(printed.size(), 2u);
    for (const char* name : {"Col0 ", "Col1 ", "Col4 "}) EXPECT_EQ(count(printed[0], name), 1) << name;
    EXPECT_EQ(count(printed[0], "Col5 "), 0);
    for (const char* name : {"Col0 ", "Col5 ", "Col6 "}) EXPECT_EQ(count(printed[1], name), 1) << name;
    EXPECT_EQ(count(printed[1], "Col1 "), 0);
    EXPECT_EQ(count(printed[1], "\"  1\""), 1) << "column 0 prints in every pass as %3d";
}

TEST_F(SchedulePages, HeaderDateTimeAndBanner) {
    set_local_time(LocalTime{2024, 3, 5, 15, 7, 9});
    read(1, 3, false, "NOBANNER\nNOCOLOR\nNOLOGO\nNOWATERMARK\nAcme Loans\nDATE\nReport TIME\n");
    std::string page = pages().at(0);
    EXPECT_EQ(count(page, "\"March 5, 2024\""), 1);
    EXPECT_EQ(count(page, "\"3:07:09 PM \""), 1);
    EXPECT_EQ(count(page, "\"Acme Loans\""), 1);
    EXPECT_EQ(count(page, "rectangle 40,32 2400,80"), 1) << "without the banner the frame starts at 2 lines";
    EXPECT_EQ(count(page, "\"0\""), 1) << "a zero cell prints 0";
}

// The page bitmaps lie in the base's bmps folder on every system: a logo there is drawn on the first page and
// nothing is missing from the log.
TEST_F(SchedulePages, TheLogoComesFromTheBmpsFolder) {
    const std::string base = make_temp_folder();
    std::filesystem::create_directories(base + "bmps");
    // A 1 x 1 bitmap of 24 bits: the file header, the information header and one padded row.
    const unsigned char bmp[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                                 1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 255, 0};
    std::ofstream(base + "bmps/logo.bmp", std::ios::binary).write(reinterpret_cast<const char*>(bmp), sizeof bmp);
    read(1, 3, false, "NOBANNER\nNOCOLOR\nLOGO\nNOWATERMARK\nAcme Loans\n");
    print_schedule(printer, base.c_str());
    const std::string page = printed_documents().at(0).pages.at(0);
    EXPECT_EQ(count(page, "dib "), 1) << page.substr(0, 600);
}
