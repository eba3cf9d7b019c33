// rule72t_calc: what the Rule 72(t) calculator shows for a set of inputs, read from the life tables beside this
// tool: the input fields as they are written back, the amounts, any message box as "CAPTION: text", the
// schedule's rows; with --data FOLDER it also writes rule72t.dat there, and with --print prints the report on
// the headless print service and lists its pages.
//   rule72t_calc [--data FOLDER] [--print] AGE= BENEFICIARY= END= RATE= BALANCE= TABLE=single|uniform|joint
//                METHOD=annuity|amortization|minimum CURRENCY=word
#include "distribution_calculator/calculator_money.h"
#include "distribution_calculator/distribution_report.h"
#include "distribution_calculator/schedule_file.h"
#include "distribution_calculator/withdrawal_schedule.h"
#include "common/rule72t/rule_72t_amounts.h"
#include "common/rule72t/rule_72t_life_tables.h"
#include "distribution_calculator/result_graph.h"
#include "platform/headless/printing_log.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct Choice {
    const char* word;
    int value;
};
constexpr Choice TABLES[] = {{"single", LIFE_TABLE_SINGLE}, {"uniform", LIFE_TABLE_UNIFORM}, {"joint", LIFE_TABLE_JOINT}};
constexpr Choice METHODS[] = {
    {"annuity", METHOD_ANNUITY}, {"amortization", METHOD_AMORTIZATION}, {"minimum", METHOD_MINIMUM}};

template <std::size_t N>
bool choose(const char* word, const Choice (&choices)[N], int* out) {
    for (const Choice& c : choices)
        if (std::strcmp(word, c.word) == 0) {
            *out = c.value;
            return true;
        }
    return false;
}

template <std::size_t N>
void set_field(char (&field)[N], const char* text) { std::snprintf(field, N, "%s", text); }

std::string folder_of(const char* path) {
    std::string p = path;
    const std::size_t cut = p.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : p.substr(0, cut + 1);
}

}  // namespace

int main(int argc, char** argv) {
    CalculatorInputs in = default_calculator_inputs();
    std::string data;
    bool print = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::size_t eq = arg.find('=');
        const std::string key = arg.substr(0, eq), value = eq == std::string::npos ? "" : arg.substr(eq + 1);
        if (arg == "--data" && i + 1 < argc) {
            data = argv[++i];
            if (!data.empty() && data.back() != '/' && data.back() != '\\') data += '/';
        } else if (arg == "--print") {
            print = true;
        } else if (key == "AGE") set_field(in.age, value.c_str());
        else if (key == "BENEFICIARY") set_field(in.beneficiary, value.c_str());
        else if (key == "END") set_field(in.end_age, value.c_str());
        else if (key == "RATE") set_field(in.rate, value.c_str());
        else if (key == "BALANCE") set_field(in.balance, value.c_str());
        else if (key == "CURRENCY") apply_calculator_currency_words(value.c_str());
        else if (!(key == "TABLE" && choose(value.c_str(), TABLES, &in.table)) &&
                 !(key == "METHOD" && choose(value.c_str(), METHODS, &in.method))) {
            std::fprintf(stderr, "rule72t_calc: what is %s?\n", argv[i]);
            return 2;
        }
    }
    const std::string program = folder_of(argv[0]);
    auto schedule = std::make_unique<WithdrawalSchedule>();
    CalculatorAmounts amounts{};
    int failed = 0;
    const int result = calculate_withdrawal_schedule(program.c_str(), &in, schedule.get(), &amounts, &failed);
    if (failed & MORTALITY_FILE_FAILED)
        std::printf("FILE ERROR: %s in the program folder is missing or damaged.\n", MORTALITY_FILE_NAME);
    else if (failed & JOINT_FILE_FAILED)
        std::printf("FILE ERROR: %s in the program folder is missing or damaged.\n", JOINT_LIFE_FILE_NAME);
    std::printf("103 \"%s\"\n104 \"%s\"\n112 \"%s\"\n116 \"%s\"\n117 \"%s\"\n", in.age, in.beneficiary, in.end_age,
                in.rate, in.balance);
    if (result == SCHEDULE_AGE_ERROR) {
        std::printf("%s: %s\n", AGE_ERROR_CAPTION, AGE_ERROR_TEXT);
        return 0;
    }
    std::printf("115 \"%s\"\n121 \"%s\"\n122 \"%s\"\n123 \"%s\"\n", amounts.annual, amounts.annuity,
                amounts.amortization, amounts.minimum);
    for (int k = 0; k < schedule->year_count; ++k)
        std::printf("row %d: age %.0f withdrawal %.2f balance %.2f\n", k, static_cast<double>(schedule->age[k]),
                    static_cast<double>(schedule->withdrawal[k]), static_cast<double>(schedule->balance[k]));
    if (!data.empty()) {
        const std::string path = data + SCHEDULE_FILE_NAME;
        if (!write_schedule_file(path.c_str(), *schedule)) {
            std::printf("FILE OPEN ERROR: Cannot open %s for reading.\n", path.c_str());
            return 1;
        }
        std::printf("wrote %s\n", path.c_str());
    }
    if (print) {
        const std::string path = (data.empty() ? program : data) + SCHEDULE_FILE_NAME;
        set_headless_default_printer(HeadlessPrinter{1, "Laser", 600, 600, 5100, 6600});
        const ReportOutcome outcome = print_rule72t_report(path.c_str(), *schedule, in, CALCULATOR_DEFAULT_COLOURS);
        if (outcome == ReportOutcome::file_error) {
            std::printf("%s: ", FILE_OPEN_ERROR_CAPTION);
            std::printf(FILE_OPEN_ERROR_FORMAT, path.c_str());
            std::printf("\n");
            return 1;
        }
        for (const PrintedDocument& doc : printed_documents()) {
            std::printf("document \"%s\", %zu pages\n", doc.name.c_str(), doc.pages.size());
            for (std::size_t p = 0; p < doc.pages.size(); ++p) std::printf("page %zu:\n%s", p + 1, doc.pages[p].c_str());
        }
    }
    return 0;
}
