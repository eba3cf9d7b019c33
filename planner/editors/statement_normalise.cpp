// The two statement normalisers and the number-text normaliser of the account import.
#include "planner/editors/statement_normalise.h"

#include "planner/model/field_text.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "common/helpers/safe_file_write.h"
#include "planner/model/shell_hooks.h"
#include "platform/message_box.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// Words that mark a statement line as a heading or a total.
const char* const EXCLUDED_WORDS[] = {"ASSETS",      "Assets",      "Acct",        "TOTAL",
                                      "Investment Accounts", "INVESTMENTS", "Investments", "LIABILITIES",
                                      "Liabilities", "Accounts",    "Cash and"};
const char* const EXCLUDED_PAIRS[][2] = {{"Net", "Worth"},       {"Account", "Balance"}, {"Bank", "Account"},
                                         {"Asset", "Account"},   {"Credit", "Account"},  {"Liability", "Account"},
                                         {"Investment", "Account"}};

// A statement line, at most 119 characters, in a buffer of its own.
struct Line {
    char text[STATEMENT_LINE_CHARS + 1];
    std::size_t size;
};

// The words above by the marks they set: bit i for EXCLUDED_WORDS[i], bit 16 + 2p (+1) for the first (second)
// word of pair p.
struct ExcludedWord {
    const char* text;
    std::size_t length;
    unsigned mark;
};

struct ExcludedWordTable {
    ExcludedWord words[32];
    int count = 0;
    bool first_letter[256] = {};
    ExcludedWordTable() {
        int i = 0;
        for (const char* word : EXCLUDED_WORDS) add(word, 1u << i++);
        int p = 0;
        for (const auto& pair : EXCLUDED_PAIRS) {
            add(pair[0], 1u << (16 + 2 * p));
            add(pair[1], 1u << (16 + 2 * p + 1));
            ++p;
        }
    }
    void add(const char* word, unsigned mark) {
        words[count++] = {word, std::strlen(word), mark};
        first_letter[static_cast<unsigned char>(word[0])] = true;
    }
};

bool excluded(const Line& line) {
    static const ExcludedWordTable table;
    unsigned marks = 0;
    for (std::size_t i = 0; i < line.size; ++i) {
        if (!table.first_letter[static_cast<unsigned char>(line.text[i])]) continue;
        for (int w = 0; w < table.count; ++w) {
            const ExcludedWord& word = table.words[w];
            if (word.text[0] == line.text[i] && i + word.length <= line.size &&
                std::memcmp(line.text + i, word.text, word.length) == 0)
                marks |= word.mark;
        }
    }
    if (marks & 0xFFFFu) return true;
    for (unsigned pair = marks >> 16; pair; pair >>= 2)
        if ((pair & 3u) == 3u) return true;
    return false;
}

// Calls step(line) for each line of the text: at most 119 characters of it, without its line end.
template <typename Step>
void for_each_line(const char* text, std::size_t size, Step step) {
    std::size_t at = 0;
    Line line;
    while (at < size) {
        const char* begin = text + at;
        const void* nl = std::memchr(begin, '\n', size - at);
        std::size_t length = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - begin) : size - at;
        at += length + (nl ? 1 : 0);
        if (length > STATEMENT_LINE_CHARS) length = STATEMENT_LINE_CHARS;
        std::size_t n = 0;
        for (; n < length && begin[n] != '\r'; ++n) line.text[n] = begin[n] == '\0' ? ' ' : begin[n];
        line.text[n] = '\0';
        line.size = n;
        step(line);
    }
}

// An amount cell: surrounding blanks off; a quoted amount is the text inside its quotes.
void clean_amount(char* cell) {
    char* begin = cell;
    while (*begin == ' ' || *begin == '\t') ++begin;
    if (*begin == '"') {
        ++begin;
        if (char* close = std::strchr(begin, '"')) *close = '\0';
    }
    std::memmove(cell, begin, std::strlen(begin) + 1);
    normalize_number_text(cell);
}

// A name cell: quotes left out, cleaned as imported fields are, cut to 28 characters.
void clean_name(char* cell) {
    std::size_t n = 0;
    for (const char* c = cell; *c; ++c)
        if (*c != '"') cell[n++] = *c == '\t' ? ' ' : *c;
    cell[n] = '\0';
    trim_field_text(cell);
    if (std::strlen(cell) > STATEMENT_NAME_CHARS) cell[STATEMENT_NAME_CHARS] = '\0';
}

// The line's name cell [name_begin, name_end) and amount cell [amount_begin, line end) cleaned; both of 2
// characters or more make a normalised line.
void add_cells(std::string& out, const Line& line, std::size_t name_begin, std::size_t name_end,
               std::size_t amount_begin) {
    char name[STATEMENT_LINE_CHARS + 1], amount[STATEMENT_LINE_CHARS + 1];
    std::memcpy(name, line.text + name_begin, name_end - name_begin);
    name[name_end - name_begin] = '\0';
    std::memcpy(amount, line.text + amount_begin, line.size - amount_begin);
    amount[line.size - amount_begin] = '\0';
    clean_name(name);
    clean_amount(amount);
    if (std::strlen(name) < 2 || std::strlen(amount) < 2) return;
    out += name;
    out += '\t';
    out += amount;
    out += '\n';
}

bool read_whole_file(const char* path, std::string& text) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    char chunk[65536];
    std::size_t got = 0;
    while (text.size() < STATEMENT_FILE_LIMIT && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, got);
    std::fclose(file);
    if (text.size() > STATEMENT_FILE_LIMIT) text.resize(STATEMENT_FILE_LIMIT);
    return true;
}

void file_open_error(const char* text) {
    show_message_box(main_window_handle(), text, "File Open Error", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
}

int normalize_file(const char* path, const char* output, std::string (*normalise)(const char*, std::size_t)) {
    std::string text;
    if (!read_whole_file(path, text)) {
        char message[320];
        std::snprintf(message, sizeof message, "Cannot open %s.", path);
        file_open_error(message);
        return 0;
    }
    std::string lines = normalise(text.data(), text.size());
    char out_path[FOLDER_PATH_SIZE];
    join_path(out_path, g_data_folder, output);
    if (!write_file_safely(out_path, lines.data(), lines.size(), 1)) {
        char message[64];
        std::snprintf(message, sizeof message, "Cannot open %s", output);
        file_open_error(message);
        return 0;
    }
    return 1;
}

}  // namespace

void normalize_number_text(char* text) {
    std::size_t n = 0;
    int parentheses = 0;
    for (const char* c = text; *c; ++c) {
        if (*c == ',') continue;
        if (*c == '(' || *c == ')') {
            ++parentheses;
            continue;
        }
        text[n++] = *c;
    }
    text[n] = '\0';
    std::size_t blanks = 0;
    while (text[blanks] == ' ') ++blanks;
    n -= blanks;
    // Two parentheses took two places: the sign always fits.
    std::size_t sign = parentheses == 2 ? 1 : 0;
    std::memmove(text + sign, text + blanks, n + 1);
    if (sign) text[0] = '-';
    n += sign;
    while (n > 2 && !std::isdigit(static_cast<unsigned char>(text[n - 1])) && text[n - 1] != '-') text[--n] = '\0';
    for (std::size_t i = 0; i < n; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])) && text[i] != '-' && text[i] != ',' && text[i] != '.') {
            text[0] = '\0';
            return;
        }
}

std::string normalized_tab_statement(const char* text, std::size_t size) {
    std::string out;
    for_each_line(text, size, [&](Line& line) {
        const char* t = line.text;
        std::size_t begin = t[0] == '\t' ? 1 : 0, end = line.size;
        while (end > begin && t[end - 1] == ' ') --end;
        if (end - begin <= 6) return;
        line.text[end] = '\0';
        line.size = end;
        if (excluded(line)) return;
        const char* first_tab = static_cast<const char*>(std::memchr(t + begin, '\t', end - begin));
        if (!first_tab) return;
        const char* last_tab = std::strrchr(t + begin, '\t');
        add_cells(out, line, begin, static_cast<std::size_t>(first_tab - t), static_cast<std::size_t>(last_tab - t) + 1);
    });
    out += "Doooone\n";
    return out;
}

std::string normalized_csv_statement(const char* text, std::size_t size) {
    std::string out;
    for_each_line(text, size, [&](Line& line) {
        const char* t = line.text;
        std::size_t begin = t[0] == ',' ? 1 : 0, end = line.size;
        while (begin < end && (t[begin] == ' ' || t[begin] == '\t')) ++begin;
        while (end > begin && (t[end - 1] == ' ' || t[end - 1] == '\t')) --end;
        if (end - begin <= 6) return;
        line.text[end] = '\0';
        line.size = end;
        if (excluded(line)) return;
        const char* first_comma = static_cast<const char*>(std::memchr(t + begin, ',', end - begin));
        if (!first_comma) return;
        std::size_t amount_begin = 0;
        if (t[end - 1] == '"') {
            // The last field is quoted: the amount is inside its quotes (commas included).
            std::size_t open = end - 1;
            while (open > begin && t[open - 1] != '"') --open;
            if (open <= begin || t + open - 1 < first_comma) return;
            amount_begin = open - 1;
        } else {
            amount_begin = static_cast<std::size_t>(std::strrchr(t + begin, ',') - t) + 1;
        }
        add_cells(out, line, begin, static_cast<std::size_t>(first_comma - t), amount_begin);
    });
    return out;
}

int normalize_tab_account_file(const char* path) { return normalize_file(path, "tabout.tmp", normalized_tab_statement); }

int normalize_csv_account_file(const char* path) { return normalize_file(path, "csvout.tmp", normalized_csv_statement); }
