// The fields the simple event editors share: growth and today's-money controls, the amount with its monthly
// mark, the ages, the applied rate, the one-time switch and the yearly percent option.
#include "planner/editors/event_editor_fields.h"

#include "planner/model/account_lookup.h"
#include "planner/editors/event_edit_session.h"
#include "planner/editors/money_event_edit.h"
#include "planner/engine/rule_72t_checks.h"
#include "common/helpers/currency.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"

#include <initializer_list>

namespace {
constexpr int AGE_MESSAGE = 7;
constexpr int AMOUNT_MESSAGE = 2;
constexpr const char* APPLY_RATE_MESSAGE = "The Applied Rate must be between -100.0% and 100.0%";
}  // namespace

void show_event_growth(WindowHandle dialog, const EventRecord& e) {
    int checked = e.growth_mode == GROWTH_RATE_ONLY ? EVENT_GROWTH_RATE
                  : e.growth_mode == GROWTH_BOTH    ? EVENT_GROWTH_BOTH
                                                    : EVENT_GROWTH_INFLATION;
    for (int id : {EVENT_GROWTH_INFLATION, EVENT_GROWTH_RATE, EVENT_GROWTH_BOTH})
        platform_set_button_checked(dialog, id, id == checked);
    platform_set_button_checked(dialog, EVENT_TODAYS_DOLLARS, e.todays_dollars == 1);
    if (e.todays_dollars == 1)
        enable_rate_option_buttons(dialog);
    else
        disable_rate_option_buttons(dialog);
    char caption[64];
    format_line(caption, sizeof caption, "Use amount in age %3.1f %s", static_cast<double>(g_scenario_settings.start_age),
                g_currency_name);
    platform_set_control_text(dialog, EVENT_TODAYS_DOLLARS, caption);
}

void show_event_amount(WindowHandle dialog, int control_id, const EventRecord& e) {
    bool monthly = e.equity_account == 1;
    show_event_number(dialog, control_id, "%-12.2f", monthly ? e.amount / 12.0f : e.amount);
    platform_set_button_checked(dialog, EVENT_MONTHLY, monthly);
}

// The growth and today's-money controls write their field at once; true when control_id was one of them.
bool event_growth_command(WindowHandle dialog, int control_id, EventRecord& e) {
    switch (control_id) {
        case EVENT_GROWTH_INFLATION:
        case EVENT_GROWTH_RATE:
        case EVENT_GROWTH_BOTH:
            if (platform_is_button_checked(dialog, control_id))
                e.growth_mode = static_cast<int16_t>(control_id - EVENT_GROWTH_INFLATION + 1);
            return true;
        case EVENT_TODAYS_DOLLARS:
            e.todays_dollars = platform_is_button_checked(dialog, control_id) ? 1 : 0;
            if (e.todays_dollars)
                enable_rate_option_buttons(dialog);
            else
                disable_rate_option_buttons(dialog);
            return true;
        default: return false;
    }
}

// Start age 1..120 cut to a whole number.
bool read_event_start_age(WindowHandle dialog, int control_id, EventRecord& e) {
    float age = 0.0f;
    if (!read_event_number(dialog, control_id, EVENT_NUMBER_CHARS, 1.0f, 120.0f, AGE_MESSAGE, "START AGE ERROR", &age))
        return false;
    e.start_age = static_cast<float>(static_cast<int>(age));
    return true;
}

// End age: a one-time event takes the number as it is cut whole; a repeating one 1..120, cut whole when asked.
bool read_event_end_age(WindowHandle dialog, int control_id, EventRecord& e, bool cut_repeating) {
    float age = 0.0f;
    if (e.one_time) {
        if (!read_event_number(dialog, control_id, EVENT_NUMBER_CHARS, -1.0e9f, 1.0e9f, AGE_MESSAGE, "END AGE ERROR", &age))
            return false;
        e.end_age = static_cast<float>(static_cast<int>(age));
        return true;
    }
    if (!read_event_number(dialog, control_id, EVENT_NUMBER_CHARS, 1.0f, 120.0f, AGE_MESSAGE, "END AGE ERROR", &age)) return false;
    e.end_age = cut_repeating ? static_cast<float>(static_cast<int>(age)) : age;
    return true;
}

bool read_event_amount(WindowHandle dialog, int control_id, float min, EventRecord& e) {
    float amount = 0.0f;
    if (!read_event_number(dialog, control_id, EVENT_AMOUNT_CHARS, min, 100000000.0f, AMOUNT_MESSAGE, "AMOUNT ERROR", &amount))
        return false;
    bool monthly = platform_is_button_checked(dialog, EVENT_MONTHLY) != 0;
    e.amount = monthly ? amount * 12.0f : amount;
    e.equity_account = monthly ? 1 : 0;
    return true;
}

bool read_event_apply_rate(WindowHandle dialog, int control_id, EventRecord& e) {
    float rate = 0.0f;
    if (!read_event_number(dialog, control_id, EVENT_NUMBER_CHARS, -100.0f, 100.0f, APPLY_RATE_MESSAGE, "APPLY RATE ERROR", &rate))
        return false;
    e.rate_or_age = rate;
    return true;
}

void show_event_one_time(WindowHandle dialog, int one_time_id, bool one_time, const int (&greyed)[2]) {
    platform_set_button_checked(dialog, one_time_id, one_time);
    for (int id : greyed) platform_enable_control(dialog, id, !one_time);
}

void warn_event_rule_72t(int account_id, int slot) {
    char name[40] = "";
    append_account_name(account_id, name, sizeof name);
    warn_rule_72t_account(nullptr, account_id, slot, name);
}

void show_event_percent_option(WindowHandle dialog, const EventPercentControls& c, int amount_id, int rate_id,
                               bool greyed_anyway) {
    const bool on = platform_is_button_checked(dialog, c.option) != 0;
    platform_enable_control(dialog, c.percent, on);
    platform_enable_control(dialog, c.flag, on);
    for (int id : {amount_id, EVENT_MONTHLY, rate_id}) platform_enable_control(dialog, id, !on && !greyed_anyway);
}

void show_stored_event_percent(WindowHandle dialog, const EventPercentControls& c, const EventExtension& x) {
    platform_set_button_checked(dialog, c.option, x.percent_option == 1);
    platform_set_button_checked(dialog, c.flag, x.percent_flag == 1);
    show_event_number(dialog, c.percent, "%-7.3f", x.percent_option == 1 ? x.percent : 0.0f);
}

bool read_event_percent(WindowHandle dialog, const EventPercentControls& c, EventPercentChoice& choice) {
    choice = EventPercentChoice{};
    if (!platform_is_button_checked(dialog, c.option)) return true;
    if (!read_event_number(dialog, c.percent, EVENT_NUMBER_CHARS, 0.0f, 100.0f, 14, "PERCENT RATE ERROR",
                           &choice.percent))
        return false;
    if (choice.percent == 0.0f) {
        refuse_event_entry(dialog, "You have not included a percentage rate for this event.", "PERCENT RATE ERROR!");
        return false;
    }
    choice.option = 1;
    choice.flag = platform_is_button_checked(dialog, c.flag) ? 1 : 0;
    return true;
}

void store_event_percent(const EventPercentChoice& choice, EventExtension& x) {
    x.percent_option = choice.option;
    x.percent_flag = choice.flag;
    if (choice.option == 1) x.percent = choice.percent;
}

void list_event_percent(const EventExtension& x, RecordFieldSink sink) {
    list_int_field("percent_option", x.percent_option, sink);
    list_float_field("percent", x.percent, sink);
    list_int_field("percent_flag", x.percent_flag, sink);
}
