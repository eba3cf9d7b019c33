// The schedule file "plotter.dat" through which the planner hands a loan's yearly schedule to the schedule
// printer.
#include "planner/model/plotter_schedule.h"

#include "common/helpers/folders.h"
#include "common/helpers/money_text.h"
#include "common/helpers/safe_file_write.h"
#include "planner/model/scenario_tables.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double ONE_TWELFTH = 1.0 / 12.0;
constexpr const char* COLUMN_HEADER =
    " Year \t Yearly Principal \t Yearly Interest \t Total Interest \t Loan Balance ";
constexpr const char* INTEREST_ONLY_LINE = "This is an interest-only loan.";
constexpr const char* NOT_INTEREST_ONLY_LINE = "         ";

// Whole months of a month count, never below 0 and inside the integer range.
int32_t whole_months(float months) {
    if (!(months > 0.0f)) return 0;
    if (months >= 2147483648.0f) return 2147483647;
    return static_cast<int32_t>(months);
}

void put_line(std::string& file, const char* text) {
    file += text;
    file += '\n';
}

}  // namespace

float compute_schedule_payment(float principal, float years, float rate_percent) {
    float yearly = static_cast<float>(rate_percent * 0.01);
    float monthly = static_cast<float>(yearly * ONE_TWELFTH);
    float months = years * 12.0f;
    if (monthly > 0.0f && months >= 1.0f) {
        float growth = static_cast<float>(std::pow(static_cast<double>(1.0f + monthly), static_cast<double>(months)));
        float divisor = static_cast<float>(1.0 - 1.0 / growth);
        if (divisor > 0.0f) return static_cast<float>(principal * yearly * ONE_TWELFTH / divisor);
    }
    int32_t spread = whole_months(months);
    return principal / static_cast<float>(spread < 1 ? 1 : spread);
}

int write_plotter_schedule(const char* file_name, int32_t first_row, float principal, float years,
                           float rate_percent, const char* title_1, const char* title_2, const char* date_word,
                           const char* info_1, const char* info_2, char* info_3, std::size_t info_3_size,
                           const char* info_4, int32_t interest_only) {
    float yearly = static_cast<float>(rate_percent * 0.01);
    float payment = compute_schedule_payment(principal, years, rate_percent);

    char money[64];
    std::snprintf(money, sizeof money, "%.2f", payment);
    format_money(money);
    if (info_3 && info_3_size > 0) std::snprintf(info_3, info_3_size, "Monthly Payment: %s", money);

    // The whole file is made first and then put in place in one step: the printer never reads half a schedule,
    // and a failed write leaves the last schedule as it was.
    std::string file;
    char line[256];
    put_line(file, g_preferences.print_banner ? "BANNER" : "NOBANNER");
    put_line(file, "COLOR");
    for (uint32_t colour : g_graph_colours) {
        std::snprintf(line, sizeof line, "%lx", static_cast<unsigned long>(colour));
        put_line(file, line);
    }
    put_line(file, g_preferences.print_logo ? "LOGO" : "NOLOGO");
    put_line(file, g_preferences.print_watermark ? "WATERMARK" : "NOWATERMARK");
    put_line(file, title_1);
    put_line(file, title_2);
    put_line(file, date_word);
    put_line(file, g_preferences.print_graphs ? "PLOT" : "NOPLOT");
    put_line(file, "DATA");
    put_line(file, info_1);
    put_line(file, info_2);
    put_line(file, info_3 ? info_3 : "");
    put_line(file, info_4);
    put_line(file, interest_only == 1 ? INTEREST_ONLY_LINE : NOT_INTEREST_ONLY_LINE);
    put_line(file, COLUMN_HEADER);

    float balance = principal;
    float year_principal = 0.0f, year_interest = 0.0f, total_interest = 0.0f;
    int32_t row = first_row;
    int counter = 1;
    int32_t months = whole_months(years * 12.0f);
    for (int32_t month = 0; month < months; ++month) {
        float interest = static_cast<float>(ONE_TWELFTH * yearly * balance);
        year_interest += interest;
        total_interest += interest;
        if (interest_only == 1) {
            year_principal = 0.0f;
        } else {
            float repaid = payment - interest;
            year_principal += repaid;
            balance -= repaid;
        }
        if (balance < 0.0f) balance = 0.0f;
        if (++counter > 12) {
            std::snprintf(line, sizeof line, "%d\t%.2f\t%.2f\t%.2f\t%.2f", static_cast<int>(row), year_principal,
                          year_interest, total_interest, balance);
            put_line(file, line);
            ++row;
            year_principal = 0.0f;
            year_interest = 0.0f;
            counter = 1;
        }
    }
    put_line(file, PLOTTER_SCHEDULE_END);
    join_path(g_path_buffer, g_data_folder, file_name);
    return write_file_safely(g_path_buffer, file.data(), file.size(), 1) ? 0 : EOF;
}
