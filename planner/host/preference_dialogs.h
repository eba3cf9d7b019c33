// Preferences (pref), the three display-font choices and Report Options (options) with its colour chooser and
// Currency button.
#pragma once
#include "common/helpers/dialog_table.h"

// pref
constexpr int PREF_LIST_BANDING = 10;
constexpr int PREF_SKIP_START_PANE = 11;
constexpr int PREF_FOLDER_FONTS = 12;
constexpr int PREF_VALUE_FONTS = 13;
constexpr int PREF_DEFAULT_FONTS = 14;
constexpr int PREF_HELP = 3;
// options
constexpr int OPTIONS_TITLE_BOX = 10;      // 10..12 "Title 1".."Title 3", their texts 13..15
constexpr int OPTIONS_TITLE_TEXT = 13;
constexpr int OPTIONS_BANDING = 16;
constexpr int OPTIONS_BOXING = 17;
constexpr int OPTIONS_COLUMNS = 18;
constexpr int OPTIONS_PRINT_GRAPHS = 19;
constexpr int OPTIONS_PRINT_LOGO = 20;
constexpr int OPTIONS_PRINT_BANNER = 21;
constexpr int OPTIONS_PRINT_WATERMARK = 22;
constexpr int OPTIONS_COLOURS = 23;
constexpr int OPTIONS_SHOW_YEARS = 24;
constexpr int OPTIONS_OWN_VIEWER = 25;     // ticked: viewer_option 0
constexpr int OPTIONS_FIXED_TOP = 26;
constexpr int OPTIONS_PAGE_ONE = 27;
constexpr int OPTIONS_CURRENCY = 30;
constexpr int OPTIONS_FONTS = 4;
constexpr int OPTIONS_HELP = 3;

// Which font choose_display_font changes.
constexpr int REPORT_FONT = 0;
constexpr int RESULTS_VALUE_FONT = 1;
constexpr int FOLDER_FONT = 2;

// The font chooser for one of the three fonts; on OK the font is stored, the scenario marked changed and the
// panes that show it made again. Returns 1 when a font was chosen. The chooser needs nothing of the program
// instance.
int choose_display_font(void* instance, WindowHandle owner, int which);

// Preferences (with g_option_dialog_open set while it shows) and Report / Graph Options, shown modally over
// owner through the dialog table; each returns what its dialog ended with.
std::intptr_t show_pref_dialog(void* instance, WindowHandle owner);
std::intptr_t show_options_dialog(void* instance, WindowHandle owner);

extern const DialogSteps PREF_DIALOG_STEPS;
extern const DialogSteps OPTIONS_DIALOG_STEPS;

// Enters the steps of these dialogs into the dialog table.
void register_preference_dialog_steps();
