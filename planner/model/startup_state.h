// State that start-up decides and the whole planner reads for the rest of the run.
#pragma once
#include "common/helpers/folders.h"

#include <cstdint>
#include <cstdio>

constexpr int PLOT_FILE_NAME_SIZE = 64;
extern char g_plot_file_name[PLOT_FILE_NAME_SIZE];    // "plotinf01.tmp" in the data folder, set by start-up

extern std::int32_t g_first_run;           // 1 when start-up created the data folder's registry key
extern std::int32_t g_last_command;        // the last WM_COMMAND wParam the main window received
extern std::int32_t g_list_height;         // list views of the list panes: 375, or 350 above 96 dots per inch
extern std::int32_t g_min_track_width;     // smallest width the main window may be sized to
extern std::int32_t g_recent_list_loaded;  // 1 once finance.dat was read during start-up
extern std::int32_t g_screen_double_line_height;  // twice (text height + external leading) of the screen font
extern char g_startup_data_folder[FOLDER_PATH_SIZE];  // the data folder as start-up found it
extern std::FILE* g_scratch_file;          // tabdata.tmp of the data folder, open from start-up to the end
extern std::int32_t g_display_font_height; // height of the graph panes' and lists' font, 13..23
extern char g_graph_label_font_face[32];   // face of the graph label font: "Arial" unless the Euro switch

// The window placement from prefinf.dat and the toolbar height are kept with the working options.
extern char g_startup_folder[FOLDER_PATH_SIZE];  // the current folder at start-up

// Program folder: the module path cut just before its last 'k' or 'K' (the first letter of the program file's
// name), position 0 not tested; without such a letter the path stays whole. Returns 0 (out empty) when the path
// does not fit.
int program_folder_from_module_path(const char* module_path, char* out, std::size_t size);

// Where start-up places the main window once prefinf.dat was read.
struct StartPlacement {
    int left, top, width, height;
    int list_height;
    int min_track_width;
    int pane_width;   // unchanged (-1) at 96 dots per inch or less
    int pane_height;
};
// dpi of the screen, the main window's client width, and the stored placement (the stored width is at least
// 680 afterwards; a stored height is used as is).
StartPlacement compute_start_placement(int dpi, int client_width, int left, int top, int width, int height);
