// The user's birthday against today: the part of a year since it, and whether it is still ahead.
#include "planner/model/birthday.h"

#include "common/print/printed_text.h"
#include "planner/model/display_state.h"

namespace {
const int DAYS_IN_MONTH[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}  // namespace

float compute_year_fraction() {
    std::int16_t month = 0, day = 0;
    std::int32_t year = 0;
    get_current_date_parts(&month, &day, &year);
    int birth_month = g_birth_month;
    int birth_day = g_birth_day;
    if (birth_month < 1 || birth_month > 12 || month < 1 || month > 12) return 0.0f;

    int days = 0;
    if (month == birth_month) {
        if (day > birth_day) {
            days = day - birth_day;
        } else if (day < birth_day) {
            days = 365 - (birth_day - day);
        }
    } else {
        days = DAYS_IN_MONTH[birth_month] - birth_day;
        for (int m = birth_month % 12 + 1; m != month; m = m % 12 + 1) days += DAYS_IN_MONTH[m];
        days += day;
    }
    if (days > 364) days = 364;
    if (days < 0) days = 0;
    return static_cast<float>(days) / 365.0f;
}

std::int16_t update_birthday_ahead() {
    std::int16_t month = 0, day = 0;
    std::int32_t year = 0;
    get_current_date_parts(&month, &day, &year);
    if (g_show_years == 1) {
        bool ahead = month < g_birth_month || (month == g_birth_month && day < g_birth_day);
        g_birthday_ahead = ahead ? 1 : 0;
    }
    return month;
}
