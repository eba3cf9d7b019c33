// The settings files: exact layouts, what each gives when missing or short, and the finance.dat counter.
#include "planner/model/settings_files.h"

#include "planner/model/report_ids.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "planner/model/recent_files.h"
#include "tests/scenario_file_fixture.h"

namespace {

class SettingsFiles : public ScenarioFileTest {
protected:
    void SetUp() override {
        ScenarioFileTest::SetUp();
        clear_recent_paths();
        g_temp_scenario_counter = 0;
        g_agreement_state = 0;
        for (float& value : g_finance_reserved) value = 0.0f;
        g_startup_folder[0] = '\0';
    }
};

TEST_F(SettingsFiles, PrefinfIsThePreferencesRecord) {
    g_preferences.window_left = 500;
    g_preferences.window_top = 20;
    g_preferences.window_width = 800;
    g_preferences.window_height = 640;
    g_report_columns = 1;
    g_list_banding = 0;
    g_skip_start_pane = 1;
    save_preferences();
    std::vector<unsigned char> bytes = file_bytes(path("prefinf.dat"));
    ASSERT_EQ(bytes.size(), 152u);
    EXPECT_EQ(std::memcmp(bytes.data(), &g_preferences, 152), 0);

    g_report_columns = 0;
    g_skip_start_pane = 0;
    load_preferences();
    EXPECT_EQ(g_window_left, 0);  // 500 lies outside 0..400
    EXPECT_EQ(g_window_top, 20);
    EXPECT_EQ(g_window_width, 800);
    EXPECT_EQ(g_window_height, 640);
    EXPECT_EQ(g_report_columns, 1);
    EXPECT_EQ(g_skip_start_pane, 1);
    EXPECT_EQ(g_list_banding, 1);  // always on after loading
    EXPECT_EQ(g_toolbar_height, 29);

    std::filesystem::remove(path("prefinf.dat"));
    load_preferences();
    EXPECT_EQ(g_window_left, 10);
    EXPECT_EQ(g_window_top, 10);
    EXPECT_EQ(g_window_width, 680);
    EXPECT_EQ(g_window_height, 600);
}

TEST_F(SettingsFiles, MissingFinanceDatIsCreatedWithTheExamples) {
    EXPECT_EQ(read_finance_dat(), 0);
    std::string examples = folder + "Scenarios" PATH_SEP;
    EXPECT_STREQ(g_scenario_path, (examples + "Example6.qar").c_str());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(std::string(g_recent_paths[i]), examples + "Example" + std::to_string(i + 1) + ".qar");
    std::string expected = examples + "Example6.qar\n" + "  0.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00 0\n";
    for (int i = 1; i <= 6; ++i) expected += examples + "Example" + std::to_string(i) + ".qar\n";
    std::string text = read_file_text(path("finance.dat"));
#ifdef _WIN32
    // Text mode: every line ends with a carriage return and a line feed.
    std::string unix_text;
    for (char c : text)
        if (c != '\r') unix_text += c;
    text = unix_text;
#endif
    EXPECT_EQ(text, expected);
}

TEST_F(SettingsFiles, FinanceDatIsRewrittenAtOnceWithTheCounterAdvanced) {
    write_file_text(path("finance.dat"), "C:\\plans\\mine.qar\n  3.00   1.50   0.00   0.00   0.00   0.00   0.00   7.25 1\n"
                                         "C:\\plans\\a.qar\nC:\\plans\\b.qar\n");
    EXPECT_EQ(read_finance_dat(), 1);
    EXPECT_STREQ(g_scenario_path, "C:\\plans\\mine.qar");
    EXPECT_EQ(g_temp_scenario_counter, 3);
    EXPECT_EQ(g_agreement_state, 1);
    EXPECT_EQ(g_finance_reserved[0], 1.5f);
    EXPECT_EQ(g_finance_reserved[6], 7.25f);
    EXPECT_STREQ(g_recent_paths[1], "C:\\plans\\b.qar");
    EXPECT_STREQ(g_recent_paths[2], "");
    std::string text = read_file_text(path("finance.dat"));
    EXPECT_NE(text.find("  4.00   1.50"), std::string::npos);
    EXPECT_NE(text.find("C:\\plans\\b.qar"), std::string::npos);

    // A counter of 9 is written back as 1.00 and read as 0.
    write_file_text(path("finance.dat"), "C:\\x.qar\n  9.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00 1\n");
    EXPECT_EQ(read_finance_dat(), 1);
    EXPECT_EQ(g_temp_scenario_counter, 0);
    EXPECT_NE(read_file_text(path("finance.dat")).find("  1.00   0.00"), std::string::npos);

    // Only the path line: the numbers of memory stay, the recent list empties, six empty lines are written.
    g_temp_scenario_counter = 5;
    add_recent_path("C:\\kept.qar");
    write_file_text(path("finance.dat"), "C:\\only.qar\n");
    EXPECT_EQ(read_finance_dat(), 1);
    EXPECT_EQ(g_temp_scenario_counter, 5);
    EXPECT_STREQ(g_recent_paths[0], "");
    std::string rewritten = read_file_text(path("finance.dat"));
    std::size_t lines = 0;
    for (char c : rewritten) lines += c == '\n';
    EXPECT_EQ(lines, 8u);
}

TEST_F(SettingsFiles, FinanceDatAtExitKeepsOnlyRealRecentEntries) {
    copy_text(g_scenario_path, "C:\\now.qar");
    add_recent_path("C:\\one.qar");
    add_recent_path("C:\\two.qar");
    g_temp_scenario_counter = 2;
    g_agreement_state = 1;
    EXPECT_EQ(write_finance_dat(0), 1);
    std::string text = read_file_text(path("finance.dat"));
    std::string unix_text;
    for (char c : text)
        if (c != '\r') unix_text += c;
    EXPECT_EQ(unix_text, "C:\\now.qar\n  2.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00 1\n"
                         "C:\\two.qar\nC:\\one.qar\n");
}

TEST_F(SettingsFiles, ProdataDat) {
    std::memset(&g_prodata, 0x11, sizeof g_prodata);
    g_preferences.report_copies_off = 1;
    EXPECT_EQ(read_prodata_dat(), 0);  // missing: defaults
    EXPECT_EQ(+g_prodata.value_0, 0);
    EXPECT_EQ(+g_prodata.value_8, 10);
    EXPECT_EQ(+g_preferences.report_copies_off, 0);
    EXPECT_TRUE(recorded_boxes().empty());

    g_prodata.value_0 = 42;
    EXPECT_EQ(write_prodata_dat(), 1);
    EXPECT_EQ(file_bytes(path("prodata.dat")).size(), 20u);
    g_prodata.value_0 = 0;
    EXPECT_EQ(read_prodata_dat(), 1);
    EXPECT_EQ(+g_prodata.value_0, 42);

    write_file_text(path("prodata.dat"), "short");
    EXPECT_EQ(read_prodata_dat(), 0);
    EXPECT_EQ(+g_prodata.value_8, 10);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, " prodata.dat doesn't seem to be a valid Tolvern Nestward file.");
    EXPECT_EQ(recorded_boxes()[0].caption, "FILE WARNING");

    clear_recorded_boxes();
    copy_text(g_data_folder, path("missing" PATH_SEP).c_str());
    EXPECT_EQ(write_prodata_dat(), 0);
    EXPECT_EQ(recorded_boxes()[0].text, "Could not open prodata.dat file.");
    EXPECT_EQ(recorded_boxes()[0].caption, "File Error");
}

TEST_F(SettingsFiles, ColorsDatListsTheColoursInHex) {
    for (int i = 0; i < GRAPH_COLOUR_COUNT; ++i) g_graph_colours[i] = 0x00010000u * i + 1;
    g_graph_colours[0] = 0x000000FF;  // pure red
    g_graph_colours[15] = 0x00C8C8C8;
    write_colors_dat();
    std::string text = read_file_text(path("colors.dat"));
    std::string unix_text;
    for (char c : text)
        if (c != '\r') unix_text += c;
    std::string expected = "16\nff\n";
    for (int i = 1; i < 15; ++i) {
        char line[16];
        std::snprintf(line, sizeof line, "%x\n", 0x00010000u * i + 1);
        expected += line;
    }
    expected += "c8c8c8\n";
    EXPECT_EQ(unix_text, expected);
}

TEST_F(SettingsFiles, PdataDatCarriesTheViewerValues) {
    fill_sample_scenario();
    g_page_margins[0] = 750;
    g_report_boxing = 1;
    g_percent_mode = 1;
    g_scenario_options.viewer_option = 1;
    g_current_report_id = REPORT_NET_WORTH;
    g_scenario_settings.todays_dollars = 1;
    set_currency(CURRENCY_EUROS);
    const Preferences before = g_preferences;
    EXPECT_EQ(write_pdata_dat(), 1);
    std::vector<unsigned char> bytes = file_bytes(path("pdata.dat"));
    ASSERT_EQ(bytes.size(), 10682u);
    EXPECT_EQ(std::memcmp(&g_preferences, &before, sizeof before), 0);
    Preferences copy;
    std::memcpy(&copy, bytes.data() + 60, sizeof copy);
    EXPECT_EQ(copy.page_margins[0], 750);
    EXPECT_EQ(copy.report_boxing, 1);
    int32_t values[4];
    std::memcpy(values, bytes.data() + 60 + 72, sizeof values);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 1);
    EXPECT_EQ(values[2], 6);
    EXPECT_EQ(values[3], CURRENCY_EUROS);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + 60 + 152 + 164), "Plan for the Smiths");
    EXPECT_EQ(std::memcmp(bytes.data() + 60 + 152 + 164 + 246, &g_scenario_options, sizeof g_scenario_options), 0);
    g_current_report_id = 0;
    set_currency(CURRENCY_DOLLARS);
    g_percent_mode = 0;
}

}  // namespace
