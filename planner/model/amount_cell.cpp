// Number texts made into report and list cells: thousands separators, percent signs, blank markers.
#include "planner/model/amount_cell.h"

#include "planner/model/display_state.h"
#include "planner/model/field_text.h"
#include "common/helpers/money_text.h"
#include "common/helpers/text_copy.h"

#include <cstdlib>
#include <cstring>
#include <string>

void format_amount_cell(char* text, std::size_t size) {
    if (!text || size == 0) return;
    if (std::strstr(text, "-8765432")) {
        copy_text(text, size, "    ");
        return;
    }
    clean_number_text(text);
    if (std::strtod(text, nullptr) == 0.0) {
        copy_text(text, size, g_percent_mode ? "0.00%" : "0.00");
        return;
    }
    std::string cell = " ";
    const char* point = std::strchr(text, '.');
    if (!point) {
        cell += text;
    } else {
        int d = static_cast<int>(point - text);
        int m = std::memchr(text, '-', static_cast<std::size_t>(d)) ? 1 : 0;
        int separators = (d - 1 - m) / 3;
        if (separators < 0) separators = 0;
        // Whole part from the right, a ',' after every three digits until the separators are used up.
        std::string whole;
        int digits = 0;
        for (int i = d - 1; i >= 0; --i) {
            if (text[i] != '-') {
                if (digits > 0 && digits % 3 == 0 && separators > 0) {
                    whole.insert(whole.begin(), ',');
                    --separators;
                }
                ++digits;
            }
            whole.insert(whole.begin(), text[i]);
        }
        cell += whole;
        cell += point;
    }
    trim_field_text(cell.data());
    cell.resize(std::strlen(cell.c_str()));
    if (g_percent_mode) cell += '%';
    copy_text(text, size, cell.c_str());
}
