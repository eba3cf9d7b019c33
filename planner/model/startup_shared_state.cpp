// Start-up state that the settings files and the run read as well, defined once here.
#include "planner/model/startup_state.h"

char g_startup_folder[FOLDER_PATH_SIZE];
char g_plot_file_name[PLOT_FILE_NAME_SIZE] = "plotinf01.tmp";
