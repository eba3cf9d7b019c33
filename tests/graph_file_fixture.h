// Small invented graph files (plot file layout) for the graph viewer's tests.
#pragma once
#include "plotters/graph_file.h"

#include <string>

// An invented graph file of `years` years and two accounts; `tail` follows the yearly blocks.
inline std::string graph_text(const char* first_line, int years, const std::string& tail) {
    std::string text = std::string(first_line) + "\nNONENONE\nFile: t.qar\nDate: x\nTime: y\n" +
                       std::to_string(years) + ".000000\n2\nChecking\nHouse\n";
    for (int y = 0; y < years; ++y) {
        text += std::to_string(100 * (y + 1)) + ".5\n" + std::to_string(1000 * (y + 1)) + ".25\n";
        text += std::to_string(40 + y);
        for (int k = 1; k < GRAPH_SUMMARY_VALUES; ++k) text += " " + std::to_string(k * 100 * (y + 1)) + ".0";
        text += "\n";
    }
    return text + tail;
}

inline const std::string GROUPS_TO_ALLOCATIONS =
    // ten group names, the accounts' groups, a line per year, sixteen colours, ten asset classes, allocations
    "Cash\nHome\n\n\n\n\n\n\n\n\n0\n12\n1\n2\n3\n"
    "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n"
    "Stocks\nBonds\n\n\n\n\n\n\n\n\n60 40 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 100\n";
