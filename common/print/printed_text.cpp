// Small texts of printed pages: today's date and time, a rate with its percent sign, the scenario file label.
#include "common/print/printed_text.h"

#include "common/helpers/money_text.h"
#include "common/helpers/text_copy.h"
#include "platform/local_clock.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* const MONTH_NAMES[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

int year_of_century_2000(int year) { return 2000 + year % 100; }

}  // namespace

void get_current_date_parts(std::int16_t* month, std::int16_t* day, std::int32_t* year) {
    LocalTime now = platform_local_time();
    if (month) *month = static_cast<std::int16_t>(now.month);
    if (day) *day = static_cast<std::int16_t>(now.day);
    if (year) *year = year_of_century_2000(now.year);
}

void format_current_date(char* out, std::size_t size) {
    if (!out || size == 0) return;
    LocalTime now = platform_local_time();
    const char* month = now.month >= 1 && now.month <= 12 ? MONTH_NAMES[now.month - 1] : "";
    std::snprintf(out, size, "%s %d, %d", month, now.day, year_of_century_2000(now.year));
}

void format_current_time(char* out, std::size_t size) {
    if (!out || size == 0) return;
    LocalTime now = platform_local_time();
    int hour = now.hour % 12;
    if (hour == 0) hour = 12;
    std::snprintf(out, size, "%d:%02d:%02d %s ", hour, now.minute, now.second, now.hour < 12 ? "AM" : "PM");
}

char* format_rate_text(const char* prefix, float rate, char* out, std::size_t size) {
    if (!out || size == 0) return out;
    char number[64];
    std::snprintf(number, sizeof number, "%-7.3f", static_cast<double>(rate));
    clean_number_text(number);
    std::string text = prefix ? prefix : "";
    text += number;
    text += '%';
    return copy_text(out, size, text.c_str());
}

void format_file_label(std::uint32_t limit, char* out, std::size_t size, const char* path) {
    if (!out || size == 0) return;
    if (!path) path = "";
    const char* shown = path;
    std::size_t length = std::strlen(path);
    if (length > limit) {
        for (std::size_t i = length - 1; i >= 1; --i) {
            if (path[i] == '\\' || path[i] == '/') {
                shown = path + i + 1;
                break;
            }
        }
    }
    std::snprintf(out, size, "File: %s", shown);
}
