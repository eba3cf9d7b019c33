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

// The run's index answers as the search does: the first row of a repeated id, nothing for a missing one, and
// the search again once the rows moved or their count changed under it.
TEST(AccountLookup, TheIndexAnswersAsTheSearch) {
    make_accounts({{"beta", 2, 1.0f, 1.0f}, {"Alpha", 2, 1.0f, 1.0f}, {"Cash", 0, 1.0f, 1.0f}});
    g_accounts[2].account_id = 100;   // a repeated id: the first row has it
    index_accounts_by_id();
    const int rows[][2] = {{100, 0}, {101, 1}, {102, -1}, {-1, -1}, {65536 + 100, -1}};
    for (const auto& [id, row] : rows) EXPECT_EQ(find_account_by_id(id), row) << id;

    sort_accounts_by_name();   // Alpha (101), beta (100), Cash (100)
    EXPECT_EQ(find_account_by_id(100), 1);
    EXPECT_EQ(find_account_by_id(101), 0);
    g_account_count = 1;
    EXPECT_EQ(find_account_by_id(100), -1);

    // A new index forgets the ids of the old one.
    g_account_count = 3;
    g_accounts[0].account_id = 7;
    index_accounts_by_id();
    EXPECT_EQ(find_account_by_id(101), -1);
    EXPECT_EQ(find_account_by_id(7), 0);
    drop_account_index();
    g_accounts[1].account_id = 8;
    EXPECT_EQ(find_account_by_id(8), 1);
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
