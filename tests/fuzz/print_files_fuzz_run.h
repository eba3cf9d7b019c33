// One fuzzed read of the files the planner reads back to print them and of the shipped accounts: the same bytes
// as a budget or itemized list (pbudout.tmp), a loan schedule (psched.tmp), a refinance comparison
// (refprt.tmp), a scenario listing (ptmpsch.dat) turned into printer pages, and as cashacc.dat read through its
// own entry. Nothing may crash or leave its tables; the accounts read must be within their count with finite
// figures. Shared by the fuzz target and the replay of its seeds.
#pragma once
#include "planner/model/accounts_file.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/print_services.h"
#include "planner/model/report_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/reports/print_state.h"
#include "planner/reports/schedule_listing.h"
#include "common/helpers/folders.h"
#include "common/helpers/text_copy.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

inline bool read_fuzzed_print_files(const std::uint8_t* data, std::size_t size, const std::string& scratch,
                                    std::string* fault) {
    copy_text(g_data_folder, scratch.c_str());
    copy_text(g_program_folder, scratch.c_str());
    for (const char* name : {"pbudout.tmp", "psched.tmp", "refprt.tmp", "ptmpsch.dat", "cashacc.dat"}) {
        std::ofstream out(scratch + name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::int32_t lines = g_lines_per_page, graph_lines = g_lines_per_page_graphs, busy = g_print_busy;
    g_lines_per_page = 42;   // a Letter page's, as without a printer
    g_lines_per_page_graphs = 28;
    g_print_busy = 1;
    for (int budget : {1, 0}) {
        g_printing_budget = budget;
        if (print_budget_pages() < 0) *fault = "a budget's page count below 0";
    }
    if (print_loan_schedule_pages() < 0) *fault = "a schedule's page count below 0";
    if (print_refinance_pages() < 0) *fault = "a refinance's page count below 0";
    if (paginate_schedule_file() < 0 || paginate_schedule_file_long() < 0) *fault = "a listing's page count below 0";
    g_lines_per_page = lines;
    g_lines_per_page_graphs = graph_lines;
    g_print_busy = busy;
    if (!fault->empty()) return false;
    if (read_cashacc_dat()) {
        if (g_account_count < 0 || g_account_count > ACCOUNT_COUNT_MAX) return *fault = "an account count out of bounds", false;
        for (int a = 0; a < g_account_count; ++a)
            if (!std::isfinite(g_accounts[a].balance) || !std::isfinite(g_accounts[a].rate))
                return *fault = "an account figure not finite", false;
    }
    return true;
}
