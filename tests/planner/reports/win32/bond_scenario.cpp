#include "tests/planner/reports/win32/bond_scenario.h"

#include "common/helpers/currency.h"
#include "common/helpers/folders.h"
#include "common/helpers/text_copy.h"
#include "planner/model/display_state.h"
#include "planner/model/run_state.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/working_options.h"

#include <windows.h>

std::string temp_data_folder(const char* tag) {
    char base[MAX_PATH] = "";
    GetTempPathA(sizeof base, base);
    std::string folder = std::string(base) + "nestward-" + tag + "-" + std::to_string(GetTickCount()) + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

void bond_scenario() {
    reset_scenario();
    copy_text(g_data_folder, temp_data_folder("drill").c_str());
    g_scenario_settings.start_age = 60.0f;
    g_scenario_settings.end_age = 62.0f;
    g_scenario_settings.inflation_rate = 0.0f;
    g_scenario_settings.use_birthday = 0;
    g_scenario_options.detail_level = 3;
    set_currency(CURRENCY_DOLLARS);
    AccountRecord& a = g_accounts[0];
    copy_text(a.name, "Bonds");
    a.account_type = ACCOUNT_INVESTMENT_SAVINGS;
    a.initial_amount = 10000.0f;
    a.initial_rate = 5.0f;
    a.account_id = 1;
    a.slot = 0;
    g_account_count = 1;
    g_quiet = 0;
    g_show_years = 0;
}
