// Stored layouts of scenario events, their extensions, itemized lists and budgets.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int EVENT_SLOT_COUNT = 153;   // slots of each event table; the last three are spare
constexpr int EVENT_COUNT_MAX = 150;    // events a scenario holds
constexpr int LIST_ITEM_COUNT_MAX = 30; // items of an itemized list or a budget
constexpr int BUDGET_COUNT = 5;
constexpr int SCENARIO_GROUP_COUNT = 6; // the base line and scenario groups 1-5

// Start-age offsets that carry an event's view state.
constexpr float START_AGE_SWITCHED_OFF = 1000.0f;
constexpr float START_AGE_HIDDEN = 2000.0f;
// An age without the view state: hidden by the group view (+2000), switched off (+1000), or both.
inline float age_without_view_state(float age) {
    if (age >= START_AGE_HIDDEN) age -= START_AGE_HIDDEN;
    if (age >= START_AGE_SWITCHED_OFF) age -= START_AGE_SWITCHED_OFF;
    return age;
}

constexpr int16_t LINE_OF_CREDIT_KEY = -9999;   // account key of the scenario's line of credit in transfers
constexpr int32_t DELETED_HELOC_NUMBER = -8888; // heloc_number of transfers whose HELOC was deleted
constexpr int16_t ACCOUNT_CHOSEN_MARK = 438;    // term_years / payment_account_chosen: the account was chosen

enum EventKind : int16_t {
    EVENT_RMD = -17,
    EVENT_FUNDAMENTALS = -14,
    EVENT_OLDER = -3,
    EVENT_LEGACY_BUDGET = -2,
    EVENT_INVALID = 0,
    EVENT_DEPOSIT = 2,
    EVENT_MORTGAGE = 4,
    EVENT_TRANSFER = 5,
    EVENT_WITHDRAWAL = 6,
    EVENT_ASSET_ALLOCATION = 7,
    EVENT_ITEMIZED_LIST = 21,
    EVENT_LOAN = 45,
    EVENT_FREE = 99,
    EVENT_DELETING = 666,
};

// subtype of a kind-45 event.
enum LoanKind : int16_t {
    LOAN_PLAIN = 0,
    LOAN_CREDIT_CARD = -1000,
    LOAN_EQUITY = -2000,
    LOAN_REVERSE_MORTGAGE = -3000,  // a line of credit when EventExtension.line_is_heloc is 1
    LOAN_HELOC = -4000,
};

enum GrowthMode : int16_t {
    GROWTH_NONE = 0,
    GROWTH_INFLATION_ONLY = 1,
    GROWTH_RATE_ONLY = 2,
    GROWTH_BOTH = 3,
};

constexpr int16_t SPECIAL_BUDGET_WITHDRAWAL = 1;  // EventRecord.special of a budget-driven withdrawal
constexpr int16_t SPECIAL_RULE_72T = 72;          // EventRecord.special of a Rule 72(t) transfer

#pragma pack(push, 1)

// One scenario event; what most fields mean depends on kind (and subtype for loans).
struct EventRecord {
    int16_t list_line;             // first line in the event list; 1000 = not listed
    float start_age;               // +1000 switched off, +2000 hidden by the group view
    float end_age;
    float rate_or_age;
    int16_t one_time;
    int16_t kind;                  // EventKind
    float amount;                  // yearly amount
    int16_t from_account;
    int16_t account;
    int16_t subtype;               // LoanKind for kind 45
    float working_amount;          // run
    float down_payment;
    float monthly_payment;
    float interest_rate;
    int16_t term_years;
    float working_value;           // run
    float working_balance;         // run
    float working_total;           // run
    int16_t payment_account_chosen;
    float appreciation_rate;
    int16_t budget_index;          // 1..5
    int16_t all_funds;
    int16_t run_state;             // run: 0 not started, 1 running, 2 finished
    char name[52];
    int16_t interest_only;
    int16_t event_id;              // 1..150, how loans name their mortgage
    int16_t payoff_months;
    int16_t equity_account;
    int16_t assigned_mortgage_id;
    int16_t years_before_start;
    float property_taxes;
    float closing_costs;
    float selling_expense_pct;
    float accel_payment_now;
    int16_t todays_dollars;
    int16_t growth_mode;           // GrowthMode
    int16_t run_flag;              // run
    int16_t special;
    int16_t payment_account;
};
static_assert(sizeof(EventRecord) == 160);
static_assert(offsetof(EventRecord, start_age) == 2);
static_assert(offsetof(EventRecord, end_age) == 6);
static_assert(offsetof(EventRecord, rate_or_age) == 10);
static_assert(offsetof(EventRecord, one_time) == 14);
static_assert(offsetof(EventRecord, kind) == 16);
static_assert(offsetof(EventRecord, amount) == 18);
static_assert(offsetof(EventRecord, from_account) == 22);
static_assert(offsetof(EventRecord, account) == 24);
static_assert(offsetof(EventRecord, subtype) == 26);
static_assert(offsetof(EventRecord, working_amount) == 28);
static_assert(offsetof(EventRecord, down_payment) == 32);
static_assert(offsetof(EventRecord, monthly_payment) == 36);
static_assert(offsetof(EventRecord, interest_rate) == 40);
static_assert(offsetof(EventRecord, term_years) == 44);
static_assert(offsetof(EventRecord, working_value) == 46);
static_assert(offsetof(EventRecord, working_balance) == 50);
static_assert(offsetof(EventRecord, working_total) == 54);
static_assert(offsetof(EventRecord, payment_account_chosen) == 58);
static_assert(offsetof(EventRecord, appreciation_rate) == 60);
static_assert(offsetof(EventRecord, budget_index) == 64);
static_assert(offsetof(EventRecord, all_funds) == 66);
static_assert(offsetof(EventRecord, run_state) == 68);
static_assert(offsetof(EventRecord, name) == 70);
static_assert(offsetof(EventRecord, interest_only) == 122);
static_assert(offsetof(EventRecord, event_id) == 124);
static_assert(offsetof(EventRecord, payoff_months) == 126);
static_assert(offsetof(EventRecord, equity_account) == 128);
static_assert(offsetof(EventRecord, assigned_mortgage_id) == 130);
static_assert(offsetof(EventRecord, years_before_start) == 132);
static_assert(offsetof(EventRecord, property_taxes) == 134);
static_assert(offsetof(EventRecord, closing_costs) == 138);
static_assert(offsetof(EventRecord, selling_expense_pct) == 142);
static_assert(offsetof(EventRecord, accel_payment_now) == 146);
static_assert(offsetof(EventRecord, todays_dollars) == 150);
static_assert(offsetof(EventRecord, growth_mode) == 152);
static_assert(offsetof(EventRecord, run_flag) == 154);
static_assert(offsetof(EventRecord, special) == 156);
static_assert(offsetof(EventRecord, payment_account) == 158);

// Values of the property worksheet kept in an extension (no dialog of the shipped set writes them).
struct PropertyWorksheetB {
    int32_t first;
    float values[5];
    uint8_t reserved[4];
    int32_t last;
};
static_assert(sizeof(PropertyWorksheetB) == 32);
static_assert(offsetof(PropertyWorksheetB, values) == 4);
static_assert(offsetof(PropertyWorksheetB, last) == 28);

// The rest of an event slot: item ages and accounts of its list, scenario groups, sort id, HELOC links.
struct EventExtension {
    uint8_t reserved_0[9004];
    float item_start_age[LIST_ITEM_COUNT_MAX];   // +1000 while the item is switched off
    float item_end_age[LIST_ITEM_COUNT_MAX];
    int16_t item_account[LIST_ITEM_COUNT_MAX];   // account id, -1 none
    uint8_t reserved_9304[8];
    char linked_name[52];
    int32_t heloc_number;
    float monthly_fee;
    uint8_t reserved_9372[4];
    float percent;
    uint8_t reserved_9380[24];
    int32_t to_heloc_number;
    char to_linked_name[52];
    uint8_t reserved_9460[12];
    int32_t baseline_only;
    int32_t in_group[SCENARIO_GROUP_COUNT];      // [0] base line, [1..5] scenario groups
    int32_t old_group;                           // older files; 99 once converted
    uint8_t reserved_9504[200];
    int16_t list_sort_column;
    uint8_t list_sort_direction[12];
    uint8_t reserved_9718[66];
    char group_marker[6];
    char sort_id[6];
    int32_t withhold_taxes;
    uint8_t reserved_9800[4];
    float property_worksheet_a[2];
    uint8_t item_capital_expense[LIST_ITEM_COUNT_MAX];
    PropertyWorksheetB property_worksheet_b;
    uint8_t reserved_9874[6];
    int16_t has_line_of_credit;
    int16_t mortgage_found;
    int16_t line_is_heloc;
    uint8_t reserved_9886[2];
    int16_t interest_only_changed;
    int16_t appreciation_override;
    float appreciation_rate_now;   // run
    float appreciation_age;        // run
    int16_t percent_flag;
    int16_t percent_option;
    char copy_text[100];           // text copied by the event list's Copy command
    float loan_years;
    float accel_yearly_change;
    float accel_payment;
    float todays_dollars_rate;
    int32_t run_a;                 // run counters of a mortgage
    int32_t run_b;
    int32_t run_c;
    float if_balance_above;
    float if_balance_below;
    uint8_t reserved_10040[2];
    int16_t includes_taxes;
    uint8_t reserved_10044[6];
    int16_t fixed_fees_in_loan;
    int16_t monthly_fees_in_loan;
    int16_t switched_off;
    uint8_t reserved_10056[2];
    int16_t if_balance_above_on;
    int16_t if_balance_below_on;
    uint8_t reserved_10062[2];
};
static_assert(sizeof(EventExtension) == 10064);
static_assert(offsetof(EventExtension, item_start_age) == 9004);
static_assert(offsetof(EventExtension, item_end_age) == 9124);
static_assert(offsetof(EventExtension, item_account) == 9244);
static_assert(offsetof(EventExtension, linked_name) == 9312);
static_assert(offsetof(EventExtension, heloc_number) == 9364);
static_assert(offsetof(EventExtension, monthly_fee) == 9368);
static_assert(offsetof(EventExtension, percent) == 9376);
static_assert(offsetof(EventExtension, to_heloc_number) == 9404);
static_assert(offsetof(EventExtension, to_linked_name) == 9408);
static_assert(offsetof(EventExtension, baseline_only) == 9472);
static_assert(offsetof(EventExtension, in_group) == 9476);
static_assert(offsetof(EventExtension, old_group) == 9500);
static_assert(offsetof(EventExtension, list_sort_column) == 9704);
static_assert(offsetof(EventExtension, list_sort_direction) == 9706);
static_assert(offsetof(EventExtension, group_marker) == 9784);
static_assert(offsetof(EventExtension, sort_id) == 9790);
static_assert(offsetof(EventExtension, withhold_taxes) == 9796);
static_assert(offsetof(EventExtension, property_worksheet_a) == 9804);
static_assert(offsetof(EventExtension, item_capital_expense) == 9812);
static_assert(offsetof(EventExtension, property_worksheet_b) == 9842);
static_assert(offsetof(EventExtension, has_line_of_credit) == 9880);
static_assert(offsetof(EventExtension, mortgage_found) == 9882);
static_assert(offsetof(EventExtension, line_is_heloc) == 9884);
static_assert(offsetof(EventExtension, interest_only_changed) == 9888);
static_assert(offsetof(EventExtension, appreciation_override) == 9890);
static_assert(offsetof(EventExtension, appreciation_rate_now) == 9892);
static_assert(offsetof(EventExtension, appreciation_age) == 9896);
static_assert(offsetof(EventExtension, percent_flag) == 9900);
static_assert(offsetof(EventExtension, percent_option) == 9902);
static_assert(offsetof(EventExtension, copy_text) == 9904);
static_assert(offsetof(EventExtension, loan_years) == 10004);
static_assert(offsetof(EventExtension, accel_yearly_change) == 10008);
static_assert(offsetof(EventExtension, accel_payment) == 10012);
static_assert(offsetof(EventExtension, todays_dollars_rate) == 10016);
static_assert(offsetof(EventExtension, run_a) == 10020);
static_assert(offsetof(EventExtension, if_balance_above) == 10032);
static_assert(offsetof(EventExtension, if_balance_below) == 10036);
static_assert(offsetof(EventExtension, includes_taxes) == 10042);
static_assert(offsetof(EventExtension, fixed_fees_in_loan) == 10050);
static_assert(offsetof(EventExtension, monthly_fees_in_loan) == 10052);
static_assert(offsetof(EventExtension, switched_off) == 10054);
static_assert(offsetof(EventExtension, if_balance_above_on) == 10058);
static_assert(offsetof(EventExtension, if_balance_below_on) == 10060);

// The itemized income and expense list of an event slot.
struct ItemizedList {
    int16_t item_count;            // 0..30
    char description[30];
    int16_t start_age;
    int16_t end_age;
    char item_name[LIST_ITEM_COUNT_MAX][21];
    float item_yearly_amount[LIST_ITEM_COUNT_MAX];   // x 12 when monthly
    float item_amount[LIST_ITEM_COUNT_MAX];          // as entered
    float item_current_amount[LIST_ITEM_COUNT_MAX];  // run
    float item_rate[LIST_ITEM_COUNT_MAX];
    uint8_t item_monthly[LIST_ITEM_COUNT_MAX];
    uint8_t item_todays_dollars[LIST_ITEM_COUNT_MAX];
    uint8_t item_apply_inflation[LIST_ITEM_COUNT_MAX];
    uint8_t item_tax[LIST_ITEM_COUNT_MAX];
    uint8_t item_income[LIST_ITEM_COUNT_MAX];        // 1 income, 0 expense
    float total_income;
    uint8_t reserved_1300[26];
    uint8_t item_track[LIST_ITEM_COUNT_MAX];
    uint8_t item_growth_mode[LIST_ITEM_COUNT_MAX];   // GrowthMode 1..3
    float total_expenses;
    int16_t list_state_a;
    uint8_t list_state_b;
    uint8_t list_state_c;
    int32_t list_state_d;
};
static_assert(sizeof(ItemizedList) == 1398);
static_assert(offsetof(ItemizedList, description) == 2);
static_assert(offsetof(ItemizedList, start_age) == 32);
static_assert(offsetof(ItemizedList, end_age) == 34);
static_assert(offsetof(ItemizedList, item_name) == 36);
static_assert(offsetof(ItemizedList, item_yearly_amount) == 666);
static_assert(offsetof(ItemizedList, item_amount) == 786);
static_assert(offsetof(ItemizedList, item_current_amount) == 906);
static_assert(offsetof(ItemizedList, item_rate) == 1026);
static_assert(offsetof(ItemizedList, item_monthly) == 1146);
static_assert(offsetof(ItemizedList, item_todays_dollars) == 1176);
static_assert(offsetof(ItemizedList, item_apply_inflation) == 1206);
static_assert(offsetof(ItemizedList, item_tax) == 1236);
static_assert(offsetof(ItemizedList, item_income) == 1266);
static_assert(offsetof(ItemizedList, total_income) == 1296);
static_assert(offsetof(ItemizedList, item_track) == 1326);
static_assert(offsetof(ItemizedList, item_growth_mode) == 1356);
static_assert(offsetof(ItemizedList, total_expenses) == 1386);
static_assert(offsetof(ItemizedList, list_state_a) == 1390);
static_assert(offsetof(ItemizedList, list_state_b) == 1392);
static_assert(offsetof(ItemizedList, list_state_c) == 1393);
static_assert(offsetof(ItemizedList, list_state_d) == 1394);

// One named budget of up to 30 income or expense items.
struct BudgetRecord {
    char name[30];
    int16_t item_count;            // 0..30
    int16_t start_age;
    int16_t end_age;
    char item_name[LIST_ITEM_COUNT_MAX][21];
    float item_yearly_amount[LIST_ITEM_COUNT_MAX];
    float item_amount[LIST_ITEM_COUNT_MAX];
    float item_current_amount[LIST_ITEM_COUNT_MAX];  // run
    float item_rate[LIST_ITEM_COUNT_MAX];
    int16_t item_monthly[LIST_ITEM_COUNT_MAX];
    int16_t item_apply_inflation[LIST_ITEM_COUNT_MAX];
    uint8_t item_income[LIST_ITEM_COUNT_MAX];        // always 0 in budgets
    float total_income;
    uint8_t reserved_1300[24];
    int16_t growth_mode;           // GrowthMode of the whole budget
    int16_t item_track[LIST_ITEM_COUNT_MAX];
    float total_expenses;
    int16_t active;                // 1 = the budget is an event of the scenario
    int16_t todays_dollars;
    int32_t account_id;            // -1 none
};
static_assert(sizeof(BudgetRecord) == 1398);
static_assert(offsetof(BudgetRecord, item_count) == 30);
static_assert(offsetof(BudgetRecord, start_age) == 32);
static_assert(offsetof(BudgetRecord, end_age) == 34);
static_assert(offsetof(BudgetRecord, item_name) == 36);
static_assert(offsetof(BudgetRecord, item_yearly_amount) == 666);
static_assert(offsetof(BudgetRecord, item_amount) == 786);
static_assert(offsetof(BudgetRecord, item_current_amount) == 906);
static_assert(offsetof(BudgetRecord, item_rate) == 1026);
static_assert(offsetof(BudgetRecord, item_monthly) == 1146);
static_assert(offsetof(BudgetRecord, item_apply_inflation) == 1206);
static_assert(offsetof(BudgetRecord, item_income) == 1266);
static_assert(offsetof(BudgetRecord, total_income) == 1296);
static_assert(offsetof(BudgetRecord, growth_mode) == 1324);
static_assert(offsetof(BudgetRecord, item_track) == 1326);
static_assert(offsetof(BudgetRecord, total_expenses) == 1386);
static_assert(offsetof(BudgetRecord, active) == 1390);
static_assert(offsetof(BudgetRecord, todays_dollars) == 1392);
static_assert(offsetof(BudgetRecord, account_id) == 1394);

#pragma pack(pop)
