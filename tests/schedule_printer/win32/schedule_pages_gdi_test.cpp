// The schedule printer's drawing on real GDI: page bitmaps stretched onto a page-sized memory bitmap (the logo's
// colour, a core-header file drawn like its information-header twin, the bitmaps the build draws) and page 1
// saved as a screenshot.
#include "tests/win32/pane_pixels.h"
#include "tests/win32/planner_process.h"

#include "platform/win32/drawing_gdi.h"
#include "schedule_printer/schedule_bitmaps.h"
#include "schedule_printer/schedule_file.h"
#include "schedule_printer/schedule_pages.h"
#include "schedule_printer/schedule_table.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void put(Bytes& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A w x h 4-bit bitmap file whose pixels are colour index (x + y) % 4 of a four-colour table, with a core or an
// information header.
Bytes four_colour_file(int w, int h, bool core) {
    const std::uint8_t table[4][3] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {40, 80, 120}};  // blue, green, red
    Bytes dib;
    if (core) {
        put(dib, 12, 4); put(dib, w, 2); put(dib, h, 2); put(dib, 1, 2); put(dib, 4, 2);
        for (int i = 0; i < 16; ++i) for (int k = 0; k < 3; ++k) dib.push_back(i < 4 ? table[i][k] : 0);
    } else {
        put(dib, 40, 4); put(dib, w, 4); put(dib, h, 4); put(dib, 1, 2); put(dib, 4, 2);
        for (int i = 0; i < 6; ++i) put(dib, 0, 4);
        for (int i = 0; i < 16; ++i) { for (int k = 0; k < 3; ++k) dib.push_back(i < 4 ? table[i][k] : 0); dib.push_back(0); }
    }
    int row = ((4 * w + 31) / 32) * 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < row * 2; x += 2) dib.push_back(static_cast<std::uint8_t>((((x + y) % 4) << 4) | ((x + 1 + y) % 4)));
    return dib;
}

void write_file(const std::string& path, const Bytes& b) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

struct PageBitmap {
    int width, height;
    std::uint32_t* pixels = nullptr;
    HBITMAP bitmap = nullptr;
    HDC screen = GetDC(nullptr);
    DrawSurface* surface = nullptr;
    PageBitmap(int w, int h) : width(w), height(h) {
        BITMAPINFO info = {};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        pixels = static_cast<std::uint32_t*>(bits);
        surface = make_gdi_bitmap_surface(screen, bitmap);
        fill_rect(surface, DrawRect{0, 0, w, h}, rgb(255, 255, 255));
    }
    ~PageBitmap() {
        free_draw_surface(surface);
        DeleteObject(bitmap);
        ReleaseDC(nullptr, screen);
    }
    std::uint32_t at(int x, int y) {
        GdiFlush();
        return pixels[y * width + x] & 0xFFFFFF;
    }
};

std::string temp_folder() {
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    std::string folder = std::string(temp) + "nwschedule\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    CreateDirectoryA((folder + "bmps").c_str(), nullptr);
    return folder;
}

}  // namespace

TEST(SchedulePagesGdi, CoreHeaderFileDrawsLikeItsTwin) {
    std::string folder = temp_folder();
    write_file(folder + "core.bmp", four_colour_file(8, 8, true));
    write_file(folder + "info.bmp", four_colour_file(8, 8, false));
    PageBitmap page(200, 100);
    draw_bitmap_file(page.surface, (folder + "core.bmp").c_str(), 0, 0, 64, 64);
    draw_bitmap_file(page.surface, (folder + "info.bmp").c_str(), 100, 0, 64, 64);
    int differing = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) differing += page.at(x, y) != page.at(100 + x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_NE(page.at(4, 60), 0xFFFFFFu) << "the image was drawn";
}

TEST(SchedulePagesGdi, PageOneWithLogoOnAPageSizedBitmap) {
    std::string folder = temp_folder();
    // A 24-bit 4 x 4 logo of one colour (bytes blue, green, red).
    Bytes logo;
    logo.insert(logo.end(), {'B', 'M'});
    put(logo, 54 + 48, 4); put(logo, 0, 4); put(logo, 54, 4);
    put(logo, 40, 4); put(logo, 4, 4); put(logo, 4, 4); put(logo, 1, 2); put(logo, 24, 2);
    for (int i = 0; i < 6; ++i) put(logo, 0, 4);
    for (int i = 0; i < 16; ++i) logo.insert(logo.end(), {40, 150, 200});
    write_file(folder + "bmps\\logo.bmp", logo);

    PageBitmap page(850, 1100);
    std::string text = "NOBANNER\nNOCOLOR\nLOGO\nNOWATERMARK\nTolvern Software Nestward\nLoan Schedule\nDATE\nPLOT\n"
                       "DATA\nPrincipal: $200,000.00\nRate: 6.000%\nMonthly Payment: $1,199.10\nTerm: 30 years\n \n"
                       " Year \t Principal \t Interest \n";
    for (int r = 1; r <= 30; ++r) text += std::to_string(r) + "\t" + std::to_string(2000 + 100 * r) + "\t" + std::to_string(12000 - 300 * r) + "\n";
    ASSERT_EQ(read_schedule_text(page.surface, text.data(), text.size()), SCHEDULE_READ);
    set_schedule_bitmap_folder(folder.c_str());
    draw_schedule_opening(page.surface);

    // The logo sits at the frame's left, 4 pixels in, as wide as the header texts are high.
    int L = g_schedule_line_height;
    int x = g_left_margin + 4 + (3 * L) / 2, y = 2 * L + 4 + L;
    EXPECT_EQ(page.at(x, y), 0xC89628u) << "the logo's colour (red 200, green 150, blue 40)";
    int coloured = 0;
    for (int i = 0; i < page.width * page.height; ++i) coloured += (page.pixels[i] & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_GT(coloured, 5000) << "the header, titles and graphs were drawn";
    std::vector<std::uint32_t> pixels(page.pixels, page.pixels + page.width * page.height);
    EXPECT_TRUE(write_bitmap_file(screenshot_path("plotter-page1.bmp"), pixels, page.width, page.height));
}

// The banner, logo and watermark the build puts in the program folder's bmps\, on page 1 of a schedule: the
// banner's blue across the top, the logo's roof at the frame's left, the watermark's greys between the rows.
TEST(SchedulePagesGdi, ShippedBitmapsOnPageOne) {
    std::string folder = temp_folder();
    for (const char* name : {"banner.bmp", "logo.bmp", "wmark.bmp"})
        ASSERT_TRUE(CopyFileA((test_program_folder() + "bmps\\" + name).c_str(), (folder + "bmps\\" + name).c_str(),
                              FALSE))
            << name;
    PageBitmap page(850, 1100);
    std::string text = "BANNER\nNOCOLOR\nLOGO\nWATERMARK\nTolvern Software Nestward\nLoan Schedule\nDATE\nNOPLOT\n"
                       "DATA\nPrincipal: $200,000.00\nRate: 6.000%\nMonthly Payment: $1,199.10\nTerm: 30 years\n \n"
                       " Year \t Principal \t Interest \n";
    for (int r = 1; r <= 30; ++r) text += std::to_string(r) + "\t" + std::to_string(2000 + 100 * r) + "\n";
    ASSERT_EQ(read_schedule_text(page.surface, text.data(), text.size()), SCHEDULE_READ);
    set_schedule_bitmap_folder(folder.c_str());
    draw_schedule_opening(page.surface);

    const std::uint32_t banner = page.at(g_left_margin + 20, g_schedule_line_height / 2);
    EXPECT_GT(banner & 0xFF, (banner >> 16) & 0xFF) << std::hex << banner << ": more blue than red";
    EXPECT_LT(banner & 0xFF, 0xC0u) << std::hex << banner << ": a deep colour";
    int pale = 0;
    for (int y = page.height - 200; y < page.height - 20; ++y)
        for (int x = 100; x < 700; ++x) {
            const std::uint32_t c = page.at(x, y);
            pale += c != 0xFFFFFFu && (c & 0xFF) >= 0xDC && ((c >> 8) & 0xFF) >= 0xDC && (c >> 16) >= 0xDC;
        }
    EXPECT_GT(pale, 5000) << "the watermark under the foot of the page";
    std::vector<std::uint32_t> pixels(page.pixels, page.pixels + page.width * page.height);
    EXPECT_TRUE(write_bitmap_file(screenshot_path("plotter-page1-bitmaps.bmp"), pixels, page.width, page.height));
}
