// Ages inside a run: whole ages that are safe to compare and to index with, and the check of the scenario's ages.
#include "planner/engine/run_ages.h"

#include "common/helpers/message_box.h"
#include "planner/model/scenario_tables.h"

#include <cmath>

int whole_age(float age) {
    if (!(age > -1.0e6f && age < 1.0e6f)) return WHOLE_AGE_INVALID;
    return static_cast<int>(age);
}

int age_index(float age) {
    int whole = whole_age(age);
    return whole >= 0 && whole <= MAX_AGE ? whole : -1;
}

namespace {

bool is_valid_age(float age) { return std::isfinite(age) && age >= 0.0f && age <= static_cast<float>(MAX_AGE); }

int event_count_in_table() {
    if (g_event_count < 0) return 0;
    return g_event_count > EVENT_COUNT_MAX ? EVENT_COUNT_MAX : g_event_count;
}

}  // namespace

int check_run_ages(WindowHandle owner) {
    ScenarioSettings& s = g_scenario_settings;
    bool repaired = false;
    if (!is_valid_age(s.start_age)) {
        float smallest = static_cast<float>(MAX_AGE);
        for (int i = 0; i < event_count_in_table(); ++i) {
            float age = g_events[i].start_age;
            if (is_valid_age(age) && age < smallest) smallest = age;
        }
        s.start_age = event_count_in_table() > 0 && smallest < static_cast<float>(MAX_AGE) ? smallest : 35.0f;
        repaired = true;
    }
    if (!is_valid_age(s.end_age)) {
        float largest = 0.0f;
        for (int i = 0; i < event_count_in_table(); ++i) {
            float age = g_events[i].end_age;
            if (is_valid_age(age) && age > largest) largest = age;
        }
        s.end_age = largest > 0.0f ? largest : 84.0f;
        repaired = true;
    }
    if (repaired) {
        show_message_box(owner,
                         "An Initial Values age was corrupted -- the program will attempt to correct it.\n"
                         "Please Check Your Initial Values",
                         "Data Errror", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
    }
    if (!(s.end_age > s.start_age)) {
        show_message_box(owner, "The End Age must be greater than the Start Age.", "Age Error", " ",
                         BOX_ICONERROR | BOX_SYSTEMMODAL);
        return 0;
    }
    return 1;
}
