// Build tool: writes the shipped life-expectancy files mort.dat and jointtab.dat from the IRS tables in CSV form.
//
//   make_life_tables <csv folder> <output folder>
//
// mort.dat:     q(0..115) from mortality-2022.csv, the single life expectancy S(0..111) from
//               single-life-2022.csv, the uniform distribution period U(10..115) as the joint value of (x, x - 10)
//               from joint-2022.csv; one value a line, 116 + 112 + 106 lines.
// jointtab.dat: the joint value of every pair 0 <= younger <= older <= 115 from joint-2022.csv, the pair (O, Y) on
//               line O x (O + 1) / 2 + Y (0-based); 6786 lines.
// Values are copied as the CSV prints them. The uniform values from 72 up are checked against
// uniform-2022.csv. Any missing, repeated or malformed value stops the tool with a message and exit code 1,
// and no output file is left half written.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int OLDEST_AGE = 115;          // the last age the planner's tables hold
constexpr int SINGLE_LIFE_LAST_AGE = 111;
constexpr int UNIFORM_FIRST_AGE = 10;
constexpr int PUBLISHED_UNIFORM_FIRST_AGE = 72;
constexpr std::size_t MAX_VALUE_LENGTH = 29;  // a line of the shipped files holds at most 29 characters

struct Failure {
    std::string message;
};

std::string join(const std::string& folder, const char* name) {
    if (folder.empty()) return name;
    char last = folder.back();
    if (last == '/' || last == '\\') return folder + name;
    return folder + "/" + name;
}

std::vector<std::string> split_cells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    for (char c : line) {
        if (c == ',') {
            cells.push_back(cell);
            cell.clear();
        } else if (c != '\r') {
            cell += c;
        }
    }
    cells.push_back(cell);
    return cells;
}

bool read_whole_age(const std::string& text, int& age) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    if (text.size() > 3) return false;
    age = std::atoi(text.c_str());
    return true;
}

// A value cell: a plain decimal number that the planner can read back, not longer than a line may be.
bool is_value_text(const std::string& text) {
    if (text.empty() || text.size() > MAX_VALUE_LENGTH) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    return errno == 0 && end && *end == '\0' && v >= 0.0;
}

// Reads a CSV table whose key is `key_count` whole ages followed by one value; the first line is its header.
// Keys are one age (key_count 1) or (older, younger) (key_count 2).
std::map<std::pair<int, int>, std::string> read_table(const std::string& path, int key_count) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure{"cannot open " + path};
    std::map<std::pair<int, int>, std::string> table;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (number == 1) continue;  // header
        if (line.empty() || line == "\r") continue;
        std::vector<std::string> cells = split_cells(line);
        std::ostringstream where;
        where << path << " line " << number << ": ";
        if (static_cast<int>(cells.size()) != key_count + 1) throw Failure{where.str() + "expected " +
                                                                          std::to_string(key_count + 1) + " cells"};
        int a = 0, b = 0;
        if (!read_whole_age(cells[0], a) || (key_count == 2 && !read_whole_age(cells[1], b)))
            throw Failure{where.str() + "an age is not a whole number"};
        const std::string& value = cells[static_cast<std::size_t>(key_count)];
        if (!is_value_text(value)) throw Failure{where.str() + "\"" + value + "\" is not a value"};
        if (!table.emplace(std::make_pair(a, b), value).second) throw Failure{where.str() + "the age is repeated"};
    }
    if (number == 0) throw Failure{path + " is empty"};
    return table;
}

const std::string& value_at(const std::map<std::pair<int, int>, std::string>& table, int a, int b,
                            const std::string& name) {
    auto it = table.find({a, b});
    if (it == table.end()) {
        std::string key = std::to_string(a);
        if (name.find("joint") != std::string::npos) key += "," + std::to_string(b);
        throw Failure{name + " has no value for age " + key};
    }
    return it->second;
}

void write_file(const std::string& path, const std::string& text) {
    std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) throw Failure{"cannot write " + part};
        out << text;
        out.close();
        if (!out) throw Failure{"cannot write " + part};
    }
    std::remove(path.c_str());
    if (std::rename(part.c_str(), path.c_str()) != 0) throw Failure{"cannot rename " + part + " to " + path};
}

void make_files(const std::string& csv_folder, const std::string& out_folder) {
    const std::string mortality_name = join(csv_folder, "mortality-2022.csv");
    const std::string single_name = join(csv_folder, "single-life-2022.csv");
    const std::string joint_name = join(csv_folder, "joint-2022.csv");
    const std::string uniform_name = join(csv_folder, "uniform-2022.csv");
    auto mortality = read_table(mortality_name, 1);
    auto single = read_table(single_name, 1);
    auto joint = read_table(joint_name, 2);
    auto uniform = read_table(uniform_name, 1);

    std::string mort;
    for (int age = 0; age <= OLDEST_AGE; ++age) mort += value_at(mortality, age, 0, mortality_name) + "\n";
    for (int age = 0; age <= SINGLE_LIFE_LAST_AGE; ++age) mort += value_at(single, age, 0, single_name) + "\n";
    for (int age = UNIFORM_FIRST_AGE; age <= OLDEST_AGE; ++age) {
        const std::string& value = value_at(joint, age, age - 10, joint_name);
        if (age >= PUBLISHED_UNIFORM_FIRST_AGE && value != value_at(uniform, age, 0, uniform_name))
            throw Failure{"the joint value of (" + std::to_string(age) + ", " + std::to_string(age - 10) + ") is " +
                          value + " but " + uniform_name + " gives " + value_at(uniform, age, 0, uniform_name)};
        mort += value + "\n";
    }

    std::string jointtab;
    for (int older = 0; older <= OLDEST_AGE; ++older)
        for (int younger = 0; younger <= older; ++younger)
            jointtab += value_at(joint, older, younger, joint_name) + "\n";

    write_file(join(out_folder, "mort.dat"), mort);
    write_file(join(out_folder, "jointtab.dat"), jointtab);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_life_tables <csv folder> <output folder>\n");
        return 2;
    }
    try {
        make_files(argv[1], argv[2]);
    } catch (const Failure& f) {
        std::fprintf(stderr, "make_life_tables: %s\n", f.message.c_str());
        return 1;
    }
    return 0;
}
