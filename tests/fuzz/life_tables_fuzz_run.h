// One fuzzed read of the life tables: the bytes written as mort.dat and jointtab.dat of a scratch program folder,
// read back, and every Rule 72(t) method computed from them. Shared by the life-table fuzz target and the replay
// of its seeds.
#pragma once
#include "planner/engine/rule_72t.h"
#include "common/helpers/folders.h"
#include "common/helpers/text_copy.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

// The tables are written to the scratch folder (ending with the separator), which becomes the program folder.
// False with a description when a table value or a method's amount is not a finite number.
inline bool read_fuzzed_life_tables(const std::uint8_t* data, std::size_t size, const std::string& scratch,
                                    std::string* fault) {
    copy_text(g_program_folder, scratch.c_str());
    for (const char* name : {MORTALITY_FILE_NAME, JOINT_LIFE_FILE_NAME}) {
        std::ofstream out(scratch + name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    MortalityTables tables;
    read_mortality_tables(&tables);
    for (float q : tables.death_probability) {
        if (!(q >= 0.0f && q <= 1.0f)) {
            *fault = "a death probability outside 0..1: " + std::to_string(q);
            return false;
        }
    }
    const struct { float age, beneficiary; } ages[] = {{50, 45}, {70, 70}, {0, 0}, {115, 3}, {59.5f, 112}};
    for (const auto& a : ages) {
        for (int table = 0; table < 3; ++table) {
            for (int method = 0; method < 3; ++method) {
                float amount = compute_72t_distribution(nullptr, a.age, a.beneficiary, 500000.0f, 5.0f, table,
                                                        method, 0);
                if (!std::isfinite(amount)) {
                    *fault = "a non-finite 72(t) amount at age " + std::to_string(a.age) + ", table " +
                             std::to_string(table) + ", method " + std::to_string(method);
                    return false;
                }
            }
        }
    }
    float joint = read_joint_life_expectancy(115, 115);
    if (!std::isfinite(joint)) {
        *fault = "a non-finite joint life expectancy";
        return false;
    }
    return true;
}
