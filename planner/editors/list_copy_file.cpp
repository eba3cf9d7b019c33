// Reading a budget's or itemized list's copy file: every line checked before any of it is used.
#include "planner/editors/list_copy_file.h"

#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "common/helpers/safe_file_write.h"
#include "planner/model/shell_hooks.h"
#include "platform/message_box.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Cursor {
    const char* at;
    const char* end;
};

// The next line without its line end; false at the end of the text.
bool next_line(Cursor& c, const char*& begin, const char*& stop) {
    if (c.at >= c.end) return false;
    begin = c.at;
    const char* nl = static_cast<const char*>(std::memchr(c.at, '\n', static_cast<std::size_t>(c.end - c.at)));
    stop = nl ? nl : c.end;
    c.at = nl ? nl + 1 : c.end;
    if (stop > begin && stop[-1] == '\r') --stop;
    return true;
}

bool blank(char ch) { return ch == ' ' || ch == '\t'; }

// A number cell: blanks only read 0; otherwise digits, sign, point and exponent only, finite.
bool parse_number(const char* begin, const char* stop, double& value) {
    while (begin < stop && blank(*begin)) ++begin;
    while (stop > begin && blank(stop[-1])) --stop;
    if (begin == stop) {
        value = 0.0;
        return true;
    }
    if (stop - begin > 40) return false;
    char text[48];
    std::size_t n = 0;
    for (const char* p = begin; p < stop; ++p) {
        char ch = *p;
        if (!(std::strchr("0123456789+-.eE", ch))) return false;
        text[n++] = ch;
    }
    text[n] = '\0';
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end == text + n && std::isfinite(value);
}

bool parse_whole(const char* begin, const char* stop, double low, double high, int& value) {
    double v = 0.0;
    if (!parse_number(begin, stop, v) || v != std::floor(v) || v < low || v > high) return false;
    value = static_cast<int>(v);
    return true;
}

// Cells that must hold whole numbers.
bool whole_cell(int cells_per_item, int cell) {
    if (cells_per_item == BUDGET_ITEM_CELLS) return cell == 2 || cell == 3 || cell == 5;
    return (cell >= 4 && cell <= 8) || cell >= 10;
}

}  // namespace

int parse_list_copy_text(const char* text, std::size_t size, int cells_per_item, ListCopyFile& out) {
    if (cells_per_item != BUDGET_ITEM_CELLS && cells_per_item != LIST_ITEM_CELLS) return 0;
    std::memset(&out, 0, sizeof out);
    Cursor c{text, text + size};
    const char* b = nullptr;
    const char* e = nullptr;
    if (!next_line(c, b, e) || !parse_whole(b, e, 0, LIST_ITEM_COUNT_MAX, out.item_count)) return 0;

    if (!next_line(c, b, e)) return 0;
    while (e > b && blank(e[-1])) --e;   // the padding of "%-30s", nothing else
    std::size_t n = static_cast<std::size_t>(e - b);
    if (n > sizeof out.name - 1) n = sizeof out.name - 1;
    std::memcpy(out.name, b, n);
    for (std::size_t i = 0; i < n; ++i)
        if (out.name[i] == '\0' || out.name[i] == '\t') out.name[i] = ' ';

    // A budget's file carries its two ages and three flags, a list's its two ages and two flags.
    const int header_numbers = cells_per_item == BUDGET_ITEM_CELLS ? LIST_COPY_HEADER_NUMBERS : LIST_COPY_HEADER_NUMBERS - 1;
    for (int h = 0; h < header_numbers; ++h) {
        double high = h < 2 ? 120.0 : 255.0;
        if (!next_line(c, b, e) || !parse_whole(b, e, 0, high, out.header[h])) return 0;
    }

    for (int item = 0; item < out.item_count; ++item) {
        if (!next_line(c, b, e)) return 0;
        int cell = 0;
        const char* start = b;
        for (const char* p = b;; ++p) {
            if (p < e && *p != '\t') continue;
            if (cell >= cells_per_item) return 0;
            if (cell == 0) {
                std::size_t len = static_cast<std::size_t>(p - start);
                if (len > 20) len = 20;
                std::memcpy(out.item_name[item], start, len);
                for (std::size_t i = 0; i < len; ++i)
                    if (out.item_name[item][i] == '\0') out.item_name[item][i] = ' ';
                if (std::strstr(out.item_name[item], "Dooo")) return 0;   // the terminator came too early
            } else {
                double value = 0.0;
                if (!parse_number(start, p, value)) return 0;
                if (whole_cell(cells_per_item, cell) &&
                    (value != std::floor(value) || value < -32768.0 || value > 32767.0))
                    return 0;
                if (std::fabs(value) > 1.0e12) return 0;
                out.cells[item][cell] = value;
            }
            ++cell;
            if (p >= e) break;
            start = p + 1;
        }
        if (cell != cells_per_item) return 0;
    }
    return 1;
}

int read_list_copy_file(const char* path, int cells_per_item, ListCopyFile& out) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return -1;
    std::string text;
    char chunk[4096];
    std::size_t got = 0;
    bool too_long = false;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        if (text.size() + got > LIST_COPY_FILE_LIMIT) {
            too_long = true;
            break;
        }
        text.append(chunk, got);
    }
    std::fclose(file);
    if (too_long) return 0;
    return parse_list_copy_text(text.data(), text.size(), cells_per_item, out);
}

namespace {

const char* const COPY_FILE_NAMES[] = {"budout.tmp", "pbudout.tmp", "sbudout.tmp"};

void file_error(const char* text, const char* caption) {
    show_message_box(main_window_handle(), text, caption, " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
}

int output_error(const char* name) {
    char message[96];
    std::snprintf(message, sizeof message, "Cannot open the budget output file %s.", name);
    file_error(message, "File Open Error");
    return 0;
}

}  // namespace

int write_data_copy_file(int kind, const std::string& text) {
    if (kind < 0 || kind > 2) return 0;
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, COPY_FILE_NAMES[kind]);
    if (!write_file_safely(path, text.data(), text.size(), 1)) return output_error(COPY_FILE_NAMES[kind]);
    return 1;
}

int read_data_copy_file(int from_snapshot, int cells_per_item, ListCopyFile& out) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, from_snapshot ? "sbudout.tmp" : "budout.tmp");
    int read = read_list_copy_file(path, cells_per_item, out);
    if (read < 0) file_error("Cannot open the budget input file budout.tmp file.", "File Open Error");
    if (read == 0) file_error("The budget input file budout.tmp doesn't seem to be a valid file.", "Budget File Error");
    return read > 0 ? 1 : 0;
}

int write_data_page_file(const char* name, const std::string& text) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, name);
    std::FILE* file = std::fopen(path, "w");
    if (!file) return output_error(name);
    std::fputs(text.c_str(), file);
    std::fclose(file);
    return 1;
}
