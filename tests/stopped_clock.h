// Test helper: the headless clock held at one moment, so that files written a second apart carry the same time.
#pragma once
#include "platform/headless/local_clock_setting.h"

// The clock stands still while it lives; the real clock comes back when it goes.
struct StoppedClock {
    StoppedClock() { set_local_time({2026, 3, 14, 9, 26, 53}); }
    ~StoppedClock() { use_real_local_time(); }
};
