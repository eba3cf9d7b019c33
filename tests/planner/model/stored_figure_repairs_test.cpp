// Damaged figures of a scenario file: NaN, infinities and values past any sense are repaired on reading with a
// message, and the run that follows shows only finite amounts.
#include "planner/engine/finite_figures.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_file_blocks.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/stored_figure_repairs.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/result_sink_log.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <regex>
#include <string>
#include <vector>

namespace {

int g_house = -1;
int g_pay = -1;

// Five years with a savings account, a salary deposit and a mortgaged house with its equity account.
void build_sample_scenario() {
    start_run_test();
    g_scenario_settings.end_age = 65.0f;
    g_scenario_settings.inflation_rate = 3.0f;
    g_scenario_settings.tax_rate = 20.0f;
    g_scenario_settings.dividend_tax_rate = 15.0f;
    int savings = add_test_account("Savings", ACCOUNT_INVESTMENT_SAVINGS, 200000, 4);
    g_scenario_settings.initial_investment_savings = 200000;
    int equity = add_test_account("House Equity", ACCOUNT_EQUITY, 0, 0);
    g_account_dividend_rate[g_accounts[savings].slot] = 2.0f;
    g_pay = add_test_event(EVENT_DEPOSIT, 60, 64, 30000, "Pay");
    g_events[g_pay].account = static_cast<int16_t>(g_accounts[savings].account_id);
    g_house = add_test_event(EVENT_MORTGAGE, 61, 90, 150000, "House");
    EventRecord& m = g_events[g_house];
    m.down_payment = 30000.0f;
    m.interest_rate = 6.0f;
    m.term_years = 30;
    m.rate_or_age = 95.0f;
    m.appreciation_rate = 3.0f;
    m.closing_costs = 4000.0f;
    m.equity_account = static_cast<int16_t>(g_accounts[equity].account_id);
    m.payment_account = static_cast<int16_t>(g_accounts[savings].account_id);
    m.payment_account_chosen = ACCOUNT_CHOSEN_MARK;
    for (int slot = 0; slot < g_event_count; ++slot) g_event_extensions[slot].in_group[0] = 1;
}

// A packed float field written through its address.
void store(void* field, float value) { std::memcpy(field, &value, sizeof value); }
float load(const void* field) {
    float value;
    std::memcpy(&value, field, sizeof value);
    return value;
}

struct StoredField {
    const char* described;  // how the repair message names it
    void* (*address)();
};

const StoredField FIELDS[] = {
    {"The inflation rate of the Initial Values", [] { return static_cast<void*>(&g_scenario_settings.inflation_rate); }},
    {"The tax rate of the Initial Values", [] { return static_cast<void*>(&g_scenario_settings.tax_rate); }},
    {"The dividend tax rate of the Initial Values",
     [] { return static_cast<void*>(&g_scenario_settings.dividend_tax_rate); }},
    {"The amount of event \"Pay\"", [] { return static_cast<void*>(&g_events[g_pay].amount); }},
    {"The start age of event \"Pay\"", [] { return static_cast<void*>(&g_events[g_pay].start_age); }},
    {"The rate or age of event \"House\"", [] { return static_cast<void*>(&g_events[g_house].rate_or_age); }},
    {"The down payment of event \"House\"", [] { return static_cast<void*>(&g_events[g_house].down_payment); }},
    {"The interest rate of event \"House\"", [] { return static_cast<void*>(&g_events[g_house].interest_rate); }},
    {"The appreciation rate of event \"House\"",
     [] { return static_cast<void*>(&g_events[g_house].appreciation_rate); }},
    {"The closing costs of event \"House\"", [] { return static_cast<void*>(&g_events[g_house].closing_costs); }},
    {"The initial amount of account \"Savings\"", [] { return static_cast<void*>(&g_accounts[0].initial_amount); }},
    {"The initial rate of account \"Savings\"", [] { return static_cast<void*>(&g_accounts[0].initial_rate); }},
    {"The dividend rate of account \"Savings\"",
     [] { return static_cast<void*>(&g_account_dividend_rate[g_accounts[0].slot]); }},
};

struct Damage {
    float value;
    const char* reason;
};

const Damage DAMAGES[] = {
    {std::numeric_limits<float>::quiet_NaN(), "was not a number"},
    {std::numeric_limits<float>::infinity(), "was infinite"},
    {-std::numeric_limits<float>::infinity(), "was infinite"},
    {3.4e38f, "was out of range"},
};

// The scenario saved to bytes and read back, as a file holding the damaged figure would be.
int reload_scenario() {
    static unsigned char image[SCENARIO_FILE_SIZE_MAX];
    g_scenario_settings.event_count = static_cast<int16_t>(g_event_count);
    std::size_t size = build_scenario_image(image, sizeof image, 0);
    copy_text(g_scenario_path, "damaged.qar");
    g_scenario_changed = 0;
    clear_recorded_boxes();
    return read_scenario_bytes(image, size);
}

// Result lines that show a non-finite number or an amount with no figure after its money sign.
std::vector<std::string> unsound_lines() {
    static const std::regex empty_amount(R"(\$(\s|$))");
    std::vector<std::string> bad;
    for (const std::string& line : results_list_lines())
        if (text_shows_non_finite_number(line.c_str()) || std::regex_search(line, empty_amount)) bad.push_back(line);
    return bad;
}

TEST(StoredFigureRepairs, EveryDamagedFieldIsRepairedWithAMessageAndRunsClean) {
    for (const StoredField& field : FIELDS) {
        for (const Damage& damage : DAMAGES) {
            SCOPED_TRACE(std::string(field.described) + " " + damage.reason);
            build_sample_scenario();
            store(field.address(), damage.value);
            ASSERT_EQ(reload_scenario(), 1);

            ASSERT_EQ(recorded_boxes().size(), 1u);
            const RecordedBox& box = recorded_boxes()[0];
            EXPECT_EQ(box.caption, "Data Errror");
            EXPECT_NE(box.text.find(std::string(field.described) + " " + damage.reason + "; it is now "),
                      std::string::npos)
                << box.text;
            EXPECT_EQ(g_scenario_changed, 1) << "the repair is there to be saved";
            EXPECT_EQ(g_figures_repaired, 1);
            EXPECT_TRUE(std::isfinite(load(field.address())));

            clear_recorded_boxes();
            g_recalc_needed = 1;
            int ran = run_scenario(nullptr, RUN_MODE_LIST);
            EXPECT_EQ(ran, 1);
            EXPECT_GT(results_list_lines().size(), 20u);
            EXPECT_EQ(unsound_lines(), std::vector<std::string>{});
        }
    }
}

TEST(StoredFigureRepairs, ARepairedAgeAndSwitchedOffEventsKeepTheirMeaning) {
    build_sample_scenario();
    g_events[g_pay].start_age = 1060.0f;   // switched off: within the range of an age field
    g_events[g_house].end_age = std::numeric_limits<float>::quiet_NaN();
    ASSERT_EQ(reload_scenario(), 1);
    EXPECT_EQ(+g_events[g_pay].start_age, 1060.0f);
    EXPECT_EQ(+g_events[g_house].end_age, 65.0f) << "the scenario's end age stands in";
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_NE(recorded_boxes()[0].text.find("The end age of event \"House\" was not a number; it is now 65."),
              std::string::npos);
}

TEST(StoredFigureRepairs, ASoundScenarioReadsWithoutAMessageOrChange) {
    build_sample_scenario();
    // Leftovers nobody sees are cleared without a word: items past a list's count, slots of no account.
    store(&g_itemized_lists[g_pay].item_amount[3], std::numeric_limits<float>::quiet_NaN());
    g_account_dividend_rate[ACCOUNT_COUNT_MAX - 1] = std::numeric_limits<float>::infinity();
    ASSERT_EQ(reload_scenario(), 1);
    EXPECT_TRUE(recorded_boxes().empty()) << recorded_boxes()[0].text;
    EXPECT_EQ(g_figures_repaired, 0);
    EXPECT_EQ(g_scenario_changed, 0);
    EXPECT_EQ(load(&g_itemized_lists[g_pay].item_amount[3]), 0.0f);
    EXPECT_EQ(g_account_dividend_rate[ACCOUNT_COUNT_MAX - 1], 0.0f);
}

TEST(StoredFigureRepairs, ManyRepairsShareOneMessage) {
    build_sample_scenario();
    g_itemized_lists[g_pay].item_count = LIST_ITEM_COUNT_MAX;
    for (int i = 0; i < LIST_ITEM_COUNT_MAX; ++i)
        store(&g_itemized_lists[g_pay].item_amount[i], std::numeric_limits<float>::infinity());
    ASSERT_EQ(reload_scenario(), 1);
    EXPECT_EQ(g_figures_repaired, LIST_ITEM_COUNT_MAX);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    const std::string& text = recorded_boxes()[0].text;
    EXPECT_NE(text.find("The amount of item 1 of the list of event \"Pay\" was infinite; it is now 0.\n"),
              std::string::npos);
    EXPECT_NE(text.find("... and 22 more.\n"), std::string::npos) << "eight are named, the rest counted";
}

}  // namespace
