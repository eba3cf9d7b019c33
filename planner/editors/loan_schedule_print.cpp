// The loan editor's Print Schedule.
#include "planner/editors/loan_schedule_print.h"

#include "planner/model/plotter_schedule.h"
#include "planner/editors/event_edit_session.h"
#include "common/print/printed_text.h"
#include "planner/model/child_programs.h"
#include "common/helpers/folders.h"
#include "common/helpers/line_format.h"
#include "common/helpers/money_text.h"
#include "common/helpers/safe_file_write.h"
#include "planner/model/scenario_tables.h"
#include "platform/program_launch.h"

namespace {

void money_line(const char* label, float value, char* out, std::size_t size) {
    char money[48];
    format_line(money, sizeof money, "%.2f", static_cast<double>(value));
    format_money(money);
    format_line(out, size, "%s%s", label, money);
}

}  // namespace

float loan_schedule_principal(const EventRecord& e, const EventExtension& x) {
    float principal = e.amount - e.down_payment;
    if (e.todays_dollars != 1) return principal;
    float rate = e.growth_mode == GROWTH_RATE_ONLY ? x.todays_dollars_rate
                 : e.growth_mode == GROWTH_BOTH    ? g_scenario_settings.inflation_rate + x.todays_dollars_rate
                                                   : g_scenario_settings.inflation_rate;
    int first = static_cast<int>(g_scenario_settings.start_age);
    int last = static_cast<int>(e.start_age) - 1;
    for (int age = first; age <= last && age - first < 200; ++age) principal *= 1.0f + rate * 0.01f;
    return principal;
}

void loan_schedule_term_text(const EventRecord& e, const EventExtension& x, char* out, std::size_t size) {
    if (x.loan_years >= 1.0f)
        format_line(out, size, "Term: %.2f Years", static_cast<double>(x.loan_years));
    else
        format_line(out, size, "Term: %d Years", static_cast<int>(e.term_years));
}

int print_loan_schedule(WindowHandle dialog, int slot) {
    if (slot < 0 || slot >= EVENT_SLOT_COUNT) return 0;
    const EventRecord& e = g_events[slot];
    const EventExtension& x = g_event_extensions[slot];
    float principal = loan_schedule_principal(e, x);
    char amount_line[80], rate_line[80], payment_line[80], term_line[80];
    money_line("Loan Amount: ", principal, amount_line, sizeof amount_line);
    format_rate_text("Rate: ", e.interest_rate, rate_line, sizeof rate_line);
    money_line("Monthly Payment: ", e.monthly_payment, payment_line, sizeof payment_line);
    loan_schedule_term_text(e, x, term_line, sizeof term_line);
    float years = x.loan_years >= 1.0f ? x.loan_years : static_cast<float>(e.term_years);
    char written[FOLDER_PATH_SIZE];
    join_path(written, g_data_folder, PLOTTER_SCHEDULE_FILE);
    char text[3 * FOLDER_PATH_SIZE];
    if (write_plotter_schedule(PLOTTER_SCHEDULE_FILE, static_cast<int32_t>(e.start_age), principal, years,
                               e.interest_rate, "Tolvern Software Nestward", "Loan Schedule", "DATE", amount_line,
                               rate_line, payment_line, term_line, e.interest_only) != 0) {
        format_line(text, sizeof text, "The schedule could not be written to %s.", written);
        refuse_event_entry(dialog, text, "FILE ERROR");
        return 0;
    }
    char printer[FOLDER_PATH_SIZE];
    join_path(printer, g_program_folder, "plotter.exe");
    if (!file_exists_for_reading(printer)) {
        format_line(text, sizeof text, "The schedule printer plotter.exe is not installed; the schedule was written to %s.",
                    written);
        refuse_event_entry(dialog, text, "Print Schedule");
        return 0;
    }
    char line[3 * FOLDER_PATH_SIZE];
    if (!schedule_printer_command_line(line, sizeof line)) return 0;
    int result = platform_start_hidden_program(line);
    if (result > 31) return 1;
    format_line(text, sizeof text, "The schedule printer could not be started (%d).\nThe schedule was written to %s.",
                result, written);
    refuse_event_entry(dialog, text, "Execution Error");
    return 0;
}
