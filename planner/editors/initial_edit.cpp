// The Initial Values dialog: what it shows, the Use Birthday switch, OK's checks in order and Cancel.
#include "planner/editors/initial_edit.h"

#include "planner/model/account_totals.h"
#include "planner/editors/editor_dialogs.h"
#include "planner/editors/event_edit_session.h"
#include "planner/model/event_editor_state.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/model/report_state.h"
#include "planner/model/birthday.h"
#include "planner/model/child_programs.h"
#include "planner/model/command_state.h"
#include "planner/model/display_state.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/line_format.h"
#include "common/helpers/message_box.h"
#include "common/helpers/money_text.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/record_fields.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"
#include "platform/menu_items.h"

#include <cmath>

namespace {

constexpr int NUMBER_CHARS = 11;     // at most 10 characters
constexpr int DATE_CHARS = 4;        // month and day: at most 3 characters
constexpr int AGE_MESSAGE = 7;
constexpr int RATE_MESSAGE = 4;
constexpr int MONTH_MESSAGE = 9;
constexpr int DAY_MESSAGE = 10;
constexpr int TODAYS_DOLLARS_ITEM = 1002;

// What Cancel puts back.
struct InitialValuesCopy {
    float start_age, end_age, tax_rate, dividend_tax_rate, inflation_rate;
    int16_t birth_month, birth_day, birth_year, use_birthday;
};
InitialValuesCopy g_copy;

void show_money(WindowHandle dialog, int id, const char* format, float value) {
    char text[48];
    format_line(text, sizeof text, format, static_cast<double>(value));
    format_money(text);
    platform_set_control_text(dialog, id, text);
}

// The whole start age, plus the part of the year since the birthday while Use Birthday is on.
void set_start_age_fraction() {
    ScenarioSettings& s = g_scenario_settings;
    float age = static_cast<float>(static_cast<int>(s.start_age));
    if (s.use_birthday == 1) age += compute_year_fraction();
    s.start_age = age;
}

bool read_date(WindowHandle dialog) {
    float month = 0.0f, day = 0.0f;
    if (!read_event_number(dialog, INITIAL_BIRTH_MONTH, DATE_CHARS, 1.0f, 12.0f, MONTH_MESSAGE, "BIRTH MONTH ERROR",
                           &month))
        return false;
    g_scenario_settings.birth_month = g_birth_month = static_cast<int16_t>(month);
    if (!read_event_number(dialog, INITIAL_BIRTH_DAY, DATE_CHARS, 1.0f, 31.0f, DAY_MESSAGE, "BIRTH DAY ERROR", &day))
        return false;
    g_scenario_settings.birth_day = g_birth_day = static_cast<int16_t>(day);
    float year = 0.0f;
    if (!read_event_number(dialog, INITIAL_BIRTH_YEAR, NUMBER_CHARS, 1900.0f, 2999.0f,
                           "The Year range must be greater than 1900 and less than 2999", "Birth Year Error!", &year) ||
        year != std::floor(year)) {
        if (year != std::floor(year))
            refuse_event_entry(dialog, "The Year range must be greater than 1900 and less than 2999", "Birth Year Error!");
        return false;
    }
    g_scenario_options.birth_year = static_cast<int16_t>(year);
    g_birth_year = static_cast<int32_t>(year);
    return true;
}

bool read_start_age(WindowHandle dialog, float* age) {
    return read_event_number(dialog, INITIAL_START_AGE, NUMBER_CHARS, 1.0f, 120.0f, AGE_MESSAGE, "START AGE ERROR", age);
}

void use_birthday(WindowHandle dialog) {
    float age = 0.0f;
    if (!read_start_age(dialog, &age)) {
        // The auto check box has already turned over: it shows the stored choice again.
        platform_set_button_checked(dialog, INITIAL_USE_BIRTHDAY, g_scenario_settings.use_birthday == 1);
        return;
    }
    g_scenario_settings.start_age = age;
    if (g_scenario_settings.use_birthday == 1) {
        g_scenario_settings.use_birthday = 0;
    } else {
        if (!read_date(dialog)) {
            platform_set_button_checked(dialog, INITIAL_USE_BIRTHDAY, 0);
            return;
        }
        g_scenario_settings.use_birthday = 1;
    }
    platform_set_button_checked(dialog, INITIAL_USE_BIRTHDAY, g_scenario_settings.use_birthday == 1);
    set_start_age_fraction();
    show_event_number(dialog, INITIAL_START_AGE, "%-6.3f", g_scenario_settings.start_age);
}

int initial_ok(WindowHandle dialog) {
    g_viewer_refresh_blocked = 0;
    if (!read_date(dialog)) return DIALOG_STAYS_OPEN;
    float start = 0.0f, end = 0.0f;
    if (!read_start_age(dialog, &start) ||
        !read_event_number(dialog, INITIAL_END_AGE, NUMBER_CHARS, 1.0f, 120.0f, AGE_MESSAGE, "END AGE ERROR", &end))
        return DIALOG_STAYS_OPEN;
    if (static_cast<int>(end) - static_cast<int>(start) >= 100) {
        refuse_event_entry(dialog, "The age range must be less than 99 years!", "Age Range Error!");
        return DIALOG_STAYS_OPEN;
    }
    if (end <= start) {
        refuse_event_entry(main_window_handle(), "The End Age must be greater than the Start Age.", "Age Error");
        return DIALOG_STAYS_OPEN;
    }
    float inflation = 0.0f, tax = 0.0f, dividend = 0.0f, gains = 0.0f;
    if (!read_event_number(dialog, INITIAL_INFLATION, NUMBER_CHARS, -10.0f, 50.0f,
                           "The inflation rate must be between -10.0% and 50.0%.", "INFLATION RATE ERROR", &inflation) ||
        !read_event_number(dialog, INITIAL_TAX, NUMBER_CHARS, 0.0f, 1000.0f, RATE_MESSAGE, "TAX RATE ERROR", &tax) ||
        !read_event_number(dialog, INITIAL_DIVIDEND_TAX, NUMBER_CHARS, 0.0f, 1000.0f, RATE_MESSAGE, "TAX RATE ERROR",
                           &dividend) ||
        !read_event_number(dialog, INITIAL_GAINS_TAX, NUMBER_CHARS, 0.0f, 1000.0f, RATE_MESSAGE, "GAIN RATE ERROR",
                           &gains))
        return DIALOG_STAYS_OPEN;
    ScenarioSettings& s = g_scenario_settings;
    s.inflation_rate = inflation;
    s.tax_rate = tax;
    s.dividend_tax_rate = dividend;
    s.end_age = end;
    s.start_age = start;
    g_capital_gains_tax_rate = gains;
    g_initial_dialog_open = 0;
    g_initial_dialog_window = nullptr;
    g_recalc_needed = 1;
    g_scenario_changed = 1;
    g_event_list_clicked = 0;
    update_birthday_ahead();
    set_todays_dollars_menu_text(static_cast<int>(s.start_age), "Alt-F5");
    g_todays_dollars = s.todays_dollars == 1 ? 1 : 0;
    platform_menu_check_item(main_menu(), TODAYS_DOLLARS_ITEM, g_todays_dollars);
    return DIALOG_OK;
}

int initial_cancel() {
    ScenarioSettings& s = g_scenario_settings;
    s.start_age = g_copy.start_age;
    s.end_age = g_copy.end_age;
    s.tax_rate = g_copy.tax_rate;
    s.dividend_tax_rate = g_copy.dividend_tax_rate;
    s.inflation_rate = g_copy.inflation_rate;
    s.birth_month = g_copy.birth_month;
    s.birth_day = g_copy.birth_day;
    s.use_birthday = g_copy.use_birthday;
    g_scenario_options.birth_year = g_copy.birth_year;
    g_initial_dialog_open = 0;
    g_initial_dialog_window = nullptr;
    g_recalc_needed = 0;
    g_dialog_cancelled = 1;
    return DIALOG_CANCEL;
}

void list_initial(RecordFieldSink sink) {
    const ScenarioSettings& s = g_scenario_settings;
    list_float_field("start_age", s.start_age, sink);
    list_float_field("end_age", s.end_age, sink);
    list_int_field("use_birthday", s.use_birthday, sink);
    list_int_field("birth_month", s.birth_month, sink);
    list_int_field("birth_day", s.birth_day, sink);
    list_int_field("birth_year", g_scenario_options.birth_year, sink);
    list_float_field("inflation_rate", s.inflation_rate, sink);
    list_float_field("tax_rate", s.tax_rate, sink);
    list_float_field("dividend_tax_rate", s.dividend_tax_rate, sink);
    list_float_field("capital_gains_tax_rate", g_capital_gains_tax_rate, sink);
    list_int_field("tax_withdrawal_account", g_scenario_options.tax_withdrawal_account, sink);
}

}  // namespace

void init_initial_dialog(WindowHandle dialog) {
    g_initial_dialog_open = 1;
    g_initial_dialog_window = dialog;
    sum_accounts_by_type();
    ScenarioSettings& s = g_scenario_settings;
    g_birth_month = s.birth_month;
    g_birth_day = s.birth_day;
    g_birth_year = g_scenario_options.birth_year;
    show_event_whole_number(dialog, INITIAL_BIRTH_MONTH, "%-2d", s.birth_month);
    show_event_whole_number(dialog, INITIAL_BIRTH_DAY, "%-2d", s.birth_day);
    show_event_whole_number(dialog, INITIAL_BIRTH_YEAR, "%-4d", g_scenario_options.birth_year);
    platform_set_button_checked(dialog, INITIAL_USE_BIRTHDAY, s.use_birthday == 1);
    set_start_age_fraction();
    g_copy = {s.start_age,   s.end_age,   s.tax_rate, s.dividend_tax_rate, s.inflation_rate,
              s.birth_month, s.birth_day, g_scenario_options.birth_year, s.use_birthday};
    show_event_number(dialog, INITIAL_START_AGE, "%-6.3f", s.start_age);
    show_event_number(dialog, INITIAL_END_AGE, "%-6.2f", s.end_age);
    show_event_number(dialog, INITIAL_INFLATION, "%-7.3f", s.inflation_rate);
    show_event_number(dialog, INITIAL_TAX, "%-7.3f", s.tax_rate);
    show_event_number(dialog, INITIAL_DIVIDEND_TAX, "%-7.3f", s.dividend_tax_rate);
    show_event_number(dialog, INITIAL_GAINS_TAX, "%-7.3f", g_capital_gains_tax_rate);
    s.investment_ror = compute_type_rate(ACCOUNT_INVESTMENT_SAVINGS) * 100.0f;
    s.tax_free_ror = compute_type_rate(ACCOUNT_TAX_FREE_SAVINGS) * 100.0f;
    s.retirement_ror = compute_type_rate(ACCOUNT_RETIREMENT_SAVINGS) * 100.0f;
    show_money(dialog, 117, "%-11.2f", s.initial_investment_savings);
    show_event_number(dialog, 118, "%-7.3f", s.investment_ror);
    show_money(dialog, 120, "%-11.2f", s.initial_tax_free_savings);
    show_event_number(dialog, 121, "%-7.3f", s.tax_free_ror);
    show_money(dialog, 104, "%-11.3f", s.initial_retirement_savings);
    show_event_number(dialog, 105, "%-7.3f", s.retirement_ror);
    show_money(dialog, 106, "%-11.2f", s.initial_equity);
    show_event_number(dialog, 109, "%-7.3f", s.average_equity_rate);
    show_money(dialog, 114, "%-11.2f", s.initial_assets);
    show_event_number(dialog, 119, "%-7.3f", s.average_asset_rate);
    show_money(dialog, 123, "%-11.2f",
               s.initial_investment_savings + s.initial_tax_free_savings + s.initial_retirement_savings +
                   s.initial_equity + s.initial_assets);
}

int initial_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (control_id == INITIAL_START_AGE && notification == CONTROL_LOST_FOCUS) {
        float age = 0.0f;
        read_start_age(dialog, &age);
        return DIALOG_STAYS_OPEN;
    }
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
        case INITIAL_USE_BIRTHDAY: use_birthday(dialog); return DIALOG_STAYS_OPEN;
        case INITIAL_TAX_ACCOUNT: show_withacc_dialog(program_instance(), dialog); return DIALOG_STAYS_OPEN;
        case INITIAL_TAX_ACCOUNT_HELP:
            start_help_viewer_topic("Assigning a Tax Withdrawal Account");
            return DIALOG_STAYS_OPEN;
        case INITIAL_HELP: show_help_topic(dialog, "finance.chm", 15u, 517u); return DIALOG_STAYS_OPEN;
        case INITIAL_OK:
        case DIALOG_OK: return initial_ok(dialog);
        case DIALOG_CANCEL: return initial_cancel();
        default: return DIALOG_STAYS_OPEN;
    }
}

const DialogSteps INITIAL_DIALOG_STEPS = {init_initial_dialog, initial_dialog_command, list_initial};
