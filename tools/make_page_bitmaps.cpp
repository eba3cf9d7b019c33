// Build tool: draws the schedule printer's page bitmaps and writes them as BMP files.
//
//   make_page_bitmaps <output folder>
//
// banner.bmp (480 x 48, 24 bits): the band across the top of every page, deep blue to teal with a gold rule
//            along its foot.
// logo.bmp   (64 x 64, 24 bits): the first page's emblem, a roof over a nest on white.
// wmark.bmp  (170 x 220, 4 bits, 16 pale greys): the faint diagonal weave the page is printed over, light enough
//            that the table reads on it.
// A file that cannot be written stops the tool with a message and exit code 1.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;  // top row first
    Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Picture blank(int width, int height, Rgb colour) {
    Picture p;
    p.width = width;
    p.height = height;
    p.pixels.assign(static_cast<std::size_t>(width) * height, colour);
    return p;
}

std::uint8_t mix(int a, int b, double t) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * t)); }

Picture draw_banner() {
    Picture p = blank(480, 48, Rgb{0, 0, 0});
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const double t = static_cast<double>(x) / (p.width - 1);
            const double shade = 1.0 - 0.25 * std::fabs(y - p.height / 2.0) / (p.height / 2.0);
            p.at(x, y) = Rgb{mix(20, 0, t), static_cast<std::uint8_t>(mix(40, 128, t) * shade),
                             static_cast<std::uint8_t>(mix(120, 128, t) * shade)};
        }
    for (int y = p.height - 5; y < p.height - 2; ++y)
        for (int x = 0; x < p.width; ++x) p.at(x, y) = Rgb{212, 175, 55};
    return p;
}

Picture draw_logo() {
    Picture p = blank(64, 64, Rgb{255, 255, 255});
    const Rgb navy{25, 45, 110}, green{40, 130, 80}, straw{190, 150, 70};
    // The roof: a triangle from (8, 30) and (56, 30) up to (32, 8).
    for (int y = 8; y <= 30; ++y) {
        const int half = (y - 8) * 24 / 22;
        for (int x = 32 - half; x <= 32 + half; ++x) p.at(x, y) = navy;
    }
    // The nest: the lower half of a ring under the roof.
    for (int y = 32; y < 60; ++y)
        for (int x = 4; x < 60; ++x) {
            const double d = std::hypot(x - 31.5, y - 32.0);
            if (d <= 27.0 && d >= 17.0) p.at(x, y) = (x + y) % 6 < 3 ? straw : green;
        }
    return p;
}

// The watermark's 16 greys, from white down to a light grey, and the picture as indexes into them.
std::vector<Rgb> watermark_greys() {
    std::vector<Rgb> greys;
    for (int i = 0; i < 16; ++i) {
        const auto v = static_cast<std::uint8_t>(255 - 2 * i);
        greys.push_back(Rgb{v, v, static_cast<std::uint8_t>(v < 250 ? v + 5 : 255)});
    }
    return greys;
}

std::vector<std::uint8_t> draw_watermark_indexes(int width, int height) {
    std::vector<std::uint8_t> index(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int a = (x + y) % 24, b = (x - y + 2400) % 24;
            const int weave = (a < 3 ? 8 : 0) + (b < 3 ? 7 : 0);
            index[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>(weave);
        }
    return index;
}

void put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The file header and the information header of an uncompressed image.
std::vector<std::uint8_t> bmp_headers(int width, int height, int bpp, int colours, std::uint32_t image_bytes) {
    std::vector<std::uint8_t> b = {'B', 'M'};
    const std::uint32_t bits_at = 14 + 40 + 4u * static_cast<std::uint32_t>(colours);
    put32(b, bits_at + image_bytes);
    put32(b, 0);
    put32(b, bits_at);
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(width));
    put32(b, static_cast<std::uint32_t>(height));
    put16(b, 1);
    put16(b, static_cast<unsigned>(bpp));
    put32(b, 0);
    put32(b, image_bytes);
    put32(b, 2835);  // 72 pixels an inch
    put32(b, 2835);
    put32(b, static_cast<std::uint32_t>(colours));
    put32(b, 0);
    return b;
}

std::vector<std::uint8_t> bmp_24(Picture& p) {
    const int row = (p.width * 3 + 3) / 4 * 4;
    std::vector<std::uint8_t> b = bmp_headers(p.width, p.height, 24, 0, static_cast<std::uint32_t>(row * p.height));
    for (int y = p.height - 1; y >= 0; --y) {
        for (int x = 0; x < p.width; ++x) b.insert(b.end(), {p.at(x, y).b, p.at(x, y).g, p.at(x, y).r});
        b.insert(b.end(), static_cast<std::size_t>(row - p.width * 3), 0);
    }
    return b;
}

std::vector<std::uint8_t> bmp_4(int width, int height, const std::vector<Rgb>& table,
                                const std::vector<std::uint8_t>& index) {
    const int row = (width * 4 + 31) / 32 * 4;
    std::vector<std::uint8_t> b =
        bmp_headers(width, height, 4, static_cast<int>(table.size()), static_cast<std::uint32_t>(row * height));
    for (const Rgb& c : table) b.insert(b.end(), {c.b, c.g, c.r, 0});
    for (int y = height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> line(static_cast<std::size_t>(row), 0);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t i = index[static_cast<std::size_t>(y) * width + x];
            line[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 ? i : i << 4);
        }
        b.insert(b.end(), line.begin(), line.end());
    }
    return b;
}

bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_page_bitmaps <output folder>\n");
        return 1;
    }
    std::string folder = argv[1];
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    Picture banner = draw_banner(), logo = draw_logo();
    const std::vector<Rgb> greys = watermark_greys();
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } files[] = {{"banner.bmp", bmp_24(banner)},
                 {"logo.bmp", bmp_24(logo)},
                 {"wmark.bmp", bmp_4(170, 220, greys, draw_watermark_indexes(170, 220))}};
    for (const auto& f : files)
        if (!write_file(folder + f.name, f.bytes)) {
            std::fprintf(stderr, "make_page_bitmaps: cannot write %s%s\n", folder.c_str(), f.name);
            return 1;
        }
    return 0;
}
