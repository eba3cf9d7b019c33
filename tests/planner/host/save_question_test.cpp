// The save question before the scenario is replaced or the planner ends.
#include "planner/host/save_question.h"

#include "planner/model/account_picker_state.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/settings_files.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/message_box_log.h"
#include "platform/message_box.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SaveQuestion : public ::testing::Test {
protected:
    void SetUp() override {
        reset_scenario();
        folder_ = make_temp_folder();
        path_ = folder_ + "plan.qar";
        std::vector<unsigned char> image(400000);
        std::size_t size = build_scenario_image(image.data(), image.size(), 0);
        ASSERT_TRUE(write_file_text(path_, std::string(reinterpret_cast<const char*>(image.data()), size)));
        copy_text(g_data_folder, folder_.c_str());  // a failed save writes colors.dat there
        copy_text(g_scenario_path, path_.c_str());
        copy_text(g_save_path, path_.c_str());
        g_agreement_state = 1;
        g_scenario_changed = 1;
        g_incremental_rates_active = 0;
        clear_recorded_boxes();
    }
    std::string folder_, path_;
};

}  // namespace

TEST_F(SaveQuestion, NothingToAskWhenUnchangedOrBeforeTheAgreement) {
    g_scenario_changed = 0;
    EXPECT_EQ(confirm_save_changes(), SAVE_ANSWER_NOTHING_TO_ASK);
    g_scenario_changed = 1;
    g_agreement_state = 0;
    EXPECT_EQ(confirm_save_changes(), SAVE_ANSWER_NOTHING_TO_ASK);
    EXPECT_TRUE(recorded_boxes().empty());
}

TEST_F(SaveQuestion, AnswersComeBackAndYesSaves) {
    queue_box_answer(BOX_ANSWER_NO);
    EXPECT_EQ(confirm_save_changes(), SAVE_ANSWER_NO);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "Do you wish to save the file " + path_ + "?");
    EXPECT_EQ(recorded_boxes()[0].caption, "Tolvern Nestward");
    EXPECT_EQ(recorded_boxes()[0].flags & 0xF, BOX_YESNOCANCEL);
    queue_box_answer(BOX_ANSWER_CANCEL);
    EXPECT_EQ(confirm_save_changes(), SAVE_ANSWER_CANCEL);
    queue_box_answer(BOX_ANSWER_YES);
    EXPECT_EQ(confirm_save_changes(), SAVE_ANSWER_SAVED);
    EXPECT_EQ(g_scenario_changed, 0);
}

TEST_F(SaveQuestion, YesWhoseSaveFailsAnswersCancelSoNothingIsLost) {
    std::string missing = folder_ + "gone" PATH_SEP "plan.qar";
    copy_text(g_save_path, missing.c_str());
    queue_box_answer(BOX_ANSWER_YES);
    EXPECT_EQ(confirm_save_changes(), SAVE_ANSWER_CANCEL);
    EXPECT_EQ(g_scenario_changed, 1);
}

TEST_F(SaveQuestion, MovedAccountRatesAskOnceMore) {
    g_account_count = 2;
    g_accounts[0].slot = 0;
    g_accounts[1].slot = 1;
    g_accounts[0].initial_rate = 6.0f;
    g_accounts[1].initial_rate = 8.0f;
    g_account_original_rate[0] = 5.0f;
    g_account_original_rate[1] = 5.0f;
    g_incremental_rates_active = 1;
    queue_box_answer(BOX_ANSWER_YES);
    queue_box_answer(BOX_ANSWER_NO);
    EXPECT_EQ(confirm_save_changes(), SAVE_ANSWER_CANCEL);
    ASSERT_EQ(recorded_boxes().size(), 2u) << "two changed rates, one warning";
    EXPECT_EQ(recorded_boxes()[1].caption, "Account Rate Warning");
    EXPECT_TRUE(recorded_boxes()[1].classic) << "the classic box of the main window, not the task dialog";
    EXPECT_FALSE(recorded_boxes()[0].classic);
    EXPECT_EQ(g_scenario_changed, 1);
    g_incremental_rates_active = 0;
}
