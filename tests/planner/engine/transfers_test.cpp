// Transfers in a run: a short source, HELOC and line-of-credit destinations that owe less than the amount, the
// line of credit as source, taxes and penalties of the source side, and the Rule 72(t) age-span checks.
#include "planner/engine/line_of_credit.h"
#include "planner/engine/red_flags.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/rule_72t_conflicts.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_steps.h"
#include "planner/engine/transfers.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/withdrawal_rmd_basis.h"
#include "planner/engine/year_accumulators.h"
#include "planner/model/command_line_switches.h"
#include "common/helpers/currency.h"
#include "planner/model/scenario_tables.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/result_sink_log.h"
#include "tests/account_test_support.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int INV = ACCOUNT_INVESTMENT_SAVINGS;
constexpr int RET = ACCOUNT_RETIREMENT_SAVINGS;
constexpr int TFS = ACCOUNT_TAX_FREE_SAVINGS;

class TransferTest : public ::testing::Test {
protected:
    // Accounts with ids 100, 101, ... (slots 10, 11, ...) at age 60, a 20 % tax rate, no events yet.
    void use_accounts(const std::vector<TestAccount>& accounts) {
        start_engine_year(accounts, 60.0f, 20.0f, 3);
        g_first_year_fraction = 1.0f;
        g_current_inflation = 0.0f;
        g_rmd_not_strict = 0;
        clear_year_start_totals();
        clear_recorded_boxes();
        for (int16_t& noted : g_transfer_depletion_noted) noted = 0;
        g_debt_total = 0.0f;
        g_event_count = 0;
    }
    // A transfer of amount a year from key `from` to key `to`, ages 60 to 70, running.
    EventRecord& add_transfer(int from, int to, float amount, const char* name = "Move") {
        int slot = g_event_count++;
        EventRecord& e = g_events[slot];
        g_event_extensions[slot] = EventExtension{};
        e.kind = EVENT_TRANSFER;
        e.start_age = 60.0f;
        e.end_age = 70.0f;
        e.amount = amount;
        e.from_account = static_cast<int16_t>(from);
        e.account = static_cast<int16_t>(to);
        e.equity_account = 0;
        e.event_id = static_cast<int16_t>(slot + 1);
        copy_text(e.name, name);
        return e;
    }
    // A line of credit (LoanKind -3000) owing debt with credit available, ages 50 to 90, running.
    EventRecord& add_line_of_credit(float debt, float credit, bool home_equity) {
        int slot = g_event_count++;
        EventRecord& e = g_events[slot];
        g_event_extensions[slot] = EventExtension{};
        e.kind = EVENT_LOAN;
        e.subtype = LOAN_REVERSE_MORTGAGE;
        e.start_age = 50.0f;
        e.end_age = 90.0f;
        e.working_amount = debt;
        e.accel_payment_now = credit;
        e.monthly_payment = credit + debt;
        e.equity_account = -1;
        e.event_id = static_cast<int16_t>(slot + 1);
        e.run_state = 1;
        g_event_extensions[slot].line_is_heloc = home_equity ? 1 : 0;
        copy_text(e.name, home_equity ? "Home Line" : "Reverse");
        g_debt_total += debt;
        return e;
    }
    int slot_of(const EventRecord& e) const { return static_cast<int>(&e - g_events); }
    void apply(const EventRecord& e, float amount) {
        reset_rmd_basis_context();
        apply_transfer_event(nullptr, g_current_age, RUN_MODE_LIST, nullptr, slot_of(e), amount);
    }
    static float balance(int row) { return g_accounts[row].balance; }
    void TearDown() override { g_quiet = 0; }
    char line_[RESULT_LINE_SIZE] = {};
};

TEST_F(TransferTest, AShortSourceMovesWhatItHoldsAndTriesAgainNextYear) {
    use_accounts({{"Savings", INV, 3000, 0}, {"Checking", INV, 0, 0}});
    EventRecord& e = add_transfer(100, 101, 5000);
    process_event_year(0, RUN_MODE_LIST, line_, nullptr, 1.0f, 0);
    EXPECT_FLOAT_EQ(balance(0), 0.0f);
    EXPECT_FLOAT_EQ(balance(1), 3000.0f);
    EXPECT_FLOAT_EQ(g_investment_total, 3000.0f) << "both accounts are Investment Savings";
    EXPECT_TRUE(has_result_line("  Move  Transfer $3,000.00 from Savings to Checking "));
    EXPECT_TRUE(has_result_line("  Move - Savings depleted $2,000.00 not transferred!"));
    EXPECT_EQ(g_flag_transfers_failed_count, 1);
    EXPECT_EQ(g_flag_transfers_failed_age, 60);

    // The next year it asks its full amount again.
    clear_result_lists();
    g_current_age = 61.0f;
    g_accounts[0].balance = 8000.0f;
    process_event_year(0, RUN_MODE_LIST, line_, nullptr, 1.0f, 0);
    EXPECT_FLOAT_EQ(balance(0), 3000.0f);
    EXPECT_FLOAT_EQ(balance(1), 8000.0f);
    EXPECT_TRUE(has_result_line("  Move  Transfer $5,000.00 from Savings to Checking "));
    EXPECT_EQ(lines_containing("not transferred"), 0);
    EXPECT_EQ(g_flag_transfers_failed_count, 1);
    EXPECT_EQ(g_flag_transfers_failed_age, 60) << "the first failed year stays";
    EXPECT_EQ(e.run_state, 1);
}

TEST_F(TransferTest, AHelocThatOwesLessThanTheAmountTakesOnlyItsDebt) {
    use_accounts({{"Savings", INV, 10000, 0}});
    int slot = g_event_count++;
    EventRecord& heloc = g_events[slot];
    g_event_extensions[slot] = EventExtension{};
    heloc.kind = EVENT_LOAN;
    heloc.subtype = LOAN_HELOC;
    heloc.start_age = 50.0f;
    heloc.end_age = 90.0f;
    heloc.working_amount = 1200.0f;
    heloc.working_balance = 1200.0f;
    heloc.equity_account = -1;
    g_event_extensions[slot].heloc_number = 7;
    copy_text(heloc.name, "Kitchen");
    g_debt_total = 1200.0f;
    EventRecord& t = add_transfer(100, ACCOUNT_COUNT_MAX + 1, 2000, "Pay");
    g_event_extensions[slot_of(t)].to_heloc_number = 7;
    copy_text(g_event_extensions[slot_of(t)].to_linked_name, "HELOC Kitchen");
    apply(t, 2000.0f);
    EXPECT_FLOAT_EQ(balance(0), 8800.0f);
    EXPECT_FLOAT_EQ(heloc.working_amount, 0.0f);
    EXPECT_FLOAT_EQ(g_debt_total, 0.0f);
    EXPECT_FLOAT_EQ(g_investment_total, 8800.0f);
    EXPECT_EQ(g_transfer_to_heloc, 1);
    EXPECT_TRUE(has_result_line("  Pay -  HELOC Kitchen outstanding debt less than transfer amount!"));
    EXPECT_TRUE(has_result_line("      $1,200.00 will be transferred"));
    EXPECT_TRUE(has_result_line("  Pay  Transfer $1,200.00 from Savings to HELOC Kitchen "));
    EXPECT_EQ(g_flag_transfers_failed_count, 0);
}

// The debt of the line of credit falls only by what left the source: a short source, a debt smaller than the
// amount, and a reverse mortgage's own line all keep the books balanced.
TEST_F(TransferTest, ALineOfCreditIsPaidDownByWhatActuallyMoved) {
    struct Case {
        const char* what;
        bool home_equity;
        float debt, credit, source, amount;
        float moved, shortfall;
    };
    const Case cases[] = {
        {"source holds less than the amount", true, 5000, 2000, 1500, 4000, 1500, 2500},
        {"debt below the amount", true, 1000, 4000, 10000, 3000, 1000, 0},
        {"a reverse mortgage's line", false, 2000, 8000, 5000, 3000, 2000, 0},
        {"nothing owed", true, 0, 5000, 5000, 3000, 0, 0},
    };
    for (const Case& c : cases) {
        use_accounts({{"Savings", INV, c.source, 0}});
        EventRecord& line = add_line_of_credit(c.debt, c.credit, c.home_equity);
        EventRecord& t = add_transfer(100, LINE_OF_CREDIT_KEY, c.amount, "Repay");
        float net_worth_before = g_investment_total - g_debt_total;
        apply(t, c.amount);
        EXPECT_FLOAT_EQ(balance(0), c.source - c.moved) << c.what;
        EXPECT_FLOAT_EQ(line.working_amount, c.debt - c.moved) << c.what;
        EXPECT_FLOAT_EQ(line.accel_payment_now, c.credit + c.moved) << c.what;
        EXPECT_FLOAT_EQ(g_debt_total, c.debt - c.moved) << c.what;
        EXPECT_FLOAT_EQ(g_investment_total - g_debt_total, net_worth_before) << c.what << ": no money made or lost";
        EXPECT_EQ(lines_containing("not transferred!"), c.shortfall > 0.0f ? 1 : 0) << c.what;
        if (c.moved > 0.0f) {
            EXPECT_EQ(lines_containing("from Savings to your Line of Credit "), 1) << c.what;
        }
    }

    // No line of credit in the scenario: the source keeps its money.
    use_accounts({{"Savings", INV, 5000, 0}});
    EventRecord& t = add_transfer(100, LINE_OF_CREDIT_KEY, 3000, "Repay");
    apply(t, 3000.0f);
    EXPECT_FLOAT_EQ(balance(0), 5000.0f);
    EXPECT_TRUE(results_list_lines().empty());
}

// The percent of the available credit and the transfer itself find the same loan, also when the scenario's
// line is a reverse mortgage's.
TEST_F(TransferTest, ThePercentOfTheCreditAndTheDrawUseTheSameLine) {
    use_accounts({{"Checking", INV, 0, 0}});
    EventRecord& line = add_line_of_credit(0, 10000, false);
    EventRecord& t = add_transfer(LINE_OF_CREDIT_KEY, 100, 0, "Draw");
    g_event_extensions[slot_of(t)].percent_option = 1;
    g_event_extensions[slot_of(t)].percent = 50.0f;
    EXPECT_EQ(find_line_of_credit(), slot_of(line));
    process_event_year(slot_of(t), RUN_MODE_LIST, line_, nullptr, 1.0f, 0);
    EXPECT_FLOAT_EQ(balance(0), 5000.0f);
    EXPECT_FLOAT_EQ(line.working_amount, 5000.0f);
    EXPECT_FLOAT_EQ(line.working_balance, 5000.0f);
    EXPECT_FLOAT_EQ(line.accel_payment_now, 5000.0f);
    EXPECT_FLOAT_EQ(g_debt_total, 5000.0f);
    EXPECT_FLOAT_EQ(g_year_loans, 5000.0f);
    EXPECT_TRUE(has_result_line("  Draw  Transfer $5,000.00 from your Line of Credit to Checking "));

    // More than the credit: the credit moves and the shortfall is written once a run.
    clear_result_lists();
    g_current_age = 61.0f;
    apply(t, 8000.0f);
    apply(t, 1000.0f);
    EXPECT_FLOAT_EQ(balance(0), 10000.0f);
    EXPECT_FLOAT_EQ(line.accel_payment_now, 0.0f);
    EXPECT_EQ(lines_containing("  Draw - Your Line of Credit is depleted $3,000.00 not transferred!"), 1);
    EXPECT_EQ(g_flag_transfers_failed_count, 1) << "the second call found no credit and moved nothing";

    // In the year the line starts nothing is drawn.
    use_accounts({{"Checking", INV, 0, 0}});
    EventRecord& fresh = add_line_of_credit(0, 10000, true);
    fresh.start_age = 60.0f;
    EventRecord& draw = add_transfer(LINE_OF_CREDIT_KEY, 100, 1000, "Draw");
    apply(draw, 1000.0f);
    EXPECT_FLOAT_EQ(balance(0), 0.0f);
    EXPECT_FLOAT_EQ(fresh.accel_payment_now, 10000.0f);
}

// Drawing on the line of credit to pay a HELOC that owes less: the line's debt grows only by what moved.
TEST_F(TransferTest, TheLineOfCreditPaysAHelocOnlyItsDebt) {
    use_accounts({{"Savings", INV, 0, 0}});
    EventRecord& line = add_line_of_credit(0, 10000, true);
    int slot = g_event_count++;
    EventRecord& heloc = g_events[slot];
    g_event_extensions[slot] = EventExtension{};
    heloc.kind = EVENT_LOAN;
    heloc.subtype = LOAN_HELOC;
    heloc.start_age = 50.0f;
    heloc.end_age = 90.0f;
    heloc.working_amount = 1200.0f;
    heloc.equity_account = -1;
    g_event_extensions[slot].heloc_number = 4;
    g_debt_total += 1200.0f;
    EventRecord& t = add_transfer(LINE_OF_CREDIT_KEY, ACCOUNT_COUNT_MAX + 2, 2000, "Shift");
    g_event_extensions[slot_of(t)].to_heloc_number = 4;
    copy_text(g_event_extensions[slot_of(t)].to_linked_name, "HELOC Roof");
    apply(t, 2000.0f);
    EXPECT_FLOAT_EQ(line.working_amount, 1200.0f);
    EXPECT_FLOAT_EQ(line.accel_payment_now, 8800.0f);
    EXPECT_FLOAT_EQ(heloc.working_amount, 0.0f);
    EXPECT_FLOAT_EQ(g_debt_total, 1200.0f) << "the debt moved from the HELOC to the line";
    EXPECT_TRUE(has_result_line("  Shift  Transfer $1,200.00 from your Line of Credit to HELOC Roof "));
}

TEST_F(TransferTest, TaxesAndPenaltiesOfTheSourceSide) {
    struct Case {
        const char* what;
        int from_type, to_type;
        bool rule_72t;
        float taxes, penalties;
    };
    const Case cases[] = {
        {"retirement to investment: taxed", RET, INV, false, 200, 100},
        {"retirement to retirement: not taxed", RET, RET, false, 0, 100},
        {"retirement to tax free: not taxed", RET, TFS, false, 0, 100},
        {"a 72(t) distribution pays no penalty", RET, INV, true, 200, 0},
        {"investment to investment", INV, INV, false, 0, 100},
    };
    for (const Case& c : cases) {
        use_accounts({{"IRA", c.from_type, 5000, 0}, {"Other", c.to_type, 0, 0}});
        g_accounts[0].early_withdrawal_penalty = 1;
        g_account_penalty_age[10] = 65.0f;   // still ahead
        g_account_penalty_rate[10] = 10.0f;
        EventRecord& t = add_transfer(100, 101, 1000);
        if (c.rule_72t) t.special = SPECIAL_RULE_72T;
        apply(t, 1000.0f);
        EXPECT_FLOAT_EQ(g_year_taxes_total, c.taxes) << c.what;
        EXPECT_FLOAT_EQ(g_year_withdrawal_taxes, c.taxes) << c.what;
        EXPECT_FLOAT_EQ(g_year_penalties, c.penalties) << c.what;
        EXPECT_FLOAT_EQ(balance(1), 1000.0f) << c.what;
        EXPECT_EQ(lines_containing(c.rule_72t ? " Rule 72T Transfer $1,000.00" : " Transfer $1,000.00"), 1) << c.what;
    }
}

TEST_F(TransferTest, SidesThatNameNothingMoveNothing) {
    use_accounts({{"Savings", INV, 5000, 0}, {"Checking", INV, 0, 0}});
    EventRecord& deleted = add_transfer(100, 101, 1000);
    g_event_extensions[0].heloc_number = DELETED_HELOC_NUMBER;
    apply(deleted, 1000.0f);
    EventRecord& nowhere = add_transfer(100, 4321, 1000);
    apply(nowhere, 1000.0f);
    EventRecord& from_nothing = add_transfer(4321, 101, 1000);
    apply(from_nothing, 1000.0f);
    EventRecord& unknown_heloc = add_transfer(100, 101, 1000);
    g_event_extensions[slot_of(unknown_heloc)].to_heloc_number = 3;
    apply(unknown_heloc, 1000.0f);
    EXPECT_FLOAT_EQ(balance(0), 5000.0f);
    EXPECT_FLOAT_EQ(balance(1), 0.0f);
    EXPECT_TRUE(results_list_lines().empty());

    // An all-funds transfer from an empty account writes its line and raises the flag.
    g_accounts[0].balance = 0.0f;
    EventRecord& empty = add_transfer(100, 101, 0, "Sweep");
    empty.all_funds = 1;
    apply(empty, 0.0f);
    EXPECT_TRUE(has_result_line("  Sweep - Savings depleted -- no funds were transferred!"));
    EXPECT_EQ(g_flag_transfers_failed_count, 1);
}

TEST_F(TransferTest, ANonDeductibleContributionRaisesTheTableBasis) {
    use_accounts({{"Savings", INV, 5000, 0}, {"IRA", RET, 0, 0}});
    g_account_rmd_table[11] = 20;   // table 2
    g_rmd_tables[1].run_basis = 500.0f;
    EventRecord& t = add_transfer(100, 101, 1000, "Fund");
    t.term_years = 1;
    apply(t, 1000.0f);
    EXPECT_FLOAT_EQ(get_rmd_basis(2), 1500.0f);
    EXPECT_TRUE(has_result_line("    This transfer is a non-deductible contribution to the retirement account(s) associated "
                         "by RMD table 2"));
    EXPECT_TRUE(has_result_line("         Current Basis = $1,500.00"));
}

TEST_F(TransferTest, AgeSpansAndRule72tConflicts) {
    use_accounts({{"IRA", RET, 100000, 0}, {"Cash", INV, 0, 0}});
    EventRecord& deposit = add_transfer(100, 101, 1000, "Gift");
    deposit.kind = EVENT_DEPOSIT;
    deposit.start_age = 60.4f;
    deposit.end_age = 70.0f;
    deposit.one_time = 1;
    deposit.account = 100;
    int start = -1, end = -1;
    get_event_age_span(0, start, end);
    EXPECT_EQ(start, 60);
    EXPECT_EQ(end, 60);
    EventRecord& mortgage = add_transfer(-1, -1, 200000, "House");
    mortgage.kind = EVENT_MORTGAGE;
    mortgage.start_age = 40.0f;
    mortgage.end_age = 70.0f;
    mortgage.term_years = 30;
    mortgage.rate_or_age = 55.0f;
    get_event_age_span(1, start, end);
    EXPECT_EQ(start, 40);
    EXPECT_EQ(end, 55);

    EventRecord& distribution = add_transfer(100, 101, 5000, "72t");
    distribution.special = SPECIAL_RULE_72T;
    distribution.start_age = 55.0f;
    distribution.end_age = 60.0f;
    EventRecord& withdrawal = add_transfer(-1, 100, 1000, "Trip");
    withdrawal.kind = EVENT_WITHDRAWAL;
    int w = slot_of(withdrawal);
    record_rule_72t_conflict(55, 100, w);
    record_rule_72t_conflict(57, 101, w);
    record_rule_72t_conflict(57, 100, slot_of(distribution));
    EXPECT_EQ(g_flag_rule_72t_conflict_age, 0) << "the start age is not inside, another account, the 72(t) itself";
    record_rule_72t_conflict(57, 100, w);
    record_rule_72t_conflict(58, 100, w);
    EXPECT_EQ(g_flag_rule_72t_conflict_age, 57);
    EXPECT_EQ(g_flag_rule_72t_conflict_events[0], w);
    EXPECT_EQ(g_flag_rule_72t_conflict_events[1], slot_of(distribution));

    withdrawal.start_age = 58.0f;
    withdrawal.end_age = 65.0f;
    EXPECT_EQ(warn_rule_72t_account(nullptr, 100, w, "IRA"), 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].caption, "Age Warning");
    EXPECT_EQ(recorded_boxes()[0].text,
              "You should not assign the IRA account.\nIt has a Rule 72t Distribution with a Start Age and End Age "
              "within the age span of this event.");
    clear_recorded_boxes();
    EXPECT_EQ(check_rule_72t_conflicts(slot_of(distribution)), 0);
    std::vector<std::string> captions;
    for (const RecordedBox& box : recorded_boxes()) captions.push_back(box.text);
    EXPECT_EQ(captions, (std::vector<std::string>{
                            "You have a conflict between this 72t distribution and the Trip event.\nThe age spans "
                            "conflict."}))
        << "the gift into the IRA at 60 only touches the span's end";
}

}  // namespace
