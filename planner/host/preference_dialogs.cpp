// The Preferences and Report Options dialogs' steps and the display-font choice.
#include "planner/host/preference_dialogs.h"
#include "planner/host/option_dialogs.h"

#include "planner/model/birthday.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/display_state.h"
#include "planner/model/graph_colours.h"
#include "common/helpers/help_topic.h"
#include "planner/host/main_window_state.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "planner/host/projection.h"
#include "planner/model/record_fields.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/settings_files.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "planner/model/working_options.h"
#include "platform/common_dialogs.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/message_box.h"
#include "platform/window_messages.h"

#include <cstring>

namespace {

// ---- Preferences

void enable_font_buttons(WindowHandle dialog) {
    int own_fonts = !platform_is_button_checked(dialog, PREF_DEFAULT_FONTS);
    platform_enable_control(dialog, PREF_FOLDER_FONTS, own_fonts);
    platform_enable_control(dialog, PREF_VALUE_FONTS, own_fonts);
}

void init_pref(WindowHandle dialog) {
    g_option_dialog_window = dialog;
    platform_set_button_checked(dialog, PREF_LIST_BANDING, g_list_banding != 0);
    platform_set_button_checked(dialog, PREF_SKIP_START_PANE, g_skip_start_pane != 0);
    platform_set_button_checked(dialog, PREF_DEFAULT_FONTS, g_preferences.use_default_fonts != 0);
    enable_font_buttons(dialog);
}

int pref_command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
        case PREF_DEFAULT_FONTS: enable_font_buttons(dialog); break;
        case PREF_FOLDER_FONTS:
        case PREF_VALUE_FONTS:
            // The font is stored by its own chooser; the boxes of this dialog are left as they were.
            choose_display_font(g_hinstance, dialog,
                                control_id == PREF_FOLDER_FONTS ? FOLDER_FONT : RESULTS_VALUE_FONT);
            return DIALOG_CANCEL;
        case DIALOG_OK:
            g_scenario_changed = 1;
            g_skip_start_pane = g_preferences.skip_start_pane = platform_is_button_checked(dialog, PREF_SKIP_START_PANE);
            g_list_banding = g_preferences.list_banding = platform_is_button_checked(dialog, PREF_LIST_BANDING);
            g_preferences.use_default_fonts = g_preferences.use_default_fonts_copy =
                platform_is_button_checked(dialog, PREF_DEFAULT_FONTS);
            if (g_event_list_open) {
                close_scenario_panes();
                platform_send_notification(g_main_window, g_tab_control, 2, 1100);
            } else if (g_results_open) {
                platform_send_notification(g_main_window, g_tab_control, 3, 1101);
            }
            return DIALOG_OK;
        case DIALOG_CANCEL: return DIALOG_CANCEL;
        case PREF_HELP: show_help_topic(dialog, "finance.chm", HTML_HELP_CONTEXT_COMMAND, 1572); break;
    }
    return DIALOG_STAYS_OPEN;
}

void list_preferences(RecordFieldSink sink) {
    list_int_field("list_banding", g_list_banding, sink);
    list_int_field("skip_start_pane", g_skip_start_pane, sink);
    list_int_field("use_default_fonts", g_preferences.use_default_fonts, sink);
    list_int_field("chosen_point_size", g_preferences.chosen_point_size, sink);
    list_int_field("report_banding", g_report_banding, sink);
    list_int_field("report_boxing", g_report_boxing, sink);
    list_int_field("report_columns", g_report_columns, sink);
    list_int_field("print_graphs", g_preferences.print_graphs, sink);
    list_int_field("show_years", g_scenario_options.show_years, sink);
    list_int_field("viewer_option", g_scenario_options.viewer_option, sink);
    for (int i = 0; i < 3; ++i) {
        const char* titles[] = {g_report_header.title1, g_report_header.title2, g_report_header.title3};
        char field[16], title[61];
        std::snprintf(field, sizeof field, "title%d", i + 1);
        copy_text(title, titles[i]);
        sink(field, title);
    }
}

// ---- Report Options

Preferences g_kept_preferences;
uint32_t g_kept_colours[GRAPH_COLOUR_COUNT];

char* title_text(int i) {
    return i == 0 ? g_report_header.title1 : i == 1 ? g_report_header.title2 : g_report_header.title3;
}
int16_t& title_use(int i) {
    return i == 0 ? g_report_header.use_title1 : i == 1 ? g_report_header.use_title2 : g_report_header.use_title3;
}

void init_options(WindowHandle dialog) {
    g_options_dialog_open = 1;
    g_options_dialog_window = dialog;
    std::memcpy(g_kept_colours, g_graph_colours, sizeof g_kept_colours);
    g_kept_preferences = g_preferences;
    for (int i = 0; i < 3; ++i) {
        char title[61];
        copy_text(title, title_text(i));
        platform_set_control_text(dialog, OPTIONS_TITLE_TEXT + i, title);
        platform_set_button_checked(dialog, OPTIONS_TITLE_BOX + i, title_use(i) != 0);
    }
    const Preferences& p = g_preferences;
    const ScenarioOptions& o = g_scenario_options;
    const struct {
        int id;
        bool on;
    } boxes[] = {{OPTIONS_BANDING, g_report_banding != 0},    {OPTIONS_BOXING, g_report_boxing != 0},
                 {OPTIONS_COLUMNS, g_report_columns != 0},    {OPTIONS_PRINT_GRAPHS, p.print_graphs != 0},
                 {OPTIONS_PRINT_LOGO, p.print_logo != 0},     {OPTIONS_PRINT_BANNER, p.print_banner != 0},
                 {OPTIONS_PRINT_WATERMARK, p.print_watermark != 0}, {OPTIONS_SHOW_YEARS, o.show_years != 0},
                 {OPTIONS_PAGE_ONE, o.start_at_page_one != 0}, {OPTIONS_FIXED_TOP, o.report_fixed_top != 0},
                 {OPTIONS_OWN_VIEWER, o.viewer_option == 0}};
    for (const auto& box : boxes) platform_set_button_checked(dialog, box.id, box.on);
}

void close_options(WindowHandle dialog) {
    g_options_dialog_open = 0;
    g_options_dialog_window = nullptr;
    project_scenario();
    platform_repaint_window(g_main_window);
}

void apply_options(WindowHandle dialog) {
    for (int i = 0; i < 3; ++i) {
        if (platform_is_button_checked(dialog, OPTIONS_TITLE_BOX + i)) {
            char title[40];
            platform_read_control_text(dialog, OPTIONS_TITLE_TEXT + i, title, sizeof title);
            std::memset(title_text(i), 0, 60);
            copy_text(title_text(i), 60, title);
            title_use(i) = 1;
        } else {
            title_use(i) = 0;
        }
    }
    Preferences& p = g_preferences;
    ScenarioOptions& o = g_scenario_options;
    auto ticked = [&](int id) { return platform_is_button_checked(dialog, id) != 0 ? 1 : 0; };
    g_report_banding = p.report_banding = ticked(OPTIONS_BANDING);
    g_report_boxing = p.report_boxing = ticked(OPTIONS_BOXING);
    g_report_columns = p.report_columns = ticked(OPTIONS_COLUMNS);
    o.show_years = 0;
    g_show_years = 0;
    if (!ticked(OPTIONS_SHOW_YEARS)) {
        g_birth_month = g_scenario_settings.birth_month;
        g_birth_day = g_scenario_settings.birth_day;
    } else if (g_birth_year < 1900 || g_birth_year > 2999) {
        show_message_box(dialog,
                         "There seems to be a problem with the value of your Birth Year\nPlease check its value in "
                         "the Edit / Initial Values menu item.",
                         "Birth Year Warning", " ", BOX_OK | BOX_ICONWARNING | BOX_SYSTEMMODAL);
    } else {
        o.show_years = 1;
        g_show_years = 1;
        update_birthday_ahead();
    }
    o.report_fixed_top = static_cast<int16_t>(ticked(OPTIONS_FIXED_TOP));
    o.start_at_page_one = static_cast<int16_t>(ticked(OPTIONS_PAGE_ONE));
    o.viewer_option = static_cast<int16_t>(ticked(OPTIONS_OWN_VIEWER) ? 0 : 1);
    p.print_logo = ticked(OPTIONS_PRINT_LOGO);
    p.print_watermark = ticked(OPTIONS_PRINT_WATERMARK);
    p.print_banner = ticked(OPTIONS_PRINT_BANNER);
    p.print_graphs = ticked(OPTIONS_PRINT_GRAPHS);
    g_recalc_needed = 1;
    g_scenario_changed = 1;
    write_colors_dat();
}

void choose_program_colours(WindowHandle dialog) {
    for (;;) {
        int revert = 0;
        platform_choose_colour(dialog, g_graph_colours, "mychoose", &revert);
        rebuild_banding_brush();
        if (!revert) return;
        restore_default_graph_colours();
    }
}

int options_command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
        case OPTIONS_COLOURS: choose_program_colours(dialog); break;
        case OPTIONS_CURRENCY: show_currency_dialog(g_hinstance, dialog); break;
        case OPTIONS_FONTS: choose_display_font(g_hinstance, dialog, REPORT_FONT); break;
        case OPTIONS_HELP: show_help_topic(dialog, "finance.chm", HTML_HELP_CONTEXT_COMMAND, 1559); break;
        case DIALOG_OK:
            apply_options(dialog);
            close_options(dialog);
            return DIALOG_OK;
        case DIALOG_CANCEL:
            g_preferences = g_kept_preferences;
            std::memcpy(g_graph_colours, g_kept_colours, sizeof g_kept_colours);
            g_report_banding = g_preferences.report_banding;
            g_report_boxing = g_preferences.report_boxing;
            g_report_columns = g_preferences.report_columns;
            rebuild_banding_brush();
            close_options(dialog);
            return DIALOG_CANCEL;
    }
    return DIALOG_STAYS_OPEN;
}

}  // namespace

int choose_display_font(void*, WindowHandle owner, int which) {
    struct FontChoice {
        FontRecord* font;
        int min_points, max_points, printer_fonts;
    };
    const int viewer_on = g_scenario_options.viewer_option != 0;
    const FontChoice choices[] = {
        {&g_report_font, viewer_on ? 8 : 0, viewer_on ? 12 : 0, viewer_on ? 2 : 1},
        {&g_results_value_font, 8, 12, 0},
        {&g_folder_font, 8, 14, 0},
    };
    if (which < REPORT_FONT || which > FOLDER_FONT) return 0;
    const FontChoice& c = choices[which];
    FontRecord font = *c.font;
    int points = 0;
    if (!platform_choose_font(owner, &font, c.min_points, c.max_points, c.printer_fonts, &points)) return 0;
    *c.font = font;
    g_scenario_changed = 1;
    g_preferences.chosen_point_size = points;
    // An open pane is closed first, so that the tab is made anew in the new font.
    if (which == FOLDER_FONT && g_event_list_open) {
        close_event_list_pane();
        select_tab_with_code(2, 1091);
    }
    if (which != REPORT_FONT && g_results_open) {
        g_results_built = 0;
        close_results_pane();
        select_tab_with_code(3, which == FOLDER_FONT ? 1092 : 1090);
    }
    return 1;
}

const DialogSteps PREF_DIALOG_STEPS = {init_pref, pref_command, list_preferences};
const DialogSteps OPTIONS_DIALOG_STEPS = {init_options, options_command, list_preferences};

void register_preference_dialog_steps() {
    register_dialog_steps("pref", &PREF_DIALOG_STEPS);
    register_dialog_steps("options", &OPTIONS_DIALOG_STEPS);
}
