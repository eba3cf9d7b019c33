// Building small account tables for the account tests.
#pragma once
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <string>
#include <vector>

struct TestAccount {
    const char* name;
    int type;
    float amount;
    float rate;
};

// Resets the scenario and stores the accounts in rows 0.. with ids 100, 101, ... and the slots 10, 11, ...,
// so that rows, ids and slots all differ.
inline void make_accounts(const std::vector<TestAccount>& accounts) {
    reset_scenario();
    int row = 0;
    for (const TestAccount& t : accounts) {
        AccountRecord& a = g_accounts[row];
        copy_text(a.name, t.name);
        a.account_type = static_cast<int16_t>(t.type);
        a.initial_amount = t.amount;
        a.balance = t.amount;
        a.initial_rate = t.rate;
        a.rate = t.rate;
        a.account_id = static_cast<uint16_t>(100 + row);
        a.slot = static_cast<int16_t>(10 + row);
        ++row;
    }
    g_account_count = static_cast<int16_t>(row);
    g_accounts_tail.next_account_id = 100 + row;
}

// The account names in row order.
inline std::vector<std::string> account_names() {
    std::vector<std::string> names;
    for (int row = 0; row < g_account_count; ++row) names.push_back(g_accounts[row].name);
    return names;
}
