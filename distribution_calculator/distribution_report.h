// The printed report of the calculator: rule72t.dat read back into a table, then a page header, the two bar
// graphs, the inputs ("Distribution Information") and the schedule as a table running on over further pages,
// through the print service.
#pragma once
#include "distribution_calculator/withdrawal_schedule.h"
#include "platform/drawing.h"
#include "platform/printing.h"

#include <cstdint>

constexpr int PRINT_TABLE_COLUMNS = 30;
constexpr int PRINT_TABLE_NAME_SIZE = 30;   // 29 characters of a header cell
constexpr int PRINT_TABLE_ROWS = 151;
constexpr int FIRST_PAGE_ROWS = 33;
constexpr int LATER_PAGE_ROWS = 61;

struct PrintTable {
    char column_names[PRINT_TABLE_COLUMNS][PRINT_TABLE_NAME_SIZE];
    float rows[PRINT_TABLE_ROWS][PRINT_TABLE_COLUMNS];
    int column_widths[PRINT_TABLE_COLUMNS];
    int column_count;
    int row_count;
    int line_height;  // the header cells' text height: the report's line height
    int char_width;
};

// Reads the table file at path; the header's cells are measured on surface. 0 when the file cannot be opened
// or is damaged (a cell that is no finite number); reading stops at 30 columns, 29 characters a name and 151
// rows.
int read_distribution_table_file(const char* path, DrawSurface* surface, PrintTable* table);

// The inputs as the report lists them (the panel after the recomputation).
struct DistributionInformation {
    const CalculatorInputs* inputs;
};

// What print_rule72t_report did.
enum class ReportOutcome { printed, no_printer, file_error, failed };
constexpr const char* PRINT_ERROR_TEXT = "Could not use default printer.\nPlease make sure your printer is on and connected.";
constexpr const char* PRINT_ERROR_CAPTION = "Print Error";
constexpr const char* FILE_OPEN_ERROR_FORMAT = "Cannot open %s for reading.";
constexpr const char* FILE_OPEN_ERROR_CAPTION = "FILE OPEN ERROR";

// Writes the schedule to path, reads it back and prints it on the default printer as "Printing Schedule";
// colours are the 16 graph colours. The printer is released at the end.
ReportOutcome print_rule72t_report(const char* path, const WithdrawalSchedule& schedule, const CalculatorInputs& in,
                                   const std::uint32_t* colours);
