// The shipped life-expectancy tables jointtab.dat and mort.dat, read from a given folder. Plain reading with no
// planner state, so that the stand-alone distribution calculator links it too.
#pragma once

constexpr const char* JOINT_LIFE_FILE_NAME = "jointtab.dat";
constexpr const char* MORTALITY_FILE_NAME = "mort.dat";
constexpr int LIFE_TABLE_OLDEST_AGE = 115;    // mort.dat's q(0..115), jointtab.dat's pairs up to (115, 115)
constexpr int SINGLE_LIFE_OLDEST_AGE = 111;   // S(0..111)
constexpr int UNIFORM_LIFE_YOUNGEST_AGE = 10; // U(10..115)
constexpr int MORTALITY_LINE_COUNT = 116;
constexpr int SINGLE_LIFE_LINE_COUNT = 112;
constexpr int UNIFORM_LIFE_LINE_COUNT = 106;

// What a read found.
constexpr int LIFE_FILE_READ = 1;      // every value asked for was there
constexpr int LIFE_FILE_MISSING = 0;   // the file cannot be opened
constexpr int LIFE_FILE_DAMAGED = -1;  // the file ends early or a line holds no number

// The three tables of mort.dat; a value the file does not hold is 0.
struct MortalityTables {
    float death_probability[MORTALITY_LINE_COUNT];   // q(0..115), a fraction
    float single_life[SINGLE_LIFE_LINE_COUNT];       // S(0..111)
    float uniform_life[UNIFORM_LIFE_LINE_COUNT];     // U(10..115)
};

// folder + name into path (size bytes); 0 when it does not fit.
int life_file_path(char* path, int size, const char* folder, const char* name);

// Reads mort.dat of folder (a path ending in its separator, or empty for the current folder) afresh.
int read_mortality_file(const char* folder, MortalityTables* tables);
// The joint life expectancy of the whole ages older and younger (0 <= younger <= older <= 115), read afresh
// from jointtab.dat of folder into *value. A pair outside the table gives 0 and LIFE_FILE_READ (no file is
// needed for it).
int read_joint_life_file(const char* folder, int older, int younger, float* value);
