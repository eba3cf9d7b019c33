// Stored layouts of the accounts, their per-slot option blocks, account groups and asset classes.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int ACCOUNT_COUNT_MAX = 50;     // rows of g_accounts and slots of every per-account array
constexpr int GROUP_COUNT = 10;           // account groups
constexpr int ASSET_CLASS_COUNT = 10;
constexpr int RMD_TABLE_COUNT = 4;
constexpr int RMD_AGE_COUNT = 30;         // divisors per RMD table
constexpr int16_t ACCOUNT_SLOT_FREE = 9999;  // g_account_aa_withdrawal of a slot no account uses
constexpr float RMD_NO_DISTRIBUTION = 99999.0f;  // a divisor above 99998 means no distribution that year
constexpr int16_t ACCOUNT_NO_GROUP = 9;   // group of a new account

enum AccountType : int16_t {
    ACCOUNT_ASSET = 0,
    ACCOUNT_EQUITY = 1,
    ACCOUNT_INVESTMENT_SAVINGS = 2,
    ACCOUNT_RETIREMENT_SAVINGS = 3,
    ACCOUNT_TAX_FREE_SAVINGS = 4,
};
constexpr int ACCOUNT_TYPE_COUNT = 5;

// Names of the account types as lists and reports show them, each 18 characters.
inline constexpr const char* ACCOUNT_TYPE_NAMES[ACCOUNT_TYPE_COUNT] = {
    "Asset             ", "Equity            ", "Investment Savings", "Retirement Savings", "Tax Free Savings  ",
};

#pragma pack(push, 1)

// One account. Rows move when the table is sorted; account_id is the key other records keep, slot indexes the
// per-account arrays.
struct AccountRecord {
    char name[30];
    char access_order[4];          // withdrawal order text, compared as text; " " for a new account
    float balance;                 // run: working balance
    float rate;                    // run: working yearly rate %
    float initial_amount;
    float initial_rate;            // effective yearly rate %
    int16_t account_type;          // AccountType
    float random_min_rate;
    float random_max_rate;
    uint16_t account_id;
    int16_t early_withdrawal_penalty;
    float drawn_rate_min;          // run statistics of random rates
    float drawn_rate_max;
    float drawn_rate_sum;
    uint8_t reserved[2];
    int16_t group;                 // 0..9; anything else (or a group without a name) means none
    int16_t slot;
};
static_assert(sizeof(AccountRecord) == 82);
static_assert(offsetof(AccountRecord, access_order) == 30);
static_assert(offsetof(AccountRecord, balance) == 34);
static_assert(offsetof(AccountRecord, rate) == 38);
static_assert(offsetof(AccountRecord, initial_amount) == 42);
static_assert(offsetof(AccountRecord, initial_rate) == 46);
static_assert(offsetof(AccountRecord, account_type) == 50);
static_assert(offsetof(AccountRecord, random_min_rate) == 52);
static_assert(offsetof(AccountRecord, random_max_rate) == 56);
static_assert(offsetof(AccountRecord, account_id) == 60);
static_assert(offsetof(AccountRecord, early_withdrawal_penalty) == 62);
static_assert(offsetof(AccountRecord, drawn_rate_min) == 64);
static_assert(offsetof(AccountRecord, drawn_rate_max) == 68);
static_assert(offsetof(AccountRecord, drawn_rate_sum) == 72);
static_assert(offsetof(AccountRecord, group) == 78);
static_assert(offsetof(AccountRecord, slot) == 80);

struct AccountsTail {
    int32_t next_account_id;
    float aa_min_withdrawal;       // asset-allocation withdrawal option
    float aa_start_age;
    uint8_t reserved[4];
    int16_t rmd_withdrawal_method;  // 1 proportional, 2 equal, 3 by access order
    uint8_t reserved_2[2];
    int16_t aa_withdrawal_method;   // 0 none, 1 proportional, 2 equal
};
static_assert(sizeof(AccountsTail) == 22);
static_assert(offsetof(AccountsTail, aa_min_withdrawal) == 4);
static_assert(offsetof(AccountsTail, aa_start_age) == 8);
static_assert(offsetof(AccountsTail, rmd_withdrawal_method) == 16);
static_assert(offsetof(AccountsTail, aa_withdrawal_method) == 20);

// Block 3 of a scenario file, the first block of an accounts file and the whole of cashacc.dat.
struct AccountsBlock {
    int16_t account_count;
    AccountRecord accounts[ACCOUNT_COUNT_MAX];
    AccountsTail tail;
};
static_assert(sizeof(AccountsBlock) == 4124);
static_assert(offsetof(AccountsBlock, accounts) == 2);
static_assert(offsetof(AccountsBlock, tail) == 4102);

// Entered and run basis of one RMD table as stored in block 6.
struct RmdBasisPair {
    float basis;
    float run_basis;
};
static_assert(sizeof(RmdBasisPair) == 8);

// Block 6: per-slot withdrawal rules with the four RMD tables spread through it.
struct AccountRulesBlock {
    float penalty_age[ACCOUNT_COUNT_MAX];
    float penalty_rate[ACCOUNT_COUNT_MAX];
    float draw_count[ACCOUNT_COUNT_MAX];
    int16_t aa_withdrawal[ACCOUNT_COUNT_MAX];
    int16_t first_penalty_age[ACCOUNT_COUNT_MAX];
    int16_t rmd_table[ACCOUNT_COUNT_MAX];
    int32_t rmd1_start_age;
    uint8_t reserved_904[8];
    float rmd_penalty_rate;
    int16_t rmd_legacy_deposit_account;
    float rmd4_values[RMD_AGE_COUNT];
    float std_dev[ACCOUNT_COUNT_MAX];
    int16_t rate_components_on[ACCOUNT_COUNT_MAX];
    float rmd1_values[RMD_AGE_COUNT];
    float rmd2_values[RMD_AGE_COUNT];
    float rmd3_values[RMD_AGE_COUNT];
    int32_t rmd2_start_age;
    int32_t rmd3_start_age;
    char rmd4_description[32];
    char rmd1_description[32];
    char rmd2_description[32];
    char rmd3_description[32];
    int32_t rmd4_start_age;
    RmdBasisPair rmd_basis[RMD_TABLE_COUNT];
    int16_t rmd_deposit_account_id[RMD_TABLE_COUNT];
    uint8_t rmd_annuity_taxation[RMD_TABLE_COUNT];
    uint8_t reserved_1882[56];
};
static_assert(sizeof(AccountRulesBlock) == 1938);
static_assert(offsetof(AccountRulesBlock, penalty_rate) == 200);
static_assert(offsetof(AccountRulesBlock, draw_count) == 400);
static_assert(offsetof(AccountRulesBlock, aa_withdrawal) == 600);
static_assert(offsetof(AccountRulesBlock, first_penalty_age) == 700);
static_assert(offsetof(AccountRulesBlock, rmd_table) == 800);
static_assert(offsetof(AccountRulesBlock, rmd1_start_age) == 900);
static_assert(offsetof(AccountRulesBlock, rmd_penalty_rate) == 912);
static_assert(offsetof(AccountRulesBlock, rmd_legacy_deposit_account) == 916);
static_assert(offsetof(AccountRulesBlock, rmd4_values) == 918);
static_assert(offsetof(AccountRulesBlock, std_dev) == 1038);
static_assert(offsetof(AccountRulesBlock, rate_components_on) == 1238);
static_assert(offsetof(AccountRulesBlock, rmd1_values) == 1338);
static_assert(offsetof(AccountRulesBlock, rmd2_values) == 1458);
static_assert(offsetof(AccountRulesBlock, rmd3_values) == 1578);
static_assert(offsetof(AccountRulesBlock, rmd2_start_age) == 1698);
static_assert(offsetof(AccountRulesBlock, rmd3_start_age) == 1702);
static_assert(offsetof(AccountRulesBlock, rmd4_description) == 1706);
static_assert(offsetof(AccountRulesBlock, rmd1_description) == 1738);
static_assert(offsetof(AccountRulesBlock, rmd2_description) == 1770);
static_assert(offsetof(AccountRulesBlock, rmd3_description) == 1802);
static_assert(offsetof(AccountRulesBlock, rmd4_start_age) == 1834);
static_assert(offsetof(AccountRulesBlock, rmd_basis) == 1838);
static_assert(offsetof(AccountRulesBlock, rmd_deposit_account_id) == 1870);
static_assert(offsetof(AccountRulesBlock, rmd_annuity_taxation) == 1878);
static_assert(offsetof(AccountRulesBlock, reserved_1882) == 1882);

// Block 12: dividends, capital-gains shares and fees per slot.
struct AccountDividendsBlock {
    float dividend_rate[ACCOUNT_COUNT_MAX];
    float dividend_taxable[ACCOUNT_COUNT_MAX];
    int16_t dividend_deposit_id[ACCOUNT_COUNT_MAX];
    int16_t gain_tax_share[ACCOUNT_COUNT_MAX];    // hundredths of a percent
    int16_t basis_tax_share[ACCOUNT_COUNT_MAX];   // hundredths of a percent
    float fee_amount[ACCOUNT_COUNT_MAX];
    float fee_percent[ACCOUNT_COUNT_MAX];
};
static_assert(sizeof(AccountDividendsBlock) == 1100);
static_assert(offsetof(AccountDividendsBlock, dividend_taxable) == 200);
static_assert(offsetof(AccountDividendsBlock, dividend_deposit_id) == 400);
static_assert(offsetof(AccountDividendsBlock, gain_tax_share) == 500);
static_assert(offsetof(AccountDividendsBlock, basis_tax_share) == 600);
static_assert(offsetof(AccountDividendsBlock, fee_amount) == 700);
static_assert(offsetof(AccountDividendsBlock, fee_percent) == 900);

// Block 14: asset-class allocations, cost basis and rate components per slot.
struct AccountAllocationsBlock {
    float allocation[ASSET_CLASS_COUNT][ACCOUNT_COUNT_MAX];       // [class][slot], percent
    float run_allocation[ASSET_CLASS_COUNT][ACCOUNT_COUNT_MAX];
    float cost_basis[ACCOUNT_COUNT_MAX];
    float realized_rate[ACCOUNT_COUNT_MAX];
    float unrealized_rate[ACCOUNT_COUNT_MAX];
    float interest_rate[ACCOUNT_COUNT_MAX];
    float run_basis[ACCOUNT_COUNT_MAX];
    uint8_t reserved_5000[60];
};
static_assert(sizeof(AccountAllocationsBlock) == 5060);
static_assert(offsetof(AccountAllocationsBlock, run_allocation) == 2000);
static_assert(offsetof(AccountAllocationsBlock, cost_basis) == 4000);
static_assert(offsetof(AccountAllocationsBlock, realized_rate) == 4200);
static_assert(offsetof(AccountAllocationsBlock, unrealized_rate) == 4400);
static_assert(offsetof(AccountAllocationsBlock, interest_rate) == 4600);
static_assert(offsetof(AccountAllocationsBlock, run_basis) == 4800);
static_assert(offsetof(AccountAllocationsBlock, reserved_5000) == 5000);

// Block 19: minimum-balance alerts and incremental-rate steps per slot.
struct AccountAlertsBlock {
    float reserved_0[ACCOUNT_COUNT_MAX];
    float alert_level[ACCOUNT_COUNT_MAX];
    uint8_t alert_on[ACCOUNT_COUNT_MAX];
    uint8_t alert_state[ACCOUNT_COUNT_MAX];
    uint8_t alert_age[ACCOUNT_COUNT_MAX];
    uint8_t reserved_550[650];
    float rate_increment[ACCOUNT_COUNT_MAX];
};
static_assert(sizeof(AccountAlertsBlock) == 1400);
static_assert(offsetof(AccountAlertsBlock, alert_level) == 200);
static_assert(offsetof(AccountAlertsBlock, alert_on) == 400);
static_assert(offsetof(AccountAlertsBlock, alert_state) == 450);
static_assert(offsetof(AccountAlertsBlock, alert_age) == 500);
static_assert(offsetof(AccountAlertsBlock, reserved_550) == 550);
static_assert(offsetof(AccountAlertsBlock, rate_increment) == 1200);

// Block 21: the entered rates as loaded.
struct AccountOriginalRatesBlock {
    uint8_t reserved_0[32];
    float original_rate[ACCOUNT_COUNT_MAX];
    uint8_t reserved_232[650];
};
static_assert(sizeof(AccountOriginalRatesBlock) == 882);
static_assert(offsetof(AccountOriginalRatesBlock, original_rate) == 32);
static_assert(offsetof(AccountOriginalRatesBlock, reserved_232) == 232);

// Block 4: account groups and the random-rate settings.
struct GroupsBlock {
    char group_names[GROUP_COUNT][21];
    float group_random_min[GROUP_COUNT];
    float group_random_max[GROUP_COUNT];
    uint8_t reserved_290[136];
    float capital_gains_tax_rate;
    uint8_t reserved_430[22];
    int16_t todays_dollars_copy;
    uint8_t reserved_454[2];
    int16_t random_distribution;   // 0 Gaussian in the range, 1 uniform, 2 Gaussian with the account's deviation
    uint8_t reserved_458[2];
    int16_t range_widening_steps;
    int16_t sd_widening_steps;
    uint8_t reserved_464[18];
    char group_word[20];
    uint8_t reserved_502[238];
};
static_assert(sizeof(GroupsBlock) == 740);
static_assert(offsetof(GroupsBlock, group_random_min) == 210);
static_assert(offsetof(GroupsBlock, group_random_max) == 250);
static_assert(offsetof(GroupsBlock, reserved_290) == 290);
static_assert(offsetof(GroupsBlock, capital_gains_tax_rate) == 426);
static_assert(offsetof(GroupsBlock, todays_dollars_copy) == 452);
static_assert(offsetof(GroupsBlock, random_distribution) == 456);
static_assert(offsetof(GroupsBlock, range_widening_steps) == 460);
static_assert(offsetof(GroupsBlock, sd_widening_steps) == 462);
static_assert(offsetof(GroupsBlock, group_word) == 482);
static_assert(offsetof(GroupsBlock, reserved_502) == 502);

// Block 13: asset classes.
struct AssetClassesBlock {
    uint8_t reserved_0[366];       // byte 307 is cleared on every load
    char asset_class_files[ASSET_CLASS_COUNT][21];
    char asset_class_names[ASSET_CLASS_COUNT][21];
};
static_assert(sizeof(AssetClassesBlock) == 786);
static_assert(offsetof(AssetClassesBlock, asset_class_files) == 366);
static_assert(offsetof(AssetClassesBlock, asset_class_names) == 576);

#pragma pack(pop)

// One RMD table as the program works with it (its stored fields lie scattered through AccountRulesBlock).
struct RmdTable {
    float values[RMD_AGE_COUNT];   // divisor for start_age, start_age + 1, ...
    char description[32];
    int32_t start_age;
    float basis;                   // entered basis of the table's accounts
    float run_basis;               // run: working basis
    int16_t deposit_account_id;    // account id that receives the distribution
    uint8_t annuity_taxation;      // 1 = basis first
};
