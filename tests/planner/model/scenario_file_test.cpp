// The scenario file: its exact layout, round trips, short and damaged files, repairs and conversions, safe saves.
#include "planner/model/scenario_file.h"
#include "planner/host/scenario_open.h"

#include "planner/model/backups.h"
#include "planner/model/display_state.h"
#include "planner/model/event_slots.h"
#include "planner/model/scenario_file_blocks.h"
#include "planner/model/scenario_repairs.h"
#include "planner/model/shell_hooks.h"
#include "tests/scenario_file_fixture.h"

#include <algorithm>
#include <cstdint>

namespace {

template <typename T>
T value_at(const std::vector<unsigned char>& bytes, std::size_t offset) {
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

std::string text_at(const std::vector<unsigned char>& bytes, std::size_t offset) {
    return std::string(reinterpret_cast<const char*>(bytes.data() + offset));
}

using ScenarioFile = ScenarioFileTest;

TEST_F(ScenarioFile, NewScenarioHasTheStoredSizeAndKeyBytes) {
    ASSERT_TRUE(save_to("new.qar"));
    std::vector<unsigned char> bytes = file_bytes(path("new.qar"));
    ASSERT_EQ(bytes.size(), 249926u);
    EXPECT_EQ(value_at<int16_t>(bytes, 0), 0);                        // event count
    EXPECT_EQ(value_at<float>(bytes, 26), 30.0f);                     // start age
    EXPECT_EQ(value_at<float>(bytes, 30), 84.0f);                     // end age
    EXPECT_EQ(value_at<float>(bytes, 36), 4.0f);                      // inflation
    EXPECT_EQ(value_at<float>(bytes, 52), 3.0f);                      // reserved rate
    EXPECT_EQ(value_at<int16_t>(bytes, 80), 0);                       // account count
    EXPECT_EQ(text_at(bytes, 80 + 2 + 30), " ");                      // access order of account 0
    EXPECT_EQ(value_at<int16_t>(bytes, 80 + 2 + 78), 9);              // group of account 0
    EXPECT_EQ(value_at<int16_t>(bytes, 80 + 2 + 82 + 80), 1);         // slot of account 1
    EXPECT_EQ(text_at(bytes, block_offset(4, 0)), "Group 1");
    EXPECT_EQ(value_at<float>(bytes, block_offset(6, 0) + 200), 10.0f);  // penalty rate of slot 0
    EXPECT_EQ(value_at<float>(bytes, block_offset(6, 0)), 59.0f);        // penalty age of slot 0
    EXPECT_EQ(text_at(bytes, block_offset(11, 0)), "Budget 1");
    EXPECT_EQ(text_at(bytes, block_offset(11, 0) + 4 * 1398), "Budget 5");
    EXPECT_EQ(value_at<int32_t>(bytes, block_offset(11, 0) + 1394), -1);
    EXPECT_EQ(text_at(bytes, block_offset(13, 0) + 576), "Large Cap");
    EXPECT_EQ(text_at(bytes, block_offset(15, 0) + 4164), "Base Line");
    EXPECT_EQ(text_at(bytes, block_offset(15, 0) + 4164 + 5 * 21), "Scenario Group 5");
    EXPECT_EQ(value_at<uint32_t>(bytes, block_offset(16, 0)), g_default_graph_colours[0]);
    EXPECT_EQ(block_offset(22, 0), bytes.size());
}

TEST_F(ScenarioFile, EachEventAddsItsRecordAndExtension) {
    for (int n : {1, 3, 150}) {
        reset_scenario();
        g_event_count = n;
        for (int slot = 0; slot < n; ++slot) set_event(slot, EVENT_DEPOSIT, "Deposit", 40.0f, 50.0f, 100.0f, 1);
        ASSERT_TRUE(save_to("events.qar"));
        std::vector<unsigned char> bytes = file_bytes(path("events.qar"));
        EXPECT_EQ(bytes.size(), 249926u + 10224u * n) << n;
        EXPECT_EQ(value_at<int16_t>(bytes, 0), n);
        EXPECT_EQ(value_at<int16_t>(bytes, 80 + 160 * (n - 1) + 16), EVENT_DEPOSIT);
        EXPECT_EQ(text_at(bytes, 80 + 160 * (n - 1) + 70), "Deposit");
        EXPECT_EQ(value_at<int32_t>(bytes, block_offset(18, n) + 10064 * (n - 1) + 9476), 1);  // in the base line
        EXPECT_EQ(block_offset(22, n), bytes.size());
    }
}

// A new scenario keeps the stored count of the last one; the image still stores the events it holds.
TEST_F(ScenarioFile, AnImageStoresTheCountOfTheEventsItHolds) {
    struct Case {
        int16_t left_count;
        int events;
    } cases[] = {{2, 0}, {0, 3}, {9, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left_count * 100 + c.events);
        g_scenario_settings.event_count = c.left_count;
        reset_scenario();
        g_event_count = c.events;
        for (int slot = 0; slot < c.events; ++slot) set_event(slot, EVENT_DEPOSIT, "Deposit", 40.0f, 50.0f, 100.0f, 0);
        std::vector<unsigned char> image(400000);
        std::size_t size = build_scenario_image(image.data(), image.size(), 0);
        EXPECT_EQ(size, 249926u + 10224u * c.events);
        EXPECT_EQ(value_at<int16_t>(image, 0), c.events);
        clear_recorded_boxes();
        EXPECT_EQ(read_scenario_bytes(image.data(), size), 1);
        EXPECT_TRUE(recorded_boxes().empty()) << recorded_boxes()[0].text;
        EXPECT_EQ(g_event_count, c.events);
        EXPECT_EQ(g_scenario_changed, 0);
    }
}

TEST_F(ScenarioFile, WellFormedScenarioRoundTripsByteForByte) {
    fill_sample_scenario();
    ASSERT_TRUE(save_to("a.qar"));
    std::vector<unsigned char> first = file_bytes(path("a.qar"));
    clear_all_scenario_tables();
    ASSERT_EQ(read_from("a.qar"), 1);
    EXPECT_TRUE(recorded_boxes().empty());
    EXPECT_EQ(g_account_count, 3);
    EXPECT_STREQ(g_accounts[1].name, "Brokerage");
    EXPECT_STREQ(g_itemized_lists[3].item_name[1], "Hotels");
    EXPECT_EQ(+g_event_extensions[1].reserved_0[100], 0x33);
    ASSERT_TRUE(save_to("b.qar"));
    EXPECT_EQ(first_difference(file_bytes(path("b.qar")), first), -1);
}

// Fields the reader normalises may change on a round trip; nothing else may.
TEST_F(ScenarioFile, OnlyNormalisedFieldsChangeOnARoundTrip) {
    fill_sample_scenario();
    g_events[2].interest_only = 1;
    g_events[1].list_line = 7;
    g_event_extensions[1].includes_taxes = 1;
    g_event_extensions[0].old_group = 3;
    g_event_extensions[0].in_group[0] = 0;
    g_scenario_options.cash_flow_option_b = 0;
    g_scenario_options.report_view_mode = 9;
    ASSERT_TRUE(save_to("a.qar"));
    std::vector<unsigned char> first = file_bytes(path("a.qar"));
    ASSERT_EQ(read_from("a.qar"), 1);
    ASSERT_TRUE(save_to("b.qar"));
    std::vector<unsigned char> second = file_bytes(path("b.qar"));
    ASSERT_EQ(first.size(), second.size());

    const int n = 4;
    std::size_t ext = block_offset(18, n);
    std::size_t options = block_offset(15, n);
    struct Field {
        std::size_t offset, size;
    };
    const Field normalised[] = {
        {80 + 2 * 160 + 122, 2},                  // interest_only of event 2
        {80 + 1 * 160 + 0, 2},                    // list_line of event 1
        {ext + 1 * 10064 + 10042, 2},             // includes_taxes of the withdrawal
        {ext + 0 * 10064 + 9476 + 3 * 4, 4},      // in_group[3] from the old group number
        {ext + 0 * 10064 + 9500, 4},              // old_group becomes 99
        {options + 10048, 2},                     // cash_flow_option_b
        {options + 5531, 4},                      // report_view_mode
    };
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i] == second[i]) continue;
        bool allowed = std::any_of(std::begin(normalised), std::end(normalised),
                                   [i](const Field& f) { return i >= f.offset && i < f.offset + f.size; });
        EXPECT_TRUE(allowed) << "byte " << i << " changed";
    }
    EXPECT_EQ(value_at<int16_t>(second, 80 + 2 * 160 + 122), 0);
    EXPECT_EQ(value_at<int32_t>(second, ext + 9476 + 12), 1);
    EXPECT_EQ(value_at<int32_t>(second, ext + 9500), 99);
    EXPECT_EQ(value_at<int16_t>(second, options + 10048), 1);
    EXPECT_EQ(value_at<int32_t>(second, options + 5531), 0);
}

// A file that ends before a block gives that block (and every later one) its defaults.
TEST_F(ScenarioFile, ShortFilesLoadWithTheDefaultsOfTheMissingBlocks) {
    fill_sample_scenario();
    ASSERT_TRUE(save_to("full.qar"));
    const std::vector<unsigned char> full = file_bytes(path("full.qar"));
    const int n = 4;
    struct Cut {
        int block;        // the file ends at the start of this block...
        std::size_t extra;  // ...plus these bytes of it
    };
    const Cut cuts[] = {{4, 0}, {4, 100}, {5, 0}, {6, 0}, {6, 500}, {7, 0}, {10, 0}, {11, 0}, {11, 1000},
                        {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0}, {17, 0}, {18, 0}, {18, 10064}, {19, 0},
                        {20, 0}, {21, 0}, {21, 100}, {22, 0}};
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(testing::Message() << "block " << cut.block << " + " << cut.extra);
        std::size_t length = block_offset(cut.block, n) + cut.extra;
        ASSERT_TRUE(write_bytes(path("short.qar"), std::vector<unsigned char>(full.begin(), full.begin() + length)));
        clear_all_scenario_tables();
        g_graph_colours[15] = 0x123456;
        clear_recorded_boxes();
        ASSERT_EQ(read_from("short.qar"), 1);
        EXPECT_TRUE(recorded_boxes().empty());
        EXPECT_EQ(g_event_count, n);
        EXPECT_EQ(g_account_count, 3);
        EXPECT_STREQ(g_save_path, path("short.qar").c_str());
        auto present = [&](int block) { return cut.block > block; };
        if (!present(5)) {
            EXPECT_STREQ(g_report_header.title1, "");
            EXPECT_EQ(+g_report_header.use_title1, 0);
        }
        if (!present(6)) {
            for (int row = 0; row < ACCOUNT_COUNT_MAX; ++row) {
                EXPECT_EQ(g_accounts[row].slot, row);
                EXPECT_EQ(g_account_penalty_rate[row], 10.0f);
                EXPECT_EQ(g_account_penalty_age[row], 59.0f);
            }
        } else {
            EXPECT_EQ(g_account_rmd_table[2], 10);
        }
        if (!present(10)) {
            EXPECT_EQ(g_page_margins[2], 500);
            EXPECT_EQ(g_page_orientation, 1);
            EXPECT_EQ(+g_preferences.backup_count, 10);  // the preference defaults
        } else {
            EXPECT_EQ(+g_preferences.backup_count, 3);
        }
        if (!present(11)) {
            EXPECT_STREQ(g_budgets[0].name, "Budget 1");
            EXPECT_EQ(+g_budgets[0].account_id, -1);
        } else {
            EXPECT_STREQ(g_budgets[0].name, "Household");
        }
        if (!present(12)) {
            EXPECT_EQ(g_account_dividend_taxable[7], 100.0f);
            EXPECT_EQ(g_account_dividend_deposit_id[7], -1);
            EXPECT_EQ(g_account_dividend_rate[1], 0.0f);
        }
        EXPECT_STREQ(g_asset_class_names[0], "Large Cap");  // given again when the block is missing
        if (!present(14)) {
            EXPECT_EQ(g_account_allocation[0][1], 0.0f);
        }
        if (!present(15)) {
            EXPECT_STREQ(g_scenario_options.group_names[0], "Base Line");
            EXPECT_EQ(+g_scenario_options.graph_line_width, 2);
            EXPECT_EQ(+g_scenario_options.cash_flow_option_b, 1);
        } else {
            EXPECT_EQ(g_birth_year, 1967);
        }
        if (!present(16)) {
            EXPECT_EQ(g_graph_colours[15], system_scroll_bar_colour());
            EXPECT_EQ(+g_colour_block.colours[15], system_scroll_bar_colour());
        } else {
            EXPECT_EQ(g_graph_colours[0], g_default_graph_colours[0]);
        }
        if (!present(17)) {
            EXPECT_EQ(+g_itemized_lists[3].item_count, 0);
        }
        if (!present(18)) {
            // Zeroed extensions carry the old group number 0: the base line.
            EXPECT_EQ(+g_event_extensions[3].sort_id[0], '\0');
            EXPECT_EQ(+g_event_extensions[0].in_group[0], 1);
            EXPECT_EQ(+g_event_extensions[0].old_group, 99);
        } else {
            EXPECT_STREQ(g_event_extensions[3].sort_id, "tr");
        }
        if (!present(19)) {
            EXPECT_EQ(g_account_alert_on[0], 0);
            EXPECT_EQ(g_account_alert_level[0], 0.0f);
        } else {
            EXPECT_EQ(g_account_alert_on[0], 1);
        }
        if (!present(20)) {
            EXPECT_STREQ(g_folder_block.folder_base, "");
        }
        EXPECT_EQ(+g_rmd_tables[3].start_age, 70);
        EXPECT_STREQ(g_rmd_tables[3].description, "IRA 4");
        EXPECT_EQ(g_account_original_rate[1], 7.0f);  // from the entered rate whatever block 21 held
    }
}

TEST_F(ScenarioFile, QuickScenarioLengthReadsAsAFullScenario) {
    fill_sample_scenario();
    ASSERT_TRUE(save_to("full.qar"));
    std::vector<unsigned char> full = file_bytes(path("full.qar"));
    full.resize(block_offset(4, 4));
    ASSERT_TRUE(write_bytes(path("quick.qar"), full));
    clear_all_scenario_tables();
    ASSERT_EQ(read_from("quick.qar"), 1);
    EXPECT_STREQ(g_events[3].name, "Travel list");
    EXPECT_STREQ(g_budgets[4].name, "Budget 5");
    EXPECT_EQ(g_account_dividend_taxable[0], 100.0f);
    EXPECT_STREQ(g_asset_class_files[4], "bond2.dat");
    EXPECT_EQ(+g_event_extensions[0].in_group[0], 1);
    EXPECT_EQ(+g_rmd_tables[3].start_age, 70);
}

// Files that cannot be a scenario: the warning, then a clean empty scenario named "tmp01.qar".
TEST_F(ScenarioFile, DamagedFilesAreRejectedWithTheWarning) {
    fill_sample_scenario();
    ASSERT_TRUE(save_to("good.qar"));
    const std::vector<unsigned char> good = file_bytes(path("good.qar"));
    auto with_count = [&](int16_t events) {
        std::vector<unsigned char> bytes = good;
        std::memcpy(bytes.data(), &events, sizeof events);
        return bytes;
    };
    auto with_accounts = [&](int16_t accounts) {
        std::vector<unsigned char> bytes = good;
        std::memcpy(bytes.data() + block_offset(3, 4), &accounts, sizeof accounts);
        return bytes;
    };
    struct Damage {
        const char* what;
        std::vector<unsigned char> bytes;
        bool forgets_the_path;   // finance.dat keeps its values and other scenarios, without this one
    };
    const Damage cases[] = {
        {"empty file", {}, true},
        {"inside block 1", std::vector<unsigned char>(good.begin(), good.begin() + 79), true},
        {"inside the events", std::vector<unsigned char>(good.begin(), good.begin() + 80 + 3 * 160 + 7), false},
        {"inside the accounts", std::vector<unsigned char>(good.begin(), good.begin() + block_offset(4, 4) - 1), false},
        {"negative event count", with_count(-1), false},
        {"event count past the table", with_count(151), false},
        {"huge event count", with_count(32767), false},
        {"account count past the table", with_accounts(51), false},
        {"negative account count", with_accounts(-3), false},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        ASSERT_TRUE(write_bytes(path("bad.qar"), damage.bytes));
        const std::string finance = path("bad.qar") + "\n  3.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00 1\n" +
                                    "C:\\plans\\other.qar\n" + path("BAD.qar") + "\n";
        write_file_text(path("finance.dat"), finance);
        fill_sample_scenario();
        clear_recorded_boxes();
        EXPECT_EQ(read_from("bad.qar"), 0);
        ASSERT_EQ(recorded_boxes().size(), 1u);
        EXPECT_EQ(recorded_boxes()[0].caption, "FILE WARNING");
        EXPECT_EQ(recorded_boxes()[0].text, path("bad.qar") + " doesn't seem to be a valid Tolvern Nestward file.");
        EXPECT_STREQ(g_scenario_path, "tmp01.qar");
        EXPECT_STREQ(g_save_path, "tmp01.qar");
        EXPECT_EQ(g_event_count, 0);
        EXPECT_EQ(g_account_count, 0);
        EXPECT_EQ(+g_events[0].kind, EVENT_FREE);
        EXPECT_STREQ(g_events[0].name, "");
        EXPECT_EQ(+g_scenario_settings.start_age, 30.0f);
        std::string written = read_file_text(path("finance.dat"));
        written.erase(std::remove(written.begin(), written.end(), '\r'), written.end());   // text mode on Windows
        EXPECT_EQ(written,
                  damage.forgets_the_path
                      ? "\n  3.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00 1\nC:\\plans\\other.qar\n"
                      : finance);
    }
}

// Garbage that passes the count checks loads without a crash, and every text is a terminated text.
TEST_F(ScenarioFile, GarbageLoadsWithTerminatedTextsAndBoundedCounts) {
    std::vector<unsigned char> bytes(block_offset(22, 2), 0);
    uint32_t state = 12345;
    for (unsigned char& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<unsigned char>(state >> 16);
    }
    int16_t events = 2;
    int16_t accounts = 50;
    std::memcpy(bytes.data(), &events, 2);
    std::memcpy(bytes.data() + block_offset(3, 2), &accounts, 2);
    ASSERT_TRUE(write_bytes(path("garbage.qar"), bytes));
    ASSERT_EQ(read_from("garbage.qar"), 1);
    for (int slot = 0; slot < EVENT_SLOT_COUNT; ++slot) {
        EXPECT_LT(std::strlen(g_events[slot].name), sizeof g_events[slot].name);
        EXPECT_LE(g_itemized_lists[slot].item_count, LIST_ITEM_COUNT_MAX);
        EXPECT_GE(g_itemized_lists[slot].item_count, 0);
    }
    for (const AccountRecord& a : g_accounts) {
        EXPECT_LT(std::strlen(a.name), sizeof a.name);
        EXPECT_GE(a.slot, 0);
        EXPECT_LT(a.slot, ACCOUNT_COUNT_MAX);
    }
    for (const BudgetRecord& b : g_budgets) EXPECT_LE(b.item_count, LIST_ITEM_COUNT_MAX);
    EXPECT_LT(std::strlen(g_scenario_options.group_names[5]), 21u);
    EXPECT_GE(+g_scenario_settings.start_age, 0.0f);
    EXPECT_LE(+g_scenario_settings.end_age, 120.0f);
}

TEST_F(ScenarioFile, OldEventKindsAndGroupsAreConverted) {
    fill_sample_scenario();
    g_events[0].kind = 1;           // old fundamentals
    g_events[1].kind = -1;          // old RMD
    copy_text(g_events[1].name, "IRA-RMD using Table 1.");
    g_events[2].kind = 3;           // old loan, paid into a non-asset account
    g_events[2].account = 2;
    g_event_extensions[3].old_group = 3;
    g_event_extensions[3].in_group[0] = 0;
    g_event_extensions[0].in_group[2] = 1;  // in the base line: other memberships go
    ASSERT_TRUE(save_to("old.qar"));
    ASSERT_EQ(read_from("old.qar"), 1);
    EXPECT_EQ(+g_events[0].kind, EVENT_FUNDAMENTALS);
    EXPECT_EQ(+g_events[1].kind, EVENT_RMD);
    EXPECT_EQ(+g_events[2].kind, EVENT_LOAN);
    EXPECT_EQ(+g_events[2].rate_or_age, 91.0f);  // sold after the end age
    EXPECT_EQ(+g_event_extensions[3].in_group[3], 1);
    EXPECT_EQ(+g_event_extensions[3].old_group, 99);
    EXPECT_EQ(+g_event_extensions[0].in_group[2], 0);
}

// An event made in a new scenario and put in group 2 alone is still in group 2 alone once saved and read back.
TEST_F(ScenarioFile, ANewEventKeepsItsGroupsThroughSaveAndRead) {
    fill_sample_scenario();
    int slot = g_event_count - 1;
    g_event_extensions[slot].old_group = 0;   // a slot no file has filled since the program started
    reset_event_slot(slot);
    g_events[slot].kind = EVENT_DEPOSIT;
    g_events[slot].start_age = 61.0f;
    g_event_extensions[slot].in_group[0] = 0;
    g_event_extensions[slot].in_group[2] = 1;
    ASSERT_TRUE(save_to("groups.qar"));
    ASSERT_EQ(read_from("groups.qar"), 1);
    EXPECT_EQ(+g_event_extensions[slot].in_group[0], 0);
    EXPECT_EQ(+g_event_extensions[slot].in_group[2], 1);
}

// Repeated RMD events and stray kind-1 events go before any extension or list is matched to its event: the
// events after them keep their own extensions, lists and the blocks after them stay in place.
TEST_F(ScenarioFile, BogusEventsGoWithoutMisaligningLaterBlocks) {
    fill_sample_scenario();
    g_event_count = 6;
    set_event(4, EVENT_RMD, "IRA-RMD using Table 2.", 70.0f, 120.0f, 0.0f, 3);
    set_event(5, EVENT_RMD, "IRA-RMD using Table 2.", 70.0f, 120.0f, 0.0f, 3);
    // Move the list event behind the repeated RMD event.
    swap_event_slots(3, 5);
    set_event(1, 1, "Old rate change", 50.0f, 50.0f, 0.0f, 1);
    g_events[1].list_line = 1000;
    ASSERT_TRUE(save_to("bogus.qar"));
    ASSERT_EQ(read_from("bogus.qar"), 1);
    ASSERT_EQ(g_event_count, 4);
    EXPECT_EQ(+g_scenario_settings.event_count, 4);
    EXPECT_STREQ(g_events[0].name, "Salary savings");
    EXPECT_STREQ(g_events[1].name, "House");
    EXPECT_STREQ(g_events[2].name, "IRA-RMD using Table 2.");
    EXPECT_STREQ(g_events[3].name, "Travel list");
    EXPECT_EQ(+g_events[3].list_line, 4);
    EXPECT_STREQ(g_event_extensions[3].sort_id, "tr");
    EXPECT_EQ(+g_itemized_lists[5].item_count, 0);
    EXPECT_STREQ(g_itemized_lists[5 - 2].item_name[0], "Flights");
    EXPECT_EQ(g_account_alert_on[0], 1);           // block 19 read from its own place
    EXPECT_STREQ(g_folder_block.folder_base, "C:\\base\\");
    EXPECT_EQ(+g_events[4].kind, EVENT_FREE);
}

TEST_F(ScenarioFile, CorruptedInitialAgesAreRepairedWithAMessage) {
    struct AgeCase {
        float start, end;
        float want_start, want_end;
    };
    const AgeCase cases[] = {
        {500.0f, 90.0f, 45.0f, 90.0f},   // from the smallest event start age
        {45.0f, -3.0f, 45.0f, 90.0f},    // from the largest event end age
        {45.0f, 90.0f, 45.0f, 90.0f},    // nothing to repair
    };
    for (const AgeCase& c : cases) {
        clear_all_scenario_tables();
        fill_sample_scenario();
        g_scenario_settings.start_age = c.start;
        g_scenario_settings.end_age = c.end;
        ASSERT_TRUE(save_to("ages.qar"));
        clear_recorded_boxes();
        ASSERT_EQ(read_from("ages.qar"), 1);
        EXPECT_EQ(+g_scenario_settings.start_age, c.want_start);
        EXPECT_EQ(+g_scenario_settings.end_age, c.want_end);
        bool repaired = c.start != c.want_start || c.end != c.want_end;
        EXPECT_EQ(box_shown("Data Errror", "An Initial Values age was corrupted"), repaired);
    }
    // Without events to take them from: 35 and 84.
    clear_all_scenario_tables();
    g_scenario_settings.start_age = -1.0f;
    g_scenario_settings.end_age = 1.0e9f;
    ASSERT_TRUE(save_to("ages.qar"));
    ASSERT_EQ(read_from("ages.qar"), 1);
    EXPECT_EQ(+g_scenario_settings.start_age, 35.0f);
    EXPECT_EQ(+g_scenario_settings.end_age, 84.0f);
}

TEST_F(ScenarioFile, EventIdsAndAccountIdsAreChecked) {
    fill_sample_scenario();
    g_events[2].event_id = 400;
    g_events[0].assigned_mortgage_id = 3;
    g_accounts[2].account_id = 2;               // shares the id of account 1
    g_events[2].equity_account = 1;             // a mortgage names the asset account as its equity
    ASSERT_TRUE(save_to("ids.qar"));
    ASSERT_EQ(read_from("ids.qar"), 1);
    for (int slot = 0; slot < EVENT_COUNT_MAX; ++slot) EXPECT_EQ(g_events[slot].event_id, slot + 1);
    EXPECT_EQ(+g_events[0].assigned_mortgage_id, 0);
    EXPECT_TRUE(box_shown("Scenario File Warning", "Your data file is corrupted!"));
    EXPECT_EQ(+g_accounts[0].account_type, ACCOUNT_EQUITY);
    EXPECT_EQ(+g_accounts[0].account_id, 3);     // highest id 2, so 3 is next
    EXPECT_EQ(+g_events[2].equity_account, 3);
    EXPECT_EQ(+g_accounts_tail.next_account_id, 4);
}

TEST_F(ScenarioFile, EqualNeighbouringColoursGetTheDefaultPalette) {
    for (int i = 0; i < GRAPH_COLOUR_COUNT; ++i) g_graph_colours[i] = 0x010101u * i;
    g_graph_colours[8] = g_graph_colours[7];
    ASSERT_TRUE(save_to("colours.qar"));
    ASSERT_EQ(read_from("colours.qar"), 1);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(g_graph_colours[i], g_default_graph_colours[i]);
    EXPECT_EQ(g_graph_colours[15], system_scroll_bar_colour());
    EXPECT_EQ(+g_colour_block.colours[3], g_default_graph_colours[3]);
}

TEST_F(ScenarioFile, OptionChecksAndRangesOfTheLoadedValues) {
    fill_sample_scenario();
    g_scenario_options.graph_line_width = 9;
    g_scenario_options.report_view_flag = 4;
    g_scenario_options.incremental_rate_step = 1.5f;
    copy_text(g_scenario_options.group_names[2], "x");
    g_capital_gains_tax_rate = 150.0f;
    g_group_random_min[2] = 30.0f;
    g_group_random_max[2] = 20.0f;
    g_group_random_max[3] = 400.0f;
    g_preferences.printer_line_width_offset = 40;
    g_account_rate_increment[1] = 0.5f;
    ASSERT_TRUE(save_to("options.qar"));
    ASSERT_EQ(read_from("options.qar"), 1);
    EXPECT_EQ(+g_scenario_options.graph_line_width, 2);
    EXPECT_EQ(+g_scenario_options.report_view_flag, 0);
    EXPECT_EQ(+g_scenario_options.incremental_rate_step, 0.0f);
    EXPECT_STREQ(g_scenario_options.group_names[2], "Scenario Group 2");
    EXPECT_EQ(g_capital_gains_tax_rate, 15.0f);
    EXPECT_EQ(g_group_random_min[2], 0.0f);
    EXPECT_EQ(g_group_random_max[2], 0.0f);
    EXPECT_EQ(g_group_random_max[3], 0.0f);
    EXPECT_EQ(+g_preferences.printer_line_width_offset, 0);
    EXPECT_EQ(g_incremental_rates_in_use, 1);
}

TEST_F(ScenarioFile, UnreadableFileLeavesTheScenarioInMemory) {
    fill_sample_scenario();
    copy_text(g_scenario_path, path("missing.qar").c_str());
    EXPECT_EQ(read_scenario_file(), 0);
    EXPECT_TRUE(recorded_boxes().empty());
    EXPECT_EQ(g_account_count, 3);
    EXPECT_STREQ(g_budgets[0].name, "Household");
    EXPECT_EQ(+g_rmd_tables[0].start_age, 70);
    EXPECT_EQ(g_page_orientation, 1);
    EXPECT_EQ(g_graph_colours[15], system_scroll_bar_colour());
}

// A save that cannot finish leaves the old file byte for byte and the scenario marked changed.
TEST_F(ScenarioFile, FailedSaveKeepsTheOldFile) {
    fill_sample_scenario();
    ASSERT_TRUE(save_to("keep.qar"));
    const std::vector<unsigned char> old = file_bytes(path("keep.qar"));
    g_event_count = 2;  // an edit
    g_scenario_options.incremental_rate_step = 2.5f;
    const Preferences preferences = g_preferences;

    struct Failure {
        const char* what;
        void (*arrange)();
    };
    const Failure failures[] = {
        {"read-only or locked target", [] { fail_next_file_replaces(1); }},
        {"full disk", [] { fail_next_disk_flushes(1); }},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.what);
        failure.arrange();
        clear_recorded_boxes();
        g_scenario_changed = 1;
        g_silent_save = 0;
        copy_text(g_save_path, path("keep.qar").c_str());
        EXPECT_EQ(write_scenario_file(), 0);
        EXPECT_EQ(first_difference(file_bytes(path("keep.qar")), old), -1);
        EXPECT_TRUE(box_shown("FILE ERROR", "Cannot open the file " + path("keep.qar") + "!"));
        EXPECT_EQ(g_scenario_changed, 1);
        EXPECT_EQ(+g_scenario_options.incremental_rate_step, 2.5f);
        EXPECT_EQ(std::memcmp(&g_preferences, &preferences, sizeof preferences), 0);
        EXPECT_TRUE(file_exists(path("colors.dat")));
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find(".~sv"), std::string::npos);
    }
    // A folder that does not exist.
    clear_recorded_boxes();
    copy_text(g_save_path, path("no-such-folder" PATH_SEP "x.qar").c_str());
    EXPECT_EQ(write_scenario_file(), 0);
    EXPECT_FALSE(file_exists(path("no-such-folder")));
    EXPECT_TRUE(box_shown("FILE ERROR", "Cannot open the file"));
}

TEST_F(ScenarioFile, SaveReportsAndMakesRotatingBackups) {
    fill_sample_scenario();
    g_preferences.backup_count = 3;
    write_file_text(path("plan.qar"), "");
    copy_text(g_scenario_path, path("plan.qar").c_str());
    copy_text(g_save_path, g_scenario_path);
    for (int save = 1; save <= 4; ++save) {
        g_scenario_settings.inflation_rate = static_cast<float>(save);
        g_scenario_changed = 1;
        clear_recorded_boxes();
        ASSERT_EQ(write_scenario_file(), 1);
        EXPECT_TRUE(box_shown("Saving Scenario", "Saved scenario to " + path("plan.qar") + "."));
        EXPECT_EQ(g_scenario_changed, 0);
    }
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(file_exists(path("backups" PATH_SEP "plan.qar" + std::to_string(n))));
    EXPECT_FALSE(file_exists(path("backups" PATH_SEP "plan.qar4")));
    // The fourth save went over backup 1.
    EXPECT_EQ(first_difference(file_bytes(path("backups" PATH_SEP "plan.qar1")), file_bytes(path("plan.qar"))), -1);
    EXPECT_EQ(+g_scenario_options.backup_counter, 2);
    EXPECT_EQ(std::string(main_window_title()), "Nestward - " + path("plan.qar"));

    // An unchanged scenario is saved but not backed up.
    std::filesystem::remove(path("backups" PATH_SEP "plan.qar2"));
    ASSERT_EQ(write_scenario_file(), 1);
    EXPECT_FALSE(file_exists(path("backups" PATH_SEP "plan.qar2")));
}

TEST_F(ScenarioFile, SaveAsAsksBeforeReplacingAndMakesNoBackup) {
    fill_sample_scenario();
    g_scenario_changed = 1;
    copy_text(g_scenario_path, path("new.qar").c_str());
    EXPECT_EQ(save_scenario_as(), 1);
    EXPECT_EQ(file_bytes(path("new.qar")).size(), 249926u + 4 * 10224u);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "Saved scenario to " + path("new.qar") + ".");
    EXPECT_TRUE(std::filesystem::is_empty(path("backups")));
    EXPECT_EQ(g_scenario_changed, 0);

    // An existing file: No leaves it alone, Yes replaces it.
    const std::vector<unsigned char> before = file_bytes(path("new.qar"));
    g_scenario_settings.tax_rate = 33.0f;
    clear_recorded_boxes();
    queue_box_answer(7);
    EXPECT_EQ(save_scenario_as(), 0);
    EXPECT_EQ(recorded_boxes()[0].text, path("new.qar") + " exists - Overwrite anyway?");
    EXPECT_EQ(first_difference(file_bytes(path("new.qar")), before), -1);
    queue_box_answer(6);
    EXPECT_EQ(save_scenario_as(), 1);
    EXPECT_EQ(value_at<float>(file_bytes(path("new.qar")), 48), 33.0f);

    // A file that cannot be created.
    clear_recorded_boxes();
    copy_text(g_scenario_path, path("missing" PATH_SEP "x.qar").c_str());
    EXPECT_EQ(save_scenario_as(), 0);
    EXPECT_TRUE(box_shown("FILE ERROR", "Cannot open file!"));
}

TEST_F(ScenarioFile, OpenSetsTheTitle) {
    fill_sample_scenario();
    ASSERT_TRUE(save_to("open.qar"));
    clear_all_scenario_tables();
    EXPECT_EQ(open_scenario_file(nullptr, 0, path("open.qar").c_str()), 1);
    EXPECT_EQ(std::string(main_window_title()), "Nestward - " + path("open.qar"));
    EXPECT_EQ(g_account_count, 3);
    EXPECT_EQ(g_recalc_needed, 1);

    EXPECT_EQ(open_scenario_file(nullptr, 0, path("nothing.qar").c_str()), 0);
    EXPECT_STREQ(main_window_title(), "Nestward");

    write_file_text(path("bad.qar"), "short");
    EXPECT_EQ(open_scenario_file(nullptr, 0, path("bad.qar").c_str()), 0);
    EXPECT_STREQ(main_window_title(), "Nestward - tmp01.qar");
}

TEST_F(ScenarioFile, DumpitTraceRecordsTheReading) {
    fill_sample_scenario();
    ASSERT_TRUE(save_to("traced.qar"));
    g_debug_log_enabled = 1;
    open_debug_trace();
    ASSERT_EQ(debug_trace_is_open(), 1);
    ASSERT_EQ(read_from("traced.qar"), 1);
    close_debug_trace();
    g_debug_log_enabled = 0;
    std::string trace = read_file_text(path("dump.tmp"));
    for (const char* line : {"no_events=4", "show_todays=0", "no accounts=3", "accounts=3", "Before delete_bogus_events",
                             "After delete_bogus_events", "House indx=2 type=4"})
        EXPECT_NE(trace.find(line), std::string::npos) << line;
    EXPECT_EQ(+g_scenario_settings.end_age, 46.0f);  // the trace runs a scenario of one year
    // Without DUMPIT nothing is opened or written.
    std::filesystem::remove(path("dump.tmp"));
    open_debug_trace();
    EXPECT_EQ(debug_trace_is_open(), 0);
    EXPECT_FALSE(file_exists(path("dump.tmp")));
}

TEST_F(ScenarioFile, ScenarioPathForTheOpenDialog) {
    char out[SCENARIO_PATH_SIZE];
    build_scenario_path(("C:" PATH_SEP "x" PATH_SEP "plan.qar"), out, sizeof out, 0);
    EXPECT_EQ(std::string(out), "scenarios" PATH_SEP "plan.qar");
    build_scenario_path("plan.qar", out, sizeof out, 0);
    EXPECT_EQ(std::string(out), "scenarios" PATH_SEP "*.qar");
    copy_text(out, "kept");
    build_scenario_path("C:\\x\\plan.qar", out, sizeof out, 1);
    EXPECT_STREQ(out, "kept");
}

}  // namespace
