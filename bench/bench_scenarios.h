// Scenarios and the data folder of the benchmarks: the largest scenario the tables hold (50 accounts, 150 events,
// ages 20 to 120), which the run's recorded-output test runs too.
#pragma once
#include "common/helpers/folders.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cstdio>
#include <filesystem>
#include <string>

// Makes the folder `name` in the system's temp folder the data folder.
inline void set_up_bench_data_folder(const char* name) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(folder);
    std::string text = folder.string();
    text += static_cast<char>(std::filesystem::path::preferred_separator);
    copy_text(g_data_folder, text.c_str());
}

inline void build_largest_scenario() {
    reset_scenario();
    g_scenario_settings.start_age = 20;
    g_scenario_settings.end_age = 120;
    g_scenario_settings.inflation_rate = 3;
    g_scenario_options.detail_level = 4;
    const int kinds[] = {EVENT_DEPOSIT, EVENT_WITHDRAWAL, EVENT_TRANSFER, EVENT_MORTGAGE, EVENT_LOAN, EVENT_RMD,
                         EVENT_FUNDAMENTALS, EVENT_ITEMIZED_LIST};
    g_account_count = ACCOUNT_COUNT_MAX;
    for (int i = 0; i < ACCOUNT_COUNT_MAX; ++i) {
        AccountRecord& a = g_accounts[i];
        std::snprintf(a.name, sizeof a.name, "Account %d", i);
        a.account_type = static_cast<int16_t>(i % ACCOUNT_TYPE_COUNT);
        a.initial_amount = 1000.0f * static_cast<float>(i);
        a.initial_rate = 5;
        a.account_id = static_cast<uint16_t>(i + 1);
        a.slot = static_cast<int16_t>(i);
    }
    g_event_count = EVENT_COUNT_MAX;
    for (int i = 0; i < EVENT_COUNT_MAX; ++i) {
        EventRecord& e = g_events[i];
        e.kind = static_cast<int16_t>(kinds[i % 8]);
        e.start_age = 20.0f + static_cast<float>(i % 90);
        e.end_age = 119;
        e.amount = 100.0f + static_cast<float>(i);
        e.event_id = static_cast<int16_t>(i + 1);
        e.from_account = e.account = e.equity_account = static_cast<int16_t>(i % ACCOUNT_COUNT_MAX + 1);
        std::snprintf(e.name, sizeof e.name, "Event %d", i);
    }
}
