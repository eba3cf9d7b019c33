// State that start-up decides and the whole planner reads for the rest of the run.
#include "planner/model/startup_state.h"

#include "common/helpers/text_copy.h"

#include <cstring>

std::int32_t g_first_run = 0;
std::int32_t g_last_command = 0;
std::int32_t g_list_height = 375;
std::int32_t g_min_track_width = 680;
std::int32_t g_recent_list_loaded = 0;
std::int32_t g_screen_double_line_height = 32;
char g_startup_data_folder[FOLDER_PATH_SIZE];
std::FILE* g_scratch_file = nullptr;
std::int32_t g_display_font_height = 16;
char g_graph_label_font_face[32] = "Arial";

int program_folder_from_module_path(const char* module_path, char* out, std::size_t size) {
    if (!out || size == 0) return 0;
    out[0] = '\0';
    if (!module_path) return 1;
    std::size_t length = std::strlen(module_path);
    std::size_t cut = length;
    for (std::size_t i = length; i-- > 1;) {
        if (module_path[i] == 'k' || module_path[i] == 'K') {
            cut = i;
            break;
        }
    }
    if (cut >= size) return 0;
    std::memcpy(out, module_path, cut);
    out[cut] = '\0';
    return 1;
}

StartPlacement compute_start_placement(int dpi, int client_width, int left, int top, int width, int height) {
    StartPlacement p = {};
    if (width < 680) width = 680;
    p.pane_height = height;
    if (dpi > 96) {
        double scale = dpi / 96.0;
        p.list_height = 350;
        p.pane_width = static_cast<int>((client_width - 10) * scale) + 40;
        p.pane_height = 590;
        p.left = 10;
        p.top = 10;
        p.width = p.pane_width;
        p.height = 590;
        p.min_track_width = p.pane_width;
    } else {
        p.list_height = 375;
        p.pane_width = -1;
        p.left = left;
        p.top = top;
        p.width = width;
        p.height = height;
        p.min_track_width = 680;
    }
    return p;
}
