// The page bitmaps of the printed schedule: a BMP file (core or information header, with or without its file
// header) read into memory and stretched into a rectangle of the page.
#pragma once
#include "platform/drawing.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct LoadedDib {
    int width;
    int height;  // positive: the rows are turned bottom-up when the file stores them top-down
    int bits_per_pixel;
    std::vector<std::uint32_t> colours;  // 0x00RRGGBB as the file stores them
    std::vector<std::uint8_t> bits;      // bottom-up rows, each padded to 4 bytes
};

// The colour-table entries an image of this depth has: 2, 16 or 256, else 0.
int dib_color_count(int bits_per_pixel);
// Bytes of one row of pixels, padded to 4.
std::int64_t dib_row_bytes(int width, int bits_per_pixel);
// Entry i of the colour cube for 24-bit images: red in 8 steps of 32 fastest, then green, then blue in 4 of 64.
Colour dib_cube_colour(int i);

// Reads the file's bytes into `out`; 0 when they are no bitmap this loader takes.
int parse_dib_bytes(const std::uint8_t* data, std::size_t size, LoadedDib& out);

// Loads the file, logging " Can't open file '%s'" or " %s is not a Legitimate DIB File!" on failure.
int load_dib_file(const char* path, LoadedDib& out);
// Loads the file and stretches it into (x, y, width, height); a file that fails leaves the place empty.
void draw_bitmap_file(DrawSurface* surface, const char* path, int x, int y, int width, int height);
