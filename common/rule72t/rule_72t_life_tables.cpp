// The shipped life-expectancy tables jointtab.dat and mort.dat, read from a given folder.
#include "common/rule72t/rule_72t_life_tables.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int LIFE_FILE_LINE_SIZE = 64;   // a line holds at most 29 characters; longer ones are read to their end
constexpr int LIFE_FILE_PATH_SIZE = 600;

std::FILE* open_life_file(const char* folder, const char* name) {
    char path[LIFE_FILE_PATH_SIZE];
    if (!life_file_path(path, sizeof path, folder, name)) return nullptr;
    return std::fopen(path, "rt");
}

// Reads the next line of f as a number: LIFE_FILE_READ, LIFE_FILE_DAMAGED at the end of the file or for a
// line that holds no number. A line longer than the buffer is read to its end, so that it still counts as one.
int read_value_line(std::FILE* f, float* value) {
    char line[LIFE_FILE_LINE_SIZE];
    if (!std::fgets(line, sizeof line, f)) return LIFE_FILE_DAMAGED;
    std::size_t n = std::strlen(line);
    if (n > 0 && line[n - 1] != '\n') {
        int c;
        while ((c = std::fgetc(f)) != EOF && c != '\n') {
        }
    }
    char* end = nullptr;
    *value = static_cast<float>(std::strtod(line, &end));
    return end == line ? LIFE_FILE_DAMAGED : LIFE_FILE_READ;
}

// Passes over the next line of f, which must hold a number (a leading digit, sign or point): LIFE_FILE_READ,
// else LIFE_FILE_DAMAGED. Cheaper than reading its value, for the lines before a joint-table pair.
int skip_value_line(std::FILE* f) {
    int c = std::fgetc(f);
    while (c == ' ' || c == '\t') c = std::fgetc(f);
    const bool number = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
    while (c != EOF && c != '\n') c = std::fgetc(f);
    return number ? LIFE_FILE_READ : LIFE_FILE_DAMAGED;
}

// What a damaged table may hold is kept out of the methods: a value that is no number or lies outside what the
// table can mean counts as a value the file does not hold (0).
constexpr float PROBABILITY_RANGE[2] = {0.0f, 1.0f};
constexpr float LIFE_EXPECTANCY_RANGE[2] = {0.1f, 150.0f};

float value_in_range(float value, const float (&range)[2]) {
    return std::isfinite(value) && value >= range[0] && value <= range[1] ? value : 0.0f;
}

int read_values(std::FILE* f, float* values, int count, const float (&range)[2]) {
    for (int i = 0; i < count; ++i) {
        if (read_value_line(f, &values[i]) != LIFE_FILE_READ) {
            values[i] = 0.0f;
            return LIFE_FILE_DAMAGED;
        }
        values[i] = value_in_range(values[i], range);
    }
    return LIFE_FILE_READ;
}

}  // namespace

int life_file_path(char* path, int size, const char* folder, const char* name) {
    int n = std::snprintf(path, static_cast<std::size_t>(size), "%s%s", folder ? folder : "", name);
    if (n < 0 || n >= size) {
        path[0] = '\0';
        return 0;
    }
    return 1;
}

int read_mortality_file(const char* folder, MortalityTables* tables) {
    std::memset(tables, 0, sizeof *tables);
    std::FILE* f = open_life_file(folder, MORTALITY_FILE_NAME);
    if (!f) return LIFE_FILE_MISSING;
    int result = read_values(f, tables->death_probability, MORTALITY_LINE_COUNT, PROBABILITY_RANGE);
    if (result == LIFE_FILE_READ)
        result = read_values(f, tables->single_life, SINGLE_LIFE_LINE_COUNT, LIFE_EXPECTANCY_RANGE);
    if (result == LIFE_FILE_READ)
        result = read_values(f, tables->uniform_life, UNIFORM_LIFE_LINE_COUNT, LIFE_EXPECTANCY_RANGE);
    std::fclose(f);
    return result;
}

int read_joint_life_file(const char* folder, int older, int younger, float* value) {
    *value = 0.0f;
    if (older < 0 || older > LIFE_TABLE_OLDEST_AGE || younger < 0 || younger > older) return LIFE_FILE_READ;
    std::FILE* f = open_life_file(folder, JOINT_LIFE_FILE_NAME);
    if (!f) return LIFE_FILE_MISSING;
    int line = older * (older + 1) / 2 + younger;
    int result = LIFE_FILE_READ;
    for (int i = 0; i < line && result == LIFE_FILE_READ; ++i) result = skip_value_line(f);
    if (result == LIFE_FILE_READ) result = read_value_line(f, value);
    *value = result == LIFE_FILE_READ ? value_in_range(*value, LIFE_EXPECTANCY_RANGE) : 0.0f;
    std::fclose(f);
    return result;
}
