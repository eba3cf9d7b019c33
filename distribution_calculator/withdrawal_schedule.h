// The calculator proper: the inputs as the panel's texts, read, clamped and written back; the first year's
// distribution by the three methods from the life tables of the program folder; and the schedule year by year
// from the age to the end age.
#pragma once
#include <cstddef>

constexpr int SCHEDULE_ROWS_MOST = 500;
constexpr int CALCULATOR_FIELD_SIZE = 15;     // 14 characters of a field are read
constexpr int CALCULATOR_AMOUNT_SIZE = 64;
constexpr int CALCULATOR_END_AGE_MOST = 115;  // where the life tables end

// The texts of the input panel's fields and its check marks, as read before and written back after a
// computation.
struct CalculatorInputs {
    char age[CALCULATOR_FIELD_SIZE];          // 103
    char beneficiary[CALCULATOR_FIELD_SIZE];  // 104
    char end_age[CALCULATOR_FIELD_SIZE];      // 112
    char rate[CALCULATOR_FIELD_SIZE];         // 116
    char balance[CALCULATOR_FIELD_SIZE];      // 117
    int table;                                // LIFE_TABLE_SINGLE, _UNIFORM, _JOINT
    int method;                               // METHOD_ANNUITY, _AMORTIZATION, _MINIMUM
};

// The money texts of the read-only fields.
struct CalculatorAmounts {
    char annuity[CALCULATOR_AMOUNT_SIZE];       // 121
    char amortization[CALCULATOR_AMOUNT_SIZE];  // 122
    char minimum[CALCULATOR_AMOUNT_SIZE];       // 123
    char annual[CALCULATOR_AMOUNT_SIZE];        // 115
};

struct WithdrawalSchedule {
    int year_count;
    float age[SCHEDULE_ROWS_MOST];         // the row's whole age
    float balance[SCHEDULE_ROWS_MOST];     // at the end of the row's year
    float withdrawal[SCHEDULE_ROWS_MOST];  // the row's distribution
};

// What the life tables gave: bits of the files that could not be read in full.
constexpr int MORTALITY_FILE_FAILED = 1;
constexpr int JOINT_FILE_FAILED = 2;

// The distribution of one year by method, and the three methods' amounts as money texts in *amounts (null:
// not shown). folder is the program folder with its separator. *failed gains the bits of unreadable files.
float compute_year_withdrawal(const char* folder, float age, float beneficiary_age, float balance, float rate,
                              int table, int method, CalculatorAmounts* amounts, int* failed);

// What calculate_withdrawal_schedule found.
constexpr int SCHEDULE_COMPUTED = 0;
constexpr int SCHEDULE_AGE_ERROR = 1;  // uniform table with an age below 10: nothing changed but the texts
constexpr const char* AGE_ERROR_TEXT = "Ages cannot be less than 10 when using the Uniform Life Table.";
constexpr const char* AGE_ERROR_CAPTION = "Age Error";

// Reads the inputs (an empty field takes its default, a text without a number reads 0), clamps them and writes
// them back into *inputs, then fills *schedule and *amounts. The end age lies between the age and 115.
int calculate_withdrawal_schedule(const char* folder, CalculatorInputs* inputs, WithdrawalSchedule* schedule,
                                  CalculatorAmounts* amounts, int* failed);

// The inputs of the panel as it starts: 50, 45, 59, 4.5, 400000, single life, annuity.
CalculatorInputs default_calculator_inputs();
