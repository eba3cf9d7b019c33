// The refinance analysis against worked figures: the balance carried over, the payments, the break-even month,
// the yearly rows and the two files.
#include "planner/calculators/refinance_analysis.h"

#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/message_box_log.h"
#include "tests/run_test_support.h"
#include "tests/test_support.h"

#include "tests/loan_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

RefinanceEntries usual_entries() { return usual_refinance_entries(); }

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class RefinanceAnalysis : public ::testing::Test {
protected:
    void SetUp() override {
        clear_recorded_boxes();
        g_show_years = 0;
        folder_ = make_temp_folder();
        copy_text(g_data_folder, (folder_ + "/").c_str());
        result_ = std::make_unique<RefinanceResult>();
    }
    RefinanceResult& analyse(const RefinanceEntries& e, int mode = REFINANCE_FIELDS) {
        last_answer_ = run_refinance_analysis(nullptr, e, mode, *result_);
        return *result_;
    }
    std::string folder_;
    std::unique_ptr<RefinanceResult> result_;
    int last_answer_ = -1;
};

}  // namespace

// After 60 payments of 733.76 the 8 % loan owes 95,069.86 (95,069.85 in single precision); 30 years of 6 % on
// that are 569.99 a month. The refinanced future is ahead from the first month.
TEST_F(RefinanceAnalysis, BalanceCarriedOverAndThePayments) {
    RefinanceResult& r = analyse(usual_entries());
    EXPECT_EQ(last_answer_, 0);
    EXPECT_TRUE(recorded_boxes().empty());
    EXPECT_EQ(r.amount_derived, 1);
    char text[40];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(r.derived_amount));
    EXPECT_STREQ(text, "95069.85");
    double rate = 0.08 / 12.0, payment = 100000.0 * rate / (1.0 - std::pow(1.0 + rate, -360.0));
    double balance = 100000.0 * std::pow(1.0 + rate, 60.0) - payment * (std::pow(1.0 + rate, 60.0) - 1.0) / rate;
    EXPECT_NEAR(balance, 95069.86, 0.005) << "the same balance in double precision";
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(r.existing_payment));
    EXPECT_STREQ(text, "733.76");
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(r.new_payment));
    EXPECT_STREQ(text, "569.99");
    EXPECT_EQ(r.break_even_month, 0);
    EXPECT_EQ(r.row_count, 0) << "rows only in the row mode";
    std::vector<std::string> print = lines_of(read_text_file(folder_ + "/refprt.tmp"));
    ASSERT_EQ(print.size(), 3u);
    EXPECT_EQ(print[0].substr(0, 14), "Age\tNet Worth\t");
    EXPECT_EQ(print[1], "Dooone");
    EXPECT_EQ(print[2], "Dooone");
}

TEST_F(RefinanceAnalysis, YearlyRowsAndTheirPrintFile) {
    RefinanceResult& r = analyse(usual_entries(), REFINANCE_ROWS);
    ASSERT_EQ(r.row_count, 62) << "the starting pair and thirty yearly pairs";
    EXPECT_STREQ(r.rows[0].label, " 45 O");
    EXPECT_STREQ(r.rows[1].label, " 45 R");
    EXPECT_STREQ(r.rows[2].label, " 46 O");
    EXPECT_STREQ(r.rows[61].label, " 75 R");
    // The existing loan's last payment is made at 69: the row of 70 (labelled 71) has no interest left.
    EXPECT_STREQ(r.rows[52].label, " 71 O");
    EXPECT_EQ(r.rows[52].cells[5], 0.0f);
    EXPECT_EQ(r.rows[52].cells[6], 0.0f) << "no tax saving without interest";
    EXPECT_GT(r.rows[50].cells[5], 0.0f) << "the row of 70 still has the last year's interest";
    // The yearly difference in payment: 12 x (733.76 - 569.99) = 1,965.24 for the refinanced row.
    EXPECT_NEAR(r.rows[3].cells[3], 1965.24f, 0.05f);
    EXPECT_EQ(r.rows[2].cells[3], 0.0f);
    std::vector<std::string> print = lines_of(read_text_file(folder_ + "/refprt.tmp"));
    ASSERT_EQ(print.size(), 65u);
    EXPECT_EQ(print[1].substr(0, 6), " 45 O\t");
    EXPECT_EQ(print[63], "Dooone");
}

TEST_F(RefinanceAnalysis, GraphFile) {
    RefinanceResult& r = analyse(usual_entries(), REFINANCE_GRAPH);
    EXPECT_EQ(r.graph_written, 1);
    std::vector<std::string> graph = lines_of(read_text_file(folder_ + "/ref.tmp"));
    ASSERT_GE(graph.size(), 10u);
    EXPECT_EQ(graph[0], "1");
    EXPECT_EQ(graph[1], "Dummy");
    EXPECT_EQ(graph[4], "360.000000");
    EXPECT_EQ(graph[5], "2");
    EXPECT_EQ(graph[6], "Existing Mortgage");
    EXPECT_EQ(graph[7], "Refinanced Mortgage");
    ASSERT_EQ(graph.size(), 8u + 91u * 3u + 2u) << "month 0 and every fourth month of 360";
    EXPECT_EQ(graph[10].substr(0, 9), "0.000000 ");
    EXPECT_EQ(graph[13].substr(0, 9), "4.000000 ");
    EXPECT_EQ(graph[graph.size() - 3].substr(0, 11), "360.000000 ");
    EXPECT_EQ(graph.back(), "Done");

    // A graph file that cannot be written is said and marked unwritten, so nothing is started on it.
    copy_text(g_data_folder, (folder_ + "/gone/").c_str());
    clear_recorded_boxes();
    analyse(usual_entries(), REFINANCE_GRAPH);
    EXPECT_EQ(last_answer_, 0);
    EXPECT_EQ(result_->graph_written, 0);
    ASSERT_EQ(recorded_boxes().size(), 2u);
    EXPECT_EQ(recorded_boxes()[0].text, "Cannot open refprt.tmp for writing!");
    EXPECT_EQ(recorded_boxes()[1].text, "Cannot open ref.tmp for writing!");
}

// 3,000 of closing costs kept out of the loan put the refinanced future 3,000 behind; it saves 163.77 a month,
// so plain division says 18.3 months, but the equity each future builds and the taxes move it.
TEST_F(RefinanceAnalysis, BreakEvenMonths) {
    struct Case {
        float savings_rate;
        int costs_in_loan;
        int32_t months;
    } const cases[] = {{5.0f, 0, 21}, {0.0f, 0, 20}, {5.0f, 1, 23}};
    for (const Case& c : cases) {
        RefinanceEntries e = usual_entries();
        e.closing_costs = 3000.0f;
        e.savings_rate = c.savings_rate;
        e.costs_in_loan = c.costs_in_loan;
        EXPECT_EQ(analyse(e).break_even_month, c.months) << c.savings_rate << " " << c.costs_in_loan;
        EXPECT_NEAR(result_->costs, 3000.0f, 0.001f);
    }
    EXPECT_NEAR(3000.0 / (733.76 - 569.99), 18.3, 0.05);
}

TEST_F(RefinanceAnalysis, EntriesRefusedInOrder) {
    struct Case {
        void (*change)(RefinanceEntries&);
        const char* caption;
        const char* text;
    } const cases[] = {
        {[](RefinanceEntries& e) { e.start_age = 0; }, "AGE ERROR", "An age must be between 1.0 and 120.0."},
        {[](RefinanceEntries& e) { e.amount = 0.0f; }, "AMOUNT ERROR", nullptr},
        {[](RefinanceEntries& e) { e.rate = 0.5f; }, "RATE ERROR", nullptr},
        {[](RefinanceEntries& e) { e.years = 0.0f; }, "Number of Years Error!", "The number of years be greater than 0."},
        {[](RefinanceEntries& e) { e.years = 51.0f; }, "Number of Years Error!", "The number of years be less than 50."},
        {[](RefinanceEntries& e) { e.refinance_age = 39; }, "Age Error!",
         "The age at refinancing must be greater the the age of the orginal mortgage."},
        {[](RefinanceEntries& e) { e.new_years = 60.0f; }, "Number of Years Error!", nullptr},
        {[](RefinanceEntries& e) { e.tax_rate = 0.0f; }, "RATE ERROR",
         "The Tax Rate must be between 1.00   % and 100.00 %."},
        {[](RefinanceEntries& e) { e.savings_rate = 300.0f; }, "RATE ERROR",
         "The Savings Rate must be between -200.00% and 200.00 %."},
    };
    for (const Case& c : cases) {
        clear_recorded_boxes();
        RefinanceEntries e = usual_entries();
        c.change(e);
        analyse(e);
        EXPECT_EQ(last_answer_, 1) << c.caption;
        ASSERT_EQ(recorded_boxes().size(), 1u) << c.caption;
        EXPECT_EQ(recorded_boxes()[0].caption, c.caption);
        if (c.text) {
            EXPECT_EQ(recorded_boxes()[0].text, c.text);
        }
    }
}

// 200 % savings interest over fifty years grows past any float: the analysis says so and shows, prints and
// graphs nothing of it, in every mode.
TEST_F(RefinanceAnalysis, SavingsTooLargeToShowAreRefused) {
    RefinanceEntries e = usual_entries();
    e.start_age = e.refinance_age = 1;
    e.years = e.new_years = 50.0f;
    e.savings_rate = 200.0f;
    for (int mode : {REFINANCE_FIELDS, REFINANCE_ROWS, REFINANCE_GRAPH}) {
        clear_recorded_boxes();
        RefinanceResult& r = analyse(e, mode);
        EXPECT_EQ(last_answer_, 1) << mode;
        ASSERT_EQ(recorded_boxes().size(), 1u) << mode;
        EXPECT_EQ(recorded_boxes()[0].caption, "Calculation Error!");
        EXPECT_EQ(recorded_boxes()[0].text, "The result is too large to show. Please check your entries.");
        EXPECT_EQ(r.row_count, 0) << mode;
        EXPECT_EQ(r.graph_written, 0) << mode;
        std::vector<std::string> print = lines_of(read_text_file(folder_ + "/refprt.tmp"));
        ASSERT_EQ(print.size(), 3u) << mode;
        EXPECT_EQ(print[2], "Dooone");
    }
    std::string graph = read_text_file(folder_ + "/ref.tmp");
    for (const char* figure : {" inf", "-inf", " nan", "-nan"}) EXPECT_EQ(graph.find(figure), std::string::npos) << figure;
    // At 20 % the same fifty years stay in range and are shown.
    e.savings_rate = 20.0f;
    clear_recorded_boxes();
    EXPECT_EQ(analyse(e, REFINANCE_ROWS).row_count, 100 + 2);
    EXPECT_TRUE(recorded_boxes().empty());
}

TEST_F(RefinanceAnalysis, RefinancingAfterTheLoanKeepsTheTypedAmount) {
    RefinanceEntries e = usual_entries();
    e.refinance_age = 75;
    e.refinanced_amount = 50000.0f;
    RefinanceResult& r = analyse(e);
    EXPECT_EQ(r.amount_derived, 0);
    EXPECT_EQ(r.refinanced_amount, 50000.0f);
    float repaid = -1.0f;
    EXPECT_EQ(principal_repaid_before(40, 100000.0f, 8.0f, 30.0f, 75, &repaid), 0);
    EXPECT_NEAR(repaid, 100000.0f, 1.0f) << "all of it repaid by then";
    EXPECT_EQ(principal_repaid_before(40, 100000.0f, 8.0f, 30.0f, 39, &repaid), 0);
    EXPECT_EQ(repaid, 0.0f);
    EXPECT_EQ(principal_repaid_before(40, 100000.0f, 8.0f, 999999999.0f, 45, &repaid), 0) << "no endless walk";
}

TEST_F(RefinanceAnalysis, CalendarYearLabels) {
    g_show_years = 1;
    g_birth_year = 1980;
    g_birthday_ahead = 0;
    RefinanceResult& r = analyse(usual_entries(), REFINANCE_ROWS);
    g_show_years = 0;
    EXPECT_STREQ(r.rows[0].label, "2025 O");
    EXPECT_STREQ(r.rows[2].label, "2025 O") << "the first yearly pair has the starting pair's year";
    EXPECT_STREQ(r.rows[4].label, "2026 O");
}
