// The schedule printer's bitmap loader: file and core headers, the colour cube, row sizes, the checks on sizes
// and offsets, and its log lines.
#include "platform/headless/drawing_recording.h"
#include "schedule_printer/schedule_bitmaps.h"
#include "schedule_printer/schedule_log.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// An information header (40 bytes) of the given size fields.
Bytes info_header(int width, int height, int bpp, std::uint32_t colours_used, std::uint32_t size = 40) {
    Bytes b;
    put32(b, size);
    put32(b, static_cast<std::uint32_t>(width));
    put32(b, static_cast<std::uint32_t>(height));
    put16(b, 1);
    put16(b, static_cast<std::uint16_t>(bpp));
    for (int i = 0; i < 4; ++i) put32(b, 0);
    put32(b, colours_used);
    put32(b, 0);
    return b;
}

Bytes with_file_header(const Bytes& dib, std::uint32_t bits_offset) {
    Bytes b = {'B', 'M'};
    put32(b, static_cast<std::uint32_t>(dib.size() + 14));
    put32(b, 0);
    put32(b, bits_offset);
    b.insert(b.end(), dib.begin(), dib.end());
    return b;
}

// 2 x 2 at 24 bits: rows of 6 bytes padded to 8.
const Bytes PIXELS_24 = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};

void write_file(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

std::string log_text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(ScheduleBitmaps, FileHeaderIsOptional) {
    Bytes bare = info_header(2, 2, 24, 0);
    bare.insert(bare.end(), PIXELS_24.begin(), PIXELS_24.end());
    Bytes file = with_file_header(bare, 14 + 40);
    LoadedDib a{}, b{};
    ASSERT_EQ(parse_dib_bytes(bare.data(), bare.size(), a), 1);
    ASSERT_EQ(parse_dib_bytes(file.data(), file.size(), b), 1);
    EXPECT_EQ(a.bits, PIXELS_24);
    EXPECT_EQ(b.bits, PIXELS_24);
    EXPECT_TRUE(a.colours.empty());
}

// A file header whose offset is 0 gives no offset: the bits follow the headers (14 + 40 bytes in).
TEST(ScheduleBitmaps, AnOffsetOfNothingMeansTheBitsFollow) {
    Bytes bare = info_header(2, 2, 24, 0);
    bare.insert(bare.end(), PIXELS_24.begin(), PIXELS_24.end());
    const Bytes file = with_file_header(bare, 0);
    LoadedDib dib{};
    ASSERT_EQ(parse_dib_bytes(file.data(), file.size(), dib), 1);
    EXPECT_EQ(dib.bits, PIXELS_24);
}

// A core header's height is an unsigned 16-bit figure: 0xFFFE is 65534 rows (over the loader's cap), not a
// top-down image of 2.
TEST(ScheduleBitmaps, CoreHeightIsUnsigned) {
    Bytes core;
    put32(core, 12);
    put16(core, 2);
    put16(core, 0xFFFE);
    put16(core, 1);
    put16(core, 24);
    core.insert(core.end(), PIXELS_24.begin(), PIXELS_24.end());
    DibInfo info{};
    EXPECT_EQ(read_dib_info(core.data(), core.size(), static_cast<std::int64_t>(core.size()), info), 0);
    core[6] = 2;
    core[7] = 0;
    ASSERT_EQ(read_dib_info(core.data(), core.size(), static_cast<std::int64_t>(core.size()), info), 1);
    EXPECT_EQ(info.rows, 2);
    EXPECT_FALSE(info.top_down);
}

TEST(ScheduleBitmaps, CoreHeaderMatchesItsInformationTwin) {
    Bytes core;
    put32(core, 12);
    put16(core, 3);
    put16(core, 2);
    put16(core, 1);
    put16(core, 4);
    Bytes info = info_header(3, 2, 4, 16);
    for (int i = 0; i < 16; ++i) {
        core.insert(core.end(), {static_cast<std::uint8_t>(i), 0x10, 0x80});
        info.insert(info.end(), {static_cast<std::uint8_t>(i), 0x10, 0x80, 0});
    }
    const Bytes pixels = {0x01, 0x23, 0, 0, 0x45, 0x67, 0, 0};
    core.insert(core.end(), pixels.begin(), pixels.end());
    info.insert(info.end(), pixels.begin(), pixels.end());
    LoadedDib a{}, b{};
    ASSERT_EQ(parse_dib_bytes(core.data(), core.size(), a), 1);
    ASSERT_EQ(parse_dib_bytes(info.data(), info.size(), b), 1);
    EXPECT_EQ(a.colours, b.colours);
    EXPECT_EQ(a.bits, b.bits);
    EXPECT_EQ(a.colours[5], 0x801005u);
}

TEST(ScheduleBitmaps, CubeRowsAndTopDown) {
    for (int i : {0, 1, 8, 63, 64, 255})
        EXPECT_EQ(dib_cube_colour(i), rgb(32 * (i % 8), 32 * ((i / 8) % 8), 64 * (i / 64))) << i;
    EXPECT_EQ(dib_cube_colour(255), rgb(224, 224, 192));
    EXPECT_EQ(dib_row_bytes(3, 24), 12);
    EXPECT_EQ(dib_row_bytes(1, 1), 4);

    Bytes top_down = info_header(2, -2, 24, 0);
    top_down.insert(top_down.end(), PIXELS_24.begin(), PIXELS_24.end());
    LoadedDib d{};
    ASSERT_EQ(parse_dib_bytes(top_down.data(), top_down.size(), d), 1);
    EXPECT_EQ(d.height, 2);
    EXPECT_EQ(d.bits[0], 7) << "a top-down file's last row is the bottom row";
}

TEST(ScheduleBitmaps, UnsoundFilesAreRefused) {
    auto bits_of = [](Bytes b) {
        b.insert(b.end(), PIXELS_24.begin(), PIXELS_24.end());
        return b;
    };
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"a 108-byte header", bits_of(info_header(2, 2, 24, 0, 108))},
        {"short bits", info_header(2, 2, 24, 0)},
        {"a side past 32768", bits_of(info_header(40000, 1, 24, 0))},
        {"an image past 64 MiB", bits_of(info_header(30000, 30000, 32, 0))},
        {"a bits offset past the end", with_file_header(bits_of(info_header(2, 2, 24, 0)), 0xFFFFFFF0u)},
        {"a compressed image", [&] { Bytes b = bits_of(info_header(2, 2, 24, 0)); b[16] = 1; return b; }()},
        {"a missing colour table", info_header(2, 2, 8, 0)},
        {"an image size below its rows", [&] { Bytes b = bits_of(info_header(2, 2, 24, 0)); b[20] = 15; return b; }()},
    };
    for (const Case& c : cases) {
        LoadedDib d{};
        EXPECT_EQ(parse_dib_bytes(c.bytes.data(), c.bytes.size(), d), 0) << c.what;
    }
    Bytes capped = info_header(1, 1, 1, 1000000);
    capped.insert(capped.end(), {0, 0, 0, 0, 255, 255, 255, 0, 0x80, 0, 0, 0});
    LoadedDib d{};
    ASSERT_EQ(parse_dib_bytes(capped.data(), capped.size(), d), 1);
    EXPECT_EQ(d.colours.size(), 2u) << "colours-used is capped at 2 for one bit a pixel";
    Bytes deep = info_header(1, 1, 24, 300);
    for (int i = 0; i < 256; ++i) deep.insert(deep.end(), {static_cast<std::uint8_t>(i), 0, 0, 0});
    deep.insert(deep.end(), {1, 2, 3, 0});
    ASSERT_EQ(parse_dib_bytes(deep.data(), deep.size(), d), 1);
    EXPECT_EQ(d.colours.size(), 256u) << "and at 256 past eight bits";
    EXPECT_EQ(d.palette, d.colours) << "a file's own colours make its palette";
}

// Without colours a 24-bit image gets the cube as its palette (0x00RRGGBB); 16 and 32 bits get none.
TEST(ScheduleBitmaps, PaletteIsTheFileColoursOrTheCube) {
    DibInfo info{};
    info.bits_per_pixel = 24;
    const std::vector<std::uint32_t> cube = create_dib_palette(info);
    ASSERT_EQ(cube.size(), 256u);
    EXPECT_EQ(cube[0], 0u);
    EXPECT_EQ(cube[1], 0x200000u) << "red 32";
    EXPECT_EQ(cube[8], 0x002000u) << "green 32";
    EXPECT_EQ(cube[64], 0x000040u) << "blue 64";
    EXPECT_EQ(cube[255], 0xE0E0C0u);
    for (int bpp : {16, 32}) {
        info.bits_per_pixel = bpp;
        EXPECT_TRUE(create_dib_palette(info).empty()) << bpp;
    }
    info.colours = {0x123456u};
    EXPECT_EQ(create_dib_palette(info), info.colours);
}

TEST(ScheduleBitmaps, FailuresLogOneLineAndDrawNothing) {
    std::filesystem::path folder = std::filesystem::path(make_temp_folder()).parent_path();
    std::filesystem::create_directories(folder);
    std::string log = (folder / "plotter.log").string();
    std::string bad = (folder / "v4.bmp").string();
    Bytes v4 = info_header(2, 2, 24, 0, 108);
    write_file(bad, v4);
    std::string good = (folder / "good.bmp").string();
    Bytes ok = with_file_header(info_header(2, 2, 24, 0), 54);
    ok.insert(ok.end(), PIXELS_24.begin(), PIXELS_24.end());
    write_file(good, ok);
    std::string missing = (folder / "logo.bmp").string();

    ASSERT_EQ(open_schedule_log(log.c_str()), 1);
    DrawSurface* s = make_recording_surface(800, 600, 96);
    draw_bitmap_file(s, missing.c_str(), 0, 0, 10, 10);
    draw_bitmap_file(s, bad.c_str(), 0, 0, 10, 10);
    draw_bitmap_file(s, good.c_str(), 5, 6, 20, 30);
    EXPECT_EQ(std::string(recording_text(s)), "dib 5,6 25,36 from 2x2x24 palette 256\n");
    free_draw_surface(s);
    close_schedule_log();
    EXPECT_EQ(log_text(log), " Can't open file '" + missing + "'\n " + bad + " is not a Legitimate DIB File!\n");
}

// A loaded bitmap draws until it is released; a released one draws nothing. The colour table takes 3 bytes an
// entry after a core header and 4 after an information header (16 colours: 48 and 64 bytes).
TEST(ScheduleBitmaps, ALoadedBitmapDrawsUntilReleased) {
    EXPECT_EQ(dib_palette_size(12, 16), 48);
    EXPECT_EQ(dib_palette_size(40, 16), 64);
    std::filesystem::path folder = std::filesystem::path(make_temp_folder()).parent_path();
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "banner.bmp").string();
    Bytes ok = with_file_header(info_header(2, 2, 24, 0), 54);
    ok.insert(ok.end(), PIXELS_24.begin(), PIXELS_24.end());
    write_file(path, ok);
    // The headers of the open file: 2 x 2 at 24 bits, the bits after the 14 + 40 header bytes; a file that is
    // no bitmap gives none.
    for (const bool bitmap : {true, false}) {
        const std::string at = bitmap ? path : (folder / "banner.txt").string();
        if (!bitmap) write_file(at, Bytes{'n', 'o', ' ', 'b', 'i', 't', 'm', 'a', 'p'});
        std::FILE* file = std::fopen(at.c_str(), "rb");
        ASSERT_NE(file, nullptr) << at;
        DibInfo info{};
        EXPECT_EQ(get_dib_info(file, info), bitmap ? 1 : 0) << at;
        std::fclose(file);
        if (bitmap) {
            EXPECT_EQ(info.width, 2);
            EXPECT_EQ(info.rows, 2);
            EXPECT_EQ(info.bits_at, 54);
        }
    }
    LoadedDib dib;
    ASSERT_EQ(load_dib_file(path.c_str(), dib), 1);
    const DibImage image = dib_to_bitmap(dib);
    EXPECT_EQ(image.bits_per_pixel, 24);
    EXPECT_EQ(image.colours, nullptr) << "24 bits have no colour table";
    EXPECT_EQ(image.palette_count, 256) << "the cube";
    EXPECT_EQ(image.bits, dib.bits.data());
    DrawSurface* s = make_recording_surface(800, 600, 96);
    EXPECT_EQ(blit_loaded_dib(s, dib, DrawRect{1, 2, 11, 12}), 1);
    release_dib(dib);
    EXPECT_EQ(blit_loaded_dib(s, dib, DrawRect{1, 2, 11, 12}), 0);
    draw_bitmap_file_in_rect(s, path.c_str(), DrawRect{3, 4, 5, 6});
    EXPECT_EQ(std::string(recording_text(s)), "dib 1,2 11,12 from 2x2x24 palette 256\ndib 3,4 5,6 from 2x2x24 palette 256\n");
    free_draw_surface(s);
}

// A file read from disk in 32 KB pieces gives the bits its bytes parse to; 16 bits without colours (no palette)
// and bits cut short each log their line and draw nothing.
TEST(ScheduleBitmaps, FilesAreReadInPiecesAndEachFailureIsLogged) {
    std::filesystem::path folder = std::filesystem::path(make_temp_folder()).parent_path();
    std::filesystem::create_directories(folder);
    const std::string log = (folder / "plotter.log").string();
    // 150 x 100 at 24 bits: 452 bytes a row (450 padded), 45200 in all, past one piece.
    Bytes big = with_file_header(info_header(150, 100, 24, 0), 54);
    for (int i = 0; i < 45200; ++i) big.push_back(static_cast<std::uint8_t>(i * 7));
    const std::string big_path = (folder / "big.bmp").string();
    write_file(big_path, big);
    Bytes high = info_header(2, 2, 16, 0);
    high.insert(high.end(), 8, 0x55);
    const std::string high_path = (folder / "high.bmp").string();
    write_file(high_path, high);
    Bytes cut = with_file_header(info_header(150, 100, 24, 0), 54);
    cut.insert(cut.end(), 40000, 1);
    const std::string cut_path = (folder / "cut.bmp").string();
    write_file(cut_path, cut);

    ASSERT_EQ(open_schedule_log(log.c_str()), 1);
    LoadedDib from_file{}, from_bytes{};
    ASSERT_EQ(load_dib_file(big_path.c_str(), from_file), 1);
    ASSERT_EQ(parse_dib_bytes(big.data(), big.size(), from_bytes), 1);
    EXPECT_EQ(from_file.bits, from_bytes.bits);
    EXPECT_EQ(from_file.palette.size(), 256u);
    DrawSurface* s = make_recording_surface(800, 600, 96);
    draw_bitmap_file(s, high_path.c_str(), 0, 0, 10, 10);
    draw_bitmap_file(s, cut_path.c_str(), 0, 0, 10, 10);
    EXPECT_EQ(std::string(recording_text(s)), "");
    free_draw_surface(s);
    close_schedule_log();
    EXPECT_EQ(log_text(log), " Can't make a palette for " + high_path + "\n Can't read the bits of " + cut_path + "\n");
    std::filesystem::remove_all(folder);
}

// Run-length coded bitmaps are unpacked into plain rows. Eight bits, 3 x 2 with two colours: a run of three 1s,
// the end of the line, then three pixels as they are (0, 1, 0, padded to a word) and the end of the image; rows
// of 3 bytes padded to 4. Four bits: a run of five alternating 1 and 2 fills 0x12 0x12 0x10. A code cut short is
// refused, and so is a run-length image of 24 bits.
TEST(ScheduleBitmaps, RunLengthCodedBitsAreUnpacked) {
    Bytes file = info_header(3, 2, 8, 2);
    file[16] = 1;   // runs of 8-bit pixels
    file.insert(file.end(), {0, 0, 0, 0, 255, 255, 255, 0});
    const Bytes runs = {3, 1, 0, 0, 0, 3, 0, 1, 0, 0, 0, 1};
    file.insert(file.end(), runs.begin(), runs.end());
    LoadedDib d{};
    ASSERT_EQ(parse_dib_bytes(file.data(), file.size(), d), 1);
    EXPECT_EQ(d.bits, (Bytes{1, 1, 1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(d.bits_per_pixel, 8);

    Bytes image(4, 0xEE);
    image.assign(4, 0);
    const Bytes nibbles = {5, 0x12, 0, 1};
    ASSERT_TRUE(unpack_dib_runs(nibbles.data(), nibbles.size(), 2, 5, 1, image.data()));
    EXPECT_EQ(image, (Bytes{0x12, 0x12, 0x10, 0}));
    const Bytes cut = {0, 5, 0x12};
    image.assign(4, 0);
    EXPECT_FALSE(unpack_dib_runs(cut.data(), cut.size(), 2, 5, 1, image.data()));
    // A run past the row's end and a jump past the image stay inside it.
    const Bytes wild = {200, 7, 0, 2, 255, 255, 3, 9};
    image.assign(4, 0);
    EXPECT_TRUE(unpack_dib_runs(wild.data(), wild.size(), 1, 3, 1, image.data()));
    EXPECT_EQ(image, (Bytes{7, 7, 7, 0}));

    Bytes deep = info_header(2, 2, 24, 0);
    deep[16] = 1;
    deep.insert(deep.end(), PIXELS_24.begin(), PIXELS_24.end());
    EXPECT_EQ(parse_dib_bytes(deep.data(), deep.size(), d), 0);
}
