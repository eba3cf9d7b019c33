// One fuzzed read of the settings files: the bytes written as finance.dat, prefinf.dat and prodata.dat of a
// scratch data folder and read back. Shared by the settings-file fuzz target and the replay of its seeds.
#pragma once
#include "common/helpers/folders.h"
#include "planner/model/recent_files.h"
#include "planner/model/scenario_file.h"
#include "planner/model/settings_files.h"
#include "planner/model/startup_state.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/message_box_log.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

inline bool write_fuzzed_file(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

// Reads the bytes as the three files of the scratch folder (ending with the separator); false with a description
// when what the readers left is not sound.
inline bool read_fuzzed_settings(const std::uint8_t* data, std::size_t size, const std::string& scratch,
                                 std::string* fault) {
    copy_text(g_data_folder, scratch.c_str());
    copy_text(g_base_folder, scratch.c_str());
    g_startup_folder[0] = '\0';
    for (const char* name : {"finance.dat", "prefinf.dat", "prodata.dat"})
        write_fuzzed_file(scratch + name, data, size);

    read_finance_dat();
    load_preferences();
    read_prodata_dat();
    clear_recorded_boxes();

    if (std::strlen(g_scenario_path) >= sizeof g_scenario_path) {
        *fault = "the scenario path is not terminated";
        return false;
    }
    for (const auto& recent : g_recent_paths) {
        if (std::strlen(recent) >= sizeof recent) {
            *fault = "a recent path is not terminated";
            return false;
        }
    }
    if (g_temp_scenario_counter < 0 || g_temp_scenario_counter > 9) {
        *fault = "the temporary-scenario counter left 0..9: " + std::to_string(g_temp_scenario_counter);
        return false;
    }
    // The rewritten finance.dat keeps its line of nine values whole, whatever numbers it was given.
    std::FILE* file = std::fopen((scratch + "finance.dat").c_str(), "r");
    if (!file) {
        *fault = "finance.dat was not written back";
        return false;
    }
    char line[400] = "";
    std::fgets(line, sizeof line, file);
    line[0] = '\0';
    std::fgets(line, sizeof line, file);
    std::fclose(file);
    float values[8];
    int agreement = 0;
    int n = std::sscanf(line, "%f %f %f %f %f %f %f %f %d", &values[0], &values[1], &values[2], &values[3],
                        &values[4], &values[5], &values[6], &values[7], &agreement);
    if (n != 9) {
        *fault = std::string("finance.dat's line of values was cut: ") + line;
        return false;
    }
    return true;
}
