// The account check refuses or warns by the account's type, its allocation flag and what it is chosen for.
#include "planner/model/account_check.h"

#include "platform/headless/message_box_log.h"
#include "platform/message_box.h"
#include "tests/account_test_support.h"

#include <gtest/gtest.h>

namespace {

const char* const ASSET = "You cannot select an account that is an Asset Type!";
const char* const EQUITY = "You cannot select an account that is an Equity Type!";
const char* const ALLOCATION =
    "You have selected an account that is part of an Asset Allocation Withdrawal Group!\n"
    "Portions of this withdrawal may be withdrawn from other accounts.";

TEST(AccountCheck, ByTypeFlagAndUsage) {
    const struct {
        int type;
        int allocation_flag;
        int usage;
        int expected;
        const char* box;  // nullptr: no box
    } cases[] = {
        {ACCOUNT_ASSET, 0, ACCOUNT_USE_GENERAL, 0, ASSET},
        {ACCOUNT_EQUITY, 0, ACCOUNT_USE_GENERAL, 0, EQUITY},
        {ACCOUNT_ASSET, 0, ACCOUNT_USE_LOAN, 1, nullptr},
        {ACCOUNT_EQUITY, 0, ACCOUNT_USE_LOAN, 1, nullptr},
        {ACCOUNT_ASSET, 0, ACCOUNT_USE_MORTGAGE_PAIR, 0, ASSET},
        {ACCOUNT_INVESTMENT_SAVINGS, 1, ACCOUNT_USE_MORTGAGE_PAIR, 1, nullptr},
        {ACCOUNT_INVESTMENT_SAVINGS, 1, ACCOUNT_USE_GENERAL, 1, ALLOCATION},
        {ACCOUNT_RETIREMENT_SAVINGS, 1, ACCOUNT_USE_LOAN, 1, ALLOCATION},
        {ACCOUNT_RETIREMENT_SAVINGS, 0, ACCOUNT_USE_GENERAL, 1, nullptr},
        {ACCOUNT_EQUITY, 0, ACCOUNT_USE_NOT_EQUITY, 0, EQUITY},
        {ACCOUNT_ASSET, 1, ACCOUNT_USE_NOT_EQUITY, 1, ALLOCATION},
    };
    WindowHandle owner = reinterpret_cast<WindowHandle>(0x77);
    for (const auto& c : cases) {
        make_accounts({{"Other", ACCOUNT_TAX_FREE_SAVINGS, 1.0f, 1.0f}, {"Chosen", c.type, 1.0f, 1.0f}});
        g_account_aa_withdrawal[g_accounts[1].slot] = static_cast<int16_t>(c.allocation_flag);
        clear_recorded_boxes();
        EXPECT_EQ(check_event_account(owner, 1, c.usage), c.expected) << c.type << "/" << c.usage;
        if (!c.box) {
            EXPECT_TRUE(recorded_boxes().empty()) << c.type << "/" << c.usage;
            continue;
        }
        ASSERT_EQ(recorded_boxes().size(), 1u) << c.type << "/" << c.usage;
        EXPECT_EQ(recorded_boxes()[0].text, c.box);
        EXPECT_EQ(recorded_boxes()[0].caption, "Account Warning");
        EXPECT_EQ(recorded_boxes()[0].flags, BOX_ICONERROR | BOX_SYSTEMMODAL);
    }
    clear_recorded_boxes();
    EXPECT_EQ(check_event_account(owner, -1, ACCOUNT_USE_GENERAL), 1);
    EXPECT_TRUE(recorded_boxes().empty());
}

}  // namespace
