// The account pages: the screen page, the four printer pages, the id list and the pane's field texts.
#include "planner/editors/account_pages.h"

#include "tests/account_test_support.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A page as its text-mode reader sees it (Windows writes the line ends as CR LF).
std::string page(const std::string& folder, const char* name) {
    std::string text = read_file_text(folder + name);
    std::string lines;
    for (char c : text)
        if (c != '\r') lines += c;
    return lines;
}

const std::string DASHES = "---------------------------\n";

TEST(AccountPages, ScreenAndPrinterPagesOfThreeAccounts) {
    make_accounts({{"Alpha", 2, 100.0f, 4.0f}, {"Beta", 2, 300.0f, 8.0f}, {"Gamma", 0, 0.0f, 0.0f}});
    const std::string folder = make_temp_folder();
    AccountListFields fields;
    EXPECT_EQ(write_account_pages(folder.c_str(), fields), 3);

    const std::string screen = page(folder, "spage1");
    EXPECT_EQ(screen.rfind("Account\tGroup\tP\tM\tA\tAccount Type\tRate\tAmount\tOrder\tInitial Cost Basis", 0), 0u);
    EXPECT_NE(screen.find("\tOR\n" + DASHES + "Alpha\t"), std::string::npos);
    EXPECT_NE(screen.find("\nBeta\t"), std::string::npos);
    EXPECT_EQ(screen.substr(screen.size() - 9), "Dooooone\n");

    const std::string first = page(folder, "apage1");
    EXPECT_EQ(first.rfind("Account\tGroup\tP\tM\tA\tAccount Type\tRate\tAmount\n" + DASHES + "Alpha\t", 0), 0u);
    const std::string second = page(folder, "apage2");
    const std::string header2 = "Account\tOrder\tInitial Cost Basis\tRealized Gain\tUnrealized Gain\tInterest\t"
                                "Basis Tax Percent\n" + DASHES;
    ASSERT_EQ(second.rfind(header2, 0), 0u);
    const std::string rows = second.substr(header2.size());
    EXPECT_EQ(rows.rfind("Alpha\t", 0), 0u);
    EXPECT_NE(rows.find("\n Beta\t"), std::string::npos) << "later rows begin with a blank";
    EXPECT_NE(rows.find("\n Gamma\t"), std::string::npos);
    EXPECT_EQ(rows.substr(rows.size() - 2), "\n ");
    EXPECT_EQ(page(folder, "apage4").rfind("Account\tMin Random Rate\tMax Random Rate\tStd. Dev.  \tOR\n", 0), 0u);
    EXPECT_EQ(page(folder, "apage4").find("Dooooone"), std::string::npos) << "printer pages have no terminator";

    EXPECT_EQ(page(folder, "accinf.tmp"), "3\n100 Alpha 0\n101 Beta 1\n102 Gamma 2\n");
    EXPECT_STREQ(fields.count, " 3");
    EXPECT_STREQ(fields.total, "$400.00");
    EXPECT_EQ(fields.has_rate, 1);
    EXPECT_STREQ(fields.rate, "7.00%") << "(100 x 4 + 300 x 8) / 400";
}

TEST(AccountPages, RefillWritesTheCountsAroundTheRows) {
    make_accounts({{"Alpha", 2, 1.0f, 1.0f}, {"Beta", 2, 1.0f, 1.0f}});
    const std::string folder = make_temp_folder();
    write_account_id_list(folder.c_str(), 3);
    EXPECT_EQ(page(folder, "accinf.tmp"), "3\n100 Alpha 0\n101 Beta 1\n2\n");
}

TEST(AccountPages, EmptyTableKeepsTheTemplateTextsAndTerminatesTheScreenPage) {
    make_accounts({});
    const std::string folder = make_temp_folder();
    AccountListFields fields;
    EXPECT_EQ(write_account_pages(folder.c_str(), fields), 0);
    const std::string screen = page(folder, "spage1");
    EXPECT_EQ(screen.substr(screen.size() - DASHES.size() - 9), DASHES + "Dooooone\n");
    EXPECT_STREQ(fields.count, "0");
    EXPECT_STREQ(fields.total, "0.00");
    EXPECT_STREQ(fields.rate, "0.00%");
    EXPECT_EQ(page(folder, "accinf.tmp"), "");
}

TEST(AccountPages, TabInANameIsWrittenAsABlank) {
    make_accounts({{"Old\tbank", 2, 1.0f, 1.0f}});
    const std::string folder = make_temp_folder();
    AccountListFields fields;
    write_account_pages(folder.c_str(), fields);
    EXPECT_NE(page(folder, "spage1").find(DASHES + "Old bank\t"), std::string::npos);
    EXPECT_NE(page(folder, "accinf.tmp").find("100 Old bank 0"), std::string::npos);
}

}  // namespace
