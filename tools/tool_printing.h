// The headless tools' printer and print dialog: the options that set them, and what the jobs printed.
#pragma once
#include <string>

struct ToolPrintOptions {
    bool used = false;
    int width = 5100;  // HORZRES, VERTRES, dots per inch and the default font's line height
    int height = 6600;
    int dpi = 600;
    int line = 100;
    bool landscape = false;
    bool print = true;  // the print dialog's answer: Print, or Cancel
    bool preview = false;  // Preview is pressed in the print dialog first; a preview records every page
    int from = 0;
    int to = 9999;
    int copies = 1;
    int collate = 0;
};

// Takes one print option at argv[i] (moving i past its values). 1 taken, 0 not a print option, -1 bad values.
int parse_tool_print_option(int argc, char** argv, int& i, ToolPrintOptions& options);

// The default printer, its page capacity and the print dialog's answers for a command's jobs.
void prepare_tool_printing(const ToolPrintOptions& options);

// "printer lines L graphs G", then per document `document "NAME" pages N` and `page P` per sheet (0 for a
// sheet without a page number); each sheet's recording goes to the data folder as printed-D-K.txt. Then, for
// every page a preview showed, `preview page P` with its recording as preview-K.txt.
bool write_tool_print_report(const std::string& out_path, const std::string& data_folder);
