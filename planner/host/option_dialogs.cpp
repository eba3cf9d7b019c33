// The backup, line-width offset, groups and currency dialogs' steps.
#include "planner/host/option_dialogs.h"

#include "planner/model/run_state.h"
#include "planner/model/command_ids.h"
#include "common/helpers/currency.h"
#include "planner/host/group_report_menu.h"
#include "planner/host/main_window_state.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/message_box.h"
#include "planner/host/preference_dialogs.h"
#include "planner/model/record_fields.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/menu_items.h"
#include "platform/message_box.h"
#include "platform/window_messages.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::int32_t g_backup_dialog_open = 0;
std::int32_t g_backuppr_dialog_open = 0;
std::int32_t g_groups_dialog_open = 0;
std::int32_t g_currency_dialog_open = 0;

namespace {

void refuse(WindowHandle dialog, const char* text, const char* caption, unsigned icon = BOX_ICONERROR) {
    show_message_box(dialog, text, caption, " ", BOX_OK | icon | BOX_SYSTEMMODAL);
}

void show_whole(WindowHandle dialog, int control_id, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%-3d", value);
    platform_set_control_text(dialog, control_id, text);
}

// ---- Automatic Backup and Copy Options

struct BackupValues {
    uint8_t count, report_copies_off, backups_off, bitmap_copies_off;
};
BackupValues g_backup_kept;

void init_backupop(WindowHandle dialog) {
    g_backup_dialog_open = 1;
    Preferences& p = g_preferences;
    g_backup_kept = {p.backup_count, p.report_copies_off, p.backups_off, p.bitmap_copies_off};
    if (g_backup_defaults_pending) {
        p.backup_count = 10;
        p.report_copies_off = p.backups_off = p.bitmap_copies_off = 0;
        g_backup_defaults_pending = 0;
    }
    show_whole(dialog, BACKUP_COUNT_FIELD, p.backup_count);
    platform_set_button_checked(dialog, BACKUPS_OFF_BOX, p.backups_off != 0);
    platform_set_button_checked(dialog, REPORT_COPIES_OFF_BOX, p.report_copies_off != 0);
    platform_set_button_checked(dialog, BITMAP_COPIES_OFF_BOX, p.bitmap_copies_off != 0);
    platform_enable_control(dialog, BACKUP_COUNT_FIELD, p.backups_off == 0);
}

int backupop_command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    Preferences& p = g_preferences;
    switch (control_id) {
        case BACKUPS_OFF_BOX:
            p.backups_off = static_cast<uint8_t>(platform_is_button_checked(dialog, BACKUPS_OFF_BOX) != 0);
            platform_enable_control(dialog, BACKUP_COUNT_FIELD, p.backups_off == 0);
            break;
        case REPORT_COPIES_OFF_BOX:
            p.report_copies_off = static_cast<uint8_t>(platform_is_button_checked(dialog, control_id) != 0);
            break;
        case BITMAP_COPIES_OFF_BOX:
            p.bitmap_copies_off = static_cast<uint8_t>(platform_is_button_checked(dialog, control_id) != 0);
            break;
        case DIALOG_OK: {
            char text[16];
            platform_read_control_text(dialog, BACKUP_COUNT_FIELD, text, sizeof text);
            int count = 0;
            // Any count is taken while backups are off (saving then makes none); a count that is no whole
            // number or does not fit the stored byte is refused all the same.
            const bool read = read_whole_field(text, &count) && count >= 0 && count <= UINT8_MAX;
            const bool fits = read && ((count >= 1 && count <= 10) || p.backups_off);
            if (!fits) {
                refuse(dialog, "The number of backups must be between 1 and 10.", "Incorrect Backup Number");
                break;
            }
            p.backup_count = static_cast<uint8_t>(count);
            g_scenario_changed = 1;
            g_backup_dialog_open = 0;
            return DIALOG_OK;
        }
        case DIALOG_CANCEL:
            p.backup_count = g_backup_kept.count;
            p.report_copies_off = g_backup_kept.report_copies_off;
            p.backups_off = g_backup_kept.backups_off;
            p.bitmap_copies_off = g_backup_kept.bitmap_copies_off;
            g_backup_dialog_open = 0;
            return DIALOG_CANCEL;
        case OPTION_HELP: show_help_topic(dialog, "finance.chm", HTML_HELP_CONTEXT_COMMAND, 14); break;
    }
    return DIALOG_STAYS_OPEN;
}

void list_backups(RecordFieldSink sink) {
    list_int_field("backup_count", g_preferences.backup_count, sink);
    list_int_field("backups_off", g_preferences.backups_off, sink);
    list_int_field("report_copies_off", g_preferences.report_copies_off, sink);
    list_int_field("bitmap_copies_off", g_preferences.bitmap_copies_off, sink);
    list_int_field("printer_line_width_offset", g_preferences.printer_line_width_offset, sink);
}

// ---- Global Printer Line Width Offset

void init_backuppr(WindowHandle dialog) {
    g_backuppr_dialog_open = 1;
    int offset = g_preferences.printer_line_width_offset;
    show_whole(dialog, LINE_WIDTH_OFFSET_FIELD, offset > 15 ? 0 : offset);
}

int backuppr_command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    if (control_id == DIALOG_CANCEL) {
        g_backuppr_dialog_open = 0;
        return DIALOG_CANCEL;
    }
    if (control_id != DIALOG_OK) return DIALOG_STAYS_OPEN;
    char text[16];
    platform_read_control_text(dialog, LINE_WIDTH_OFFSET_FIELD, text, sizeof text);
    int offset = 0;
    if (!read_whole_field(text, &offset) || offset < 0 || offset > 15) {
        refuse(dialog, "The printer line width offset must be between 0 and 15.", "Incorrect Offset Number");
        return DIALOG_STAYS_OPEN;
    }
    g_preferences.printer_line_width_offset = static_cast<uint8_t>(offset);
    g_backuppr_dialog_open = 0;
    g_scenario_changed = 1;
    return DIALOG_OK;
}

// ---- Groups

void show_text(WindowHandle dialog, int control_id, const char* text, std::size_t size) {
    char shown[64];
    std::size_t n = strnlen(text, size);
    if (n >= sizeof shown) n = sizeof shown - 1;
    std::memcpy(shown, text, n);
    shown[n] = '\0';
    platform_set_control_text(dialog, control_id, shown);
}

void init_groups(WindowHandle dialog) {
    g_groups_dialog_open = 1;
    if (strnlen(g_group_word, sizeof g_group_word) > 3) show_text(dialog, GROUP_WORD_FIELD, g_group_word, sizeof g_group_word);
    for (int g = 1; g <= GROUP_COUNT; ++g) {
        const char* name = g_group_names[g - 1];
        if (name[0] == '\0') continue;
        show_text(dialog, g, name, sizeof g_group_names[g - 1]);
        char rate[32];
        std::snprintf(rate, sizeof rate, "%-9.3f", static_cast<double>(g_group_random_min[g - 1]));
        platform_set_control_text(dialog, group_minimum_field(g), rate);
        std::snprintf(rate, sizeof rate, "%-9.3f", static_cast<double>(g_group_random_max[g - 1]));
        platform_set_control_text(dialog, group_maximum_field(g), rate);
    }
}

bool read_rate(WindowHandle dialog, int control_id, float* out) {
    char text[16];
    platform_read_control_text(dialog, control_id, text, sizeof text);
    char* begin = text;
    while (*begin == ' ') ++begin;
    double value = 0.0;
    if (*begin) {
        char* end = nullptr;
        value = std::strtod(begin, &end);
        while (end && *end == ' ') ++end;
        if (end == begin || *end != '\0' || !std::isfinite(value)) value = 1.0e9;   // refused below
    }
    if (value < -200.0 || value > 200.0) {
        refuse(dialog, "The rate must be between -200.00% and 200.00%.", "Rate Error", BOX_ICONWARNING);
        return false;
    }
    *out = static_cast<float>(value);
    return true;
}

// The word first, then groups 1-10 in order, each stored as it is read: a refused rate keeps the dialog open
// with the groups before it, the refused group's name and its rates read before the refusal already stored.
int apply_groups_ok(WindowHandle dialog) {
    char word[20];
    platform_read_control_text(dialog, GROUP_WORD_FIELD, word, sizeof word);
    char value_text[64], percent_text[64];
    if (std::strlen(word) > 3) {
        std::memset(g_group_word, 0, sizeof g_group_word);
        copy_text(g_group_word, word);
        std::snprintf(value_text, sizeof value_text, "%s Allocations by Value (groups.txt)", word);
        std::snprintf(percent_text, sizeof percent_text, "%s Allocations by Percentage (groupsa.txt)", word);
    } else {
        copy_text(value_text, "Group Allocations by Value (groups.txt)");
        copy_text(percent_text, "Group Allocations by Percentage (groupsa.txt)");
    }
    platform_menu_set_item_text(main_menu(), CMD_REPORT_GROUP_ALLOCATIONS, value_text);
    platform_menu_set_item_text(main_menu(), CMD_REPORT_GROUP_ALLOCATIONS_PERCENT, percent_text);
    platform_redraw_menu_bar(main_window_handle());
    for (int g = 0; g < GROUP_COUNT; ++g) {
        // The working tables: the runs, the lists and the save read these, not the stored block's image.
        char name[20];
        platform_read_control_text(dialog, g + 1, name, sizeof name);
        std::memset(g_group_names[g], 0, sizeof g_group_names[g]);
        copy_text(g_group_names[g], name);
        g_scenario_changed = 1;   // stored even when a later group is refused
        if (std::strlen(name) < 2) {
            g_group_random_min[g] = g_group_random_max[g] = 0.0f;
            continue;
        }
        if (!read_rate(dialog, group_minimum_field(g + 1), &g_group_random_min[g]) ||
            !read_rate(dialog, group_maximum_field(g + 1), &g_group_random_max[g]))
            return 0;
        if (g_group_random_min[g] > g_group_random_max[g]) {
            refuse(dialog, "The minimum rate must be less than the maximum rate.", "Rate Error", BOX_ICONWARNING);
            return 0;
        }
    }
    update_group_report_menu();
    return 1;
}

// Edits 1 and 2 share the ids of OK and Cancel: only Esc (Cancel's id without an edit's notification) counts.
int groups_command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
        case GROUPS_OK:
            if (!apply_groups_ok(dialog)) break;
            g_groups_dialog_open = 0;
            g_recalc_needed = 1;
            g_scenario_changed = 1;
            if (g_graph_pane) platform_bring_window_to_top(g_graph_pane);
            return DIALOG_OK;
        case DIALOG_CANCEL:
        case GROUPS_CANCEL: g_groups_dialog_open = 0; return DIALOG_CANCEL;
        case GROUPS_HELP: show_help_topic(dialog, "finance.chm", HTML_HELP_CONTEXT_COMMAND, 1541); break;
    }
    return DIALOG_STAYS_OPEN;
}

void list_groups(RecordFieldSink sink) {
    char word[21];
    copy_text(word, sizeof word, g_group_word);
    sink("group_word", word);
    for (int g = 0; g < GROUP_COUNT; ++g) {
        char field[32], name[22];
        copy_text(name, g_group_names[g]);
        std::snprintf(field, sizeof field, "group.%d", g + 1);
        sink(field, name);
        std::snprintf(field, sizeof field, "group.%d.minimum", g + 1);
        list_float_field(field, g_group_random_min[g], sink);
        std::snprintf(field, sizeof field, "group.%d.maximum", g + 1);
        list_float_field(field, g_group_random_max[g], sink);
    }
}

// ---- Currency

int g_chosen_currency = 0;

void init_currency(WindowHandle dialog) {
    g_currency_dialog_open = 1;
    int code = g_scenario_options.currency_code;
    g_chosen_currency = code >= 0 && code < CURRENCY_COUNT ? code : 0;
    for (int i = 0; i < CURRENCY_COUNT; ++i) platform_set_button_checked(dialog, CURRENCY_FIRST + i, i == g_chosen_currency);
}

int currency_command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    if (control_id >= CURRENCY_FIRST && control_id < CURRENCY_FIRST + CURRENCY_COUNT) {
        g_chosen_currency = control_id - CURRENCY_FIRST;
        return DIALOG_STAYS_OPEN;
    }
    switch (control_id) {
        case DIALOG_OK:
            set_currency(g_chosen_currency);
            g_scenario_options.currency_code = static_cast<uint8_t>(g_chosen_currency);
            g_currency_dialog_open = 0;
            return DIALOG_OK;
        case DIALOG_CANCEL: g_currency_dialog_open = 0; return DIALOG_CANCEL;
        case OPTION_HELP: show_help_topic(dialog, "finance.chm", HTML_HELP_CONTEXT_COMMAND, 1560); break;
    }
    return DIALOG_STAYS_OPEN;
}

void list_currency(RecordFieldSink sink) {
    list_int_field("currency_code", g_scenario_options.currency_code, sink);
    sink("currency_name", g_currency_name);
}

}  // namespace

int read_whole_field(const char* text, int* out) {
    while (*text == ' ') ++text;
    if (*text == '\0') {
        *out = 0;
        return 1;
    }
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text, &end, 10);
    while (*end == ' ') ++end;
    if (end == text || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) return 0;
    *out = static_cast<int>(value);
    return 1;
}

const DialogSteps BACKUPOP_DIALOG_STEPS = {init_backupop, backupop_command, list_backups};
const DialogSteps BACKUPPR_DIALOG_STEPS = {init_backuppr, backuppr_command, list_backups};
const DialogSteps GROUPS_DIALOG_STEPS = {init_groups, groups_command, list_groups};
const DialogSteps CURRENCY_DIALOG_STEPS = {init_currency, currency_command, list_currency};

void register_option_dialog_steps() {
    register_dialog_steps("backupop", &BACKUPOP_DIALOG_STEPS);
    register_dialog_steps("backuppr", &BACKUPPR_DIALOG_STEPS);
    register_dialog_steps("groups", &GROUPS_DIALOG_STEPS);
    register_dialog_steps("currency", &CURRENCY_DIALOG_STEPS);
    register_preference_dialog_steps();
}
