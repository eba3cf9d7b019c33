// The window image printer: a 24-bit copy of the whole window (frame included) stretched over the printable
// area of the default printer, with the system palette on a palette screen.
#include "planner/reports/window_contents_print.h"

#include <windows.h>
#include <commdlg.h>

void register_window_image_printer();

namespace {

HDC default_printer_dc() {
    PRINTDLGA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    HDC dc = PrintDlgA(&dialog) ? dialog.hDC : nullptr;
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
    return dc;
}

HPALETTE create_system_palette() {
    HDC screen = GetDC(nullptr);
    HPALETTE palette = nullptr;
    if (GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE) {
        constexpr int ENTRIES = 256;
        auto* logical = static_cast<LOGPALETTE*>(
            HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(LOGPALETTE) + ENTRIES * sizeof(PALETTEENTRY)));
        if (logical) {
            logical->palVersion = 0x300;
            logical->palNumEntries = ENTRIES;
            GetSystemPaletteEntries(screen, 0, ENTRIES, logical->palPalEntry);
            palette = CreatePalette(logical);
            HeapFree(GetProcessHeap(), 0, logical);
        }
    }
    ReleaseDC(nullptr, screen);
    return palette;
}

HBITMAP create_dib_section(HDC dc, int width, int height, BITMAPINFO& info, void** bits) {
    info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

int print_window_image(WindowHandle handle) {
    HWND window = static_cast<HWND>(handle);
    if (!IsWindow(window)) return 0;
    HDC printer = default_printer_dc();
    if (!printer) return 0;
    HDC window_dc = GetWindowDC(window);
    RECT r;
    GetWindowRect(window, &r);
    int w = r.right - r.left;
    int h = r.bottom - r.top;
    BITMAPINFO info;
    void* bits = nullptr;
    HBITMAP bitmap = w > 0 && h > 0 ? create_dib_section(window_dc, w, h, info, &bits) : nullptr;
    if (!bitmap) {
        DeleteDC(printer);
        ReleaseDC(window, window_dc);
        return 0;
    }
    HDC memory = CreateCompatibleDC(window_dc);
    HGDIOBJ old_bitmap = SelectObject(memory, bitmap);
    HPALETTE palette = create_system_palette();
    if (palette) {
        SelectPalette(window_dc, palette, FALSE);
        RealizePalette(window_dc);
        SelectPalette(memory, palette, FALSE);
        RealizePalette(memory);
    }
    BitBlt(memory, 0, 0, w, h, window_dc, 0, 0, SRCCOPY);
    int page_w = GetDeviceCaps(printer, HORZRES);
    int page_h = GetDeviceCaps(printer, VERTRES);
    DOCINFOA doc = {};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = "Window Contents";
    int printed = 0;
    if (StartDocA(printer, &doc) > 0) {
        if (StartPage(printer) > 0) {
            // The aspect ratio is not kept: the image fills the printable area.
            StretchDIBits(printer, 0, 0, page_w, page_h, 0, 0, w, h, bits, &info, DIB_RGB_COLORS, SRCCOPY);
            EndPage(printer);
            // A page the printer took is printed, whatever the spooler answers to its end and the document's.
            printed = 1;
        }
        EndDoc(printer);
    }
    SelectObject(memory, old_bitmap);
    DeleteDC(memory);
    DeleteDC(printer);
    ReleaseDC(window, window_dc);
    DeleteObject(bitmap);
    if (palette) DeleteObject(palette);
    return printed;
}

}  // namespace

void register_window_image_printer() { g_print_window_image = print_window_image; }
