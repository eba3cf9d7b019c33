// The dialog table: names found in any letter case, a later registration replacing an earlier one, a name no
// dialog has opening nothing, and a full table refusing more.
#include "common/helpers/dialog_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_opened;

std::intptr_t first_opener(const char* name, void*, WindowHandle) {
    g_opened.push_back(std::string("first ") + name);
    return 1;
}
std::intptr_t second_opener(const char* name, void*, WindowHandle) {
    g_opened.push_back(std::string("second ") + name);
    return 2;
}

const DialogSteps STEPS = {nullptr, nullptr, nullptr};

class DialogTable : public ::testing::Test {
protected:
    void SetUp() override {
        clear_dialog_table();
        g_opened.clear();
    }
    void TearDown() override { clear_dialog_table(); }
};

}  // namespace

TEST_F(DialogTable, NamesAreFoundInAnyLetterCaseAndALaterOpenerReplacesTheFirst) {
    ASSERT_EQ(register_dialog("accountinfo", first_opener), 1);
    ASSERT_EQ(register_dialog_steps("AccountInfo", &STEPS), 1);
    EXPECT_EQ(dialog_count(), 1) << "one entry for both";
    EXPECT_EQ(open_dialog("ACCOUNTINFO", nullptr, nullptr), 1);
    EXPECT_EQ(find_dialog_steps("accountINFO"), &STEPS);
    ASSERT_EQ(register_dialog("AccountInfo", second_opener), 1);
    EXPECT_EQ(open_dialog("accountinfo", nullptr, nullptr), 2);
    EXPECT_EQ(g_opened, (std::vector<std::string>{"first accountinfo", "second accountinfo"}))
        << "the opener gets the name as first registered";
    EXPECT_STREQ(dialog_name(0), "accountinfo");
    EXPECT_EQ(dialog_name(1), nullptr);
}

TEST_F(DialogTable, WhatTheTableCannotHoldOrDoesNotKnowOpensNothing) {
    EXPECT_EQ(open_dialog("rule", nullptr, nullptr), 0) << "no dialog of that name";
    EXPECT_EQ(open_dialog(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(find_dialog_steps("rule"), nullptr);
    ASSERT_EQ(register_dialog_steps("rule", &STEPS), 1);
    EXPECT_EQ(open_dialog("rule", nullptr, nullptr), 0) << "steps alone cannot show a dialog";
    EXPECT_EQ(register_dialog("", first_opener), 0);
    EXPECT_EQ(register_dialog(std::string(DIALOG_NAME_SIZE, 'x').c_str(), first_opener), 0) << "too long";
    EXPECT_EQ(register_dialog(std::string(DIALOG_NAME_SIZE - 1, 'x').c_str(), first_opener), 1);
    for (int i = dialog_count(); i < DIALOG_TABLE_SIZE; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "d%d", i);
        ASSERT_EQ(register_dialog(name, first_opener), 1);
    }
    EXPECT_EQ(register_dialog("one_more", first_opener), 0) << "the table is full";
    EXPECT_EQ(register_dialog("RULE", second_opener), 1) << "a name it holds can still be changed";
    EXPECT_EQ(open_dialog("rule", nullptr, nullptr), 2);
    EXPECT_TRUE(same_dialog_name("Mrw", "mRW"));
    EXPECT_FALSE(same_dialog_name("mrw", "mrwx"));
}
