// The Rule 72(t) distribution amount of the planner, from the life tables of the program folder.
#include "planner/engine/rule_72t.h"

#include "planner/engine/run_ages.h"
#include "common/drawing/currency_amount.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "platform/dialog_fields.h"

#include <cstdio>

namespace {

constexpr int ANNUITY_CONTROL = 121;
constexpr int AMORTIZATION_CONTROL = 122;
constexpr int MINIMUM_CONTROL = 123;

bool g_life_table_reported = false;

void show_method_amount(WindowHandle window, int control_id, float amount) {
    char text[64];
    std::snprintf(text, sizeof text, "%-12.2f", round_half_up(amount));
    format_currency_amount(text, 0);
    platform_set_control_text(window, control_id, text);
}

// Tells once per round that the table `name` could not be read (result LIFE_FILE_MISSING or _DAMAGED).
void report_life_table(WindowHandle window, const char* name, int result) {
    if (result == LIFE_FILE_READ || g_life_table_reported) return;
    g_life_table_reported = true;
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_program_folder, name);
    char text[FOLDER_PATH_SIZE + 160];
    std::snprintf(text, sizeof text, "%s -- %s\nThe Rule 72(t) distribution cannot be computed.",
                  result == LIFE_FILE_MISSING ? "Cannot open the life expectancy table"
                                              : "The life expectancy table is damaged",
                  path);
    show_message_box(window, text, "FILE ERROR", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
}

}  // namespace

void begin_life_table_checks() { g_life_table_reported = false; }

int read_mortality_tables(MortalityTables* tables) {
    return read_mortality_file(g_program_folder, tables) == LIFE_FILE_READ ? 1 : 0;
}

float read_joint_life_expectancy(int older, int younger) {
    float value = 0.0f;
    read_joint_life_file(g_program_folder, older, younger, &value);
    return value;
}

float compute_72t_distribution(WindowHandle window, float age, float beneficiary_age, float balance, float rate,
                               int table, int method, int display) {
    float older = age > beneficiary_age ? age : beneficiary_age;
    float younger = age > beneficiary_age ? beneficiary_age : age;
    float joint = 0.0f;
    int joint_read = read_joint_life_file(g_program_folder, whole_age(older), whole_age(younger), &joint);
    MortalityTables m;
    int mortality_read = read_mortality_file(g_program_folder, &m);
    report_life_table(window, MORTALITY_FILE_NAME, mortality_read);
    if (table == LIFE_TABLE_JOINT) report_life_table(window, JOINT_LIFE_FILE_NAME, joint_read);

    Rule72tAmounts amounts = compute_72t_amounts(m, joint, age, balance, rate, table);
    if (display == 1) {
        if (amounts.annuity_factor > 0.0f) show_method_amount(window, ANNUITY_CONTROL, amounts.annuity);
        show_method_amount(window, AMORTIZATION_CONTROL, amounts.amortization);
        if (amounts.life > 0.0f) show_method_amount(window, MINIMUM_CONTROL, amounts.minimum);
    }
    return amount_of_method(amounts, method);
}
