// rule72t.dat, written whole or not at all.
#include "distribution_calculator/schedule_file.h"

#include "platform/file_system.h"

#include <cstdio>
#include <string>

int write_schedule_file(const char* path, const WithdrawalSchedule& s) {
    const std::string temporary = std::string(path) + ".new";
    std::FILE* f = std::fopen(temporary.c_str(), "w");
    if (!f) return 0;
    bool ok = std::fputs(SCHEDULE_FILE_HEADER, f) >= 0;
    for (int k = 0; k < s.year_count && ok; ++k)
        ok = std::fprintf(f, "%f\t%f\t%f\n", static_cast<double>(s.age[k]), static_cast<double>(s.balance[k]),
                          static_cast<double>(s.withdrawal[k])) > 0;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || !platform_replace_file(temporary.c_str(), path)) {
        std::remove(temporary.c_str());
        return 0;
    }
    return 1;
}
