// Accounts are found by id whatever row a sort left them in.
#include "planner/model/account_lookup.h"

#include "planner/model/account_order.h"
#include "tests/account_test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(AccountLookup, FindsTheRowOfAnIdAfterASort) {
    make_accounts({{"beta", 2, 1.0f, 1.0f}, {"Alpha", 2, 1.0f, 1.0f}, {"Cash", 0, 1.0f, 1.0f}});
    EXPECT_EQ(find_account_by_id(101), 1);
    sort_accounts_by_name();  // Alpha, beta, Cash
    EXPECT_EQ(find_account_by_id(101), 0);
    EXPECT_EQ(find_account_by_id(100), 1);
    EXPECT_EQ(find_account_by_id(102), 2);

    const int missing[] = {-1, LINE_OF_CREDIT_KEY, 103, 0, 65536 + 100};
    for (int id : missing) EXPECT_EQ(find_account_by_id(id), -1) << id;

    // Rows past the count are not accounts, even when they still hold an id.
    g_account_count = 2;
    EXPECT_EQ(find_account_by_id(102), -1);
}

TEST(AccountLookup, AppendsTheNameOfAnId) {
    make_accounts({{"Roth IRA", 3, 1.0f, 1.0f}});
    char text[16] = "From ";
    append_account_name(100, text, sizeof text);
    EXPECT_STREQ(text, "From Roth IRA");
    append_account_name(-1, text, sizeof text);
    EXPECT_STREQ(text, "From Roth IRA");
    append_account_name(100, text, sizeof text);
    EXPECT_STREQ(text, "From Roth IRARo");  // cut at the buffer
}

}  // namespace
