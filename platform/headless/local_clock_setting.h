// Test hooks of the headless clock: a fixed date and time, or the real clock again.
#pragma once
#include "platform/local_clock.h"

// Every later reading of the clock gives `now`.
void set_local_time(const LocalTime& now);
// The clock reads the machine's local time again.
void use_real_local_time();
