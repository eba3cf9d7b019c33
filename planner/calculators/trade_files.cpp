// The trade-off analysis' files: tradeinf.dat (its inputs between runs) and trade.tmp (the plotter's input).
#include "planner/calculators/trade_settings.h"

#include "planner/calculators/calculator_input.h"
#include "common/helpers/debug_trace.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "common/helpers/safe_file_write.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

constexpr const char* SETTINGS_FILE = "tradeinf.dat";
constexpr const char* PLOT_FILE = "trade.tmp";
constexpr unsigned FILE_ERROR_BOX = BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL;

void append_value(std::string& text, double value) {
    char line[400];
    std::snprintf(line, sizeof line, "%f\n", value);
    text += line;
}

// The next line of text from *at (its line end, "\n" or "\r\n", removed); 0 at the end of the text.
int next_line(const char* text, std::size_t size, std::size_t* at, std::string* line) {
    if (*at >= size) return 0;
    const char* start = text + *at;
    const void* found = std::memchr(start, '\n', size - *at);
    std::size_t length = found ? static_cast<std::size_t>(static_cast<const char*>(found) - start) : size - *at;
    *at += length + (found ? 1 : 0);
    if (length > 0 && start[length - 1] == '\r') --length;
    line->assign(start, length);
    return 1;
}

}  // namespace

std::string trade_settings_text() {
    std::string text;
    for (const char* name : g_trade_option_names) {
        text.append(name, strnlen(name, TRADE_NAME_SIZE));
        text += '\n';
    }
    for (float value : g_trade_values) append_value(text, value);
    return text;
}

void read_trade_settings_text(const char* text, std::size_t size) {
    std::size_t at = 0;
    std::string line;
    for (char* name : g_trade_option_names) {
        if (!next_line(text, size, &at, &line)) return;
        // The text up to a NUL (a name is a C string), cut to its size, without a carriage return at its end
        // (which the next write would turn into a line end).
        copy_text(name, TRADE_NAME_SIZE, line.c_str());
        for (std::size_t n = std::strlen(name); n > 0 && name[n - 1] == '\r'; --n) name[n - 1] = '\0';
    }
    for (float& value : g_trade_values) {
        if (!next_line(text, size, &at, &line)) return;
        parse_leading_number(line.c_str(), &value);
    }
}

int read_trade_settings() {
    join_path(g_path_buffer, g_data_folder, SETTINGS_FILE);
    if (g_debug_log_enabled) debug_trace("read tradinf=%s\n", g_path_buffer);
    std::ifstream file(g_path_buffer, std::ios::binary);
    if (!file) {
        for (int k = 0; k < TRADE_OPTIONS; ++k)
            std::snprintf(g_trade_option_names[k], TRADE_NAME_SIZE, "Option %d", k + 1);
        for (int i = 0; i <= TRADE_PERIODS; ++i) g_trade_values[i] = 0.0f;
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    read_trade_settings_text(text.data(), text.size());
    return 1;
}

int save_trade_settings(WindowHandle owner) {
    join_path(g_path_buffer, g_data_folder, SETTINGS_FILE);
    if (g_debug_log_enabled) debug_trace("save tradinf=%s\n", g_path_buffer);
    std::string text = trade_settings_text();
    if (write_file_safely(g_path_buffer, text.data(), text.size(), 1)) return 1;
    show_message_box(owner, "Cannot open tradeinf.dat for writing!", "FILE ERROR", " ", FILE_ERROR_BOX);
    return 0;
}

std::string trade_plot_text(const char names[TRADE_OPTIONS][TRADE_NAME_SIZE], const float* values,
                            float tax_percent) {
    float factor = 1.0f;
    if (trade_tax_switch_on(values[TRADE_USE_TAX]))
        factor = trade_tax_factor(std::trunc(tax_percent));
    std::int32_t periods = trade_period_count(values[TRADE_PERIODS]);
    int named[TRADE_OPTIONS];
    int count = 0;
    for (int k = 0; k < TRADE_OPTIONS; ++k) {
        if (names[k][0] != '\0') named[count++] = k;
    }
    std::string text = "1\nDummy\nDummy\nDummy\n";
    append_value(text, values[TRADE_PERIODS] + 2.0);
    text += std::to_string(count) + "\n";
    float amount[TRADE_OPTIONS];
    for (int n = 0; n < count; ++n) {
        int k = named[n];
        text.append(names[k], strnlen(names[k], TRADE_NAME_SIZE));
        text += '\n';
        amount[n] = factor * values[TRADE_FIXED_AMOUNT + k] - values[TRADE_FIXED_COST + k];
    }
    for (std::int32_t i = 0; i <= periods + 1; ++i) {
        for (int n = 0; n < count; ++n) text += "0.0\n";
        append_value(text, i);
        for (int n = 0; n < count; ++n) {
            if (!std::isfinite(amount[n])) return std::string();
            append_value(text, amount[n]);
            int k = named[n];
            amount[n] = amount[n] + factor * (values[TRADE_PERIOD_INCOME + k] - values[TRADE_PERIOD_COST + k]);
        }
    }
    text += "Done\nDone\n";
    return text;
}

int write_trade_plot_file(WindowHandle owner) {
    std::int32_t periods = trade_period_count(g_trade_values[TRADE_PERIODS]);
    if (periods > 100) {
        show_message_box(owner, "The number of periods cannot exceed 100.", "FILE ERROR", " ", FILE_ERROR_BOX);
        return 0;
    }
    if (periods < 3) {
        show_message_box(owner, "Not enough periods.\nPlease try again.", "FILE ERROR", " ", FILE_ERROR_BOX);
        return 0;
    }
    std::string text = trade_plot_text(g_trade_option_names, g_trade_values, g_scenario_settings.tax_rate);
    if (text.empty()) {
        refuse_result_too_large();
        return 0;
    }
    join_path(g_path_buffer, g_data_folder, PLOT_FILE);
    if (!write_file_safely(g_path_buffer, text.data(), text.size(), 1)) {
        show_message_box(owner, "Cannot open trade.tmp for writing!", "FILE ERROR", " ", FILE_ERROR_BOX);
        return 0;
    }
    return 1;
}
