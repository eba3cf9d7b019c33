// The account import: the number-text and statement normalisers, creating and updating accounts from a
// statement (every line checked before anything changes), and the results export.
#include "planner/model/account_edit_state.h"
#include "planner/editors/account_import.h"
#include "planner/editors/results_export.h"
#include "planner/editors/statement_normalise.h"
#include "planner/model/run_state.h"
#include "planner/model/report_state.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/command_ids.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/file_dialog_log.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/window_messages_log.h"
#include "platform/message_box.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

std::string normalised(const char* text) {
    char buffer[128];
    copy_text(buffer, text);
    normalize_number_text(buffer);
    return buffer;
}

TEST(NumberText, CommasParenthesesAndTrailingWords) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"(1,234.50)", "-1234.50"}, {"2,000.00 Dollars", "2000.00"}, {"$12.00", ""},     {"  42.10", "42.10"},
        {"-7.5", "-7.5"},           {"(500.00", "500.00"},           {"12x5", ""},       {"1", "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(normalised(c.text), c.expected) << c.text;
}

TEST(StatementNormalisers, TabLinesKeepAccountsAndDropHeadingsAndTotals) {
    std::string text = "Checking\t1,234.56\nTotal Net Worth\t5,000.00\nBank Account\t9.99\nMy Bank\t42.10\n";
    EXPECT_EQ(normalized_tab_statement(text.data(), text.size()), "Checking\t1234.56\nMy Bank\t42.10\nDoooone\n");
}

TEST(StatementNormalisers, QuotedAndParenthesisedAmountsKeepTheirValueAndSign) {
    struct Case {
        const char* line;
        bool comma;
        const char* expected;
    } cases[] = {
        {"\"Savings\",\"(500.00)\"", true, "Savings\t-500.00\n"},
        {"\"Checking\",\"1,234.56\"", true, "Checking\t1234.56\n"},
        {"Savings,(500.00)", true, "Savings\t-500.00\n"},
        {"Savings\t(500.00)", false, "Savings\t-500.00\nDoooone\n"},
        {"Savings\t\"1,500.00\"", false, "Savings\t1500.00\nDoooone\n"},
        {"Savings\t\"75\"", false, "Savings\t75\nDoooone\n"},
        {"Savings\t5", false, "Doooone\n"},   // a one-digit amount is dropped
    };
    for (const Case& c : cases) {
        std::string text = c.line;
        std::string out = c.comma ? normalized_csv_statement(text.data(), text.size())
                                  : normalized_tab_statement(text.data(), text.size());
        EXPECT_EQ(out, c.expected) << c.line;
    }
}

TEST(StatementNormalisers, LongNamesAreCutAndLongLinesGiveNoBogusAccount) {
    std::string name(35, 'N');
    std::string text = name + "\t12.00\n";
    EXPECT_EQ(normalized_tab_statement(text.data(), text.size()), std::string(28, 'N') + "\t12.00\nDoooone\n");
    // Past 119 characters a line is dropped, not read on as a line of its own.
    std::string long_line = "Savings" + std::string(120, ' ') + "Phantom\t99.00\n";
    EXPECT_EQ(normalized_tab_statement(long_line.data(), long_line.size()), "Doooone\n");
}

class AccountImport : public ::testing::Test {
protected:
    std::string folder;
    void SetUp() override {
        folder = start_run_test();
        clear_recorded_window_messages();
        set_window_message_handler(accept_prefilled, nullptr);
    }
    void TearDown() override { set_window_message_handler(nullptr, nullptr); }
    // The Account Information dialog answering OK as pre-filled.
    static void accept_prefilled(int command) {
        if (command == CMD_ADD_ACCOUNT && g_account_edit_mode == ACCOUNT_EDIT_IMPORTED) {
            g_accounts[g_account_count].account_id = static_cast<uint16_t>(500 + g_account_count);
            ++g_account_count;
        }
    }
    std::string statement(const std::string& text) {
        std::string path = folder + "/statement.txt";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string caption() const { return recorded_boxes().empty() ? "" : recorded_boxes().back().caption; }
};

TEST_F(AccountImport, CreatesOneAccountPerUsableLine) {
    import_accounts_from_file(statement("Checking\t1,234.56\nMy Bank\t42.10\nShort\t12\n").c_str(), STATEMENT_TAB);
    ASSERT_EQ(g_account_count, 2);
    EXPECT_STREQ(g_accounts[0].name, "Checking");
    EXPECT_EQ(+g_accounts[0].initial_amount, 1234.56f);
    EXPECT_EQ(+g_accounts[0].initial_rate, 10.0f);
    EXPECT_EQ(g_accounts[0].account_type, ACCOUNT_INVESTMENT_SAVINGS);
    EXPECT_EQ(+g_accounts[1].random_max_rate, 20.0f);
    EXPECT_STREQ(g_accounts[1].access_order, "1");
    EXPECT_EQ(g_account_edit_mode, ACCOUNT_EDIT_ADD);
}

TEST_F(AccountImport, RefusalsChangeNothing) {
    struct Case {
        std::string text;
        int kind;
        const char* caption;
    } cases[] = {
        {"Checking\t1,234.56\nSavings\t900,000,000.00\n", STATEMENT_TAB, "Import Error"},
        {"\"Checking\",\"1e400\"\n", STATEMENT_COMMA, "Import Error"},
        {"Assets\t1,234.56\n", STATEMENT_TAB, "Import Error"},   // no usable line
    };
    for (const Case& c : cases) {
        clear_recorded_boxes();
        import_accounts_from_file(statement(c.text).c_str(), c.kind);
        EXPECT_EQ(caption(), c.caption) << c.text;
        EXPECT_EQ(g_account_count, 0) << c.text;
    }
    clear_recorded_boxes();
    import_accounts_from_file((folder + "/missing.txt").c_str(), STATEMENT_TAB);
    ASSERT_FALSE(recorded_boxes().empty());
    EXPECT_EQ(recorded_boxes().back().text, "Cannot open " + folder + "/missing.txt.");
    EXPECT_EQ(caption(), "File Open Error");
}

TEST_F(AccountImport, FiftyAccountsAreTheLimit) {
    for (int i = 0; i < ACCOUNT_COUNT_MAX; ++i) add_test_account(("A" + std::to_string(i)).c_str(), 2, 1.0f, 1.0f);
    import_accounts_from_file(statement("Checking\t1,234.56\n").c_str(), STATEMENT_TAB);
    EXPECT_EQ(recorded_boxes().back().text, "Number of accounts exceed limit.");
    EXPECT_EQ(g_account_count, ACCOUNT_COUNT_MAX);
}

TEST_F(AccountImport, UpdatingAsksWithTheMatchCountAndSetsTheAmounts) {
    for (const char* name : {"Checking", "Savings", "IRA", "Roth", "Brokerage"}) add_test_account(name, 2, 1.0f, 1.0f);
    std::string path = statement("Checking\t2,000.00\nSavings\t(150.00)\nDoooone\n");
    queue_box_answer(BOX_ANSWER_YES);
    EXPECT_EQ(import_account_balances(path.c_str(), STATEMENT_TAB), 2);
    ASSERT_FALSE(recorded_boxes().empty());
    EXPECT_EQ(recorded_boxes()[0].text, "Updating 2 out of 5 accounts.\nDo you wish to continue?");
    EXPECT_EQ(+g_accounts[0].initial_amount, 2000.0f);
    EXPECT_EQ(+g_accounts[1].initial_amount, -150.0f);
    EXPECT_EQ(+g_accounts[2].initial_amount, 1.0f);

    clear_recorded_boxes();
    EXPECT_EQ(import_account_balances(statement("Other\t5.00\n").c_str(), STATEMENT_TAB), 0);
    EXPECT_EQ(caption(), "Possible incorrect file type.");
    EXPECT_EQ(g_account_count, 5);
}

TEST_F(AccountImport, OnlyRowsTheUpdateAddedAreTakenOutAgain) {
    add_test_account("Twin", 2, 1.0f, 1.0f);
    add_test_account("Twin", 2, 2.0f, 1.0f);   // the user's own rows of one name stay
    queue_box_answer(BOX_ANSWER_YES);          // continue
    queue_box_answer(BOX_ANSWER_YES);          // add "New One"
    import_account_balances(statement("Twin\t10.00\nNew One\t30.00\nDoooone\n").c_str(), STATEMENT_TAB);
    ASSERT_EQ(g_account_count, 3);
    EXPECT_STREQ(g_accounts[1].name, "Twin");
    EXPECT_STREQ(g_accounts[2].name, "New One");
    EXPECT_EQ(+g_accounts[2].initial_amount, 30.0f);
}

TEST_F(AccountImport, ExportWritesTheHeaderInRunOrderAndARowAYear) {
    add_test_account("Zed, Inc.", 2, 100.0f, 0.0f);
    add_test_account("Able", 2, 50.0f, 0.0f);
    std::snprintf(g_accounts[0].access_order, sizeof g_accounts[0].access_order, "2");
    std::snprintf(g_accounts[1].access_order, sizeof g_accounts[1].access_order, "1");
    std::string path = folder + "/out.csv";
    queue_file_dialog_answer(path);
    dispatch_main_command(CMD_EXPORT_CSV_FILE);
    std::string text = read_text_file(path);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "Age,Able,\"Zed, Inc.\",Equity,Total\n");
    EXPECT_NE(text.find("\n60.00,50.00,100.00,"), std::string::npos) << text;
    EXPECT_EQ(g_export_file, nullptr);
}

TEST_F(AccountImport, ExportOntoAnExistingFileAnsweredNoWritesAndRunsNothing) {
    std::string path = folder + "/out.kqe";
    std::ofstream(path) << "kept";
    queue_file_dialog_answer(path);
    queue_box_answer(BOX_ANSWER_NO);
    g_recalc_needed = 1;
    dispatch_main_command(CMD_EXPORT_TAB_FILE);
    EXPECT_EQ(read_text_file(path), "kept");
    EXPECT_EQ(caption(), "FILE WARNING");
    EXPECT_EQ(recorded_boxes().back().text, path + " exists - Overwrite anyway?");
    EXPECT_EQ(g_recalc_needed, 1) << "no run";
    EXPECT_EQ(g_export_file, nullptr);
}

// Both export dialogs give room for 263 characters of name: a 262-character path is written where it says.
TEST_F(AccountImport, ExportDialogsTakeANameOf263Characters) {
    for (int command : {CMD_EXPORT_CSV_FILE, CMD_EXPORT_TAB_FILE}) {
        std::string path = folder + "/";
        path += std::string(262 - path.size() - 4, 'n') + ".txt";
        ASSERT_EQ(path.size(), 262u);
        clear_recorded_file_dialogs();
        queue_file_dialog_answer(path);
        dispatch_main_command(static_cast<std::uintptr_t>(command));
        ASSERT_EQ(recorded_file_dialogs().size(), 1u);
        EXPECT_EQ(recorded_file_dialogs()[0].path_size, 264u) << command;
        EXPECT_NE(read_text_file(path).find("Age"), std::string::npos) << command;
        std::remove(path.c_str());
    }
}

TEST_F(AccountImport, AnExportFileThatCannotBeMadeSaysSo) {
    std::string path = folder + "/no such folder/out.kqe";
    EXPECT_EQ(open_export_file(path.c_str()), 0);
    EXPECT_EQ(caption(), "FILE ERROR");
    EXPECT_EQ(recorded_boxes().back().text, "Cannot open export file");
    EXPECT_EQ(g_export_file, nullptr);
}

}  // namespace
