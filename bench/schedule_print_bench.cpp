// Benchmarks of the schedule printer: reading and printing the largest schedule with its graphs on the headless
// printer, and reading a 1000 x 1000 24-bit bitmap.
#include "platform/headless/printing_log.h"
#include "schedule_printer/schedule_bitmaps.h"
#include "schedule_printer/schedule_file.h"
#include "schedule_printer/schedule_pages.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string largest_schedule() {
    std::string text = "ENDOFSETUP\nPLOT\nDATA\nt1\nt2\nt3\nt4\nt5\n Year \t Principal \t Interest \t Total \t Balance \n";
    for (int r = 1; r <= 153; ++r)
        text += std::to_string(r) + "\t" + std::to_string(1000.25 * r) + "\t" + std::to_string(900.5 * r) + "\t" +
                std::to_string(5000.0 * r) + "\t" + std::to_string(200000.0 - 1000.0 * r) + "\n";
    return text + "ENDOFDATA\n";
}

void BM_PrintLargestSchedule(benchmark::State& state) {
    set_headless_default_printer(HeadlessPrinter{1, "Bench", 300, 300, 2550, 3300, 0});
    Printer* printer = open_default_printer();
    std::string text = largest_schedule();
    for (auto _ : state) {
        clear_printed_documents();
        read_schedule_text(printer_surface(printer), text.data(), text.size());
        print_schedule(printer, "");
        benchmark::DoNotOptimize(printed_documents().back().pages.size());
    }
    close_printer(printer);
}
BENCHMARK(BM_PrintLargestSchedule)->Unit(benchmark::kMillisecond);

void BM_ReadLargeBitmap(benchmark::State& state) {
    const int side = 1000;
    std::vector<std::uint8_t> file(54 + static_cast<std::size_t>(dib_row_bytes(side, 24)) * side, 0x5A);
    const std::uint8_t header[54] = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0,
                                     0xE8, 3, 0, 0, 0xE8, 3, 0, 0, 1, 0, 24, 0};
    std::copy(header, header + 54, file.begin());
    for (auto _ : state) {
        LoadedDib dib{};
        benchmark::DoNotOptimize(parse_dib_bytes(file.data(), file.size(), dib));
    }
}
BENCHMARK(BM_ReadLargeBitmap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
