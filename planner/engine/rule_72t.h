// The Rule 72(t) distribution amount by the annuity, amortization and minimum methods, from the shipped
// life-expectancy tables jointtab.dat and mort.dat of the program folder.
#pragma once
#include "platform/window_handle.h"

#include <cstddef>

constexpr const char* JOINT_LIFE_FILE_NAME = "jointtab.dat";
constexpr const char* MORTALITY_FILE_NAME = "mort.dat";
constexpr int LIFE_TABLE_OLDEST_AGE = 115;    // mort.dat's q(0..115), jointtab.dat's pairs up to (115, 115)
constexpr int SINGLE_LIFE_OLDEST_AGE = 111;   // S(0..111)
constexpr int UNIFORM_LIFE_YOUNGEST_AGE = 10; // U(10..115)
constexpr int MORTALITY_LINE_COUNT = 116;
constexpr int SINGLE_LIFE_LINE_COUNT = 112;
constexpr int UNIFORM_LIFE_LINE_COUNT = 106;

// Life-expectancy tables (EventRecord.one_time of a 72(t) event) and methods (EventRecord.subtype).
constexpr int LIFE_TABLE_SINGLE = 0;
constexpr int LIFE_TABLE_UNIFORM = 1;
constexpr int LIFE_TABLE_JOINT = 2;
constexpr int METHOD_ANNUITY = 0;
constexpr int METHOD_AMORTIZATION = 1;
constexpr int METHOD_MINIMUM = 2;

// The three tables of mort.dat; a value the file does not hold (missing or short file) is 0.
struct MortalityTables {
    float death_probability[MORTALITY_LINE_COUNT];   // q(0..115), a fraction
    float single_life[SINGLE_LIFE_LINE_COUNT];       // S(0..111)
    float uniform_life[UNIFORM_LIFE_LINE_COUNT];     // U(10..115)
};

// Reads mort.dat of the program folder afresh; returns 1 when the file held all 334 values.
int read_mortality_tables(MortalityTables* tables);
// The joint life expectancy of the whole ages older and younger (0 <= younger <= older <= 115) read afresh from
// jointtab.dat of the program folder; 0 for any other pair or when the file does not hold it.
float read_joint_life_expectancy(int older, int younger);

// The yearly amount of the method (0, 1, 2) by the life table (0, 1, 2) for the owner's age, the beneficiary's
// age, the balance and the rate in percent; 0 when it cannot be computed. display 1 also shows the three
// method amounts, rounded and as money, in controls 121 (annuity), 122 (amortization) and 123 (minimum) of
// window, the Rule 72(t) dialog.
float compute_72t_distribution(WindowHandle window, float age, float beneficiary_age, float balance, float rate,
                               int table, int method, int display);
// The level yearly payment that pays off principal at rate (a fraction) in count years:
// P x r / (1 - 1 / (1 + r)^n), the power taken with a real exponent. 0 when it cannot be computed (r or n not
// above 0).
float compute_level_payment(float principal, float rate, float count);
// The whole number nearest to x, halves up (for the non-negative amounts it serves; a negative x is truncated
// toward zero).
float round_half_up(float x);
