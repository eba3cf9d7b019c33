// The page bitmaps the build draws into the program folder's bmps/: each a bitmap the schedule printer's loader
// takes, of its size and kind, not blank, and a watermark pale enough to print a table over.
#include "schedule_printer/schedule_bitmaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

LoadedDib load_shipped(const char* name) {
    std::ifstream in(std::string(NESTWARD_SHIPPED_FOLDER) + "bmps/" + name, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LoadedDib dib{};
    EXPECT_EQ(parse_dib_bytes(bytes.data(), bytes.size(), dib), 1) << name;
    return dib;
}

// The 24-bit pixel at (x, y), y counted from the top, as 0x00RRGGBB.
std::uint32_t pixel_24(const LoadedDib& d, int x, int y) {
    const std::int64_t row = dib_row_bytes(d.width, 24);
    const std::uint8_t* p = d.bits.data() + (d.height - 1 - y) * row + 3 * x;
    return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

}  // namespace

TEST(PageBitmaps, EachPictureHasItsSizeAndKind) {
    const struct {
        const char* name;
        int width, height, bpp;
        std::size_t palette;
    } cases[] = {{"banner.bmp", 480, 48, 24, 256}, {"logo.bmp", 64, 64, 24, 256}, {"wmark.bmp", 170, 220, 4, 16}};
    for (const auto& c : cases) {
        const LoadedDib d = load_shipped(c.name);
        EXPECT_EQ(d.width, c.width) << c.name;
        EXPECT_EQ(d.height, c.height) << c.name;
        EXPECT_EQ(d.bits_per_pixel, c.bpp) << c.name;
        EXPECT_EQ(d.palette.size(), c.palette) << c.name;
        EXPECT_GT(std::set<std::uint8_t>(d.bits.begin(), d.bits.end()).size(), 2u) << c.name << " is blank";
    }
}

TEST(PageBitmaps, BannerLogoAndWatermarkColours) {
    const LoadedDib banner = load_shipped("banner.bmp");
    EXPECT_EQ(pixel_24(banner, 0, 24), 0x142878u) << "deep blue at the left";
    EXPECT_EQ(pixel_24(banner, 479, 24), 0x008080u) << "teal at the right";
    EXPECT_EQ(pixel_24(banner, 240, 44), 0xD4AF37u) << "the gold rule along the foot";
    const LoadedDib logo = load_shipped("logo.bmp");
    EXPECT_EQ(pixel_24(logo, 32, 20), 0x192D6Eu) << "the roof";
    EXPECT_EQ(pixel_24(logo, 32, 36), 0xFFFFFFu) << "inside the nest";
    EXPECT_EQ(pixel_24(logo, 0, 0), 0xFFFFFFu);
    const LoadedDib mark = load_shipped("wmark.bmp");
    for (std::uint32_t c : mark.colours)
        for (int shift : {0, 8, 16}) EXPECT_GE((c >> shift) & 0xFF, 220u) << std::hex << c;
}
