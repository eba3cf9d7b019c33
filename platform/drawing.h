// Drawing on a surface: a window's paint, a printer page, an off-screen bitmap or a recording for tests.
// A painter takes a DrawSurface* and calls the free functions below; each surface carries the table of its
// back end, so the same painter draws through GDI in the programs and into a text recording in native tests.
#pragma once
#include <cstdint>
#include <cstring>

// Colours are 0x00BBGGRR: red in the low byte; the top byte is ignored.
using Colour = std::uint32_t;
constexpr Colour rgb(int red, int green, int blue) {
    return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// Colours the user chose for parts of the system's windows (the painters frame and fill with some of them).
enum class SystemColour : std::uint8_t { active_caption, button_face, scroll_bar, window, window_text };
Colour system_colour(SystemColour which);

struct DrawPoint {
    int x;
    int y;
};
struct DrawSize {
    int width;
    int height;
};
// Right and bottom are exclusive, as in a window's client rectangle.
struct DrawRect {
    int left;
    int top;
    int right;
    int bottom;
};

enum class PenStyle : std::uint8_t { solid, dash, dot, dash_dot, none };
struct PenSpec {
    PenStyle style;
    int width;  // device units; 0 and 1 both give the thinnest line
    Colour colour;
};

enum class BrushStyle : std::uint8_t { solid, hatched, none };
enum class Hatch : std::uint8_t { horizontal, vertical, forward_diagonal, backward_diagonal, cross, diagonal_cross };
struct BrushSpec {
    BrushStyle style;
    Colour colour;
    Hatch hatch;  // only for hatched brushes
};

// A font request in the shape of the stored font records: height and width in device units (0 lets the font
// mapper choose; a negative height asks for that character height), escapement in tenths of a degree
// anticlockwise, weight 400 normal and 700 bold. The byte fields pass through to the font mapper unchanged.
struct FontSpec {
    int height;
    int width;
    int escapement;
    int orientation;
    int weight;
    std::uint8_t italic;
    std::uint8_t underline;
    std::uint8_t strike_out;
    std::uint8_t char_set;
    std::uint8_t out_precision;
    std::uint8_t clip_precision;
    std::uint8_t quality;
    std::uint8_t pitch_and_family;
    char face[32];  // empty: the device's default face
};

struct TextMetrics {
    int height;            // character cell height
    int external_leading;  // extra space the font asks for between lines
    int average_width;
    int ascent;  // from the top of the cell to the baseline
};

enum class TextAlign : std::uint8_t {
    left_top, centre_top, right_top,
    left_baseline, centre_baseline, right_baseline,
    left_bottom, centre_bottom, right_bottom
};

// Text in a box: the horizontal place of each line and how the text is laid out.
enum class BoxAlign : std::uint8_t { left, centre, right };
enum TextBoxFlags : unsigned {
    TEXT_BOX_WRAP = 1,         // break lines at blanks to fit the box's width; without it one line
    TEXT_BOX_CLIP = 2,         // nothing shows outside the box
    TEXT_BOX_EXPAND_TABS = 4,  // tab stops every 8 average character widths
    TEXT_BOX_MEASURE = 8,      // draw nothing, only return the height
};

enum class BackgroundMode : std::uint8_t { transparent, opaque };

// How the pen's lines combine with what is there: paint over it, or exclusive-or with it (a line drawn twice
// leaves the pixels as they were).
enum class PenMix : std::uint8_t { copy, exclusive_or };

// How a copy between surfaces combines with what is there: replace it, replace it with a smoothing stretch,
// or exclusive-or with it (twice gives back the original).
enum class CopyMode : std::uint8_t { copy, smooth, exclusive_or };

// A device-independent bitmap in memory: rows bottom-up, each padded to 4 bytes. colours holds the colour
// table entries as 0x00RRGGBB (blue in the low byte, as the file stores them); none for 16, 24 or 32 bits.
// palette (same form) is the logical palette a device copy of the image is made with; none: no device copy.
struct DibImage {
    int width;
    int height;
    int bits_per_pixel;
    const std::uint32_t* colours;
    int colour_count;
    const void* bits;
    const std::uint32_t* palette;
    int palette_count;
};

struct DeviceInfo {
    int width;  // drawable width and height in device units (a memory surface: its bitmap's size)
    int height;
    int pixels_per_inch_x;
    int pixels_per_inch_y;
};

struct DrawSurface;  // opaque: one of the back ends' surfaces

struct DrawOps {
    void (*free_surface)(DrawSurface*);
    DeviceInfo (*device_info)(DrawSurface*);

    void (*set_pen)(DrawSurface*, const PenSpec&);
    void (*set_brush)(DrawSurface*, const BrushSpec&);
    void (*set_font)(DrawSurface*, const FontSpec&);
    void (*set_text_colour)(DrawSurface*, Colour);
    void (*set_background)(DrawSurface*, BackgroundMode, Colour);
    void (*set_pen_mix)(DrawSurface*, PenMix);

    void (*line)(DrawSurface*, int x1, int y1, int x2, int y2);  // leaves the current position at the end
    void (*move_to)(DrawSurface*, int x, int y);
    void (*line_to)(DrawSurface*, int x, int y);
    void (*polyline)(DrawSurface*, const DrawPoint* points, int count);
    void (*polygon)(DrawSurface*, const DrawPoint* points, int count);
    void (*rectangle)(DrawSurface*, DrawRect);  // outlined with the pen, filled with the brush
    void (*round_rect)(DrawSurface*, DrawRect, int corner_width, int corner_height);
    void (*fill_rect)(DrawSurface*, DrawRect, Colour);   // no outline, the pen and brush untouched
    void (*frame_rect)(DrawSurface*, DrawRect, Colour);  // a one-unit border inside the rectangle
    void (*ellipse)(DrawSurface*, DrawRect);
    // Pie and arc: the part of the ellipse in the box from the ray through `from` anticlockwise to `to`.
    void (*pie)(DrawSurface*, DrawRect box, DrawPoint from, DrawPoint to);
    void (*arc)(DrawSurface*, DrawRect box, DrawPoint from, DrawPoint to);
    void (*set_pixel)(DrawSurface*, int x, int y, Colour);
    Colour (*get_pixel)(DrawSurface*, int x, int y);   // black where there is no pixel to read

    void (*text)(DrawSurface*, int x, int y, TextAlign, const char* text, int length);
    int (*text_box)(DrawSurface*, DrawRect, BoxAlign, unsigned flags, const char* text, int length);
    DrawSize (*text_extent)(DrawSurface*, const char* text, int length);
    TextMetrics (*text_metrics)(DrawSurface*);

    // Stretches the image into the target with its own colours; with a palette it first makes the device copy
    // of the image on the screen with that palette realised, and draws nothing (0) when it cannot.
    int (*draw_dib)(DrawSurface*, DrawRect target, const DibImage&);
    DrawSurface* (*make_memory)(DrawSurface* like, int width, int height);
    void (*copy_from)(DrawSurface* target, DrawRect to, DrawSurface* source, DrawRect from, CopyMode);

    void (*clip_rect)(DrawSurface*, DrawRect);
    void (*clip_polygon)(DrawSurface*, const DrawPoint* points, int count);
    void (*clip_none)(DrawSurface*);
    void (*save_state)(DrawSurface*);
    void (*restore_state)(DrawSurface*);

    bool (*begin_page)(DrawSurface*);
    bool (*end_page)(DrawSurface*);
};

// Every back end's surface record starts with this, so the calls below reach the back end's table.
struct DrawSurfaceHeader {
    const DrawOps* ops;
};

inline const DrawOps& draw_ops(DrawSurface* s) { return *reinterpret_cast<DrawSurfaceHeader*>(s)->ops; }
inline int text_length(const char* text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

// Releases a surface of either back end and every drawing object it made; the device it drew on stays.
inline void free_draw_surface(DrawSurface* s) {
    if (s) draw_ops(s).free_surface(s);
}
inline DeviceInfo device_info(DrawSurface* s) { return draw_ops(s).device_info(s); }

// Pens, brushes and fonts are records; the surface makes the drawing object, selects it, and deletes the one
// it replaces. A fresh surface draws with a thin black pen, a white brush and the device's font.
inline void set_pen(DrawSurface* s, PenStyle style, int width, Colour colour) {
    draw_ops(s).set_pen(s, PenSpec{style, width, colour});
}
inline void set_solid_brush(DrawSurface* s, Colour colour) {
    draw_ops(s).set_brush(s, BrushSpec{BrushStyle::solid, colour, Hatch::horizontal});
}
inline void set_hatched_brush(DrawSurface* s, Hatch hatch, Colour colour) {
    draw_ops(s).set_brush(s, BrushSpec{BrushStyle::hatched, colour, hatch});
}
inline void set_null_brush(DrawSurface* s) { draw_ops(s).set_brush(s, BrushSpec{BrushStyle::none, 0, Hatch::horizontal}); }
inline void set_font(DrawSurface* s, const FontSpec& font) { draw_ops(s).set_font(s, font); }
inline void set_text_colour(DrawSurface* s, Colour colour) { draw_ops(s).set_text_colour(s, colour); }
inline void set_background(DrawSurface* s, BackgroundMode mode, Colour colour) {
    draw_ops(s).set_background(s, mode, colour);
}

inline void set_pen_mix(DrawSurface* s, PenMix mix) { draw_ops(s).set_pen_mix(s, mix); }

inline void move_to(DrawSurface* s, int x, int y) { draw_ops(s).move_to(s, x, y); }
inline void line_to(DrawSurface* s, int x, int y) { draw_ops(s).line_to(s, x, y); }
inline void draw_line(DrawSurface* s, int x1, int y1, int x2, int y2) { draw_ops(s).line(s, x1, y1, x2, y2); }
inline void draw_polyline(DrawSurface* s, const DrawPoint* points, int count) {
    if (count > 0) draw_ops(s).polyline(s, points, count);
}
inline void draw_polygon(DrawSurface* s, const DrawPoint* points, int count) {
    if (count > 0) draw_ops(s).polygon(s, points, count);
}
inline void draw_rectangle(DrawSurface* s, DrawRect r) { draw_ops(s).rectangle(s, r); }
inline void draw_round_rect(DrawSurface* s, DrawRect r, int corner_width, int corner_height) {
    draw_ops(s).round_rect(s, r, corner_width, corner_height);
}
inline void fill_rect(DrawSurface* s, DrawRect r, Colour colour) { draw_ops(s).fill_rect(s, r, colour); }
inline void frame_rect(DrawSurface* s, DrawRect r, Colour colour) { draw_ops(s).frame_rect(s, r, colour); }
inline void draw_ellipse(DrawSurface* s, DrawRect r) { draw_ops(s).ellipse(s, r); }
inline void draw_pie(DrawSurface* s, DrawRect box, DrawPoint from, DrawPoint to) { draw_ops(s).pie(s, box, from, to); }
inline void draw_arc(DrawSurface* s, DrawRect box, DrawPoint from, DrawPoint to) { draw_ops(s).arc(s, box, from, to); }
inline void set_pixel(DrawSurface* s, int x, int y, Colour colour) { draw_ops(s).set_pixel(s, x, y, colour); }
inline Colour get_pixel(DrawSurface* s, int x, int y) { return draw_ops(s).get_pixel(s, x, y); }

// One line of text at (x, y), placed by `align`; tabs are not expanded.
inline void draw_text(DrawSurface* s, int x, int y, TextAlign align, const char* text) {
    draw_ops(s).text(s, x, y, align, text ? text : "", text_length(text));
}
// Text laid out in the box from its top; returns the height the text takes (also with TEXT_BOX_MEASURE).
inline int draw_text_box(DrawSurface* s, DrawRect box, BoxAlign align, unsigned flags, const char* text) {
    return draw_ops(s).text_box(s, box, align, flags, text ? text : "", text_length(text));
}
inline DrawSize text_extent(DrawSurface* s, const char* text) {
    return draw_ops(s).text_extent(s, text ? text : "", text_length(text));
}
inline TextMetrics text_metrics(DrawSurface* s) { return draw_ops(s).text_metrics(s); }

inline int draw_dib(DrawSurface* s, DrawRect target, const DibImage& image) {
    return draw_ops(s).draw_dib(s, target, image);
}

// An off-screen surface of the same kind as `like`, `width` x `height`, white at the start; free it with
// free_draw_surface. Null when the bitmap cannot be made.
inline DrawSurface* make_memory_surface(DrawSurface* like, int width, int height) {
    return draw_ops(like).make_memory(like, width, height);
}
// Copies (stretching when the sizes differ) the part `from` of `source` into the part `to` of `target`.
// Both must be surfaces of the same back end.
inline void copy_surface(DrawSurface* target, DrawRect to, DrawSurface* source, DrawRect from, CopyMode mode) {
    draw_ops(target).copy_from(target, to, source, from, mode);
}

// Clipping replaces the surface's clip; save_state and restore_state keep and give back the pen, brush,
// font, text colour, background and clip, and nest.
inline void clip_to_rect(DrawSurface* s, DrawRect r) { draw_ops(s).clip_rect(s, r); }
inline void clip_to_polygon(DrawSurface* s, const DrawPoint* points, int count) {
    draw_ops(s).clip_polygon(s, points, count);
}
inline void clear_clip(DrawSurface* s) { draw_ops(s).clip_none(s); }
inline void save_draw_state(DrawSurface* s) { draw_ops(s).save_state(s); }
inline void restore_draw_state(DrawSurface* s) { draw_ops(s).restore_state(s); }

// Pages of a printed document; false when the device refused (a screen or a bitmap has no pages).
inline bool begin_page(DrawSurface* s) { return draw_ops(s).begin_page(s); }
inline bool end_page(DrawSurface* s) { return draw_ops(s).end_page(s); }
