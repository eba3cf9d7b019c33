// The refinance analysis: the checks, the two futures walked month by month, the yearly rows and their files.
#include "planner/calculators/refinance_analysis.h"

#include "planner/calculators/calculator_fields.h"
#include "planner/model/loan_math.h"
#include "planner/model/amount_cell.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"

#include <cmath>
#include <cstdio>
#include <cstring>

RefinanceInputs g_refinance_inputs = {};
float g_refinance_tax_rate = 15.0f;
float g_refinance_savings_rate = 5.0f;

namespace {

constexpr const char* YEARS_CAPTION = "Number of Years Error!";
constexpr const char* PRINT_FILE = "refprt.tmp";
constexpr const char* GRAPH_FILE = "ref.tmp";

int check_years(WindowHandle owner, float years) {
    if (!(years > 0.0f)) {
        calculator_warning(owner, "The number of years be greater than 0.", YEARS_CAPTION);
        return 0;
    }
    if (!(years <= 50.0f)) {
        calculator_warning(owner, "The number of years be less than 50.", YEARS_CAPTION);
        return 0;
    }
    return 1;
}

int check_rate_text(WindowHandle owner, float value, float minimum, float maximum, const char* what,
                    const char* caption) {
    if (minimum <= value && value <= maximum) return 1;
    char text[120];
    std::snprintf(text, sizeof text, "The %s must be between %-7.2f%% and %-7.2f%%.", what,
                  static_cast<double>(minimum), static_cast<double>(maximum));
    calculator_error(owner, text, caption);
    return 0;
}

int checks_pass(WindowHandle owner, const RefinanceEntries& e) {
    if (!check_range_or_message(owner, static_cast<float>(e.start_age), 1.0f, 120.0f, AGE_MESSAGE, "AGE ERROR"))
        return 0;
    if (!check_range_or_message(owner, e.amount, 1.0f, 100000000.0f, AMOUNT_MESSAGE, "AMOUNT ERROR")) return 0;
    if (!check_range_or_message(owner, e.rate, 1.0f, 1000.0f, LOAN_RATE_MESSAGE, "RATE ERROR")) return 0;
    if (!check_years(owner, e.years)) return 0;
    if (!check_range_or_message(owner, static_cast<float>(e.refinance_age), 1.0f, 120.0f, AGE_MESSAGE,
                                "AGE ERROR"))
        return 0;
    if (e.refinance_age < e.start_age) {
        calculator_warning(owner,
                           "The age at refinancing must be greater the the age of the orginal mortgage.",
                           "Age Error!");
        return 0;
    }
    return check_range_or_message(owner, e.cash_out, 0.0f, 100000000.0f, AMOUNT_MESSAGE, "AMOUNT ERROR");
}

int later_checks_pass(WindowHandle owner, const RefinanceEntries& e) {
    if (!check_range_or_message(owner, e.new_rate, 1.0f, 1000.0f, LOAN_RATE_MESSAGE, "RATE ERROR")) return 0;
    if (!check_years(owner, e.new_years)) return 0;
    if (!check_tax_rate_range(owner, e.tax_rate, 1.0f, 100.0f, "RATE ERROR")) return 0;
    if (!check_savings_rate_range(owner, e.savings_rate, -200.0f, 200.0f, "RATE ERROR")) return 0;
    return 1;
}

// One future: a loan, its savings and equity, and the sums of the current year.
struct Future {
    LoanMonthWalk loan;
    float payment;
    int32_t end_year;   // the first year after the loan's whole years
    float savings, equity;
    float principal, interest, savings_interest;   // of the year
    float tax_saving, savings_tax;
};

void pay_month(Future& f, float most, float monthly_savings_rate) {
    f.savings += most;
    int32_t paid = 0;
    float principal = walk_loan_month(f.loan, nullptr, &paid);
    float interest = 0.0f;
    // Once the loan is repaid its future pays nothing and counts no interest.
    if (paid) {
        interest = f.payment - principal;
        if (interest < 0.0f) interest = 0.0f;
        f.principal += principal;
        f.equity += principal;
        f.savings -= f.payment;
    }
    f.interest += interest;
    float earned = f.savings * monthly_savings_rate;
    f.savings_interest += earned;
    f.savings += earned;
}

void end_year(Future& f, int32_t year, float tax) {
    f.tax_saving = f.interest * tax;
    f.savings_tax = f.savings_interest * tax;
    f.savings -= f.savings_tax;
    if (year < f.end_year) f.savings += f.tax_saving;
}

void start_year(Future& f) {
    f.principal = f.interest = f.savings_interest = f.tax_saving = f.savings_tax = 0.0f;
}

// Savings at a high rate over many years can grow past what a float holds: such a future is not shown.
bool future_finite(const Future& f) {
    const float figures[] = {f.savings, f.equity, f.principal, f.interest, f.savings_interest, f.tax_saving,
                             f.savings_tax, f.savings + f.equity};
    for (float v : figures)
        if (!std::isfinite(v)) return false;
    return true;
}

// Both files of one analysis; every way out ends and closes them.
struct AnalysisFiles {
    std::FILE* print = nullptr;
    std::FILE* graph = nullptr;
    int graph_failed = 0;
};

std::FILE* open_in_data_folder(const char* name) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, name);
    return std::fopen(path, "wt");
}

// refprt.tmp anew with its header; nullptr (after the message) when it cannot be created.
std::FILE* start_print_file(WindowHandle owner) {
    std::FILE* print = open_in_data_folder(PRINT_FILE);
    if (!print) {
        calculator_error(owner, "Cannot open refprt.tmp for writing!", "FILE ERROR");
        return nullptr;
    }
    std::fprintf(print, "%s\tNet Worth\tSavings\tEquity\t+Diff. in Mon. Pay.\t+Principal\t-Interest"
                        "\t+Tax Savings\t-Savings Interest\t-Tax on Interest\n",
                 g_show_years ? "Year" : "Age");
    return print;
}

void write_graph_group(std::FILE* graph, int32_t month, float existing, float refinanced) {
    if (!graph) return;
    std::fprintf(graph, "0.0\n0.0\n%f %f %f\n", static_cast<double>(month), static_cast<double>(existing),
                 static_cast<double>(refinanced));
}

int close_files(AnalysisFiles& files) {
    int graph_ok = 0;
    if (files.print) {
        std::fputs("Dooone\nDooone\n", files.print);
        std::fclose(files.print);
        files.print = nullptr;
    }
    if (files.graph) {
        std::fputs("Done\nDone\n", files.graph);
        graph_ok = std::ferror(files.graph) == 0;
        graph_ok = std::fclose(files.graph) == 0 && graph_ok;
        files.graph = nullptr;
    }
    return graph_ok;
}

class RowWriter {
public:
    RowWriter(RefinanceResult& result, std::FILE* print) : result_(result), print_(print) {}
    // Adds a row to the list and the print file; 0 when the list is full.
    int add(int32_t label, char side, const float* cells) {
        if (result_.row_count >= REFINANCE_ROW_ROOM) return 0;
        RefinanceRow& row = result_.rows[result_.row_count++];
        std::snprintf(row.label, sizeof row.label, g_show_years ? "%4d %c" : "%3d %c", label, side);
        std::memcpy(row.cells, cells, sizeof row.cells);
        if (print_) {
            std::fputs(row.label, print_);
            for (float v : row.cells) {
                char cell[40];
                std::snprintf(cell, sizeof cell, "%16.2f", static_cast<double>(v));
                format_amount_cell(cell);
                std::fprintf(print_, "\t%s", cell);
            }
            std::fputc('\n', print_);
        }
        return 1;
    }

private:
    RefinanceResult& result_;
    std::FILE* print_;
};

}  // namespace

const char* refinance_schedule_column_title(int column) {
    static const char* const TITLES[] = {"Age",        "Net Worth", "Savings",      "Equity",
                                         "+Diff. in Mon. Pay.", "+Principal", "-Interest", "+Tax Savings",
                                         "+Savings Interest",   "-Tax on Interest"};
    if (column == 0) return g_show_years ? "Year" : "Age";
    return column > 0 && column < 10 ? TITLES[column] : "";
}

int check_tax_rate_range(WindowHandle owner, float value, float minimum, float maximum, const char* caption) {
    return check_rate_text(owner, value, minimum, maximum, "Tax Rate", caption);
}

int check_savings_rate_range(WindowHandle owner, float value, float minimum, float maximum, const char* caption) {
    return check_rate_text(owner, value, minimum, maximum, "Savings Rate", caption);
}

int principal_repaid_before(int32_t start_age, float amount, float rate, float years, int32_t refinance_age,
                            float* repaid) {
    *repaid = 0.0f;
    if (refinance_age <= 0) return 0;
    int32_t months = static_cast<int32_t>(years * 12.0f);
    LoanMonthWalk walk = start_loan_walk(amount, monthly_loan_rate(rate), months, 0.0f, 0);
    float sum = 0.0f;
    float end = static_cast<float>(start_age) + years;
    // A walk that would never meet the age is not made; an age beyond the loan gets all that was repaid.
    if (refinance_age < start_age || !(years > 0.0f) || years > 50.0f) return 0;
    for (int32_t year = start_age; static_cast<float>(year) < end; ++year) {
        if (year == refinance_age) {
            *repaid = sum;
            return 1;
        }
        for (int m = 0; m < 12; ++m) sum += walk_loan_month(walk);
    }
    *repaid = sum;
    return 0;
}

int run_refinance_analysis(WindowHandle owner, const RefinanceEntries& e, int mode, RefinanceResult& r) {
    r.row_count = 0;
    r.graph_written = 0;
    r.amount_derived = 0;
    if (!checks_pass(owner, e)) return 1;
    float a1 = e.refinanced_amount;
    if (a1 <= 0.0f) {
        float repaid = 0.0f;
        if (principal_repaid_before(e.start_age, e.amount, e.rate, e.years, e.refinance_age, &repaid)) {
            a1 = e.amount - repaid + e.cash_out;
            r.amount_derived = 1;
        }
    }
    r.derived_amount = a1;
    if (!later_checks_pass(owner, e)) return 1;

    float tax = static_cast<float>(static_cast<double>(e.tax_rate) * 0.01);
    float monthly_savings = static_cast<float>(static_cast<double>(e.savings_rate) * (1.0 / 12.0) * 0.01);
    if (e.costs_in_loan) a1 += e.closing_costs;
    if (e.points_in_loan) a1 += static_cast<float>(e.points * 0.01f) * a1;
    float p0 = compute_loan_payment(e.amount, monthly_loan_rate(e.rate), e.years * 12.0f);
    float costs = static_cast<float>(e.points * 0.01f) * a1 + e.closing_costs;
    float p1 = compute_loan_payment(a1, monthly_loan_rate(e.new_rate), e.new_years * 12.0f);
    r.existing_payment = p0;
    r.refinanced_amount = a1;
    r.costs = costs;
    r.new_payment = p1;
    const float shown[] = {p0, a1, costs, p1};
    if (!results_can_be_shown(owner, shown, 4)) return 1;
    float most = p0 > p1 ? p0 : p1;

    const int32_t s0 = e.start_age, s1 = e.refinance_age;
    const float existing_end = static_cast<float>(s0) + e.years;
    const float refinanced_end = static_cast<float>(s1) + e.new_years;
    const bool new_ends_first = refinanced_end <= existing_end;
    const int32_t last_year = static_cast<int32_t>(new_ends_first ? existing_end : refinanced_end);
    r.months_shown = static_cast<int32_t>(new_ends_first ? (existing_end - static_cast<float>(s1)) * 12.0f
                                                         : e.new_years * 12.0f);

    Future old_f{}, new_f{};
    old_f.loan = start_loan_walk(e.amount, monthly_loan_rate(e.rate), static_cast<int32_t>(e.years * 12.0f), 0, 0);
    old_f.payment = p0;
    old_f.end_year = static_cast<int32_t>(existing_end);
    old_f.savings = costs;
    new_f.loan = start_loan_walk(a1, monthly_loan_rate(e.new_rate), static_cast<int32_t>(e.new_years * 12.0f), 0, 0);
    new_f.payment = p1;
    new_f.end_year = static_cast<int32_t>(refinanced_end);
    new_f.savings = e.cash_out_as_savings ? e.cash_out : 0.0f;
    const float held_out = e.cash_out_as_savings ? e.cash_out : 0.0f;

    AnalysisFiles files;
    files.print = start_print_file(owner);
    if (mode == REFINANCE_GRAPH) {
        files.graph = open_in_data_folder(GRAPH_FILE);
        if (!files.graph) {
            calculator_error(owner, "Cannot open ref.tmp for writing!", "FILE ERROR");
            close_files(files);
            return 0;
        }
        std::fprintf(files.graph, "1\nDummy\nDummy\nDummy\n%f\n2\nExisting Mortgage\nRefinanced Mortgage\n",
                     static_cast<double>(r.months_shown));
        write_graph_group(files.graph, 0, old_f.savings + old_f.equity, new_f.savings + new_f.equity - held_out);
    }
    RowWriter rows(r, mode == REFINANCE_ROWS ? files.print : nullptr);
    auto label_of = [](int32_t age_label, int32_t year) {
        return g_show_years ? static_cast<int32_t>(g_birth_year + year + g_birthday_ahead) : age_label;
    };
    auto add_pair = [&](int32_t label, bool yearly) {
        float o[REFINANCE_CELLS] = {old_f.savings + old_f.equity, old_f.savings, old_f.equity};
        float n[REFINANCE_CELLS] = {new_f.savings + new_f.equity - held_out, new_f.savings, new_f.equity};
        if (yearly) {
            float diff_o = 12.0f * most - 12.0f * p0, diff_n = 12.0f * most - 12.0f * p1;
            const float o_rest[] = {diff_o < 1.0f ? 0.0f : diff_o, old_f.principal, old_f.interest,
                                    old_f.tax_saving, old_f.savings_interest, old_f.savings_tax};
            const float n_rest[] = {diff_n < 1.0f ? 0.0f : diff_n, new_f.principal, new_f.interest,
                                    new_f.tax_saving, new_f.savings_interest, new_f.savings_tax};
            std::memcpy(o + 3, o_rest, sizeof o_rest);
            std::memcpy(n + 3, n_rest, sizeof n_rest);
        }
        return rows.add(label, 'O', o) && rows.add(label, 'R', n);
    };
    bool room = true;
    if (mode == REFINANCE_ROWS) room = add_pair(label_of(s1, s1), false);

    int32_t since = 0;
    int32_t break_even = -1;
    bool finite = true;
    for (int32_t year = s0; room && finite && year < last_year; ++year) {
        start_year(old_f);
        start_year(new_f);
        for (int m = 0; finite && m < 12; ++m) {
            if (year < s1) {
                walk_loan_month(old_f.loan);
                continue;
            }
            pay_month(old_f, most, monthly_savings);
            pay_month(new_f, most, monthly_savings);
            finite = future_finite(old_f) && future_finite(new_f);
            if (!finite) break;
            if (break_even < 0 && new_f.savings + new_f.equity - held_out >= old_f.savings + old_f.equity)
                break_even = since;
            ++since;
            if (mode == REFINANCE_GRAPH && since % 4 == 0)
                write_graph_group(files.graph, since, old_f.savings + old_f.equity,
                                  new_f.savings + new_f.equity - held_out);
        }
        if (!finite || year < s1) continue;
        end_year(old_f, year, tax);
        end_year(new_f, year, tax);
        finite = future_finite(old_f) && future_finite(new_f);
        if (finite && mode == REFINANCE_ROWS) room = add_pair(label_of(year + 1, year), true);
    }
    if (!finite) {
        // Nothing of an analysis that overflowed is shown or printed: the print file keeps its header only and
        // the graph file is not handed on.
        close_files(files);
        files.print = start_print_file(owner);
        close_files(files);
        r.row_count = 0;
        show_result_too_large(owner);
        return 1;
    }
    r.break_even_month = break_even < 0 ? since : break_even;
    int graph_ok = close_files(files);
    r.graph_written = mode == REFINANCE_GRAPH && graph_ok;
    return 0;
}
