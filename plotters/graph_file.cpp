// Reading the plot file and saved graph files, and colors.dat.
#include "plotters/graph_file.h"

#include "plotters/text_lines.h"

#include "common/helpers/folders.h"
#include "platform/drawing.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

const uint32_t DEFAULT_GRAPH_COLOURS[GRAPH_COLOURS] = {
    rgb(0, 0, 0),     rgb(0, 0, 255),    rgb(255, 0, 0),     rgb(255, 255, 0), rgb(170, 0, 255), rgb(0, 255, 0),
    rgb(136, 0, 72),  rgb(10, 85, 85),   rgb(255, 170, 0),   rgb(255, 68, 255), rgb(52, 255, 255),
    rgb(100, 100, 100), rgb(200, 200, 200), rgb(0, 0, 0),    rgb(0, 0, 0),     rgb(0, 0, 0)};

GraphData graph_viewer::g_graph_data = {};

namespace {


bool is_done(const char* line) { return std::strncmp(line, "Done", 4) == 0; }

enum class Read { ok, ended, invalid };

// A float of the text: blanks first; no number reads as 0; a value that is not a finite float is not valid.
Read read_float(const char* text, const char** rest, float* value) {
    char* end = nullptr;
    double v = std::strtod(text, &end);
    if (end == text) {
        *value = 0.0f;
        *rest = text;
        return Read::ok;
    }
    // Hexadecimal and the words inf and nan are no numbers of this file.
    const char* digits = text;
    while (*digits == ' ' || *digits == '\t') ++digits;
    if (*digits == '+' || *digits == '-') ++digits;
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX || (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) ||
        std::isalpha(static_cast<unsigned char>(*digits)))
        return Read::invalid;
    *value = static_cast<float>(v);
    *rest = end;
    return Read::ok;
}

class GraphReader {
public:
    GraphReader(std::FILE* file, GraphData& data) : file_(file), d_(data) {}

    // Reads everything after the first line; invalid when a count or a value is not valid.
    Read read_rest() {
        char line[GRAPH_LINE_SIZE];
        read_text_line(file_, line, sizeof line);
        int next_caption = 0;
        if (std::strstr(line, "NONENONE")) {
            d_.value_note_hidden = 1;
        } else if (std::strstr(line, "Values Are In Age")) {
            std::strcpy(d_.value_note, line);
            d_.value_note_hidden = 0;
        } else {
            d_.value_note_hidden = 1;
            std::strcpy(d_.captions[0], line);
            next_caption = 1;
        }
        for (int c = next_caption; c < 3; ++c) read_text_line(file_, d_.captions[c], GRAPH_LINE_SIZE);
        float years = 0.0f;
        read_text_line(file_, line, sizeof line);
        const char* rest = nullptr;
        if (read_float(line, &rest, &years) != Read::ok || years < 0.0f || years > GRAPH_YEARS_MAX)
            return Read::invalid;
        read_text_line(file_, line, sizeof line);
        char* end = nullptr;
        long accounts = std::strtol(line, &end, 10);
        if (accounts < 0 || accounts > GRAPH_ACCOUNTS_MAX) return Read::invalid;
        d_.year_count = years;
        d_.account_count = static_cast<int32_t>(accounts);
        for (int a = 0; a < d_.account_count; ++a)
            if (!read_text_line(file_, d_.account_names[a], GRAPH_NAME_SIZE)) return Read::ended;
        Read r = read_years();
        if (r != Read::ok) return r;
        if ((r = read_names(d_.group_names)) != Read::ok) return r;
        for (int a = 0; a < d_.account_count; ++a) {
            if (!read_text_line(file_, line, sizeof line)) {
                std::memset(d_.group_names, 0, sizeof d_.group_names);
                return Read::ended;
            }
            if (is_done(line)) return Read::ended;
            long group = std::strtol(line, &end, 10);
            d_.account_group[a] = end != line && group >= 0 && group < GRAPH_GROUP_COUNT ? static_cast<int32_t>(group) : -1;
        }
        for (int y = 0; y < graph_years(d_); ++y)
            if (!read_text_line(file_, line, sizeof line) || is_done(line)) return Read::ended;
        for (int c = 0; c < GRAPH_COLOURS; ++c)
            if (!read_text_line(file_, line, sizeof line) || is_done(line)) return Read::ended;
        if ((r = read_names(d_.asset_class_names)) != Read::ok) return r;
        for (int a = 0; a < d_.account_count; ++a) {
            if (!read_text_line(file_, line, sizeof line) || is_done(line)) {
                std::memset(d_.asset_class_names, 0, sizeof d_.asset_class_names);
                return Read::ended;
            }
            rest = line;
            for (int k = 0; k < GRAPH_ASSET_CLASSES; ++k)
                if (read_float(rest, &rest, &d_.allocations[a][k]) != Read::ok) return Read::invalid;
        }
        d_.has_allocations = 1;
        return Read::ended;
    }

private:
    // The yearly blocks; a "Done" line or the end of the file sets the count to the years read whole.
    Read read_years() {
        char line[GRAPH_LINE_SIZE];
        const int years = graph_years(d_);
        for (int y = 0; y < years; ++y) {
            for (int a = 0; a < d_.account_count; ++a) {
                const bool got = read_text_line(file_, line, sizeof line);
                if (!got || is_done(line)) return stop_years(y, got);
                const char* rest = nullptr;
                if (read_float(line, &rest, &d_.account_values[y][a]) != Read::ok) return Read::invalid;
            }
            if (!read_text_line(file_, line, sizeof line)) return stop_years(y, false);
            const char* rest = line;
            for (int k = 0; k < GRAPH_SUMMARY_VALUES; ++k)
                if (read_float(rest, &rest, &d_.year_summaries[y].values[k]) != Read::ok) return Read::invalid;
            // The age heads every axis label and pie: one the planner cannot write makes the file not valid.
            const float age = d_.year_summaries[y].values[0];
            if (!(age >= 0.0f && age <= static_cast<float>(GRAPH_AGE_MOST))) return Read::invalid;
        }
        return Read::ok;
    }

    Read stop_years(int years_read, bool at_done) {
        d_.year_count = static_cast<float>(years_read);
        if (!at_done) std::memset(d_.group_names, 0, sizeof d_.group_names);
        return Read::ended;
    }

    // Up to ten names; a first "Done" or the end of the file while they are read empties them all.
    Read read_names(char (&names)[GRAPH_GROUP_COUNT][GRAPH_NAME_SIZE]) {
        for (int n = 0; n < GRAPH_GROUP_COUNT; ++n) {
            if (!read_text_line(file_, names[n], GRAPH_NAME_SIZE) || (n == 0 && is_done(names[0]))) {
                std::memset(names, 0, sizeof names);
                return Read::ended;
            }
        }
        return Read::ok;
    }

    std::FILE* file_;
    GraphData& d_;
};

void refuse(GraphFileProblem& problem, const char* format, const char* path, const char* caption) {
    std::snprintf(problem.text, sizeof problem.text, format, path);
    problem.caption = caption;
}

}  // namespace

int graph_years(const GraphData& data) {
    int years = static_cast<int>(data.year_count);
    return years < 0 ? 0 : years > GRAPH_YEARS_MAX ? GRAPH_YEARS_MAX : years;
}

void read_graph_title(const char* line, char (&title)[GRAPH_TITLE_SIZE]) {
    for (int i = 0; i < 90 && line[i]; ++i) {
        if (line[i] != ' ') continue;
        std::snprintf(title, sizeof title, "%s", line + i + 1);
        return;
    }
}

int read_graph_file(const char* path, GraphData& out, GraphFileProblem& problem) {
    problem = GraphFileProblem{};
    std::FILE* file = std::fopen(path, "r");
    if (!file) {
        refuse(problem, "Cannot open %s for reading.", path, "FILE OPEN ERROR");
        return 0;
    }
    auto fresh = std::make_unique<GraphData>();
    GraphData& d = *fresh;
    for (int32_t& g : d.account_group) g = -1;
    char line[GRAPH_LINE_SIZE];
    if (!read_text_line(file, line, sizeof line) || line[0] == '\0') {
        std::fclose(file);
        refuse(problem, "%s is not a valid Nestward file.", path, "FILE OPEN ERROR");
        return 0;
    }
    if (line[0] < '0' || line[0] > '8') {
        std::fclose(file);
        refuse(problem, "%s is not a valid Nestward file.", path, "INVALID DATA ERROR");
        return 0;
    }
    read_graph_title(line, d.title);
    Read r = GraphReader(file, d).read_rest();
    std::fclose(file);
    if (r == Read::invalid) {
        refuse(problem, "%s is not a valid Nestward file.", path, "INVALID DATA ERROR");
        return 0;
    }
    out = d;
    return 1;
}

int read_colors_dat(const char* folder, uint32_t (&colours)[GRAPH_COLOURS]) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, folder, "colors.dat");
    std::FILE* file = std::fopen(path, "r");
    if (!file) return 0;
    char line[80];   // 79 characters a line
    int taken = 0;
    if (read_text_line(file, line, sizeof line) && std::strtol(line, nullptr, 10) == GRAPH_COLOURS) {
        taken = 1;
        for (uint32_t& colour : colours) {
            if (!read_text_line(file, line, sizeof line)) break;
            char* end = nullptr;
            unsigned long value = std::strtoul(line, &end, 16);
            if (end != line && (*end == '\0' || *end == ' ')) colour = static_cast<uint32_t>(value & 0xFFFFFF);
        }
    }
    std::fclose(file);
    return taken;
}
