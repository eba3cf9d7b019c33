// The calculators' entry fields on Windows: each edit holds no more characters than the calculator reads.
#include "planner/calculators/calculator_fields.h"

#include <windows.h>

void limit_entry_fields(WindowHandle dialog, const int* ids, int count) {
    for (int i = 0; i < count; ++i)
        SendDlgItemMessageA(static_cast<HWND>(dialog), ids[i], EM_LIMITTEXT, CALCULATOR_FIELD_CHARS, 0);
}
