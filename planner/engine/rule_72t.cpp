// The Rule 72(t) distribution amount by the annuity, amortization and minimum methods.
#include "planner/engine/rule_72t.h"

#include "planner/engine/run_ages.h"
#include "planner/graphs/currency_amount.h"
#include "planner/shell/folders.h"
#include "platform/dialog_fields.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int LIFE_FILE_LINE_SIZE = 64;   // a line holds at most 29 characters; longer ones are damaged
constexpr int ANNUITY_CONTROL = 121;
constexpr int AMORTIZATION_CONTROL = 122;
constexpr int MINIMUM_CONTROL = 123;

std::FILE* open_life_file(const char* name) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_program_folder, name);
    return std::fopen(path, "rt");
}

// Reads the next line of f as a number. A line longer than the buffer is read to its end, so that it still
// counts as one line. Returns 0 at the end of the file.
int read_value_line(std::FILE* f, float* value) {
    char line[LIFE_FILE_LINE_SIZE];
    if (!std::fgets(line, sizeof line, f)) return 0;
    std::size_t n = std::strlen(line);
    if (n > 0 && line[n - 1] != '\n') {
        int c;
        while ((c = std::fgetc(f)) != EOF && c != '\n') {
        }
    }
    *value = static_cast<float>(std::strtod(line, nullptr));
    return 1;
}

// What a damaged table may hold is kept out of the methods: a value that is no number or lies outside what the
// table can mean counts as a value the file does not hold (0).
constexpr float PROBABILITY_RANGE[2] = {0.0f, 1.0f};
constexpr float LIFE_EXPECTANCY_RANGE[2] = {0.1f, 150.0f};

float value_in_range(float value, const float (&range)[2]) {
    return std::isfinite(value) && value >= range[0] && value <= range[1] ? value : 0.0f;
}

int read_values(std::FILE* f, float* values, int count, const float (&range)[2]) {
    for (int i = 0; i < count; ++i) {
        if (!read_value_line(f, &values[i])) return 0;
        values[i] = value_in_range(values[i], range);
    }
    return 1;
}

void show_method_amount(WindowHandle window, int control_id, float amount) {
    char text[64];
    std::snprintf(text, sizeof text, "%-12.2f", round_half_up(amount));
    format_currency_amount(text, 0);
    platform_set_control_text(window, control_id, text);
}

}  // namespace

int read_mortality_tables(MortalityTables* tables) {
    std::memset(tables, 0, sizeof *tables);
    std::FILE* f = open_life_file(MORTALITY_FILE_NAME);
    if (!f) return 0;
    int complete = read_values(f, tables->death_probability, MORTALITY_LINE_COUNT, PROBABILITY_RANGE) &&
                   read_values(f, tables->single_life, SINGLE_LIFE_LINE_COUNT, LIFE_EXPECTANCY_RANGE) &&
                   read_values(f, tables->uniform_life, UNIFORM_LIFE_LINE_COUNT, LIFE_EXPECTANCY_RANGE);
    std::fclose(f);
    return complete;
}

float read_joint_life_expectancy(int older, int younger) {
    if (older < 0 || older > LIFE_TABLE_OLDEST_AGE || younger < 0 || younger > older) return 0.0f;
    std::FILE* f = open_life_file(JOINT_LIFE_FILE_NAME);
    if (!f) return 0.0f;
    float value = 0.0f;
    int line = older * (older + 1) / 2 + younger;
    for (int i = 0; i < line && read_value_line(f, &value); ++i) {
    }
    if (!read_value_line(f, &value)) value = 0.0f;
    std::fclose(f);
    return value_in_range(value, LIFE_EXPECTANCY_RANGE);
}

float compute_level_payment(float principal, float rate, float count) {
    if (!(count > 0.0f)) return 0.0f;
    if (rate == 0.0f) return principal / count;
    return principal * rate / (1.0f - 1.0f / std::pow(1.0f + rate, count));
}

float round_half_up(float x) {
    // From 2^23 on every float is a whole number already (and too large for the integer below).
    if (!(std::fabs(x) < 8388608.0f)) return x;
    float whole = static_cast<float>(static_cast<long>(x));
    return x >= whole + 0.5f ? whole + 1.0f : whole;
}

float compute_72t_distribution(WindowHandle window, float age, float beneficiary_age, float balance, float rate,
                               int table, int method, int display) {
    float older = age > beneficiary_age ? age : beneficiary_age;
    float younger = age > beneficiary_age ? beneficiary_age : age;
    float joint = read_joint_life_expectancy(whole_age(older), whole_age(younger));
    MortalityTables m;
    read_mortality_tables(&m);

    // The annuity factor: the present value of 1 a year for as long as the owner lives, by the mortality table.
    int owner = whole_age(age);
    float v = 1.0f / (1.0f + rate * 0.01f);
    float factor = 1.0f, discount = 1.0f, survival = 1.0f;
    for (int j = (owner < 0 ? 0 : owner) + 1; j <= LIFE_TABLE_OLDEST_AGE; ++j) {
        discount *= v;
        survival *= 1.0f - m.death_probability[j - 1];
        factor += discount * survival;
    }

    float life = 0.0f;
    if (table == LIFE_TABLE_SINGLE && owner >= 0 && owner <= SINGLE_LIFE_OLDEST_AGE) {
        life = m.single_life[owner];
    } else if (table == LIFE_TABLE_UNIFORM && owner >= UNIFORM_LIFE_YOUNGEST_AGE && owner <= LIFE_TABLE_OLDEST_AGE) {
        life = m.uniform_life[owner - UNIFORM_LIFE_YOUNGEST_AGE];
    } else if (table == LIFE_TABLE_JOINT) {
        life = joint;
    }

    float annuity = factor > 0.0f ? balance / factor : 0.0f;
    float amortization = life > 0.0f ? compute_level_payment(balance, rate * 0.01f, life) : 0.0f;
    float minimum = life > 0.0f ? balance / life : 0.0f;

    if (display == 1) {
        if (factor > 0.0f) show_method_amount(window, ANNUITY_CONTROL, annuity);
        show_method_amount(window, AMORTIZATION_CONTROL, amortization);
        if (life > 0.0f) show_method_amount(window, MINIMUM_CONTROL, minimum);
    }

    switch (method) {
        case METHOD_ANNUITY: return annuity;
        case METHOD_AMORTIZATION: return amortization;
        case METHOD_MINIMUM: return minimum;
        default: return 0.0f;
    }
}
