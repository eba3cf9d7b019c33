// The page bitmaps of the printed schedule: a BMP file (core or information header, with or without its file
// header) read into memory and stretched into a rectangle of the page.
#pragma once
#include "platform/drawing.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

struct LoadedDib {
    int width;
    int height;  // positive: the rows are turned bottom-up when the file stores them top-down
    int bits_per_pixel;
    std::vector<std::uint32_t> colours;  // 0x00RRGGBB as the file stores them
    std::vector<std::uint8_t> bits;      // bottom-up rows, each padded to 4 bytes
    std::vector<std::uint32_t> palette;  // the logical palette, same form; empty when none can be made
};

// What a bitmap's headers say: its size and depth, its colour table, and where and how long its bits are.
struct DibInfo {
    int width;
    int rows;
    bool top_down;
    int bits_per_pixel;
    std::vector<std::uint32_t> colours;
    std::int64_t bits_at;      // from the start of the file
    std::int64_t image_bytes;  // rows x the padded row length
    int compression;           // 0 none, 1 runs of 8-bit pixels, 2 runs of 4-bit pixels
    std::int64_t stored_bytes; // the bytes of bits the file holds: image_bytes, or the compressed length
};

// The most of a file's start the headers and the colour table can take.
constexpr std::size_t DIB_HEADERS_MOST = 14 + 40 + 256 * 4;

// The colour-table entries an image of this depth has: 2, 16 or 256, else 0.
int dib_color_count(int bits_per_pixel);
// Bytes of the colour table of so many entries: 3 each after a core header (12 bytes), 4 after an information
// header.
int dib_palette_size(int header_size, int colour_count);
// Bytes of one row of pixels, padded to 4.
std::int64_t dib_row_bytes(int width, int bits_per_pixel);
// Entry i of the colour cube for 24-bit images: red in 8 steps of 32 fastest, then green, then blue in 4 of 64.
Colour dib_cube_colour(int i);

// Reads the headers and the colour table from the first bytes of a file of file_size bytes (with or without its
// file header, core or information header). 0 when they are no bitmap this loader takes.
int read_dib_info(const std::uint8_t* data, std::size_t size, std::int64_t file_size, DibInfo& out);
// Reads the headers of an open file (its size, then its first bytes) as read_dib_info does; 0 when they are no
// bitmap this loader takes. The file's position is left past what was read.
int get_dib_info(std::FILE* file, DibInfo& out);
// The palette: the file's colours in their order; without any, the 256-colour cube for 24 bits; else none.
std::vector<std::uint32_t> create_dib_palette(const DibInfo& info);
// Reads bytes from the file in pieces of 32768; false when a piece comes short.
bool read_file_chunks(std::FILE* file, std::uint8_t* out, std::int64_t bytes);

// Unpacks run-length coded bits (compression 1 for 8 bits, 2 for 4 bits) into bottom-up rows of `image`
// (rows x the padded row length, zero first). Pixels past a row's end are dropped, a jump or a line past the
// image ends it, and so do the end of the data and the end-of-image code; false when a code is cut short.
bool unpack_dib_runs(const std::uint8_t* data, std::size_t size, int compression, int width, int rows,
                     std::uint8_t* image);

// Reads the file's bytes into `out`; 0 when they are no bitmap this loader takes or its bits are short.
int parse_dib_bytes(const std::uint8_t* data, std::size_t size, LoadedDib& out);

// Opens the file again and reads the image's bits (from info.bits_at, in pieces) into `out`, unpacking runs; 0
// when they come short.
int open_dib_file(const char* path, const DibInfo& info, LoadedDib& out);
// Loads the file with its palette, logging one line when it cannot be opened, has no usable header, no palette
// or short bits.
int load_dib_file(const char* path, LoadedDib& out);
// Frees what a load kept: the bitmap is empty again.
void release_dib(LoadedDib& dib);
// The loaded image as the drawing surface takes it: the surface makes the device bitmap from it, with the
// image's palette, when it draws.
DibImage dib_to_bitmap(const LoadedDib& dib);
// Stretches the whole image into the target with its own colours; 0 when no device copy could be made.
int stretch_dib(DrawSurface* surface, const LoadedDib& dib, DrawRect target);
// Draws a loaded bitmap whose bits are present (stretch_dib); 0 without bits or a device copy.
int blit_loaded_dib(DrawSurface* surface, const LoadedDib& dib, DrawRect target);
// Loads the file, stretches it into the target and frees it again; a file that fails leaves the place empty (a
// device copy that cannot be made is logged too).
void draw_bitmap_file_in_rect(DrawSurface* surface, const char* path, DrawRect target);
// The same for (x, y, width, height).
void draw_bitmap_file(DrawSurface* surface, const char* path, int x, int y, int width, int height);
