// Benchmark of the Accounts list's work on a full table: 50 accounts sorted, their 24 cells made and the six
// account files (accinf.tmp, spage1, apage1..apage4) written, as every rebuild of the Accounts tab does.
#include "planner/editors/account_list.h"
#include "planner/editors/account_pages.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

void fill_fifty_accounts() {
    reset_scenario();
    for (int row = 0; row < ACCOUNT_COUNT_MAX; ++row) {
        AccountRecord& a = g_accounts[row];
        char name[30];
        std::snprintf(name, sizeof name, "Account %02d", (row * 37) % ACCOUNT_COUNT_MAX);
        copy_text(a.name, name);
        a.account_type = static_cast<int16_t>(row % ACCOUNT_TYPE_COUNT);
        a.initial_amount = 1000.0f * static_cast<float>((row * 13) % 50);
        a.initial_rate = 0.1f * static_cast<float>(row);
        a.account_id = static_cast<uint16_t>(row + 10);
        a.slot = static_cast<int16_t>(row);
    }
    g_account_count = ACCOUNT_COUNT_MAX;
}

void BM_AccountListAndPagesOfFiftyAccounts(benchmark::State& state) {
    const std::string folder = (std::filesystem::temp_directory_path() / "nestward-account-pages").string() + "/";
    std::filesystem::create_directories(folder);
    fill_fifty_accounts();
    int kind = 0;
    for (auto _ : state) {
        sort_accounts_by_kind(kind);
        kind = (kind + 7) % 9;
        char cells[ACCOUNT_LIST_COLUMNS][ACCOUNT_CELL_SIZE];
        for (int row = 0; row < g_account_count; ++row) account_row_cells(row, cells);
        AccountListFields fields;
        benchmark::DoNotOptimize(write_account_pages(folder.c_str(), fields));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AccountListAndPagesOfFiftyAccounts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
