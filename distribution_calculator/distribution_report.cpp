// The calculator's printed report.
#include "distribution_calculator/distribution_report.h"

#include "distribution_calculator/calculator_money.h"
#include "distribution_calculator/schedule_file.h"
#include "common/rule72t/rule_72t_amounts.h"
#include "common/drawing/axis_scale.h"
#include "platform/local_clock.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr Colour BLACK = rgb(0, 0, 0);
constexpr int LINE_SIZE = 1024;
constexpr int CELL_SIZE = 64;   // a cell of a row: any float printed "%f"
using Cells = char[PRINT_TABLE_COLUMNS][CELL_SIZE];
constexpr const char* REPORT_TITLE = "Rule 72T Account Balance and Distributions";
constexpr const char* MONTH_NAMES[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};

// The cells of a line, split at tabs and the newline; each ends with the blank that replaced its separator.
// Returns the number of non-empty cells (at most PRINT_TABLE_COLUMNS).
int split_cells(const char* line, Cells& cells) {
    int count = 0, n = 0;
    char cell[LINE_SIZE + 2];
    for (const char* p = line;; ++p) {
        const bool end = *p == '\0';
        if (end || *p == '\t' || *p == '\n') {
            if (!end) cell[n++] = ' ';
            cell[n] = '\0';
            if (n > 0 && !(n == 1 && cell[0] == ' ' && end) && count < PRINT_TABLE_COLUMNS)
                std::snprintf(cells[count++], CELL_SIZE, "%s", cell);
            n = 0;
            if (end) break;
        } else if (n < LINE_SIZE) {
            cell[n++] = *p;
        }
    }
    return count;
}

void parse_table_header(DrawSurface* s, const char* line, PrintTable* t) {
    Cells cells;
    t->column_count = split_cells(line, cells);
    for (int j = 0; j < t->column_count; ++j) {
        std::snprintf(t->column_names[j], PRINT_TABLE_NAME_SIZE, "%s", cells[j]);
        const DrawSize size = text_extent(s, t->column_names[j]);
        t->column_widths[j] = j == 0 || std::strlen(t->column_names[j]) >= 13 ? size.width : 15 * t->char_width;
        t->line_height = size.height;
    }
}

// 1 with the row read, 0 at a terminator line, -1 for a cell that is no finite number.
int parse_table_row(const char* line, PrintTable* t, int row) {
    if (std::strstr(line, "Do")) return 0;
    Cells cells;
    const int count = split_cells(line, cells);
    for (int j = 0; j < count; ++j) {
        const double v = std::strtod(cells[j], nullptr);
        if (!std::isfinite(v) || std::fabs(v) > 3.4e38) return -1;
        t->rows[row][j] = static_cast<float>(v);
    }
    return 1;
}

void money_text(float value, const char* format, char* out, std::size_t size) {
    char number[CALCULATOR_AMOUNT_SIZE];
    std::snprintf(number, sizeof number, format, static_cast<double>(value));
    format_calculator_currency_amount(number);
    std::snprintf(out, size, "%s", number);
}

struct Page {
    DrawSurface* s;
    int width, height, line, c;
    const std::uint32_t* colours;
};

void draw_outline(DrawSurface* s, DrawRect r) {
    set_pen(s, PenStyle::solid, 1, BLACK);
    set_null_brush(s);
    draw_rectangle(s, r);
}

void print_calculator_page_header(const Page& p, int page_number) {
    const int l = p.line;
    DrawRect r{0, 2 * l, p.width, 4 * l + l / 2 + l / 2};
    set_pen(p.s, PenStyle::solid, 4, system_colour(SystemColour::active_caption));
    set_null_brush(p.s);
    draw_rectangle(p.s, r);
    const LocalTime now = platform_local_time();
    char date[64], time[32], page[24];
    std::snprintf(date, sizeof date, " %s %d, %d", now.month >= 1 && now.month <= 12 ? MONTH_NAMES[now.month - 1] : "",
                  now.day, now.year);
    std::snprintf(time, sizeof time, " %d:%02d:%02d %s ", now.hour % 12 == 0 ? 12 : now.hour % 12, now.minute,
                  now.second, now.hour < 12 ? "AM" : "PM");
    const int centre = (r.left + r.right) / 2;
    draw_text(p.s, centre, r.top, TextAlign::centre_top, REPORT_TITLE);
    draw_text(p.s, centre, r.top + l, TextAlign::centre_top, date);
    draw_text(p.s, centre, r.top + 2 * l, TextAlign::centre_top, time);
    std::snprintf(page, sizeof page, "Page %d", page_number);
    draw_text(p.s, r.right - 10 * p.c, 2 * l, TextAlign::left_top, page);
}

void draw_printed_bar_graph(const Page& p, const PrintTable& t, int x, int y, int a, int b, const char* title, int k) {
    if (t.row_count <= 0) return;
    float minimum = 0.0f, maximum = 0.0f;
    for (int j = 0; j < t.row_count; ++j) {
        if (t.rows[j][k] < minimum) minimum = t.rows[j][k];
        if (t.rows[j][k] > maximum) maximum = t.rows[j][k];
    }
    const AxisScale scale = compute_axis_values(minimum, maximum, false);
    const float range = scale.range > 0.0f ? scale.range : 1.0f;
    const int bw = a / t.row_count > 0 ? a / t.row_count : 1;
    const int step_y = b / 10;
    const int zero = y + static_cast<int>(scale.bottom / range * static_cast<float>(b));
    set_pen(p.s, PenStyle::solid, 1, BLACK);
    draw_line(p.s, x, y, x, y - b);
    for (int j = 0; j <= t.row_count; ++j) {
        draw_line(p.s, x + j * bw, y, x + j * bw, y + 10);
        if (j > 0) draw_line(p.s, x + j * bw, y, x + j * bw, y - b);
    }
    for (int i = 0; i <= 10; ++i) {
        draw_line(p.s, x - 10, y - i * step_y, x, y - i * step_y);
        draw_line(p.s, x, y - i * step_y, x + bw * t.row_count, y - i * step_y);
        char label[CALCULATOR_AMOUNT_SIZE];
        money_text(scale.bottom + scale.step * static_cast<float>(i), "%12.2f", label, sizeof label);
        draw_text(p.s, x - p.c, y - p.line / 2 - i * step_y, TextAlign::right_top, label);
    }
    int step = 1;
    for (int n = t.row_count; n > 0 && a < n * p.c * 3; n /= 2) step += 2;
    for (int j = 0; j < t.row_count; j += step) {
        char age[16];
        std::snprintf(age, sizeof age, "%d", static_cast<int>(t.rows[j][0]));
        draw_text(p.s, x + j * bw, y + 10, TextAlign::left_top, age);
    }
    draw_text(p.s, x + a / 2 - text_length(title) * p.c / 2, y + p.line * 6 / 5, TextAlign::left_top, title);
    set_solid_brush(p.s, p.colours[k]);
    for (int j = 0; j < t.row_count; ++j) {
        const int top = zero - static_cast<int>(static_cast<float>(b) * (t.rows[j][k] / range));
        draw_rectangle(p.s, DrawRect{x + j * bw, top < zero ? top : zero, x + (j + 1) * bw, top < zero ? zero : top});
    }
}

void print_distribution_information(const Page& p, const CalculatorInputs& in, int x, int y) {
    static const char* const TABLES[3] = {" Single Life", " Uniform Life", " Joint Life"};
    static const char* const METHODS[3] = {" Annuity", " Amortization", " Minimum"};
    const int age = std::atoi(in.age);
    const int end = in.end_age[0] ? std::atoi(in.end_age) : age + 5;
    char balance[CALCULATOR_AMOUNT_SIZE];
    std::snprintf(balance, sizeof balance, "%.19s", in.balance);
    format_calculator_currency_amount(balance);
    char lines[8][96];
    std::snprintf(lines[0], sizeof lines[0], "Distribution Information");
    std::snprintf(lines[1], sizeof lines[1], "Age:              %d", age);
    std::snprintf(lines[2], sizeof lines[2], "Beneficiary Age:  %d", std::atoi(in.beneficiary));
    std::snprintf(lines[3], sizeof lines[3], "End Age:          %d", end);
    std::snprintf(lines[4], sizeof lines[4], "Rate:             %6.3f%%", std::atof(in.rate));
    std::snprintf(lines[5], sizeof lines[5], "Initial Account Balance: %s", balance);
    std::snprintf(lines[6], sizeof lines[6], "Life Expectancy Table:%s", TABLES[in.table >= 0 && in.table < 3 ? in.table : 0]);
    std::snprintf(lines[7], sizeof lines[7], "Method:%s", METHODS[in.method >= 0 && in.method < 3 ? in.method : 0]);
    for (int i = 0; i < 8; ++i) draw_text(p.s, x, y + i * p.line, TextAlign::left_top, lines[i]);
}

void print_table_head(const Page& p, const PrintTable& t, int x, int top) {
    int left = x;
    for (int j = 0; j < t.column_count && j < 3; ++j) {
        const DrawRect box{left, top, left + t.column_widths[j], top + p.line};
        draw_outline(p.s, box);
        draw_text(p.s, (box.left + box.right) / 2, top, TextAlign::centre_top, t.column_names[j]);
        const DrawRect colour{left, top + p.line, box.right, top + 2 * p.line};
        if (j > 0) fill_rect(p.s, colour, p.colours[j]);
        draw_outline(p.s, colour);
        left = box.right;
    }
}

void print_table_row(const Page& p, const PrintTable& t, int row, int x, int y) {
    int left = x;
    for (int j = 0; j < t.column_count && j < 3; ++j) {
        const int right = left + t.column_widths[j];
        draw_outline(p.s, DrawRect{left, y, right, y + p.line});
        char text[CALCULATOR_AMOUNT_SIZE];
        if (j == 0) std::snprintf(text, sizeof text, "%3d", static_cast<int>(t.rows[row][0]));
        else money_text(t.rows[row][j], "%.2f", text, sizeof text);
        draw_text(p.s, right - p.c, y, TextAlign::right_top, text);
        left = right;
    }
}

bool print_distribution_report(PrintJob* job, const PrintTable& t, const CalculatorInputs& in, const Page& p) {
    const int l = p.line;
    const int x_offset = p.width / 3 + 12 * p.c;
    int page = 1;
    if (!begin_print_page(job)) return false;
    print_calculator_page_header(p, page);
    draw_printed_bar_graph(p, t, p.width / 5, p.height / 3 - l, p.width / 4, p.height / 5, "Account Balance", 1);
    draw_printed_bar_graph(p, t, p.width - p.width / 3, p.height / 3 - l, p.width / 4, p.height / 5, "Distributions", 2);
    int top = p.height / 3 + 3 * l;
    print_distribution_information(p, in, 0, top);
    print_table_head(p, t, x_offset, top);
    int y = top + 2 * l, counter = 0, limit = FIRST_PAGE_ROWS;
    for (int row = 0; row < t.row_count; ++row) {
        if (++counter > limit) {
            if (!end_print_page(job) || !begin_print_page(job)) return false;
            print_calculator_page_header(p, ++page);
            print_distribution_information(p, in, 0, 8 * l);
            print_table_head(p, t, x_offset, 8 * l);
            y = 10 * l;
            counter = 0;
            limit = LATER_PAGE_ROWS - 1;
        }
        print_table_row(p, t, row, x_offset, y);
        y += l;
    }
    return end_print_page(job) != 0;
}

}  // namespace

int read_distribution_table_file(const char* path, DrawSurface* s, PrintTable* t) {
    std::memset(t, 0, sizeof *t);
    std::FILE* f = std::fopen(path, "r");
    if (!f) return 0;
    const TextMetrics tm = text_metrics(s);
    t->char_width = tm.average_width;
    t->line_height = tm.height;
    char line[LINE_SIZE];
    int ok = 1;
    if (std::fgets(line, sizeof line, f)) parse_table_header(s, line, t);
    while (ok && t->row_count < PRINT_TABLE_ROWS && std::fgets(line, sizeof line, f)) {
        if (std::strstr(line, "---------") || std::strlen(line) < 2) continue;
        const int result = parse_table_row(line, t, t->row_count);
        if (result == 0) break;
        if (result < 0) ok = 0;
        else ++t->row_count;
    }
    std::fclose(f);
    return ok;
}

ReportOutcome print_rule72t_report(const char* path, const WithdrawalSchedule& schedule, const CalculatorInputs& in,
                                   const std::uint32_t* colours) {
    Printer* printer = open_default_printer();
    if (!printer) return ReportOutcome::no_printer;
    DrawSurface* measure = printer_surface(printer);
    auto table = std::make_unique<PrintTable>();
    if (!measure || !write_schedule_file(path, schedule) || !read_distribution_table_file(path, measure, table.get())) {
        close_printer(printer);
        return ReportOutcome::file_error;
    }
    const PrinterInfo info = printer_info(printer);
    ReportOutcome outcome = ReportOutcome::failed;
    if (PrintJob* job = start_print_job(printer, "Printing Schedule", nullptr, nullptr)) {
        DrawSurface* s = print_job_surface(job);
        const TextMetrics tm = text_metrics(s);
        const Page page{s, info.page_width, info.page_height, table->line_height > 0 ? table->line_height : tm.height,
                        table->char_width > 0 ? table->char_width : tm.average_width, colours};
        const bool printed = print_distribution_report(job, *table, in, page);
        if (!printed) cancel_print_job(job);
        outcome = finish_print_job(job) == PrintOutcome::printed && printed ? ReportOutcome::printed : ReportOutcome::failed;
    }
    close_printer(printer);
    return outcome;
}
