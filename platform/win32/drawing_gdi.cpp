// The GDI drawing surface: the drawing calls on a device context, with the pens, brushes and fonts the
// surface makes kept until replaced and deleted when the surface is freed.
#include "platform/win32/drawing_gdi.h"

#include <windows.h>

#include <vector>

static_assert(sizeof(DrawPoint) == sizeof(POINT));

namespace {

// What save_state keeps: the records of the objects made (a `has_` flag clear means the DC's own one).
struct SavedState {
    bool has_pen;
    PenSpec pen;
    bool has_brush;
    BrushSpec brush;
    bool has_font;
    FontSpec font;
    COLORREF text_colour;
    int background_mode;
    COLORREF background_colour;
    HRGN clip;  // null: no clip
};

struct GdiSurface {
    DrawSurfaceHeader header;
    HDC dc;
    int saved_dc;           // SaveDC level taken at creation, given back at free
    HDC own_dc;             // a memory surface's DC, deleted at free
    HBITMAP own_bitmap;     // a memory surface's bitmap, deleted at free
    HGDIOBJ displaced_bitmap;
    int width;  // a memory surface's size; 0 asks the device
    int height;
    HPEN pen;
    HBRUSH brush;  // null with the hollow stock brush or the DC's own
    HFONT font;
    HGDIOBJ original_pen;  // what the DC had selected when the surface was made
    HGDIOBJ original_brush;
    HGDIOBJ original_font;
    SavedState now;
    std::vector<SavedState> saved;
};

GdiSurface* as_gdi(DrawSurface* s) { return reinterpret_cast<GdiSurface*>(s); }
HDC dc_of(DrawSurface* s) { return as_gdi(s)->dc; }
const POINT* as_points(const DrawPoint* p) { return reinterpret_cast<const POINT*>(p); }

// Selects `made` (or `original` when null) and deletes the object of that kind the surface made before.
template <typename Handle>
void replace_object(HDC dc, Handle* current, Handle made, HGDIOBJ original) {
    SelectObject(dc, made ? static_cast<HGDIOBJ>(made) : original);
    if (*current) DeleteObject(*current);
    *current = made;
}

HPEN make_pen(const PenSpec& spec) {
    static const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_NULL};
    unsigned i = static_cast<unsigned>(spec.style);
    return CreatePen(i < 5 ? styles[i] : PS_SOLID, spec.width, spec.colour & 0x00FFFFFFu);
}

void select_pen(DrawSurface* s, const PenSpec& spec) {
    GdiSurface* g = as_gdi(s);
    HPEN pen = make_pen(spec);
    if (!pen) return;
    replace_object(g->dc, &g->pen, pen, g->original_pen);
    g->now.has_pen = true;
    g->now.pen = spec;
}

void select_brush(DrawSurface* s, const BrushSpec& spec) {
    GdiSurface* g = as_gdi(s);
    static const int hatches[] = {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS};
    HBRUSH brush = nullptr;
    if (spec.style == BrushStyle::solid) brush = CreateSolidBrush(spec.colour & 0x00FFFFFFu);
    else if (spec.style == BrushStyle::hatched) {
        unsigned i = static_cast<unsigned>(spec.hatch);
        brush = CreateHatchBrush(i < 6 ? hatches[i] : HS_HORIZONTAL, spec.colour & 0x00FFFFFFu);
    }
    if (spec.style != BrushStyle::none && !brush) return;
    replace_object(g->dc, &g->brush, brush, GetStockObject(NULL_BRUSH));
    g->now.has_brush = true;
    g->now.brush = spec;
}

void select_font(DrawSurface* s, const FontSpec& spec) {
    GdiSurface* g = as_gdi(s);
    LOGFONTA lf = {};
    lf.lfHeight = spec.height;
    lf.lfWidth = spec.width;
    lf.lfEscapement = spec.escapement;
    lf.lfOrientation = spec.orientation;
    lf.lfWeight = spec.weight;
    lf.lfItalic = spec.italic;
    lf.lfUnderline = spec.underline;
    lf.lfStrikeOut = spec.strike_out;
    lf.lfCharSet = spec.char_set;
    lf.lfOutPrecision = spec.out_precision;
    lf.lfClipPrecision = spec.clip_precision;
    lf.lfQuality = spec.quality;
    lf.lfPitchAndFamily = spec.pitch_and_family;
    for (int i = 0; i < LF_FACESIZE - 1 && spec.face[i]; ++i) lf.lfFaceName[i] = spec.face[i];
    HFONT font = CreateFontIndirectA(&lf);
    if (!font) return;
    replace_object(g->dc, &g->font, font, g->original_font);
    g->now.has_font = true;
    g->now.font = spec;
}

void select_text_colour(DrawSurface* s, Colour c) {
    SetTextColor(dc_of(s), c & 0x00FFFFFFu);
    as_gdi(s)->now.text_colour = c & 0x00FFFFFFu;
}

void set_background(DrawSurface* s, BackgroundMode mode, Colour c) {
    GdiSurface* g = as_gdi(s);
    g->now.background_mode = mode == BackgroundMode::opaque ? OPAQUE : TRANSPARENT;
    g->now.background_colour = c & 0x00FFFFFFu;
    SetBkMode(g->dc, g->now.background_mode);
    SetBkColor(g->dc, g->now.background_colour);
}

void set_pen_mix(DrawSurface* s, PenMix mix) { SetROP2(dc_of(s), mix == PenMix::exclusive_or ? R2_XORPEN : R2_COPYPEN); }

void line(DrawSurface* s, int x1, int y1, int x2, int y2) {
    MoveToEx(dc_of(s), x1, y1, nullptr);
    LineTo(dc_of(s), x2, y2);
}
void move_to(DrawSurface* s, int x, int y) { MoveToEx(dc_of(s), x, y, nullptr); }
void line_to(DrawSurface* s, int x, int y) { LineTo(dc_of(s), x, y); }
void polyline(DrawSurface* s, const DrawPoint* points, int count) { Polyline(dc_of(s), as_points(points), count); }
void polygon(DrawSurface* s, const DrawPoint* points, int count) { Polygon(dc_of(s), as_points(points), count); }
void rectangle(DrawSurface* s, DrawRect r) { Rectangle(dc_of(s), r.left, r.top, r.right, r.bottom); }
void round_rect(DrawSurface* s, DrawRect r, int w, int h) { RoundRect(dc_of(s), r.left, r.top, r.right, r.bottom, w, h); }

void fill_or_frame(DrawSurface* s, DrawRect r, Colour c, bool frame) {
    HBRUSH brush = CreateSolidBrush(c & 0x00FFFFFFu);
    if (!brush) return;
    RECT rect = {r.left, r.top, r.right, r.bottom};
    if (frame) FrameRect(dc_of(s), &rect, brush);
    else FillRect(dc_of(s), &rect, brush);
    DeleteObject(brush);
}
void fill_rect(DrawSurface* s, DrawRect r, Colour c) { fill_or_frame(s, r, c, false); }
void frame_rect(DrawSurface* s, DrawRect r, Colour c) { fill_or_frame(s, r, c, true); }

void ellipse(DrawSurface* s, DrawRect r) { Ellipse(dc_of(s), r.left, r.top, r.right, r.bottom); }
void pie(DrawSurface* s, DrawRect b, DrawPoint from, DrawPoint to) {
    Pie(dc_of(s), b.left, b.top, b.right, b.bottom, from.x, from.y, to.x, to.y);
}
void arc(DrawSurface* s, DrawRect b, DrawPoint from, DrawPoint to) {
    Arc(dc_of(s), b.left, b.top, b.right, b.bottom, from.x, from.y, to.x, to.y);
}
void set_pixel(DrawSurface* s, int x, int y, Colour c) { SetPixel(dc_of(s), x, y, c & 0x00FFFFFFu); }
Colour get_pixel(DrawSurface* s, int x, int y) {
    const COLORREF c = GetPixel(dc_of(s), x, y);
    return c == CLR_INVALID ? 0u : static_cast<Colour>(c & 0x00FFFFFFu);
}

void text(DrawSurface* s, int x, int y, TextAlign a, const char* text, int length) {
    static const UINT horizontal[] = {TA_LEFT, TA_CENTER, TA_RIGHT};
    static const UINT vertical[] = {TA_TOP, TA_BASELINE, TA_BOTTOM};
    unsigned i = static_cast<unsigned>(a);
    UINT old = SetTextAlign(dc_of(s), horizontal[i % 3] | vertical[(i / 3) % 3] | TA_NOUPDATECP);
    TextOutA(dc_of(s), x, y, text, length);
    SetTextAlign(dc_of(s), old);
}

int text_box(DrawSurface* s, DrawRect box, BoxAlign a, unsigned flags, const char* text, int length) {
    if (length == 0) return 0;
    UINT format = DT_NOPREFIX | DT_TOP;
    format |= a == BoxAlign::right ? DT_RIGHT : a == BoxAlign::centre ? DT_CENTER : DT_LEFT;
    format |= (flags & TEXT_BOX_WRAP) ? DT_WORDBREAK : DT_SINGLELINE;
    if (!(flags & TEXT_BOX_CLIP)) format |= DT_NOCLIP;
    if (flags & TEXT_BOX_EXPAND_TABS) format |= DT_EXPANDTABS;
    if (flags & TEXT_BOX_MEASURE) format |= DT_CALCRECT;
    RECT rect = {box.left, box.top, box.right, box.bottom};
    return DrawTextA(dc_of(s), text, length, &rect, format);
}

DrawSize text_extent(DrawSurface* s, const char* text, int length) {
    SIZE size = {};
    GetTextExtentPoint32A(dc_of(s), text, length, &size);
    return DrawSize{static_cast<int>(size.cx), static_cast<int>(size.cy)};
}

TextMetrics text_metrics(DrawSurface* s) {
    TEXTMETRICA m = {};
    GetTextMetricsA(dc_of(s), &m);
    return TextMetrics{static_cast<int>(m.tmHeight), static_cast<int>(m.tmExternalLeading),
                       static_cast<int>(m.tmAveCharWidth), static_cast<int>(m.tmAscent)};
}

// A logical palette of the entries (0x00RRGGBB); null when there are none or it cannot be made.
HPALETTE make_dib_palette(const std::uint32_t* entries, int count) {
    if (!entries || count <= 0 || count > 256) return nullptr;
    std::vector<unsigned char> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * static_cast<std::size_t>(count));
    LOGPALETTE* palette = reinterpret_cast<LOGPALETTE*>(block.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(count);
    for (int i = 0; i < count; ++i) {
        const std::uint32_t c = entries[i];
        palette->palPalEntry[i] = PALETTEENTRY{static_cast<BYTE>((c >> 16) & 0xFF), static_cast<BYTE>((c >> 8) & 0xFF),
                                               static_cast<BYTE>(c & 0xFF), 0};
    }
    return CreatePalette(palette);
}

// The device copy of the image, made on the screen with the palette realised; false when it cannot be made.
bool make_device_copy(const BITMAPINFO* bmi, const void* bits, HPALETTE palette) {
    HDC screen = GetDC(nullptr);
    if (!screen) return false;
    HPALETTE old = SelectPalette(screen, palette, FALSE);
    RealizePalette(screen);
    HBITMAP bitmap = CreateDIBitmap(screen, &bmi->bmiHeader, CBM_INIT, bits, bmi, DIB_RGB_COLORS);
    if (old) SelectPalette(screen, old, FALSE);
    ReleaseDC(nullptr, screen);
    if (!bitmap) return false;
    DeleteObject(bitmap);
    return true;
}

int draw_dib(DrawSurface* s, DrawRect target, const DibImage& image) {
    if (!image.bits || image.width <= 0 || image.height == 0) return 0;
    int colours = image.colours ? image.colour_count : 0;
    if (colours < 0 || colours > 256) return 0;
    std::vector<unsigned char> info(sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * (colours > 0 ? colours : 1));
    BITMAPINFO* bmi = reinterpret_cast<BITMAPINFO*>(info.data());
    bmi->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi->bmiHeader.biWidth = image.width;
    bmi->bmiHeader.biHeight = image.height;
    bmi->bmiHeader.biPlanes = 1;
    bmi->bmiHeader.biBitCount = static_cast<WORD>(image.bits_per_pixel);
    bmi->bmiHeader.biCompression = BI_RGB;
    bmi->bmiHeader.biClrUsed = static_cast<DWORD>(colours);
    for (int i = 0; i < colours; ++i) {
        std::uint32_t c = image.colours[i];
        bmi->bmiColors[i] = RGBQUAD{static_cast<BYTE>(c & 0xFF), static_cast<BYTE>((c >> 8) & 0xFF),
                                    static_cast<BYTE>((c >> 16) & 0xFF), 0};
    }
    HPALETTE palette = nullptr;
    if (image.palette_count > 0) {
        palette = make_dib_palette(image.palette, image.palette_count);
        if (!palette) return 0;
        if (!make_device_copy(bmi, image.bits, palette)) {
            DeleteObject(palette);
            return 0;
        }
    }
    HDC dc = dc_of(s);
    HPALETTE old = palette ? SelectPalette(dc, palette, FALSE) : nullptr;
    if (palette) RealizePalette(dc);
    int rows = image.height < 0 ? -image.height : image.height;
    StretchDIBits(dc, target.left, target.top, target.right - target.left, target.bottom - target.top, 0, 0,
                  image.width, rows, image.bits, bmi, DIB_RGB_COLORS, SRCCOPY);
    if (old) SelectPalette(dc, old, FALSE);
    if (palette) DeleteObject(palette);
    return 1;
}

DrawSurface* make_surface_on(HDC dc, HDC own_dc, HBITMAP own_bitmap, HGDIOBJ displaced, int width, int height);

DrawSurface* make_memory(DrawSurface* like, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    HDC dc = CreateCompatibleDC(dc_of(like));
    if (!dc) return nullptr;
    HBITMAP bitmap = CreateCompatibleBitmap(dc_of(like), width, height);
    if (!bitmap) {
        DeleteDC(dc);
        return nullptr;
    }
    HGDIOBJ displaced = SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, width, height, WHITENESS);
    return make_surface_on(dc, dc, bitmap, displaced, width, height);
}

void free_surface(DrawSurface* s);
void copy_from(DrawSurface* target, DrawRect to, DrawSurface* source, DrawRect from, CopyMode mode);
DeviceInfo info(DrawSurface* s);

void clip_rect(DrawSurface* s, DrawRect r) {
    HRGN region = CreateRectRgn(r.left, r.top, r.right, r.bottom);
    SelectClipRgn(dc_of(s), region);
    DeleteObject(region);
}
void clip_polygon(DrawSurface* s, const DrawPoint* points, int count) {
    if (count < 3) return;
    HRGN region = CreatePolygonRgn(as_points(points), count, ALTERNATE);
    SelectClipRgn(dc_of(s), region);
    DeleteObject(region);
}
void clip_none(DrawSurface* s) { SelectClipRgn(dc_of(s), nullptr); }

void save_state(DrawSurface* s) {
    GdiSurface* g = as_gdi(s);
    SavedState state = g->now;
    state.clip = CreateRectRgn(0, 0, 0, 0);
    if (state.clip && GetClipRgn(g->dc, state.clip) != 1) {
        DeleteObject(state.clip);
        state.clip = nullptr;
    }
    g->saved.push_back(state);
}

void restore_state(DrawSurface* s) {
    GdiSurface* g = as_gdi(s);
    if (g->saved.empty()) return;
    SavedState state = g->saved.back();
    g->saved.pop_back();
    if (state.has_pen) select_pen(s, state.pen);
    else replace_object(g->dc, &g->pen, static_cast<HPEN>(nullptr), g->original_pen);
    if (state.has_brush) select_brush(s, state.brush);
    else replace_object(g->dc, &g->brush, static_cast<HBRUSH>(nullptr), g->original_brush);
    if (state.has_font) select_font(s, state.font);
    else replace_object(g->dc, &g->font, static_cast<HFONT>(nullptr), g->original_font);
    g->now.has_pen = state.has_pen;
    g->now.has_brush = state.has_brush;
    g->now.has_font = state.has_font;
    select_text_colour(s, state.text_colour);
    SetBkMode(g->dc, state.background_mode);
    SetBkColor(g->dc, state.background_colour);
    g->now.background_mode = state.background_mode;
    g->now.background_colour = state.background_colour;
    SelectClipRgn(g->dc, state.clip);
    if (state.clip) DeleteObject(state.clip);
}

bool begin_page(DrawSurface* s) { return StartPage(dc_of(s)) > 0; }
bool end_page(DrawSurface* s) { return EndPage(dc_of(s)) > 0; }

const DrawOps gdi_ops = {
    .free_surface = free_surface,
    .device_info = info,
    .set_pen = select_pen,
    .set_brush = select_brush,
    .set_font = select_font,
    .set_text_colour = select_text_colour,
    .set_background = set_background,
    .set_pen_mix = set_pen_mix,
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

DeviceInfo info(DrawSurface* s) {
    GdiSurface* g = as_gdi(s);
    DeviceInfo d = {g->width, g->height, GetDeviceCaps(g->dc, LOGPIXELSX), GetDeviceCaps(g->dc, LOGPIXELSY)};
    if (d.width > 0) return d;
    BITMAP bitmap = {};
    HGDIOBJ selected = GetObjectType(g->dc) == OBJ_MEMDC ? GetCurrentObject(g->dc, OBJ_BITMAP) : nullptr;
    if (selected && GetObjectA(selected, sizeof bitmap, &bitmap) && bitmap.bmWidth > 1) {
        d.width = bitmap.bmWidth;
        d.height = bitmap.bmHeight;
    } else {
        d.width = GetDeviceCaps(g->dc, HORZRES);
        d.height = GetDeviceCaps(g->dc, VERTRES);
    }
    return d;
}

// A printer takes a bitmap of the screen's kind reliably only as device-independent bits: the source's
// bitmap is read as 24-bit rows and stretched onto the target. False when the source holds no bitmap.
bool copy_bits_to_device(DrawSurface* target, DrawRect to, DrawSurface* source, DrawRect from) {
    HDC source_dc = dc_of(source);
    if (GetObjectType(source_dc) != OBJ_MEMDC) return false;
    HGDIOBJ bitmap = GetCurrentObject(source_dc, OBJ_BITMAP);
    BITMAP size = {};
    if (!bitmap || !GetObjectA(bitmap, sizeof size, &size) || size.bmWidth <= 1 || size.bmHeight <= 0) return false;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.bmWidth;
    info.bmiHeader.biHeight = size.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    std::size_t row = (static_cast<std::size_t>(size.bmWidth) * 3 + 3) / 4 * 4;
    std::vector<unsigned char> bits(row * size.bmHeight);
    // GetDIBits wants the bitmap out of the DC while it reads it.
    HBITMAP placeholder = CreateCompatibleBitmap(source_dc, 1, 1);
    SelectObject(source_dc, placeholder);
    int rows = GetDIBits(source_dc, static_cast<HBITMAP>(bitmap), 0, size.bmHeight, bits.data(), &info, DIB_RGB_COLORS);
    SelectObject(source_dc, bitmap);
    DeleteObject(placeholder);
    if (rows <= 0) return false;
    // Rows are bottom-up: the source's top edge is counted from the bitmap's bottom.
    int source_y = size.bmHeight - from.bottom;
    return StretchDIBits(dc_of(target), to.left, to.top, to.right - to.left, to.bottom - to.top, from.left, source_y,
                         from.right - from.left, from.bottom - from.top, bits.data(), &info, DIB_RGB_COLORS,
                         SRCCOPY) > 0;
}

void copy_from(DrawSurface* target, DrawRect to, DrawSurface* source, DrawRect from, CopyMode mode) {
    if (&draw_ops(source) != &gdi_ops) return;
    HDC dc = dc_of(target);
    DWORD op = mode == CopyMode::exclusive_or ? SRCINVERT : SRCCOPY;
    int w = to.right - to.left;
    int h = to.bottom - to.top;
    int sw = from.right - from.left;
    int sh = from.bottom - from.top;
    if (mode != CopyMode::exclusive_or && GetDeviceCaps(dc, TECHNOLOGY) != DT_RASDISPLAY &&
        copy_bits_to_device(target, to, source, from))
        return;
    if (w == sw && h == sh) {
        BitBlt(dc, to.left, to.top, w, h, dc_of(source), from.left, from.top, op);
        return;
    }
    int old_mode = SetStretchBltMode(dc, mode == CopyMode::smooth ? HALFTONE : COLORONCOLOR);
    POINT old_origin = {};
    SetBrushOrgEx(dc, 0, 0, &old_origin);
    StretchBlt(dc, to.left, to.top, w, h, dc_of(source), from.left, from.top, sw, sh, op);
    SetBrushOrgEx(dc, old_origin.x, old_origin.y, nullptr);
    SetStretchBltMode(dc, old_mode);
}

void free_surface(DrawSurface* s) {
    GdiSurface* g = as_gdi(s);
    for (SavedState& state : g->saved)
        if (state.clip) DeleteObject(state.clip);
    // Giving back the DC's saved state selects its own pen, brush and font again, so ours can be deleted.
    RestoreDC(g->dc, g->saved_dc);
    if (g->pen) DeleteObject(g->pen);
    if (g->brush) DeleteObject(g->brush);
    if (g->font) DeleteObject(g->font);
    if (g->own_dc) {
        if (g->displaced_bitmap) SelectObject(g->own_dc, g->displaced_bitmap);
        DeleteDC(g->own_dc);
    }
    if (g->own_bitmap) DeleteObject(g->own_bitmap);
    delete g;
}

DrawSurface* make_surface_on(HDC dc, HDC own_dc, HBITMAP own_bitmap, HGDIOBJ displaced, int width, int height) {
    GdiSurface* g = new GdiSurface{};
    g->header.ops = &gdi_ops;
    g->dc = dc;
    g->saved_dc = SaveDC(dc);
    g->own_dc = own_dc;
    g->own_bitmap = own_bitmap;
    g->displaced_bitmap = displaced;
    g->width = width;
    g->height = height;
    g->original_pen = GetCurrentObject(dc, OBJ_PEN);
    g->original_brush = GetCurrentObject(dc, OBJ_BRUSH);
    g->original_font = GetCurrentObject(dc, OBJ_FONT);
    g->now.text_colour = GetTextColor(dc);
    g->now.background_mode = GetBkMode(dc);
    g->now.background_colour = GetBkColor(dc);
    return reinterpret_cast<DrawSurface*>(g);
}

}  // namespace

Colour system_colour(SystemColour which) {
    static const int indexes[] = {COLOR_ACTIVECAPTION, COLOR_BTNFACE, COLOR_SCROLLBAR, COLOR_WINDOW, COLOR_WINDOWTEXT};
    unsigned i = static_cast<unsigned>(which);
    return static_cast<Colour>(GetSysColor(i < 5 ? indexes[i] : COLOR_WINDOWTEXT));
}

DrawSurface* make_gdi_surface(void* hdc) {
    if (!hdc) return nullptr;
    return make_surface_on(static_cast<HDC>(hdc), nullptr, nullptr, nullptr, 0, 0);
}

DrawSurface* make_gdi_bitmap_surface(void* like_hdc, void* hbitmap) {
    if (!hbitmap) return nullptr;
    HDC dc = CreateCompatibleDC(static_cast<HDC>(like_hdc));
    if (!dc) return nullptr;
    HGDIOBJ displaced = SelectObject(dc, static_cast<HBITMAP>(hbitmap));
    BITMAP bitmap = {};
    GetObjectA(static_cast<HBITMAP>(hbitmap), sizeof bitmap, &bitmap);
    return make_surface_on(dc, dc, nullptr, displaced, bitmap.bmWidth, bitmap.bmHeight);
}

void* gdi_surface_dc(DrawSurface* surface) {
    if (!surface || &draw_ops(surface) != &gdi_ops) return nullptr;
    return as_gdi(surface)->dc;
}
