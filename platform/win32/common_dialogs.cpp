// The font and colour choosers through the common dialogs.
#include "platform/common_dialogs.h"

#include <windows.h>
#include <commdlg.h>

namespace {

int g_revert_requested = 0;

// The hook of the colour chooser (template mychoose): centred on opening; its button 888 asks for the default
// colours and closes it.
UINT_PTR CALLBACK mychoose_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    if (message == WM_INITDIALOG) {
        RECT r, screen;
        GetWindowRect(dialog, &r);
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
        SetWindowPos(dialog, nullptr, (screen.right - (r.right - r.left)) / 2, (screen.bottom - (r.bottom - r.top)) / 2,
                     0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wparam) == 888) {
        g_revert_requested = 1;
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int platform_choose_font(WindowHandle owner, void* font, int min_points, int max_points, int printer_fonts,
                         int* points) {
    static_assert(sizeof(LOGFONTA) == 60);
    CHOOSEFONTA choice = {};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = static_cast<HWND>(owner);
    choice.lpLogFont = static_cast<LOGFONTA*>(font);
    choice.Flags = CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS;
    HDC printer = nullptr;
    if (printer_fonts) {
        printer = CreateDCA("WINSPOOL", nullptr, nullptr, nullptr);
        char name[256];
        DWORD size = sizeof name;
        if (!printer && GetDefaultPrinterA(name, &size)) printer = CreateDCA("WINSPOOL", name, nullptr, nullptr);
        if (printer) {
            choice.hDC = printer;
            choice.Flags = CF_INITTOLOGFONTSTRUCT | (printer_fonts == 2 ? CF_PRINTERFONTS : CF_BOTH);
        }
    }
    if (min_points > 0 && max_points > 0) {
        choice.Flags |= CF_LIMITSIZE;
        choice.nSizeMin = min_points;
        choice.nSizeMax = max_points;
    }
    BOOL chosen = ChooseFontA(&choice);
    if (printer) DeleteDC(printer);
    if (!chosen) return 0;
    *points = choice.iPointSize / 10;
    return 1;
}

int platform_choose_colour(WindowHandle owner, uint32_t* custom_colours, const char* template_name, int* revert) {
    COLORREF custom[16];
    for (int i = 0; i < 16; ++i) custom[i] = custom_colours[i];
    CHOOSECOLORA choice = {};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = static_cast<HWND>(owner);
    choice.rgbResult = RGB(0, 0, 0);
    choice.lpCustColors = custom;
    choice.Flags = CC_FULLOPEN | CC_ANYCOLOR | CC_SOLIDCOLOR | CC_RGBINIT | CC_ENABLEHOOK;
    choice.lpfnHook = mychoose_dialog_proc;
    if (template_name) {
        choice.hInstance = reinterpret_cast<HWND>(GetModuleHandleA(nullptr));
        choice.lpTemplateName = template_name;
        choice.Flags |= CC_ENABLETEMPLATE;
        if (!FindResourceA(GetModuleHandleA(nullptr), template_name, MAKEINTRESOURCEA(5))) {
            choice.Flags &= ~static_cast<DWORD>(CC_ENABLETEMPLATE);
            choice.lpTemplateName = nullptr;
        }
    }
    g_revert_requested = 0;
    BOOL chosen = ChooseColorA(&choice);
    for (int i = 0; i < 16; ++i) custom_colours[i] = custom[i];
    *revert = g_revert_requested;
    return chosen ? 1 : 0;
}
