// One fuzzed read of the calculator's files: the bytes written as mort.dat and jointtab.dat of a scratch
// program folder and as its rule72t.dat; the schedule computed by every table and method must stay finite and
// the report's table reader within its limits. Shared by the fuzz target and the replay of its seeds.
#pragma once
#include "distribution_calculator/distribution_report.h"
#include "distribution_calculator/withdrawal_schedule.h"
#include "common/rule72t/rule_72t_life_tables.h"
#include "platform/headless/drawing_recording.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

inline bool read_fuzzed_calculator_files(const std::uint8_t* data, std::size_t size, const std::string& scratch,
                                         std::string* fault) {
    for (const char* name : {MORTALITY_FILE_NAME, JOINT_LIFE_FILE_NAME, "rule72t.dat"}) {
        std::ofstream out(scratch + name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto schedule = std::make_unique<WithdrawalSchedule>();
    for (int table = 0; table < 3; ++table) {
        for (int method = 0; method < 3; ++method) {
            CalculatorInputs in = default_calculator_inputs();
            in.table = table;
            in.method = method;
            CalculatorAmounts amounts{};
            int failed = 0;
            calculate_withdrawal_schedule(scratch.c_str(), &in, schedule.get(), &amounts, &failed);
            for (int k = 0; k < schedule->year_count; ++k) {
                if (!std::isfinite(schedule->balance[k]) || !std::isfinite(schedule->withdrawal[k])) {
                    *fault = "a non-finite schedule row by table " + std::to_string(table) + ", method " +
                             std::to_string(method);
                    return false;
                }
            }
        }
    }
    DrawSurface* surface = make_recording_surface(1000, 1000, 600);
    auto table = std::make_unique<PrintTable>();
    const std::string path = scratch + "rule72t.dat";
    const int read = read_distribution_table_file(path.c_str(), surface, table.get());
    free_draw_surface(surface);
    if (read && (table->row_count > PRINT_TABLE_ROWS || table->column_count > PRINT_TABLE_COLUMNS)) {
        *fault = "the report's table went past its limits";
        return false;
    }
    return true;
}
