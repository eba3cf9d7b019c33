// Reading BMP files and drawing them on the schedule's pages.
#include "schedule_printer/schedule_bitmaps.h"

#include "schedule_printer/schedule_log.h"

#include <algorithm>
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

int dib_palette_size(int header_size, int colour_count) { return colour_count * (header_size == 12 ? 3 : 4); }

std::int64_t dib_row_bytes(int width, int bits_per_pixel) {
    return (static_cast<std::int64_t>(bits_per_pixel) * width + 31) / 32 * 4;
}

Colour dib_cube_colour(int i) { return rgb(32 * (i % 8), 32 * ((i / 8) % 8), 64 * (i / 64)); }

int read_dib_info(const std::uint8_t* data, std::size_t size, std::int64_t file_size, DibInfo& out) {
    std::size_t at = 0;
    std::int64_t bits_offset = -1;
    if (size >= FILE_HEADER_SIZE && data[0] == 'B' && data[1] == 'M') {
        bits_offset = read_u32(data + 10);
        if (bits_offset == 0) bits_offset = -1;   // no offset given: the bits follow the headers
        at = FILE_HEADER_SIZE;
    }
    if (size < at + 12) return 0;
    const std::uint32_t header_size = read_u32(data + at);
    int width, height, bpp, colours_used = 0;
    std::uint32_t compression = 0, size_field = 0;
    if (header_size == 12) {
        width = read_u16(data + at + 4);
        height = read_u16(data + at + 6);   // unsigned: a core image is always bottom-up
        bpp = read_u16(data + at + 10);
    } else if (header_size == 40) {
        if (size < at + 40) return 0;
        width = static_cast<std::int32_t>(read_u32(data + at + 4));
        height = static_cast<std::int32_t>(read_u32(data + at + 8));
        bpp = read_u16(data + at + 14);
        compression = read_u32(data + at + 16);
        size_field = read_u32(data + at + 20);
        colours_used = static_cast<int>(std::min<std::uint32_t>(read_u32(data + at + 32), 1u << 16));
    } else {
        return 0;
    }
    const bool top_down = height < 0;
    const std::int64_t rows = top_down ? -static_cast<std::int64_t>(height) : height;
    if (width <= 0 || rows <= 0 || width > MAX_SIDE || rows > MAX_SIDE) return 0;
    // Runs of 8-bit or 4-bit pixels are taken (bottom-up, as the format has them); no other compression.
    if (compression != 0 && !((compression == 1 && bpp == 8) || (compression == 2 && bpp == 4)) ) return 0;
    if (compression != 0 && top_down) return 0;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return 0;
    // colours-used is held to what the depth can index, 256 at most.
    const int most = bpp < 8 ? 1 << bpp : 256;
    if (colours_used > most) colours_used = most;
    const int entries = colours_used > 0 ? colours_used : dib_color_count(bpp);
    const std::int64_t image_bytes = dib_row_bytes(width, bpp) * rows;
    if (image_bytes > MAX_IMAGE_BYTES) return 0;
    if (compression == 0 && size_field != 0 && size_field < image_bytes) return 0;
    const std::size_t table_at = at + header_size;
    const int table_bytes = dib_palette_size(static_cast<int>(header_size), entries);
    const int entry_size = table_bytes / (entries > 0 ? entries : 1);
    if (table_at + static_cast<std::size_t>(table_bytes) > size) return 0;
    out.colours.assign(static_cast<std::size_t>(entries), 0);
    for (int i = 0; i < entries; ++i) {
        const std::uint8_t* e = data + table_at + static_cast<std::size_t>(i) * entry_size;
        out.colours[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(e[0] | (e[1] << 8) | (e[2] << 16));
    }
    const std::int64_t bits_at =
        bits_offset >= 0 ? bits_offset : static_cast<std::int64_t>(table_at) + table_bytes;
    if (bits_at > file_size) return 0;
    out.width = width;
    out.rows = static_cast<int>(rows);
    out.top_down = top_down;
    out.bits_per_pixel = bpp;
    out.bits_at = bits_at;
    out.image_bytes = image_bytes;
    out.compression = static_cast<int>(compression);
    out.stored_bytes = image_bytes;
    if (compression != 0) {
        // The compressed length is the header's image size, else what the file holds after the offset.
        out.stored_bytes = size_field != 0 ? static_cast<std::int64_t>(size_field) : file_size - bits_at;
        if (out.stored_bytes <= 0 || out.stored_bytes > MAX_IMAGE_BYTES) return 0;
    }
    return 1;
}

std::vector<std::uint32_t> create_dib_palette(const DibInfo& info) {
    if (!info.colours.empty()) return info.colours;
    std::vector<std::uint32_t> palette;
    if (info.bits_per_pixel != 24) return palette;
    palette.resize(256);
    for (int i = 0; i < 256; ++i) {
        const Colour c = dib_cube_colour(i);  // 0x00BBGGRR into the file's 0x00RRGGBB
        palette[static_cast<std::size_t>(i)] = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
    return palette;
}

bool read_file_chunks(std::FILE* file, std::uint8_t* out, std::int64_t bytes) {
    while (bytes > 0) {
        const std::size_t piece = bytes < static_cast<std::int64_t>(CHUNK_SIZE) ? static_cast<std::size_t>(bytes)
                                                                                : CHUNK_SIZE;
        if (std::fread(out, 1, piece, file) != piece) return false;
        out += piece;
        bytes -= static_cast<std::int64_t>(piece);
    }
    return true;
}

bool unpack_dib_runs(const std::uint8_t* data, std::size_t size, int compression, int width, int rows,
                     std::uint8_t* image) {
    const std::int64_t row_bytes = dib_row_bytes(width, compression == 1 ? 8 : 4);
    auto put = [&](int x, int y, int value) {
        if (x < 0 || x >= width || y < 0 || y >= rows) return;
        std::uint8_t* row = image + y * row_bytes;
        if (compression == 1) {
            row[x] = static_cast<std::uint8_t>(value);
        } else {
            std::uint8_t& byte = row[x / 2];
            byte = x % 2 == 0 ? static_cast<std::uint8_t>((byte & 0x0F) | (value << 4))
                              : static_cast<std::uint8_t>((byte & 0xF0) | (value & 0x0F));
        }
    };
    std::size_t at = 0;
    int x = 0, y = 0;
    while (at + 1 < size && y < rows) {
        const int count = data[at], value = data[at + 1];
        at += 2;
        if (count > 0) {   // a run of one value (two alternating nibbles for 4 bits)
            for (int i = 0; i < count; ++i, ++x)
                put(x, y, compression == 1 ? value : (i % 2 == 0 ? value >> 4 : value & 0x0F));
            continue;
        }
        if (value == 0) {   // the end of a line
            x = 0;
            ++y;
        } else if (value == 1) {   // the end of the image
            return true;
        } else if (value == 2) {   // a jump right and up
            if (at + 1 >= size) return false;
            x += data[at];
            y += data[at + 1];
            at += 2;
        } else {   // `value` pixels as they are, padded to a whole word
            const std::size_t bytes = compression == 1 ? static_cast<std::size_t>(value)
                                                       : static_cast<std::size_t>(value + 1) / 2;
            if (at + bytes > size) return false;
            for (int i = 0; i < value; ++i, ++x)
                put(x, y, compression == 1 ? data[at + i] : (i % 2 == 0 ? data[at + i / 2] >> 4 : data[at + i / 2] & 0x0F));
            at += bytes + (bytes % 2);
        }
    }
    return true;
}

namespace {

// The bits as the file holds them (rows in the file's order) turned into bottom-up rows in out.
bool keep_image(const DibInfo& info, const std::uint8_t* file_rows, LoadedDib& out) {
    const std::int64_t row_bytes = dib_row_bytes(info.width, info.bits_per_pixel);
    out.width = info.width;
    out.height = info.rows;
    out.bits_per_pixel = info.bits_per_pixel;
    out.colours = info.colours;
    out.bits.assign(static_cast<std::size_t>(info.image_bytes), 0);
    if (info.compression != 0)
        return unpack_dib_runs(file_rows, static_cast<std::size_t>(info.stored_bytes), info.compression, info.width,
                               info.rows, out.bits.data());
    for (std::int64_t r = 0; r < info.rows; ++r) {
        const std::int64_t from = info.top_down ? info.rows - 1 - r : r;
        std::memcpy(out.bits.data() + r * row_bytes, file_rows + from * row_bytes, static_cast<std::size_t>(row_bytes));
    }
    return true;
}

}  // namespace

int parse_dib_bytes(const std::uint8_t* data, std::size_t size, LoadedDib& out) {
    DibInfo info{};
    if (!read_dib_info(data, size, static_cast<std::int64_t>(size), info)) return 0;
    if (info.bits_at + info.stored_bytes > static_cast<std::int64_t>(size)) return 0;
    if (!keep_image(info, data + info.bits_at, out)) return 0;
    out.palette = create_dib_palette(info);
    return 1;
}

void release_dib(LoadedDib& dib) { dib = LoadedDib{}; }

int open_dib_file(const char* path, const DibInfo& info, LoadedDib& out) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return 0;
    std::vector<std::uint8_t> file_rows(static_cast<std::size_t>(info.stored_bytes));
    const bool read = std::fseek(file, static_cast<long>(info.bits_at), SEEK_SET) == 0 &&
                      read_file_chunks(file, file_rows.data(), info.stored_bytes);
    std::fclose(file);
    return read && keep_image(info, file_rows.data(), out) ? 1 : 0;
}

int get_dib_info(std::FILE* file, DibInfo& out) {
    std::int64_t file_size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) file_size = std::ftell(file);
    std::uint8_t start[DIB_HEADERS_MOST];
    std::size_t got = 0;
    if (file_size >= 0 && std::fseek(file, 0, SEEK_SET) == 0) got = std::fread(start, 1, sizeof start, file);
    return file_size >= 0 && read_dib_info(start, got, file_size, out);
}

int load_dib_file(const char* path, LoadedDib& out) {
    release_dib(out);
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        write_schedule_log(" Can't open file '%s'", path);
        return 0;
    }
    DibInfo info{};
    const int header = get_dib_info(file, info);
    std::fclose(file);
    if (!header) {
        write_schedule_log(" %s is not a Legitimate DIB File!", path);
        return 0;
    }
    const std::vector<std::uint32_t> palette = create_dib_palette(info);
    if (palette.empty()) {
        write_schedule_log(" Can't make a palette for %s", path);
        return 0;
    }
    if (!open_dib_file(path, info, out)) {
        release_dib(out);
        write_schedule_log(" Can't read the bits of %s", path);
        return 0;
    }
    out.palette = palette;
    return 1;
}

DibImage dib_to_bitmap(const LoadedDib& dib) {
    return DibImage{dib.width, dib.height, dib.bits_per_pixel, dib.colours.empty() ? nullptr : dib.colours.data(),
                    static_cast<int>(dib.colours.size()), dib.bits.data(), dib.palette.data(),
                    static_cast<int>(dib.palette.size())};
}

int stretch_dib(DrawSurface* surface, const LoadedDib& dib, DrawRect target) {
    return draw_dib(surface, target, dib_to_bitmap(dib));
}

int blit_loaded_dib(DrawSurface* surface, const LoadedDib& dib, DrawRect target) {
    if (dib.bits.empty()) return 0;
    return stretch_dib(surface, dib, target);
}

void draw_bitmap_file_in_rect(DrawSurface* surface, const char* path, DrawRect target) {
    LoadedDib dib;
    if (!load_dib_file(path, dib)) return;
    if (!blit_loaded_dib(surface, dib, target)) write_schedule_log(" Can't make a device bitmap of %s", path);
    release_dib(dib);
}

void draw_bitmap_file(DrawSurface* surface, const char* path, int x, int y, int width, int height) {
    draw_bitmap_file_in_rect(surface, path, DrawRect{x, y, x + width, y + height});
}
