// Paying off a line of credit out of the accounts: a HELOC loan, or a reverse mortgage and its credit line.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// Marks the HELOC loan event_index paid off, books its debt as the year's payoff and draws it (the loan's
// chosen account first, the rest in access order). A debt of 0 or less draws nothing.
void pay_off_heloc(int32_t event_index, int32_t code, char* line, WindowHandle window);
// The same for a reverse mortgage or line of credit; with an assigned mortgage whose equity is less than the
// debt only the equity is paid and the rest is forgiven (the debt total falls by the whole debt).
void pay_off_reverse_mortgage(int32_t event_index, int32_t code, char* line, WindowHandle window);
