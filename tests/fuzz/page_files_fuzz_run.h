// One fuzzed read of a page file: the bytes written as the screen and printer page files of a scratch data
// folder, loaded into the report table and the viewer's list, copied as the export copy and drawn as a printed
// page, every bound kept.
// Shared by the page-file fuzz target and the replay of its seeds.
#pragma once
#include "planner/model/report_ids.h"
#include "planner/reports/report_export.h"
#include "planner/reports/report_page.h"
#include "planner/model/report_table.h"
#include "planner/reports/viewer_list.h"
#include "common/helpers/folders.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/drawing_recording.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

// False with a description when a count leaves its table or a text its field.
inline bool read_fuzzed_page_file(const std::uint8_t* data, std::size_t size, const std::string& scratch,
                                  std::string* fault) {
    copy_text(g_data_folder, scratch.c_str());
    for (const char* name : {"spage1", "rspage1", "chort.tmp", "rpage1"}) {
        std::ofstream out(scratch + name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    for (std::int32_t code : {1, REPORT_DETAILED, REPORT_CASH_FLOW, REPORT_COMPARE_GROUPS}) {
        g_print_code = code;
        g_current_report_id = code;
        read_report_table("spage1");
        if (g_report_row_count < 0 || g_report_row_count > REPORT_TABLE_ROWS || g_report_column_count < 0 ||
            g_report_column_count > REPORT_TABLE_COLUMNS) {
            *fault = "report table counts out of bounds for code " + std::to_string(code);
            return false;
        }
        for (int c = 0; c < g_report_column_count; ++c) {
            if (std::strlen(g_report_column_names[c]) >= REPORT_COLUMN_NAME_SIZE) {
                *fault = "a column title past its field";
                return false;
            }
        }
    }
    for (std::int32_t report : {891, 921, 943, 926}) {
        g_current_report_id = report;
        load_viewer_list(report, nullptr, 600);
        if (g_report_list_column_count > VIEWER_COLUMNS || g_viewer_list.row_count > VIEWER_ROWS) {
            *fault = "viewer list counts out of bounds for report " + std::to_string(report);
            return false;
        }
    }
    // The export copy of the shown report keeps every line it copies whole and always ends with its marker.
    g_current_report_id = 891;
    if (prepare_report_page_file()) {
        std::ifstream copy(scratch + "spage2", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(copy)), std::istreambuf_iterator<char>());
        if (text.size() < 8 || text.compare(text.size() - 8, 8, "Dooooone") != 0) {
            *fault = "the export copy does not end with its marker";
            return false;
        }
    }
    DrawSurface* surface = make_recording_surface(5100, 6600, 600);
    for (std::int32_t code : {1, 9, 113, 927, 943, 981}) {
        g_print_code = code;
        draw_report_page(surface, "rpage1", 1, code);
        clear_recording(surface);
    }
    free_draw_surface(surface);
    g_print_code = 0;
    g_current_report_id = 0;
    return true;
}
