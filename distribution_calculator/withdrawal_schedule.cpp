// The calculator's inputs, its yearly distribution and the schedule.
#include "distribution_calculator/withdrawal_schedule.h"

#include "distribution_calculator/calculator_money.h"
#include "common/rule72t/rule_72t_amounts.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The leading number of a field's text; false when the field is empty. A text without a number, or one that
// reads as an infinity, NaN or beyond a double, is 0.
bool read_field(const char* text, double* value) {
    char buffer[CALCULATOR_FIELD_SIZE];
    std::snprintf(buffer, sizeof buffer, "%s", text);
    *value = 0.0;
    if (buffer[0] == '\0') return false;
    const char* p = buffer;
    while (*p == ' ' || *p == '\t') ++p;
    // Only plain decimal texts count: strtod would also take "inf", "nan" and hexadecimal figures.
    const char* q = *p == '-' || *p == '+' ? p + 1 : p;
    if (!((*q >= '0' && *q <= '9') || *q == '.')) return true;
    if (q[0] == '0' && (q[1] == 'x' || q[1] == 'X')) return true;
    errno = 0;
    double v = std::strtod(p, nullptr);
    if (errno == ERANGE && std::isinf(v)) v = 0.0;
    *value = std::isfinite(v) ? v : 0.0;
    return true;
}

double clamp(double v, double low, double high) { return v < low ? low : (v > high ? high : v); }

int whole(double v) { return static_cast<int>(clamp(v, -1.0e9, 1.0e9)); }

void write_whole(char (&field)[CALCULATOR_FIELD_SIZE], int value) {
    std::snprintf(field, sizeof field, "%d", value);
}

}  // namespace

CalculatorInputs default_calculator_inputs() {
    CalculatorInputs in{};
    std::snprintf(in.age, sizeof in.age, "50");
    std::snprintf(in.beneficiary, sizeof in.beneficiary, "45");
    std::snprintf(in.end_age, sizeof in.end_age, "59");
    std::snprintf(in.rate, sizeof in.rate, "4.5");
    std::snprintf(in.balance, sizeof in.balance, "400000");
    in.table = LIFE_TABLE_SINGLE;
    in.method = METHOD_ANNUITY;
    return in;
}

float compute_year_withdrawal(const char* folder, float age, float beneficiary_age, float balance, float rate,
                              int table, int method, CalculatorAmounts* amounts, int* failed) {
    MortalityTables m;
    if (read_mortality_file(folder, &m) != LIFE_FILE_READ) *failed |= MORTALITY_FILE_FAILED;
    float joint = 0.0f;
    if (table == LIFE_TABLE_JOINT) {
        const float older = age > beneficiary_age ? age : beneficiary_age;
        const float younger = age > beneficiary_age ? beneficiary_age : age;
        if (read_joint_life_file(folder, static_cast<int>(older), static_cast<int>(younger), &joint) !=
            LIFE_FILE_READ)
            *failed |= JOINT_FILE_FAILED;
    }
    const Rule72tAmounts a = compute_72t_amounts(m, joint, age, balance, rate, table);
    if (amounts) {
        calculator_amount_text(a.annuity, amounts->annuity, sizeof amounts->annuity);
        calculator_amount_text(a.amortization, amounts->amortization, sizeof amounts->amortization);
        calculator_amount_text(a.minimum, amounts->minimum, sizeof amounts->minimum);
    }
    return amount_of_method(a, method);
}

int calculate_withdrawal_schedule(const char* folder, CalculatorInputs* in, WithdrawalSchedule* schedule,
                                  CalculatorAmounts* amounts, int* failed) {
    double age = 0, beneficiary = 0, rate = 0, balance = 0, end = 0;
    if (!read_field(in->age, &age)) age = 1.0;
    if (!read_field(in->beneficiary, &beneficiary)) beneficiary = age;
    const bool end_given = read_field(in->end_age, &end);
    if (!end_given) end = static_cast<double>(whole(age + 5.0));
    if (!read_field(in->rate, &rate)) rate = 4.5;
    read_field(in->balance, &balance);
    balance = clamp(balance, -FLT_MAX, FLT_MAX);

    age = clamp(age, 10.0, 115.0);
    beneficiary = clamp(beneficiary, 1.0, 115.0);
    rate = clamp(rate, 1.0, 100.0);
    std::snprintf(in->rate, sizeof in->rate, "%-8.3f", rate);
    write_whole(in->age, whole(age));
    write_whole(in->beneficiary, whole(beneficiary));

    int end_age = whole(end);
    if (end_age < whole(age)) {
        end_age = whole(age + 5.0);
        write_whole(in->end_age, end_age);
    }
    if (end_age > CALCULATOR_END_AGE_MOST) {
        end_age = CALCULATOR_END_AGE_MOST;
        write_whole(in->end_age, end_age);
    }

    if (in->table == LIFE_TABLE_UNIFORM && (beneficiary < 10.0 || age < 10.0)) return SCHEDULE_AGE_ERROR;

    const float a0 = static_cast<float>(age), b0 = static_cast<float>(beneficiary);
    const float r = static_cast<float>(rate), p0 = static_cast<float>(balance);
    const float first = compute_year_withdrawal(folder, a0, b0, p0, r, in->table, in->method, amounts, failed);
    calculator_amount_text(first, amounts->annual, sizeof amounts->annual);

    // Annuity and amortization pay the first year's amount every year; the minimum divides each year's
    // balance by that year's divisor.
    schedule->year_count = 0;
    float a = a0, b = b0, running = p0;
    for (int i = whole(age); i <= end_age && schedule->year_count < SCHEDULE_ROWS_MOST; ++i) {
        const int k = schedule->year_count;
        const float w = in->method == METHOD_MINIMUM
                            ? compute_year_withdrawal(folder, a, b, running, r, in->table, in->method, nullptr, failed)
                            : first;
        a += 1.0f;
        b += 1.0f;
        running = (running - w) * (1.0f + r * 0.01f);
        if (!std::isfinite(running)) running = running > 0.0f ? FLT_MAX : -FLT_MAX;  // held at the largest float
        schedule->age[k] = static_cast<float>(i);
        schedule->balance[k] = running;
        schedule->withdrawal[k] = w;
        schedule->year_count = k + 1;
    }
    return SCHEDULE_COMPUTED;
}
