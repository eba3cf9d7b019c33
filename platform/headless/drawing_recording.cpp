// The recording drawing surface: one line of text per drawing call, and fixed font metrics.
#include "platform/headless/drawing_recording.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct RecordingSurface {
    DrawSurfaceHeader header;
    int width;
    int height;
    int pixels_per_inch;
    std::string text;
    std::vector<std::string> pages;
    FontSpec font;
    std::vector<FontSpec> saved_fonts;
    struct Painted {
        DrawRect area;
        Colour colour;
    };
    std::vector<Painted> painted;   // fills and pixels, the latest last, for reading pixels back
};

RecordingSurface* as_recording(DrawSurface* s) { return reinterpret_cast<RecordingSurface*>(s); }
const RecordingSurface* as_recording(const DrawSurface* s) { return reinterpret_cast<const RecordingSurface*>(s); }

void record(DrawSurface* s, const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    as_recording(s)->text += line;
}

// Pieces of a recorded line: points "x,y", rectangles "l,t r,b", colours "#RRGGBB" and quoted text.
std::string point_text(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
std::string rect_text(DrawRect r) { return point_text(r.left, r.top) + " " + point_text(r.right, r.bottom); }
std::string colour_text(Colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return text;
}
std::string quoted(const char* text, int length) {
    std::string out = "\"";
    for (int i = 0; i < length; ++i) {
        char c = text[i];
        if (c == '"' || c == '\\') out += std::string("\\") + c;
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else out += c;
    }
    return out + "\"";
}
std::string points_text(const DrawPoint* points, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += ' ';
        out += point_text(points[i].x, points[i].y);
    }
    return out;
}

int magnitude(int v) { return v < 0 ? -v : v; }

// The fixed metrics: see the header.
int char_width(const RecordingSurface* r) {
    int w = magnitude(r->font.width);
    int h = magnitude(r->font.height);
    if (w == 0 && h == 0) return 8;
    return w ? w : h / 2;
}
int line_height(const RecordingSurface* r) {
    int w = magnitude(r->font.width);
    int h = magnitude(r->font.height);
    if (w == 0 && h == 0) return 16;
    return h ? h : 2 * w;
}

// Width of one line of text; tabs move to the next multiple of 8 widths when expanded.
int line_width(const RecordingSurface* r, const char* text, int length, bool expand_tabs) {
    int w = char_width(r);
    int x = 0;
    for (int i = 0; i < length; ++i) {
        if (expand_tabs && text[i] == '\t' && w > 0) x = (x / (8 * w) + 1) * (8 * w);
        else x += w;
    }
    return x;
}

// Lines of one paragraph wrapped at blanks: a line ends before a word that would pass the right edge; a word
// wider than the box keeps a line of its own; the blanks where a line breaks are dropped.
int wrapped_lines(const RecordingSurface* r, const char* text, int length, int width, bool tabs) {
    if (length == 0) return 1;
    int lines = 0;
    int start = 0;
    while (start < length) {
        int fits = -1;  // end of the last word that fits on this line
        int scan = start;
        while (scan < length) {
            int word_end = scan;
            while (word_end < length && text[word_end] != ' ') ++word_end;
            if (fits >= 0 && line_width(r, text + start, word_end - start, tabs) > width) break;
            fits = word_end;
            scan = word_end;
            while (scan < length && text[scan] == ' ') ++scan;
        }
        ++lines;
        start = fits;
        while (start < length && text[start] == ' ') ++start;
    }
    return lines;
}

// How many lines the text takes in a box `width` wide: one without wrapping, else each paragraph (ended by
// a newline; a newline at the very end starts none) wrapped on its own.
int count_box_lines(const RecordingSurface* r, const char* text, int length, int width, unsigned flags) {
    if (length == 0) return 0;
    if (!(flags & TEXT_BOX_WRAP)) return 1;
    bool tabs = (flags & TEXT_BOX_EXPAND_TABS) != 0;
    int lines = 0;
    int at = 0;
    while (at < length) {
        int end = at;
        while (end < length && text[end] != '\n') ++end;
        int stop = end > at && text[end - 1] == '\r' ? end - 1 : end;
        lines += wrapped_lines(r, text + at, stop - at, width, tabs);
        at = end + 1;
    }
    return lines;
}

// The name of an enumerator in a recorded line: names[value], or the first name for a value out of range.
template <typename Enum, std::size_t N>
const char* name_of(Enum value, const char* const (&names)[N]) {
    std::size_t i = static_cast<std::size_t>(value);
    return i < N ? names[i] : names[0];
}

const char* const ALIGN_NAMES[] = {"left",          "centre",          "right",
                                   "left baseline", "centre baseline", "right baseline",
                                   "left bottom",   "centre bottom",   "right bottom"};
const char* const PEN_STYLE_NAMES[] = {"solid", "dash", "dot", "dash_dot", "none"};
const char* const HATCH_NAMES[] = {"horizontal", "vertical", "forward_diagonal",
                                   "backward_diagonal", "cross", "diagonal_cross"};

void free_surface(DrawSurface* s) { delete as_recording(s); }

DeviceInfo info(DrawSurface* s) {
    RecordingSurface* r = as_recording(s);
    return DeviceInfo{r->width, r->height, r->pixels_per_inch, r->pixels_per_inch};
}

void record_pen(DrawSurface* s, const PenSpec& pen) {
    record(s, "pen %s %d %s\n", name_of(pen.style, PEN_STYLE_NAMES), pen.width, colour_text(pen.colour).c_str());
}

void record_brush(DrawSurface* s, const BrushSpec& brush) {
    if (brush.style == BrushStyle::none) record(s, "brush none\n");
    else if (brush.style == BrushStyle::hatched)
        record(s, "brush hatched %s %s\n", name_of(brush.hatch, HATCH_NAMES), colour_text(brush.colour).c_str());
    else record(s, "brush solid %s\n", colour_text(brush.colour).c_str());
}

void record_font(DrawSurface* s, const FontSpec& font) {
    RecordingSurface* r = as_recording(s);
    r->font = font;
    r->font.face[sizeof r->font.face - 1] = '\0';
    std::string line = "font " + quoted(r->font.face, static_cast<int>(std::strlen(r->font.face))) + " " +
                       std::to_string(font.height) + "x" + std::to_string(font.width) + " weight " +
                       std::to_string(font.weight);
    if (font.italic) line += " italic";
    if (font.escapement) line += " escapement " + std::to_string(font.escapement);
    r->text += line + "\n";
}

void record_text_colour(DrawSurface* s, Colour c) { record(s, "text_colour %s\n", colour_text(c).c_str()); }

void record_background(DrawSurface* s, BackgroundMode mode, Colour c) {
    record(s, "background %s %s\n", mode == BackgroundMode::opaque ? "opaque" : "transparent",
           colour_text(c).c_str());
}

void record_pen_mix(DrawSurface* s, PenMix mix) {
    record(s, "pen_mix %s\n", mix == PenMix::exclusive_or ? "xor" : "copy");
}

void line(DrawSurface* s, int x1, int y1, int x2, int y2) {
    record(s, "line %s %s\n", point_text(x1, y1).c_str(), point_text(x2, y2).c_str());
}
void move_to(DrawSurface* s, int x, int y) { record(s, "move %s\n", point_text(x, y).c_str()); }
void line_to(DrawSurface* s, int x, int y) { record(s, "line_to %s\n", point_text(x, y).c_str()); }
void polyline(DrawSurface* s, const DrawPoint* points, int count) {
    record(s, "polyline%s\n", points_text(points, count).c_str());
}
void polygon(DrawSurface* s, const DrawPoint* points, int count) {
    record(s, "polygon%s\n", points_text(points, count).c_str());
}
void rectangle(DrawSurface* s, DrawRect r) { record(s, "rectangle %s\n", rect_text(r).c_str()); }
void round_rect(DrawSurface* s, DrawRect r, int w, int h) {
    record(s, "round_rect %s corner %d,%d\n", rect_text(r).c_str(), w, h);
}
void fill_rect(DrawSurface* s, DrawRect r, Colour c) {
    record(s, "fill %s %s\n", rect_text(r).c_str(), colour_text(c).c_str());
    as_recording(s)->painted.push_back({r, c});
}
void frame_rect(DrawSurface* s, DrawRect r, Colour c) {
    record(s, "frame %s %s\n", rect_text(r).c_str(), colour_text(c).c_str());
}
void ellipse(DrawSurface* s, DrawRect r) { record(s, "ellipse %s\n", rect_text(r).c_str()); }
void pie(DrawSurface* s, DrawRect box, DrawPoint from, DrawPoint to) {
    record(s, "pie %s from %s to %s\n", rect_text(box).c_str(), point_text(from.x, from.y).c_str(),
           point_text(to.x, to.y).c_str());
}
void arc(DrawSurface* s, DrawRect box, DrawPoint from, DrawPoint to) {
    record(s, "arc %s from %s to %s\n", rect_text(box).c_str(), point_text(from.x, from.y).c_str(),
           point_text(to.x, to.y).c_str());
}
void set_pixel(DrawSurface* s, int x, int y, Colour c) {
    record(s, "pixel %s %s\n", point_text(x, y).c_str(), colour_text(c).c_str());
    as_recording(s)->painted.push_back({DrawRect{x, y, x + 1, y + 1}, c});
}
Colour get_pixel(DrawSurface* s, int x, int y) {
    const RecordingSurface* r = as_recording(s);
    for (auto p = r->painted.rbegin(); p != r->painted.rend(); ++p)
        if (x >= p->area.left && x < p->area.right && y >= p->area.top && y < p->area.bottom) return p->colour;
    return rgb(255, 255, 255);
}

void text(DrawSurface* s, int x, int y, TextAlign a, const char* text, int length) {
    as_recording(s)->text += "text " + point_text(x, y) + " " + name_of(a, ALIGN_NAMES) + " " + quoted(text, length) + "\n";
}

int text_box(DrawSurface* s, DrawRect box, BoxAlign a, unsigned flags, const char* text, int length) {
    RecordingSurface* r = as_recording(s);
    int height = count_box_lines(r, text, length, box.right - box.left, flags) * line_height(r);
    if (flags & TEXT_BOX_MEASURE) return height;
    std::string line = "box " + rect_text(box) + (a == BoxAlign::left ? " left" : a == BoxAlign::right ? " right" : " centre");
    if (flags & TEXT_BOX_WRAP) line += " wrap";
    if (flags & TEXT_BOX_CLIP) line += " clip";
    if (flags & TEXT_BOX_EXPAND_TABS) line += " tabs";
    r->text += line + " " + quoted(text, length) + " height " + std::to_string(height) + "\n";
    return height;
}

DrawSize text_extent(DrawSurface* s, const char* text, int length) {
    RecordingSurface* r = as_recording(s);
    return DrawSize{line_width(r, text, length, false), line_height(r)};
}

TextMetrics text_metrics(DrawSurface* s) {
    RecordingSurface* r = as_recording(s);
    int h = line_height(r);
    return TextMetrics{h, 0, char_width(r), h - h / 4};
}

int draw_dib(DrawSurface* s, DrawRect target, const DibImage& image) {
    if (image.palette_count > 0)
        record(s, "dib %s from %dx%dx%d palette %d\n", rect_text(target).c_str(), image.width, image.height,
               image.bits_per_pixel, image.palette_count);
    else
        record(s, "dib %s from %dx%dx%d\n", rect_text(target).c_str(), image.width, image.height, image.bits_per_pixel);
    return 1;
}

DrawSurface* make_memory(DrawSurface* like, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    return make_recording_surface(width, height, as_recording(like)->pixels_per_inch);
}

void copy_from(DrawSurface* target, DrawRect to, DrawSurface* source, DrawRect from, CopyMode mode) {
    const char* how = mode == CopyMode::smooth ? "smooth" : mode == CopyMode::exclusive_or ? "xor" : "copy";
    record(target, "copy %s from %s %s\n", rect_text(to).c_str(), rect_text(from).c_str(), how);
}

void clip_rect(DrawSurface* s, DrawRect r) { record(s, "clip %s\n", rect_text(r).c_str()); }
void clip_polygon(DrawSurface* s, const DrawPoint* points, int count) {
    record(s, "clip polygon%s\n", points_text(points, count).c_str());
}
void clip_none(DrawSurface* s) { record(s, "clip none\n"); }

void save_state(DrawSurface* s) {
    RecordingSurface* r = as_recording(s);
    r->saved_fonts.push_back(r->font);
    r->text += "save\n";
}
void restore_state(DrawSurface* s) {
    RecordingSurface* r = as_recording(s);
    if (!r->saved_fonts.empty()) {
        r->font = r->saved_fonts.back();
        r->saved_fonts.pop_back();
    }
    r->text += "restore\n";
}

bool begin_page(DrawSurface* s) {
    record(s, "begin_page\n");
    return true;
}
bool end_page(DrawSurface* s) {
    RecordingSurface* r = as_recording(s);
    r->text += "end_page\n";
    r->pages.push_back(r->text);
    r->text.clear();
    return true;
}

const DrawOps recording_ops = {
    .free_surface = free_surface,
    .device_info = info,
    .set_pen = record_pen,
    .set_brush = record_brush,
    .set_font = record_font,
    .set_text_colour = record_text_colour,
    .set_background = record_background,
    .set_pen_mix = record_pen_mix,
    .line = line,
    .move_to = move_to,
    .line_to = line_to,
    .polyline = polyline,
    .polygon = polygon,
    .rectangle = rectangle,
    .round_rect = round_rect,
    .fill_rect = fill_rect,
    .frame_rect = frame_rect,
    .ellipse = ellipse,
    .pie = pie,
    .arc = arc,
    .set_pixel = set_pixel,
    .get_pixel = get_pixel,
    .text = text,
    .text_box = text_box,
    .text_extent = text_extent,
    .text_metrics = text_metrics,
    .draw_dib = draw_dib,
    .make_memory = make_memory,
    .copy_from = copy_from,
    .clip_rect = clip_rect,
    .clip_polygon = clip_polygon,
    .clip_none = clip_none,
    .save_state = save_state,
    .restore_state = restore_state,
    .begin_page = begin_page,
    .end_page = end_page,
};

}  // namespace

Colour system_colour(SystemColour which) {
    switch (which) {
    case SystemColour::active_caption: return rgb(153, 180, 209);
    case SystemColour::button_face: return rgb(240, 240, 240);
    case SystemColour::scroll_bar: return rgb(200, 200, 200);
    case SystemColour::window: return rgb(255, 255, 255);
    case SystemColour::window_text: return rgb(0, 0, 0);
    }
    return rgb(0, 0, 0);
}

DrawSurface* make_recording_surface(int width, int height, int pixels_per_inch) {
    RecordingSurface* r = new RecordingSurface{};
    r->header.ops = &recording_ops;
    r->width = width;
    r->height = height;
    r->pixels_per_inch = pixels_per_inch;
    return reinterpret_cast<DrawSurface*>(r);
}

const char* recording_text(const DrawSurface* surface) { return as_recording(surface)->text.c_str(); }

void clear_recording(DrawSurface* surface) { as_recording(surface)->text.clear(); }

int recording_page_count(const DrawSurface* surface) {
    return static_cast<int>(as_recording(surface)->pages.size());
}

const char* recording_page(const DrawSurface* surface, int index) {
    const RecordingSurface* r = as_recording(surface);
    if (index < 0 || index >= static_cast<int>(r->pages.size())) return "";
    return r->pages[index].c_str();
}
