// The loan calculators' menu commands: the busy check, the mortgage calculator's hand-over to the mortgage
// editor, and the Scenario pane closed after the calculator.
#include "planner/host/command_handlers.h"

#include "planner/calculators/mortgage_calculator.h"
#include "planner/calculators/refinance_edit.h"
#include "planner/model/command_ids.h"
#include "common/helpers/dialog_table.h"
#include "planner/host/main_window_state.h"
#include "planner/model/mortgage_handover.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/window_messages_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_opened;
int g_window_tag = 0;

std::intptr_t hand_over(const char* name, void*, WindowHandle) {
    g_opened.push_back(name);
    g_mortgage_calculator_open = 1;
    g_mortgage_calculator_handover = 1;
    return MORTGAGEC_USE_IN_SCENARIO;
}

std::intptr_t cancel(const char* name, void*, WindowHandle) {
    g_opened.push_back(name);
    return DIALOG_CANCEL;
}

const char* const STANDS_IN_FOR[] = {"mortgagec", "mortgage", "refinance", "second"};

class LoanCalculatorCommands : public ::testing::Test {
protected:
    void SetUp() override {
        reset_scenario();
        kept_main_window_ = g_main_window;
        g_main_window = &g_window_tag;
        g_opened.clear();
        for (const char* name : STANDS_IN_FOR) register_dialog(name, cancel);
        clear_recorded_boxes();
        clear_recorded_window_messages();
        g_event_list_open = 0;
        g_edit_from_event_list = 0;
    }
    void TearDown() override {
        for (const char* name : STANDS_IN_FOR) register_dialog(name, nullptr);
        g_main_window = kept_main_window_;
        g_event_list_open = 0;
        g_mortgage_calculator_open = 0;
        g_mortgage_calculator_window = nullptr;
        g_mortgage_calculator_handover = 0;
        g_refinance_open = 0;
        g_refinance_window = nullptr;
    }
    bool notified(int tab, int code) {
        for (const RecordedWindowMessage& m : recorded_window_messages())
            if (m.kind == WindowMessageKind::Notification && m.id == tab && m.code == code) return true;
        return false;
    }
    WindowHandle kept_main_window_ = nullptr;
};

}  // namespace

// Handed over with 150 events, the mortgage would be dropped by the next save: the editor is refused with the
// event-limit message and nothing stays handed over; with one event fewer the editor opens.
TEST_F(LoanCalculatorCommands, HandOverAtTheEventLimitIsRefused) {
    register_dialog("mortgagec", hand_over);
    struct Case {
        int32_t events;
        std::vector<std::string> opened;
    } const cases[] = {{EVENT_COUNT_MAX, {"mortgagec"}}, {EVENT_COUNT_MAX - 1, {"mortgagec", "mortgage"}}};
    for (const Case& c : cases) {
        g_event_count = c.events;
        g_opened.clear();
        clear_recorded_boxes();
        EXPECT_EQ(handle_loan_calculator_command(CMD_MORTGAGE_CALCULATOR), 0);
        EXPECT_EQ(g_opened, c.opened) << c.events;
        const bool refused = c.opened.size() == 1;
        ASSERT_EQ(recorded_boxes().size(), refused ? 1u : 0u) << c.events;
        if (refused) {
            EXPECT_EQ(recorded_boxes()[0].caption, "EVENT LIMIT");
            EXPECT_EQ(g_mortgage_calculator_handover, 0);
        }
        EXPECT_EQ(g_mortgage_calculator_open, 0) << "the calculator counts as closed again";
    }
}

// The calculator closes the Scenario pane when it was open and asks for tab 2 with code 1020.
TEST_F(LoanCalculatorCommands, MortgageCalculatorClosesTheScenarioPaneAfterwards) {
    for (int pane_open : {1, 0}) {
        clear_recorded_window_messages();
        g_event_list_open = pane_open;
        handle_loan_calculator_command(CMD_MORTGAGE_CALCULATOR);
        EXPECT_EQ(g_event_list_open, 0);
        EXPECT_EQ(notified(2, 1020), pane_open == 1) << pane_open;
    }
    EXPECT_EQ(g_opened, (std::vector<std::string>{"mortgagec", "mortgagec"}));
}

// While a dialog is open the three commands open nothing; that dialog is brought to the top.
TEST_F(LoanCalculatorCommands, AnOpenDialogRefusesThem) {
    int open_dialog_tag = 0;
    g_refinance_open = 1;
    g_refinance_window = &open_dialog_tag;
    for (int command : {CMD_MORTGAGE_CALCULATOR, CMD_REFINANCE_ANALYSIS, CMD_EQUITY_LOAN}) {
        clear_recorded_window_messages();
        EXPECT_EQ(handle_loan_calculator_command(command), 0);
        bool raised = false;
        for (const RecordedWindowMessage& m : recorded_window_messages())
            raised = raised || (m.kind == WindowMessageKind::ToTop && m.window == &open_dialog_tag);
        EXPECT_TRUE(raised) << command;
    }
    EXPECT_TRUE(g_opened.empty());
    g_refinance_open = 0;
    for (int command : {CMD_MORTGAGE_CALCULATOR, CMD_REFINANCE_ANALYSIS, CMD_EQUITY_LOAN})
        handle_loan_calculator_command(command);
    EXPECT_EQ(g_opened, (std::vector<std::string>{"mortgagec", "refinance", "second"}));
}
