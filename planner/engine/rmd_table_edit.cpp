// What the Life Expectancy Values dialog (mrdtable) shows of one RMD table and what its OK stores.
#include "planner/engine/rmd_table_edit.h"

#include "planner/model/account_lookup.h"
#include "planner/engine/account_combo_unsorted.h"
#include "planner/engine/engine_dialogs.h"
#include "planner/engine/rmd_tables.h"
#include "planner/engine/rule_72t_checks.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/model/child_programs.h"
#include "common/helpers/folders.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/message_box.h"
#include "planner/model/record_fields.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int32_t g_rmd_zero_value_found = 0;

namespace {

constexpr unsigned ERROR_BOX = BOX_ICONERROR | BOX_SYSTEMMODAL;
constexpr unsigned WARNING_BOX = BOX_ICONWARNING | BOX_SYSTEMMODAL;
constexpr std::size_t VALUE_TEXT_SIZE = 13;    // a value field is read to at most 12 characters
constexpr float MAX_BASIS = 99999999.0f;
constexpr float LARGEST_LIKELY_DIVISOR = 50.0f;

// The account the table deposits into, as chosen in the combo while the dialog is open.
int32_t g_chosen_deposit_account = -1;

RmdTable& edited_table() {
    RmdTable* table = find_rmd_table(g_rmd_table_being_edited);
    return table ? *table : g_rmd_tables[0];
}

bool has_letter(const char* text, char letter) {
    for (const char* p = text; *p; ++p) {
        if (std::tolower(static_cast<unsigned char>(*p)) == letter) return true;
    }
    return false;
}

void show_error(WindowHandle dialog, const char* text, const char* caption) {
    show_message_box(dialog, text, caption, " ", ERROR_BOX);
}

// Reads the value edits into the table: any text with an s and a k is "skip", no distribution that year.
// Values outside 0..50 are stored after a warning.
void store_values(WindowHandle dialog, RmdTable& table) {
    for (int i = 0; i < RMD_AGE_COUNT; ++i) {
        char text[VALUE_TEXT_SIZE];
        platform_read_control_text(dialog, MRDTABLE_FIRST_VALUE + i, text, sizeof text);
        if (has_letter(text, 's') && has_letter(text, 'k')) copy_text(text, "skip");
        if (std::strncmp(text, "skip", 4) == 0) {
            table.values[i] = RMD_NO_DISTRIBUTION;
            continue;
        }
        float value = static_cast<float>(std::strtod(text, nullptr));
        table.values[i] = value;
        if (value < 0.0f || value > LARGEST_LIKELY_DIVISOR) {
            char message[200];
            std::snprintf(message, sizeof message,
                          "The value %4.1f for age %2d seems out of range. Please check your Life Expectancy Tables.",
                          static_cast<double>(value), table.start_age + i);
            show_message_box(dialog, message, "Probable RMD Value Error", " ", WARNING_BOX);
        }
    }
}

// Divisors should fall with age; a 0 is reported once, and the mrw dialog then opens the table again.
void check_values(WindowHandle dialog, const RmdTable& table) {
    g_rmd_zero_value_found = 0;
    for (int i = 0; i + 1 < RMD_AGE_COUNT; ++i) {
        float m = table.values[i], o = table.values[i + 1];
        if (m >= RMD_SKIP_THRESHOLD || o >= RMD_SKIP_THRESHOLD) continue;
        if (m > o && m != 0.0f && o != 0.0f) continue;
        if (g_rmd_zero_value_found) continue;
        bool o_is_zero = o == 0.0f;
        char message[200];
        std::snprintf(message, sizeof message,
                      "Possible incorrect value %4.1f at age %2d.\nPlease check the IRS RMD Life Expectancy Tables.",
                      static_cast<double>(o_is_zero ? o : m), table.start_age + i + (o_is_zero ? 1 : 0));
        show_message_box(dialog, message, "Probable RMD Value Error", " ", WARNING_BOX);
        if (m == 0.0f || o == 0.0f) g_rmd_zero_value_found = 1;
    }
}

}  // namespace

void init_mrdtable_dialog(WindowHandle dialog) {
    const RmdTable& table = edited_table();
    char text[64];
    g_chosen_deposit_account = table.deposit_account_id;
    if (table.description[0]) {
        std::snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof table.description), table.description);
        platform_set_control_text(dialog, MRDTABLE_DESCRIPTION, text);
    }
    std::snprintf(text, sizeof text, "%-13.2f", table.basis);
    platform_set_control_text(dialog, MRDTABLE_BASIS, text);
    if (table.annuity_taxation == 1) platform_set_button_checked(dialog, MRDTABLE_ANNUITY_TAXATION, 1);
    std::snprintf(text, sizeof text, "%-3d", static_cast<int>(table.start_age));
    platform_set_control_text(dialog, MRDTABLE_START_AGE, text);
    fill_account_combo_unsorted(dialog, MRDTABLE_DEPOSIT_ACCOUNT, 0);
    platform_set_combo_selection(dialog, MRDTABLE_DEPOSIT_ACCOUNT, find_account_by_id(g_chosen_deposit_account));
    for (int i = 0; i < RMD_AGE_COUNT; ++i) {
        std::snprintf(text, sizeof text, "%d", static_cast<int>(table.start_age) + i);
        platform_set_control_text(dialog, MRDTABLE_FIRST_AGE + i, text);
    }
    std::snprintf(text, sizeof text, "Table %2d", static_cast<int>(g_rmd_table_being_edited));
    platform_set_control_text(dialog, MRDTABLE_TABLE_NAME, text);
    for (int i = 0; i < RMD_AGE_COUNT; ++i) {
        float value = table.values[i];
        if (value == 0.0f) continue;
        if (value > RMD_SKIP_THRESHOLD) {
            copy_text(text, "skip");
        } else {
            std::snprintf(text, sizeof text, "%-4.1f", static_cast<double>(value));
        }
        platform_set_control_text(dialog, MRDTABLE_FIRST_VALUE + i, text);
    }
}

void mrdtable_deposit_chosen(WindowHandle dialog) {
    int row = platform_get_combo_selection(dialog, MRDTABLE_DEPOSIT_ACCOUNT);
    if (row >= 0 && row < g_account_count) g_chosen_deposit_account = g_accounts[row].account_id;
}

int apply_mrdtable_ok(WindowHandle dialog) {
    RmdTable& table = edited_table();
    g_scenario_changed = 1;
    int row = find_account_by_id(g_chosen_deposit_account);
    if (row < 0) {
        show_message_box(dialog, "You have not selected a \"Deposit distribution to account:\"", "RMD Problem", " ",
                         ERROR_BOX);
        return 0;
    }
    const AccountRecord& deposit = g_accounts[row];
    if (platform_get_combo_selection(dialog, MRDTABLE_DEPOSIT_ACCOUNT) >= 0) {
        warn_rule_72t_account(dialog, deposit.account_id, g_event_count, deposit.name);
    }
    if (deposit.account_type == ACCOUNT_RETIREMENT_SAVINGS || deposit.account_type == ACCOUNT_TAX_FREE_SAVINGS) {
        show_message_box(dialog,
                         "You probably cannot transfer RMD funds to another Tax Free or Retirement account.\n"
                         "Please check the RMD regulations.",
                         "Probable RMD Account Error", " ", WARNING_BOX);
    }
    table.deposit_account_id = static_cast<int16_t>(deposit.account_id);
    platform_read_control_text(dialog, MRDTABLE_DESCRIPTION, table.description, 30);

    char text[64];
    platform_read_control_text(dialog, MRDTABLE_START_AGE, text, sizeof text);
    long start = std::strtol(text, nullptr, 10);
    if (start < 1 || start > 120) {
        show_error(dialog, "The age must be greater than 0 and less than 121", "AGE ERROR");
        return 0;
    }
    table.start_age = static_cast<int32_t>(start);

    platform_read_control_text(dialog, MRDTABLE_BASIS, text, sizeof text);
    float basis = static_cast<float>(std::strtod(text, nullptr));
    if (!(basis >= 0.0f && basis <= MAX_BASIS)) {
        show_error(dialog, "Illegal value for Basis Amount", "Basis Amount Value Error");
        return 0;
    }
    table.basis = basis;
    table.run_basis = basis;

    store_values(dialog, table);
    check_values(dialog, table);
    table.annuity_taxation = platform_is_button_checked(dialog, MRDTABLE_ANNUITY_TAXATION) ? 1 : 0;
    g_viewer_refresh_blocked = 0;
    return 1;
}

const char* mrdtable_topic(int control_id) {
    switch (control_id) {
        case MRDTABLE_BASIS_TOPIC: return "Basis";
        case MRDTABLE_START_AGE_TOPIC: return "RMD Table Withdrawal Start Age";
        case MRDTABLE_ANNUITY_TOPIC: return "Annuity Taxation Option";
        default: return nullptr;
    }
}

int mrdtable_dialog_command(WindowHandle dialog, int control_id, int notification) {
    switch (control_id) {
        case MRDTABLE_DEPOSIT_ACCOUNT:
            if (notification == CONTROL_SELECTION_CHANGED || notification == CONTROL_DOUBLE_CLICKED)
                mrdtable_deposit_chosen(dialog);
            break;
        case DIALOG_OK: return apply_mrdtable_ok(dialog) ? DIALOG_OK : DIALOG_STAYS_OPEN;
        case DIALOG_CANCEL: return DIALOG_CANCEL;
        case MRDTABLE_HELP:
            show_help_topic(dialog, "finance.chm", HTML_HELP_CONTEXT_COMMAND, MRDTABLE_HELP_TOPIC);
            break;
        case MRDTABLE_BASIS_TOPIC:
        case MRDTABLE_START_AGE_TOPIC:
        case MRDTABLE_ANNUITY_TOPIC: {
            char command[FOLDER_PATH_SIZE + 64];
            if (help_viewer_command_line(mrdtable_topic(control_id), command, sizeof command))
                start_child_program(command);
            break;
        }
    }
    return DIALOG_STAYS_OPEN;
}

void list_mrdtable_record(RecordFieldSink sink) {
    list_int_field("table", g_rmd_table_being_edited, sink);
    if (const RmdTable* table = find_rmd_table(g_rmd_table_being_edited)) list_rmd_table_fields(*table, sink);
}

const DialogSteps MRDTABLE_DIALOG_STEPS = {init_mrdtable_dialog, mrdtable_dialog_command, list_mrdtable_record};
