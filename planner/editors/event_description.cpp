// The walk over the events that writes the scenario description, the shared text pieces and the row map.
#include "planner/editors/event_description.h"

#include "planner/model/account_lookup.h"
#include "planner/editors/event_lines.h"
#include "planner/engine/event_order.h"
#include "planner/engine/result_lines.h"
#include "planner/model/run_state.h"
#include "common/helpers/currency.h"
#include "common/helpers/line_format.h"
#include "common/helpers/money_text.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cstdarg>
#include <cstring>

int16_t g_event_row_slot[EVENT_ROW_MAX];
uint8_t g_event_row_is_head[EVENT_ROW_MAX];
int32_t g_event_row_count = 0;

namespace {

void remove_blanks(char* text) {
    char* out = text;
    for (char* in = text; *in; ++in)
        if (*in != ' ') *out++ = *in;
    *out = '\0';
}

int emit_to(std::FILE* file, WindowHandle window, int slot, const char* text, bool to_file) {
    int32_t mode = to_file ? RUN_MODE_RESULT_FILE : RUN_MODE_LIST;
    int row = emit_event_list_line(mode, to_file ? file : nullptr, window, text, slot);
    if (!to_file && row >= 0) {
        if (row < EVENT_ROW_MAX) {
            g_event_row_slot[row] = static_cast<int16_t>(slot);
            g_event_row_is_head[row] = 0;
        }
        if (row + 1 > g_event_row_count) g_event_row_count = row + 1;
    }
    return row;
}

void emit_initial_rates(WindowHandle window) {
    int group = g_scenario_options.current_group;
    if (group < 0 || group >= SCENARIO_GROUP_COUNT) group = 0;
    char name[sizeof g_scenario_options.group_names[0] + 1];
    std::memcpy(name, g_scenario_options.group_names[group], sizeof g_scenario_options.group_names[group]);
    name[sizeof name - 1] = '\0';
    char head[64], tax[32], dividend[32], inflation[32];
    format_line(head, sizeof head, "   %s - Initial Rates:", name);
    clean_rate_piece(tax, sizeof tax, "%6.3f", g_scenario_settings.tax_rate, "%");
    clean_rate_piece(dividend, sizeof dividend, "%6.3f", g_scenario_settings.dividend_tax_rate, "%");
    clean_rate_piece(inflation, sizeof inflation, "%6.3f", g_scenario_settings.inflation_rate, "%");
    char line[EVENT_LINE_SIZE];
    format_line(line, sizeof line, "%s  Tax=%s  Dividend Tax=%s   Inflation=%s", head, tax, dividend, inflation);
    emit_to(nullptr, window, EVENT_ROW_INITIAL_RATES, line, false);
}

bool skipped(const EventRecord& e) {
    if (e.start_age <= START_AGE_SWITCHED_OFF) return false;
    return g_scenario_options.show_included_group_only == 1 || g_scenario_options.hide_disabled_events == 1;
}

// The head row of the event in slot, or -1 for a kind that gets no line.
int describe_event(const EventLineSink& sink) {
    EventRecord& e = g_events[sink.slot];
    e.name[sizeof e.name - 1] = '\0';
    switch (e.kind) {
        case EVENT_DEPOSIT: return describe_deposit(sink);
        case EVENT_WITHDRAWAL: return describe_withdrawal(sink);
        case EVENT_TRANSFER: return describe_transfer(sink);
        case EVENT_MORTGAGE: return describe_mortgage(sink);
        case EVENT_ITEMIZED_LIST: return describe_itemized_list(sink);
        case EVENT_ASSET_ALLOCATION: return describe_asset_allocation(sink);
        case EVENT_LEGACY_BUDGET: return describe_legacy_budget(sink);
        case EVENT_FUNDAMENTALS: return describe_fundamentals(sink);
        case EVENT_RMD: return describe_rmd_event(sink);
        case EVENT_LOAN:
            switch (e.subtype) {
                case LOAN_PLAIN:
                case LOAN_EQUITY:
                case LOAN_HELOC: return describe_loan(sink);
                case LOAN_CREDIT_CARD: return describe_credit_card(sink);
                case LOAN_REVERSE_MORTGAGE: return describe_reverse_mortgage(sink);
                default: return -1;
            }
        default: return -1;
    }
}

}  // namespace

int emit_event_line(const EventLineSink& sink, const char* text) {
    return emit_to(sink.file, sink.window, sink.slot, text, sink.file != nullptr);
}

int emit_event_linef(const EventLineSink& sink, const char* format, ...) {
    char line[EVENT_LINE_SIZE];
    va_list args;
    va_start(args, format);
    vformat_line(line, sizeof line, format, args);
    va_end(args);
    return emit_event_line(sink, line);
}

const char* money_piece(char* out, std::size_t size, double value, int width) {
    money_text_of(out, size, value, width);
    return out;
}

const char* short_age_piece(char* out, std::size_t size, float age) {
    format_line(out, size, "%5.2f", static_cast<double>(age));
    clean_number_text(out);
    return out;
}

const char* clean_rate_piece(char* out, std::size_t size, const char* format, float value, const char* suffix) {
    format_line(out, size, format, static_cast<double>(value));
    remove_blanks(out);
    append_text(out, size, suffix);
    return out;
}

const char* account_name_piece(char* out, std::size_t size, int id) {
    if (size) out[0] = '\0';
    append_account_name(id, out, size);
    return out;
}

const char* growth_phrase(int growth_mode, int loan) {
    switch (growth_mode) {
        case GROWTH_RATE_ONLY: return loan ? "the applied rate." : "the Applied Rate only.";
        case GROWTH_BOTH: return loan ? "both the inflation rate and applied rate." : "both Inflation and the Applied Rate.";
        default: return loan ? "the inflation rate." : "Inflation only.";
    }
}

void todays_money_line(const EventLineSink& sink, const char* lead, int growth_mode) {
    emit_event_linef(sink, "        This %s amount will be calculated using age %3.1f %s using %s", lead,
                     static_cast<double>(g_scenario_settings.start_age), g_currency_name, growth_phrase(growth_mode, 0));
}

void describe_scenario_events(WindowHandle window, std::FILE* file) {
    sort_events();
    // A description written into a file (Save, Print) leaves the event list and its line map as they are: the
    // initial-rates line belongs to the list alone, and its line 0 would empty the list.
    const bool to_list = file == nullptr;
    if (to_list) {
        for (EventRecord& e : g_events) e.list_line = 1000;
        g_event_row_count = 0;
    }
    g_event_list_line_count = 0;
    int count = g_event_count;
    if (count > EVENT_COUNT_MAX) count = EVENT_COUNT_MAX;
    bool rates_written = !to_list;
    for (int slot = 0; slot < count; ++slot) {
        if (skipped(g_events[slot])) continue;
        if (!rates_written) {
            emit_initial_rates(window);
            rates_written = true;
        }
        EventLineSink sink{file, window, slot};
        int head = describe_event(sink);
        if (head < 0 || !to_list) continue;
        g_events[slot].list_line = static_cast<int16_t>(head > 32767 ? 32767 : head);
        if (head < EVENT_ROW_MAX) g_event_row_is_head[head] = 1;
    }
    if (!g_print_selected_events && file) {
        emit_to(file, window, -1, "    ", true);
        emit_to(file, window, -1, "    ", true);
        emit_to(file, window, -1,
                "    Note: (No) This number or numbers represent the scenario group or groups which this event is "
                "included.",
                true);
    }
    g_event_list_line_count = 0;
}

int event_slot_of_row(int row, bool head_only) {
    if (row < 0 || row >= g_event_row_count || row >= EVENT_ROW_MAX) return -1;
    int slot = g_event_row_slot[row];
    if (slot < 0 || slot >= EVENT_COUNT_MAX) return -1;
    if (head_only && !g_event_row_is_head[row]) return -1;
    return slot;
}
