// One fuzzed bitmap file: the bytes parsed as a BMP file and, when taken, drawn on a recording surface. Shared by
// the bitmap fuzz target and the replay of its seeds.
#pragma once
#include "platform/headless/drawing_recording.h"
#include "schedule_printer/schedule_bitmaps.h"

#include <cstddef>
#include <cstdint>
#include <string>

// False with a description when a taken bitmap's bits or colours do not fit its header.
inline bool read_fuzzed_bitmap(const std::uint8_t* data, std::size_t size, std::string* fault) {
    LoadedDib dib{};
    if (!parse_dib_bytes(data, size, dib)) return true;
    if (static_cast<std::int64_t>(dib.bits.size()) != dib_row_bytes(dib.width, dib.bits_per_pixel) * dib.height) {
        *fault = "bits that do not fill the image";
        return false;
    }
    if (dib.colours.size() > 256) {
        *fault = "more than 256 colours";
        return false;
    }
    DrawSurface* s = make_recording_surface(100, 100, 96);
    if (dib.palette.size() > 256) {
        *fault = "a palette past 256 entries";
        return false;
    }
    DibImage image{dib.width, dib.height, dib.bits_per_pixel, dib.colours.empty() ? nullptr : dib.colours.data(),
                   static_cast<int>(dib.colours.size()), dib.bits.data(), dib.palette.data(),
                   static_cast<int>(dib.palette.size())};
    draw_dib(s, DrawRect{0, 0, 50, 50}, image);
    free_draw_surface(s);
    return true;
}
