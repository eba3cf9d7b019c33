// Local clock: today's date and the time of day on the user's clock.
#pragma once

struct LocalTime {
    int year;    // full year, e.g. 2012
    int month;   // 1..12
    int day;     // 1..31
    int hour;    // 0..23
    int minute;  // 0..59
    int second;  // 0..59
};

LocalTime platform_local_time();
