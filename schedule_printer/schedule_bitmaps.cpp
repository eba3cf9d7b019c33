// Reading BMP files and drawing them on the schedule's pages.
#include "schedule_printer/schedule_bitmaps.h"

#include "schedule_printer/schedule_log.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int MAX_SIDE = 32768;
constexpr std::int64_t MAX_IMAGE_BYTES = 64ll * 1024 * 1024;
constexpr std::size_t FILE_HEADER_SIZE = 14;
constexpr std::size_t CHUNK_SIZE = 32768;

std::uint32_t read_u32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t read_u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

int dib_color_count(int bits_per_pixel) {
    switch (bits_per_pixel) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

std::int64_t dib_row_bytes(int width, int bits_per_pixel) {
    return (static_cast<std::int64_t>(bits_per_pixel) * width + 31) / 32 * 4;
}

Colour dib_cube_colour(int i) { return rgb(32 * (i % 8), 32 * ((i / 8) % 8), 64 * (i / 64)); }

int parse_dib_bytes(const std::uint8_t* data, std::size_t size, LoadedDib& out) {
    std::size_t at = 0;
    std::int64_t bits_offset = -1;
    if (size >= FILE_HEADER_SIZE && data[0] == 'B' && data[1] == 'M') {
        bits_offset = read_u32(data + 10);
        at = FILE_HEADER_SIZE;
    }
    if (size < at + 12) return 0;
    std::uint32_t header_size = read_u32(data + at);
    int width, height, bpp, colours_used = 0, entry_size;
    std::uint32_t compression = 0;
    if (header_size == 12) {
        width = read_u16(data + at + 4);
        height = static_cast<std::int16_t>(read_u16(data + at + 6));
        bpp = read_u16(data + at + 10);
        entry_size = 3;
    } else if (header_size == 40) {
        if (size < at + 40) return 0;
        width = static_cast<std::int32_t>(read_u32(data + at + 4));
        height = static_cast<std::int32_t>(read_u32(data + at + 8));
        bpp = read_u16(data + at + 14);
        compression = read_u32(data + at + 16);
        colours_used = static_cast<int>(read_u32(data + at + 32));
        entry_size = 4;
    } else {
        return 0;
    }
    bool top_down = height < 0;
    std::int64_t rows = top_down ? -static_cast<std::int64_t>(height) : height;
    if (width <= 0 || rows <= 0 || width > MAX_SIDE || rows > MAX_SIDE || compression != 0) return 0;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return 0;
    int table = dib_color_count(bpp);
    if (colours_used > 0 && (bpp > 8 || colours_used > table)) colours_used = table;
    int entries = colours_used > 0 ? colours_used : table;
    std::int64_t row_bytes = dib_row_bytes(width, bpp);
    std::int64_t image_bytes = row_bytes * rows;
    if (image_bytes > MAX_IMAGE_BYTES) return 0;
    std::size_t table_at = at + header_size;
    if (table_at + static_cast<std::size_t>(entries) * entry_size > size) return 0;
    out.colours.assign(static_cast<std::size_t>(entries), 0);
    for (int i = 0; i < entries; ++i) {
        const std::uint8_t* e = data + table_at + static_cast<std::size_t>(i) * entry_size;
        out.colours[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(e[0] | (e[1] << 8) | (e[2] << 16));
    }
    std::int64_t bits_at = bits_offset >= 0 ? bits_offset
                                            : static_cast<std::int64_t>(table_at) + std::int64_t{entries} * entry_size;
    if (bits_at < 0 || bits_at + image_bytes > static_cast<std::int64_t>(size)) return 0;
    out.width = width;
    out.height = static_cast<int>(rows);
    out.bits_per_pixel = bpp;
    out.bits.resize(static_cast<std::size_t>(image_bytes));
    for (std::int64_t r = 0; r < rows; ++r) {
        std::int64_t from = top_down ? rows - 1 - r : r;
        std::memcpy(out.bits.data() + r * row_bytes, data + bits_at + from * row_bytes,
                    static_cast<std::size_t>(row_bytes));
    }
    return 1;
}

int load_dib_file(const char* path, LoadedDib& out) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        write_schedule_log(" Can't open file '%s'", path);
        return 0;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[CHUNK_SIZE];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0 &&
           bytes.size() <= static_cast<std::size_t>(MAX_IMAGE_BYTES) + 4096)
        bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(file);
    if (!parse_dib_bytes(bytes.data(), bytes.size(), out)) {
        write_schedule_log(" %s is not a Legitimate DIB File!", path);
        return 0;
    }
    return 1;
}

void draw_bitmap_file(DrawSurface* surface, const char* path, int x, int y, int width, int height) {
    LoadedDib dib;
    if (!load_dib_file(path, dib)) return;
    DibImage image{dib.width, dib.height, dib.bits_per_pixel, dib.colours.empty() ? nullptr : dib.colours.data(),
                   static_cast<int>(dib.colours.size()), dib.bits.data()};
    draw_dib(surface, DrawRect{x, y, x + width, y + height}, image);
}
