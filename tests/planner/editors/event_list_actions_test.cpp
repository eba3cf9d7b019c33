// What the Scenario pane does to an event: its editor command, Copy, the off/on switch, Delete with its
// cascade and the end-age check.
#include "planner/editors/event_list_actions.h"
#include "planner/engine/rmd_tables.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/message_box_log.h"
#include "platform/message_box.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

int add_loan(int subtype, const char* name, int mortgage_id = 0) {
    int slot = add_test_event(EVENT_LOAN, 60.0f, 70.0f, 1000.0f, name);
    g_events[slot].subtype = static_cast<int16_t>(subtype);
    g_events[slot].assigned_mortgage_id = static_cast<int16_t>(mortgage_id);
    return slot;
}

int add_transfer(const char* name, int from, int32_t heloc, int32_t to_heloc = 0) {
    int slot = add_test_event(EVENT_TRANSFER, 61.0f, 65.0f, 100.0f, name);
    g_events[slot].from_account = static_cast<int16_t>(from);
    g_event_extensions[slot].heloc_number = heloc;
    g_event_extensions[slot].to_heloc_number = to_heloc;
    return slot;
}

std::vector<std::string> event_names() {
    std::vector<std::string> names;
    for (int slot = 0; slot < g_event_count; ++slot) names.emplace_back(g_events[slot].name);
    return names;
}

std::vector<std::string> box_texts() {
    std::vector<std::string> texts;
    for (const RecordedBox& box : recorded_boxes()) texts.push_back(box.text);
    return texts;
}

TEST(EventListActions, EachKindOpensItsEditor) {
    start_run_test();
    struct Case {
        int kind, subtype, special, heloc;
        int command;
    } cases[] = {
        {EVENT_DEPOSIT, 0, 0, 0, 106},        {EVENT_MORTGAGE, 0, 0, 0, 108},
        {EVENT_TRANSFER, 0, SPECIAL_RULE_72T, 0, 794}, {EVENT_TRANSFER, 0, 0, 0, 109},
        {EVENT_WITHDRAWAL, 0, SPECIAL_BUDGET_WITHDRAWAL, 0, 0}, {EVENT_WITHDRAWAL, 0, 0, 0, 101},
        {EVENT_FUNDAMENTALS, 0, 0, 0, 110},   {EVENT_RMD, 0, 0, 0, 889},
        {EVENT_LOAN, LOAN_CREDIT_CARD, 0, 0, 466}, {EVENT_LOAN, LOAN_EQUITY, 0, 0, 919},
        {EVENT_LOAN, LOAN_REVERSE_MORTGAGE, 0, 1, 970}, {EVENT_LOAN, LOAN_REVERSE_MORTGAGE, 0, 0, 941},
        {EVENT_LOAN, LOAN_HELOC, 0, 0, 968},  {EVENT_LOAN, LOAN_PLAIN, 0, 0, 107},
        {EVENT_ASSET_ALLOCATION, 0, 0, 0, 0}, {EVENT_ITEMIZED_LIST, 0, 0, 0, 468}, {EVENT_OLDER, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int slot = add_test_event(c.kind, 60.0f, 70.0f, 1.0f);
        g_events[slot].subtype = static_cast<int16_t>(c.subtype);
        g_events[slot].special = static_cast<int16_t>(c.special);
        g_event_extensions[slot].line_is_heloc = static_cast<int16_t>(c.heloc);
        EXPECT_EQ(event_editor_command(slot), c.command) << "kind " << c.kind << " subtype " << c.subtype;
    }
    int budget = add_test_event(EVENT_LEGACY_BUDGET, 60.0f, 70.0f, 1.0f);
    for (int number : {0, 1, 5, 6}) {
        g_events[budget].one_time = static_cast<int16_t>(number);
        EXPECT_EQ(event_editor_command(budget), number >= 1 && number <= 5 ? 460 + number : 0);
    }
    EXPECT_EQ(event_editor_command(g_event_count), 0);
}

TEST(EventListActions, CopyTakesTheFirstFreeSlotWithANewId) {
    start_run_test();
    int heloc = add_loan(LOAN_HELOC, "Heloc");
    g_event_extensions[heloc].heloc_number = 1;
    g_scenario_options.heloc_serial = 1;
    int copy = copy_listed_event(heloc, nullptr);
    ASSERT_EQ(copy, 1);
    EXPECT_EQ(g_event_count, 2);
    EXPECT_STREQ(g_events[copy].name, "Heloc");
    EXPECT_NE(g_events[copy].event_id, g_events[heloc].event_id);
    EXPECT_EQ(g_event_extensions[copy].heloc_number, 2);
    EXPECT_TRUE(recorded_boxes().empty());
}

TEST(EventListActions, CopyIsRefusedForOneOfAKindAndAtTheLimit) {
    start_run_test();
    int budget = add_test_event(EVENT_WITHDRAWAL, 60.0f, 70.0f, 1.0f);
    g_events[budget].special = SPECIAL_BUDGET_WITHDRAWAL;
    int aa = add_test_event(EVENT_ASSET_ALLOCATION, 60.0f, 70.0f, 1.0f);
    int rmd = add_test_event(EVENT_RMD, 70.0f, 90.0f, 0.0f);
    for (int slot : {budget, aa, rmd}) EXPECT_EQ(copy_listed_event(slot, nullptr), -1);
    EXPECT_TRUE(recorded_boxes().empty());
    int reverse = add_loan(LOAN_REVERSE_MORTGAGE, "Reverse");
    EXPECT_EQ(copy_listed_event(reverse, nullptr), -1);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "REVERSE MORTGAGE LIMITATION");
    clear_recorded_boxes();
    while (g_event_count < EVENT_COUNT_MAX - 1) add_test_event(EVENT_DEPOSIT, 60.0f, 70.0f, 1.0f);
    EXPECT_EQ(copy_listed_event(0 + 4, nullptr), EVENT_COUNT_MAX - 1);  // the 149th event may be copied
    EXPECT_EQ(g_event_count, EVENT_COUNT_MAX);
    EXPECT_EQ(copy_listed_event(4, nullptr), -1);
    EXPECT_EQ(g_event_count, EVENT_COUNT_MAX);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "EVENT LIMIT");
}

TEST(EventListActions, ToggleSwitchesOffAndBackWithItsItems) {
    start_run_test();
    int slot = add_test_event(EVENT_WITHDRAWAL, 65.0f, 80.0f, 1.0f);
    g_event_extensions[slot].item_start_age[0] = 1070.0f;
    toggle_event_switch(slot);
    EXPECT_FLOAT_EQ(g_events[slot].start_age, 1065.0f);
    EXPECT_EQ(g_event_extensions[slot].switched_off, 1);
    EXPECT_FLOAT_EQ(g_event_extensions[slot].item_start_age[0], 1070.0f);
    toggle_event_switch(slot);
    EXPECT_FLOAT_EQ(g_events[slot].start_age, 65.0f);
    EXPECT_EQ(g_event_extensions[slot].switched_off, 0);
    EXPECT_FLOAT_EQ(g_event_extensions[slot].item_start_age[0], 70.0f);

    int older = add_test_event(EVENT_OLDER, 60.0f, 70.0f, 1.0f);
    toggle_event_switch(older);
    EXPECT_FLOAT_EQ(g_events[older].start_age, 60.0f);
}

TEST(EventListActions, AllocationToggleMovesOnlyAMarkInsideTheTable) {
    start_run_test();
    int aa = add_test_event(EVENT_ASSET_ALLOCATION, 60.0f, 70.0f, 1.0f);
    g_events[aa].payoff_months = 7;
    g_scenario_options.allocation_group_marks[7] = 1;
    toggle_event_switch(aa);
    EXPECT_EQ(g_scenario_options.allocation_group_marks[7], 101);
    toggle_event_switch(aa);
    EXPECT_EQ(g_scenario_options.allocation_group_marks[7], 1);
    // A group number past the marks changes no other option.
    ScenarioOptions before = g_scenario_options;
    g_events[aa].payoff_months = 300;
    toggle_event_switch(aa);
    EXPECT_EQ(std::memcmp(&before, &g_scenario_options, sizeof before), 0);
}

TEST(EventListActions, DeleteAsksFirstAndNoKeepsTheEvent) {
    start_run_test();
    add_test_event(EVENT_DEPOSIT, 60.0f, 70.0f, 1.0f, "Pay");
    queue_box_answer(BOX_ANSWER_NO);
    EXPECT_EQ(delete_listed_event(0, nullptr, nullptr, nullptr), EVENT_DELETE_KEPT);
    EXPECT_EQ(g_event_count, 1);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"You are about to delete the Pay event."});
}

TEST(EventListActions, DeletingAMortgageOffersItsLoansAndRemovesTheCreditLineTransfers) {
    start_run_test();
    int home = add_test_event(EVENT_MORTGAGE, 50.0f, 80.0f, 1000.0f, "Home");
    int other = add_test_event(EVENT_MORTGAGE, 50.0f, 80.0f, 1000.0f, "Other");
    g_event_extensions[other].has_line_of_credit = 1;
    g_event_extensions[home].has_line_of_credit = 1;
    int mortgage_id = g_events[home].event_id;
    add_loan(LOAN_REVERSE_MORTGAGE, "Credit", mortgage_id);
    add_loan(LOAN_PLAIN, "Car", mortgage_id);
    add_transfer("From credit 1", LINE_OF_CREDIT_KEY, 0);
    add_transfer("From credit 2", LINE_OF_CREDIT_KEY, 0);
    add_transfer("Plain", 1, 0);
    g_scenario_options.line_of_credit_listed = 1;
    for (int i = 0; i < 3; ++i) queue_box_answer(BOX_ANSWER_YES);
    EXPECT_EQ(delete_listed_event(home, nullptr, nullptr, nullptr), EVENT_DELETE_REMOVED);
    EXPECT_EQ(event_names(), (std::vector<std::string>{"Other", "Plain"}));
    EXPECT_EQ(g_scenario_options.line_of_credit_listed, 0);
    EXPECT_EQ(g_event_extensions[0].has_line_of_credit, 0);
    EXPECT_EQ(box_texts(),
              (std::vector<std::string>{"You are about to delete the Home event.",
                                        "This property has the Credit loan outstanding. \nDo you want to delete the "
                                        "loan and any Line of Credit Transfers?",
                                        "This property has the Car loan outstanding. Do you want to delete the loan?",
                                        "An associated Transfer from the Line of Credit was deleted.",
                                        "An associated Transfer from the Line of Credit was deleted."}));
}

// Deleting either kind of credit line removes, in one scan in slot order, the transfers drawing on the line of credit
// and those from or to the deleted HELOC; another HELOC's transfers stay.
TEST(EventListActions, DeletingACreditLineRemovesItsTransfersAndThoseFromTheLineOfCredit) {
    start_run_test();
    int heloc = add_loan(LOAN_HELOC, "Heloc");
    g_event_extensions[heloc].heloc_number = 4;
    add_transfer("From heloc", 1, 4);
    add_transfer("From credit", LINE_OF_CREDIT_KEY, 0);
    add_transfer("To heloc", 1, 0, 4);
    add_transfer("Other heloc", 1, 5);
    add_transfer("Plain", 1, 0);
    queue_box_answer(BOX_ANSWER_YES);
    EXPECT_EQ(delete_listed_event(heloc, nullptr, nullptr, nullptr), EVENT_DELETE_REMOVED);
    EXPECT_EQ(event_names(), (std::vector<std::string>{"Other heloc", "Plain"}));
    EXPECT_EQ(box_texts(), (std::vector<std::string>{"You are about to delete the Heloc event.",
                                                     "An associated Transfer from or to the HELOC was deleted.",
                                                     "An associated Transfer from the Line of Credit was deleted.",
                                                     "An associated Transfer from or to the HELOC was deleted."}));

    clear_recorded_boxes();
    add_transfer("From credit again", LINE_OF_CREDIT_KEY, 0);
    int credit = add_loan(LOAN_REVERSE_MORTGAGE, "Credit");
    queue_box_answer(BOX_ANSWER_YES);
    EXPECT_EQ(delete_listed_event(credit, nullptr, nullptr, nullptr), EVENT_DELETE_REMOVED);
    EXPECT_EQ(event_names(), (std::vector<std::string>{"Other heloc", "Plain"}));
    EXPECT_EQ(box_texts().back(), "An associated Transfer from the Line of Credit was deleted.");
}

TEST(EventListActions, DeletingAnRmdEventClearsOnlyItsTablesAssignments) {
    start_run_test();
    int rmd = add_test_event(EVENT_RMD, 72.0f, 90.0f, 0.0f, "RMD using Table 2");
    g_events[rmd].from_account = 2;
    g_account_rmd_table[0] = 20;
    g_account_rmd_table[1] = 10;
    g_account_rmd_table[2] = 20;
    g_rmd_events_stale = 0;
    queue_box_answer(BOX_ANSWER_YES);
    queue_box_answer(BOX_ANSWER_YES);
    EXPECT_EQ(delete_listed_event(rmd, nullptr, nullptr, nullptr), EVENT_DELETE_RMD_CLEARED);
    EXPECT_EQ(g_account_rmd_table[0], 0);
    EXPECT_EQ(g_account_rmd_table[1], 10);
    EXPECT_EQ(g_account_rmd_table[2], 0);
    EXPECT_EQ(g_rmd_events_stale, 1);
    EXPECT_EQ(g_event_count, 1);
    EXPECT_EQ(box_texts().back(),
              "This will delete all the assignments to RMD Table 2 from your accounts.\nDo you wish to continue?");
}

TEST(EventListActions, DeletingABudgetWithdrawalSwitchesOffOnlyAStoredBudget) {
    for (int index : {3, 0, 9}) {
        start_run_test();
        for (BudgetRecord& b : g_budgets) b.active = 1;
        int slot = add_test_event(EVENT_WITHDRAWAL, 60.0f, 70.0f, 1.0f);
        g_events[slot].special = SPECIAL_BUDGET_WITHDRAWAL;
        g_events[slot].budget_index = static_cast<int16_t>(index);
        queue_box_answer(BOX_ANSWER_YES);
        bool budget_changed = false;
        EXPECT_EQ(delete_listed_event(slot, nullptr, &budget_changed, nullptr), EVENT_DELETE_REMOVED);
        EXPECT_EQ(budget_changed, index == 3);
        for (int b = 0; b < BUDGET_COUNT; ++b) EXPECT_EQ(g_budgets[b].active, index == 3 && b == 2 ? 0 : 1);
        EXPECT_EQ(g_event_count, 0);
    }
}

TEST(EventListActions, EndAgeCheck) {
    start_run_test();
    int slot = add_test_event(EVENT_WITHDRAWAL, 65.0f, 64.0f, 1.0f);
    EXPECT_EQ(check_event_end_age(slot), 1);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "The End Age must be greater or equal to the Start Age.");
    EXPECT_EQ(recorded_boxes()[0].caption, "Age Error");
    g_events[slot].end_age = 65.0f;
    EXPECT_EQ(check_event_end_age(slot), 0);
    g_events[slot].end_age = 10.0f;
    g_events[slot].one_time = 1;
    EXPECT_EQ(check_event_end_age(slot), 0);
}

}  // namespace
