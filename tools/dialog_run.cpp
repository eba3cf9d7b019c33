// dialog_run: runs a dialog's portable steps on the headless dialog controls, as its Windows procedure would,
// and prints what the user would see: message boxes, programs started, the controls, whether the dialog is still
// open, and the record it edits.
#include "planner/calculators/analysis_calculators.h"
#include "planner/calculators/calculator_input.h"
#include "planner/calculators/trade_settings.h"
#include "planner/editors/editor_dialogs.h"
#include "planner/calculators/loan_calculator_dialogs.h"
#include "planner/calculators/refinance_edit.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "planner/model/mortgage_handover.h"
#include "planner/model/event_editor_state.h"
#include "planner/editors/account_dialogs.h"
#include "planner/editors/list_dialogs.h"
#include "planner/host/option_dialogs.h"
#include "planner/editors/loan_editor_dialogs.h"
#include "planner/engine/engine_dialogs.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/reports/print_preview_steps.h"
#include "planner/reports/drill_dialog_steps.h"
#include "planner/host/command_dispatcher.h"
#include "common/helpers/dialog_table.h"
#include "planner/host/main_window_state.h"
#include "planner/model/mortgage_handover.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/headless/combo_box_log.h"
#include "platform/headless/dialog_buttons_state.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/window_messages_log.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/program_launch_log.h"
#include "tools/headless_session.h"
#include "tools/tool_printing.h"
#include "common/helpers/folders.h"
#include "platform/headless/printing_log.h"

#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

const char* const USAGE =
    "usage: dialog_run [--date YYYY-MM-DD] [--answers yes,no,...] [--event NAME|--new] [--command ID]\n"
    "                  (--event NAME with accel: the calculator filled from that mortgage)\n"
    "                  [--mortgage NAME] (the mortgage a new line of credit, HELOC or equity loan belongs to)\n"
    "                  [--save OUT.qar] [--tax P] [--inflation P] [--caller taxinf|accountinfo|account_rate]\n"
    "                  [--currency WORD] [--show-years]\n"
    "                  SCENARIO.qar DATA_FOLDER TEMPLATE STEP...\n"
    "       dialog_run [options] [--data DIR] [--scenario F.qar] TEMPLATE STEP...\n"
    "                  (DIR defaults to the current folder; without a scenario the dialog works on a new one)\n"
    "steps: ID=TEXT types into a field, +ID / -ID ticks / unticks a box, ID:TEXT chooses a combo entry,\n"
    "       !ID presses a button, @N moves the up-down control to N, ^ID: the field loses the focus, reopen\n"
    "       opens the dialog again; after a press that opens another dialog the steps go to it until it closes\n"
    "prints the controls (ID=text) on opening and after each press (\"after !ID\"), then open or closed\n";

// The portable steps of every dialog built so far, subsystem by subsystem.
void (*const DIALOG_STEP_REGISTRATIONS[])() = {
    register_engine_dialog_steps,
    register_analysis_calculator_dialog_steps,
    register_editor_dialog_steps,
    register_report_dialog_steps,
    register_loan_calculator_dialog_steps,
    register_account_dialog_steps,
    register_list_dialog_steps,
    register_option_dialog_steps,
    register_loan_editor_dialog_steps,
    register_print_dialog_steps,
};

// The handle the driven dialog has: the headless controls are kept per handle.
// The handle the driven dialog has (one per dialog open at once): the headless controls are kept per handle.
constexpr int MOST_NESTED = 4;
char g_dialog_tags[MOST_NESTED];
WindowHandle DIALOG = &g_dialog_tags[0];
// The dialog a calculator copies its result into (--caller).
char g_caller_tag;
WindowHandle const CALLER = &g_caller_tag;

struct Drive {
    std::string name;                 // the template driven
    std::vector<std::string> steps;
    std::size_t next_step = 0;        // the steps are shared by the dialog and those it opens
    int depth = 0;                    // dialogs open now
    bool opened = false;
    std::string error;                // a step that could not be carried out
    int end = DIALOG_STAYS_OPEN;      // what the driven dialog ended with
} g_drive;

// The currency code of a currency word ("Dollars" ... "Pesos"), or -1.
int currency_code_named(const char* word) {
    for (int code = 0; code <= CURRENCY_PESOS; ++code) {
        set_currency(code);
        if (std::strcmp(g_currency_name, word) == 0) return code;
    }
    set_currency(0);
    return -1;
}

int fail(const std::string& message) { return tool_failure("dialog_run", message); }

// Reads the control id at the start of a step; *rest points past it.
bool read_control_id(const char* text, int* id, const char** rest) {
    if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
    long value = 0;
    while (std::isdigit(static_cast<unsigned char>(*text)) && value < 100000) value = value * 10 + (*text++ - '0');
    *id = static_cast<int>(value);
    *rest = text;
    return value < 100000;
}

// Carries out one step; returns the command step's answer, or sets g_drive.error.
int apply_step(const DialogSteps& steps, const std::string& step) {
    int id = 0;
    const char* rest = nullptr;
    const char* text = step.c_str();
    if (text[0] == '@') {
        // The up-down control writes its position into its field and tells the dialog.
        long position = 0;
        if (!parse_tool_number(text + 1, 0, 100, &position)) {
            g_drive.error = "@ wants a position from 0 to 100: " + step;
            return DIALOG_STAYS_OPEN;
        }
        set_control_text(DIALOG, TRADE_PERIODS_FIELD, std::to_string(position).c_str());
        trade_up_down_moved(DIALOG, static_cast<int>(position));
        return DIALOG_STAYS_OPEN;
    }
    if (step == "reopen") {
        // Closed and opened again: the controls start empty and the dialog fills them from what it kept.
        clear_control_texts();
        if (steps.init) steps.init(DIALOG);
        return DIALOG_STAYS_OPEN;
    }
    char kind = text[0] == '!' || text[0] == '+' || text[0] == '-' || text[0] == '^' ? text[0] : 0;
    if (!read_control_id(kind ? text + 1 : text, &id, &rest)) {
        g_drive.error = "a step wants a control id: " + step;
        return DIALOG_STAYS_OPEN;
    }
    if (kind && *rest) {
        g_drive.error = "unknown step: " + step;
        return DIALOG_STAYS_OPEN;
    }
    if (kind == '!') return steps.command(DIALOG, id, CONTROL_CLICKED);
    if (kind == '^') return steps.command(DIALOG, id, CONTROL_LOST_FOCUS);
    if (kind == '+' || kind == '-') {
        int want = kind == '+' ? 1 : 0;
        if (platform_is_button_checked(DIALOG, id) == want) return DIALOG_STAYS_OPEN;
        platform_set_button_checked(DIALOG, id, want);   // a click turns an automatic box over
        return steps.command(DIALOG, id, CONTROL_CLICKED);
    }
    if (*rest == '=') {
        set_control_text(DIALOG, id, rest + 1);
        return steps.command(DIALOG, id, CONTROL_TEXT_CHANGED);
    }
    if (*rest == ':') {
        const std::vector<std::string>& items = combo_items(DIALOG, id);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] == rest + 1) {
                platform_set_combo_selection(DIALOG, id, static_cast<int>(i));
                return steps.command(DIALOG, id, CONTROL_SELECTION_CHANGED);
            }
        }
        g_drive.error = "combo " + std::to_string(id) + " has no entry \"" + std::string(rest + 1) + "\"";
        return DIALOG_STAYS_OPEN;
    }
    g_drive.error = "unknown step: " + step;
    return DIALOG_STAYS_OPEN;
}

// Hands the commands the dialog posted to itself to its procedure, oldest first, as the message loop would;
// returns how the dialog ended, or DIALOG_STAYS_OPEN.
int deliver_posted_commands(const DialogSteps& steps) {
    for (int id; (id = take_posted_command(DIALOG)) >= 0;) {
        const int end = steps.command(DIALOG, id, CONTROL_CLICKED);
        if (end != DIALOG_STAYS_OPEN) return end;
    }
    return DIALOG_STAYS_OPEN;
}

void print_controls() {
    std::map<int, std::string> lines;
    for (const auto& [id, text] : control_texts_of(DIALOG)) lines[id] = text;
    for (const auto& [id, checked] : button_checks_of(DIALOG)) {
        std::string mark = checked ? "[x]" : "[ ]";
        auto it = lines.find(id);
        lines[id] = it == lines.end() ? mark : mark + " " + it->second;
    }
    for (int id : combos_of(DIALOG)) {
        int selected = platform_get_combo_selection(DIALOG, id);
        const std::vector<std::string>& items = combo_items(DIALOG, id);
        lines[id] = selected >= 0 && selected < static_cast<int>(items.size()) ? items[selected] : "";
    }
    for (const auto& [id, text] : lines) std::printf("%d=%s\n", id, text.c_str());
}

void print_field(const char* name, const char* value) {
    std::printf(std::strncmp(name, "row ", 4) == 0 ? "%s: %s\n" : "%s=%s\n", name, value);
}

// The events after a dialog that ends with OK or makes an event.
void print_events() {
    for (int slot = 1; slot < g_event_count && slot < EVENT_SLOT_COUNT; ++slot) {
        const EventRecord& e = g_events[slot];
        std::printf("event %d name=%.*s start=%.2f end=%.2f sell=%.2f amount=%.2f down=%.2f payment=%.2f "
                    "rate=%.3f years=%d\n",
                    slot, static_cast<int>(sizeof e.name), e.name, e.start_age, e.end_age, e.rate_or_age, e.amount,
                    e.down_payment, e.monthly_payment, e.interest_rate, e.term_years);
    }
}

// How every registered dialog opens under the driver: the one named on the command line runs its steps; any
// other is reported and cancelled.
// The dialogs that, opened by a step of the driven one (the effective rate over the taxes calculator and the
// account dialogs, Account Rate over the fundamentals editor, the account's sub-dialogs, the schedule window
// over the refinance analysis), run the next steps until they close; any other is reported and cancelled.
const char* const NESTED_DIALOGS[] = {"effective", "account", "roptions", "div", "raschedule"};

bool drives_nested(const char* name) {
    for (const char* nested : NESTED_DIALOGS)
        if (same_dialog_name(nested, name)) return true;
    return false;
}

std::intptr_t drive_dialog(const char* name, void*, WindowHandle) {
    const DialogSteps* steps = find_dialog_steps(name);
    bool first = !g_drive.opened && same_dialog_name(g_drive.name.c_str(), name);
    bool nested = g_drive.opened && g_drive.depth > 0 && g_drive.depth < MOST_NESTED && drives_nested(name);
    if (!steps || !(first || nested)) {
        std::printf("dialog: %s (cancelled)\n", name);
        return DIALOG_CANCEL;
    }
    g_drive.opened = true;
    WindowHandle outer = DIALOG;
    DIALOG = &g_dialog_tags[g_drive.depth++];
    if (nested) std::printf("dialog: %s\n", name);
    if (steps->init) steps->init(DIALOG);
    // The controls as the user sees them on opening and after each press; the last press's printout is the
    // dialog's last.
    print_controls();
    bool printed = true;
    // A command the dialog posted to itself (a refused opening posts Cancel) reaches it before the next step.
    int end = deliver_posted_commands(*steps);
    while (g_drive.next_step < g_drive.steps.size() && end == DIALOG_STAYS_OPEN && g_drive.error.empty()) {
        const std::string& step = g_drive.steps[g_drive.next_step++];
        end = apply_step(*steps, step);
        if (end == DIALOG_STAYS_OPEN) end = deliver_posted_commands(*steps);
        printed = step[0] == '!' && g_drive.error.empty();
        if (printed) {
            std::printf("after %s\n", step.c_str());
            print_controls();
        }
    }
    if (first && end != DIALOG_STAYS_OPEN && g_drive.next_step < g_drive.steps.size() && g_drive.error.empty())
        g_drive.error = "the dialog closed before step " + g_drive.steps[g_drive.next_step];
    if (!printed) print_controls();
    std::printf("%s\n", end == DIALOG_STAYS_OPEN ? "open" : "closed");
    if (first) g_drive.end = end;
    if (steps->list_record) steps->list_record(print_field);
    --g_drive.depth;
    DIALOG = outer;
    // A dialog left open ends as if nothing was done.
    return end == DIALOG_STAYS_OPEN ? 0 : end;
}

// Marks the calling dialog named by --caller open on its own handle; returns the field the rate goes into, or 0.
int open_caller(const std::string& caller) {
    if (caller == "taxinf") {
        g_taxinf_open = 1;
        g_taxinf_window = CALLER;
        return TAXINF_RATE_FIELD;
    }
    if (caller == "accountinfo") {
        g_accountinfo_dialog_open = 1;
        g_accountinfo_window = CALLER;
        return ACCOUNTINFO_EFFECTIVE_FIELD;
    }
    if (caller == "account_rate") {
        g_account_rate_dialog_open = 1;
        g_account_rate_window = CALLER;
        return ACCOUNT_RATE_FIELD;
    }
    return 0;
}

// The slot of the event named `name` (the event list's slots start at 1), or -1.
int find_event_named(const char* name) {
    for (int slot = 1; slot < g_event_count && slot < EVENT_SLOT_COUNT; ++slot) {
        if (std::strncmp(g_events[slot].name, name, sizeof g_events[slot].name) == 0) return slot;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    long command = -1;
    const char* save_path = nullptr;
    const char* event_name = nullptr;
    const char* mortgage_name = nullptr;
    const char* tax = nullptr;
    const char* inflation = nullptr;
    const char* currency = nullptr;
    bool show_years = false;
    std::string caller;
    std::vector<const char*> positional;
    const char* data_option = nullptr;
    const char* scenario_option = nullptr;
    // A dialog's Print prints on the headless printer (a Letter page of 600 dots an inch unless --printer
    // says otherwise), the print dialog answering Print.
    ToolPrintOptions print_options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool has_value = i + 1 < argc;
        if (positional.empty()) {
            const int taken = parse_tool_print_option(argc, argv, i, print_options);
            if (taken < 0) return fail("bad values of the print option " + arg);
            if (taken > 0) continue;
        }
        if (positional.empty() && arg == "--date" && has_value) {
            if (!set_tool_date(argv[++i])) return fail("--date wants YYYY-MM-DD");
        } else if (positional.empty() && arg == "--answers" && has_value) {
            if (!queue_tool_answers(argv[++i])) return fail("--answers wants a list of yes, no, ok, cancel, retry");
        } else if (positional.empty() && arg == "--event" && has_value) {
            event_name = argv[++i];
        } else if (positional.empty() && arg == "--mortgage" && has_value) {
            mortgage_name = argv[++i];
        } else if (positional.empty() && arg == "--new") {
            event_name = nullptr;
        } else if (positional.empty() && arg == "--command" && has_value) {
            if (!parse_tool_number(argv[++i], 1, 65535, &command)) return fail("--command wants a command id");
        } else if (positional.empty() && arg == "--save" && has_value) {
            save_path = argv[++i];
        } else if (positional.empty() && arg == "--tax" && has_value) {
            tax = argv[++i];
        } else if (positional.empty() && arg == "--inflation" && has_value) {
            inflation = argv[++i];
        } else if (positional.empty() && arg == "--caller" && has_value) {
            caller = argv[++i];
            if (caller != "taxinf" && caller != "accountinfo" && caller != "account_rate")
                return fail("--caller wants taxinf, accountinfo or account_rate");
        } else if (positional.empty() && arg == "--currency" && has_value) {
            currency = argv[++i];
        } else if (positional.empty() && arg == "--data" && has_value) {
            data_option = argv[++i];
        } else if (positional.empty() && arg == "--scenario" && has_value) {
            scenario_option = argv[++i];
        } else if (positional.empty() && arg == "--show-years") {
            show_years = true;
        } else if (positional.empty() && arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            std::fputs(USAGE, stderr);
            return 2;
        } else {
            positional.push_back(argv[i]);
        }
    }
    // With --data or --scenario the template comes first; otherwise the scenario and data folder lead.
    const bool named_files = data_option || scenario_option;
    const std::size_t template_at = named_files ? 0 : 2;
    if (positional.size() < template_at + 1) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    const char* scenario_path = named_files ? scenario_option : positional[0];
    const char* data_folder = named_files ? (data_option ? data_option : ".") : positional[1];
    g_drive.name = positional[template_at];
    for (std::size_t i = template_at + 1; i < positional.size(); ++i) g_drive.steps.push_back(positional[i]);

    for (void (*registration)() : DIALOG_STEP_REGISTRATIONS) registration();
    if (!find_dialog_steps(g_drive.name.c_str())) return fail("no dialog has the template " + g_drive.name);
    for (int i = 0; i < dialog_count(); ++i) register_dialog(dialog_name(i), drive_dialog);
    // Boxes and program starts are printed as they happen, in order with the rest.
    set_box_echo_to(stdout);
    set_launch_echo_to(stdout);

    std::string problem = open_tool_session(scenario_path, data_folder);
    if (!problem.empty()) {
        return fail(problem);
    }
    // As the planner does with a scenario it opened: the projection runs at once.
    g_recalc_needed = 1;
    run_scenario(g_main_window, RUN_MODE_LIST);
    // As the planner's start-up does: the trade-off settings of the data folder, the default printer.
    read_trade_settings();
    prepare_tool_printing(print_options);
    for (int i = 0; i < dialog_count(); ++i)
        if (same_dialog_name(dialog_name(i), "printpreview")) register_dialog(dialog_name(i), drive_dialog);
    char* number_end = nullptr;
    if (tax) g_scenario_settings.tax_rate = std::strtof(tax, &number_end);
    if (tax && (number_end == tax || *number_end)) return fail("--tax wants a rate in percent");
    if (inflation) g_scenario_settings.inflation_rate = std::strtof(inflation, &number_end);
    if (inflation && (number_end == inflation || *number_end)) return fail("--inflation wants a rate in percent");
    int caller_field = caller.empty() ? 0 : open_caller(caller);
    if (currency) {
        int code = currency_code_named(currency);
        if (code < 0) return fail("--currency wants Dollars, Pounds, Euros, Yen, Rupees, Rands or Pesos");
        set_currency(code);
    }
    if (show_years) g_show_years = 1;

    if (mortgage_name) {
        int slot = find_event_named(mortgage_name);
        if (slot < 0 || g_events[slot].kind != EVENT_MORTGAGE)
            return fail(std::string("the scenario has no mortgage named ") + mortgage_name);
        g_mortgage_slot = slot;
        g_equity_loan_mortgage_slot = slot;
    }
    if (event_name) {
        int slot = find_event_named(event_name);
        if (slot < 0) return fail(std::string("the scenario has no event named ") + event_name);
        // As the event list does before it opens an editor on one of its events.
        g_edit_from_event_list = 1;
        g_saved_event_count = g_event_count;
        g_event_count = slot;
        g_editing_existing_event = 1;
        // The accelerated-payment calculator over a mortgage: its memory filled as the mortgage editor's
        // "Do Accelerated Payment Analysis" fills it from the editor's fields.
        if (same_dialog_name(g_drive.name.c_str(), "accel")) {
            const EventRecord& e = g_events[slot];
            if (e.kind != EVENT_MORTGAGE) return fail(std::string(event_name) + " is no mortgage");
            float loan_years = g_event_extensions[slot].loan_years;
            std::int32_t years = loan_years >= 1.0f ? whole_part(loan_years) : e.term_years;
            if (!fill_accel_from_mortgage(e.amount, e.down_payment, years, e.interest_rate, e.start_age,
                                          e.accel_payment_now))
                return fail("the mortgage's accelerated payment is out of range");
        }
    }
    if (command >= 0) {
        dispatch_main_command(static_cast<std::uintptr_t>(command));
    } else {
        open_dialog(g_drive.name.c_str(), g_hinstance, g_main_window);
    }
    // The true count back, as the event list restores it (a command ends the edit itself unless the dialog was
    // left open), so that a save keeps every event.
    if (g_edit_from_event_list) {
        g_event_count = g_saved_event_count;
        g_edit_from_event_list = 0;
    }
    g_editing_existing_event = 0;
    if (g_drive.end != DIALOG_STAYS_OPEN && g_drive.end != DIALOG_CANCEL) print_events();
    if (caller_field) {
        char text[64];
        platform_read_control_text(CALLER, caller_field, text, sizeof text);
        std::printf("caller %d=%s\n", caller_field, text);
    }
    // What a Print printed: the printer's capacity, each document and its sheets (their recordings in the data
    // folder as printed-D-K.txt).
    if (!printed_documents().empty()) write_tool_print_report("", g_data_folder);
    if (!g_drive.opened) return fail("the dialog " + g_drive.name + " was not opened");
    if (!g_drive.error.empty()) return fail(g_drive.error);
    if (save_path && !save_tool_scenario(save_path)) return fail(std::string("cannot save ") + save_path);
    return 0;
}
