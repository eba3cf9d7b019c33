// Win32 result lists. The Results list is a virtual list view: its rows stay in this file's line store, the
// control asks for the text it shows (answered in its parent window), and a whole fill becomes visible with one
// item count. The event list keeps its rows in the control and is filled with its redraw off. Either fill ends
// when something asks about the list or, failing that, once the program is back in its message loop.
#include "platform/result_sink.h"

#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr UINT_PTR FILL_TIMER = 0x4E57;     // ends a fill that nothing asked about
constexpr UINT_PTR PARENT_SUBCLASS = 0x4E57;
constexpr int RESERVED_ROWS = 1000;

HWND g_results = nullptr;
HWND g_results_parent = nullptr;
HWND g_events = nullptr;

std::vector<std::string> g_lines;   // the Results list's rows
bool g_lines_pending = false;       // rows stored that the list does not count yet
int g_event_rows = 0;
bool g_events_pending = false;      // the event list is being filled with its redraw off

bool is_list_view(HWND window) {
    char name[32] = "";
    GetClassNameA(window, name, sizeof name);
    return std::strcmp(name, WC_LISTVIEWA) == 0;
}

void publish_lines() {
    if (!g_lines_pending) return;
    g_lines_pending = false;
    if (!g_results || !IsWindow(g_results)) return;
    KillTimer(g_results, FILL_TIMER);
    SendMessageA(g_results, LVM_SETITEMCOUNT, g_lines.size(), 0);
    if (!g_lines.empty()) ShowWindow(g_results, SW_SHOW);
    InvalidateRect(g_results, nullptr, FALSE);
}

void finish_event_fill() {
    if (!g_events_pending) return;
    g_events_pending = false;
    if (!g_events || !IsWindow(g_events)) return;
    KillTimer(g_events, FILL_TIMER);
    SendMessageA(g_events, WM_SETREDRAW, TRUE, 0);
    if (g_event_rows > 1) ShowWindow(g_events, SW_SHOW);
    InvalidateRect(g_events, nullptr, TRUE);
}

void CALLBACK fill_timer(HWND window, UINT, UINT_PTR, DWORD) {
    KillTimer(window, FILL_TIMER);
    if (window == g_results) publish_lines();
    if (window == g_events) finish_event_fill();
}

void copy_cell(char* out, int size, const std::string& line) {
    if (!out || size <= 0) return;
    std::size_t n = line.size() < static_cast<std::size_t>(size - 1) ? line.size() : static_cast<std::size_t>(size - 1);
    std::memcpy(out, line.data(), n);
    out[n] = '\0';
}

// The row whose text begins with `prefix` (any letter case), searching from `start` round to it; -1 for none.
int find_line(const char* prefix, int start) {
    const int count = static_cast<int>(g_lines.size());
    if (!prefix || !prefix[0] || count == 0) return -1;
    if (start < 0 || start >= count) start = 0;
    const std::size_t length = std::strlen(prefix);
    for (int k = 0; k < count; ++k) {
        int row = (start + k) % count;
        if (g_lines[row].size() >= length && _strnicmp(g_lines[row].c_str(), prefix, length) == 0) return row;
    }
    return -1;
}

// The Results list's parent answers the list's questions about its rows from the line store.
LRESULT CALLBACK results_parent_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
    if (message == WM_NOTIFY && g_results) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lparam);
        if (header && header->hwndFrom == g_results) {
            if (header->code == LVN_GETDISPINFOA) {
                LVITEMA& item = reinterpret_cast<NMLVDISPINFOA*>(lparam)->item;
                if ((item.mask & LVIF_TEXT) && item.pszText) {
                    bool row = item.iItem >= 0 && item.iItem < static_cast<int>(g_lines.size()) && item.iSubItem == 0;
                    copy_cell(item.pszText, item.cchTextMax, row ? g_lines[item.iItem] : std::string());
                }
                return 0;
            }
            if (header->code == LVN_GETDISPINFOW) {
                LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(lparam)->item;
                if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
                    item.pszText[0] = L'\0';
                    if (item.iItem >= 0 && item.iItem < static_cast<int>(g_lines.size()) && item.iSubItem == 0) {
                        const std::string& line = g_lines[item.iItem];
                        int n = MultiByteToWideChar(CP_ACP, 0, line.c_str(), static_cast<int>(line.size()),
                                                    item.pszText, item.cchTextMax - 1);
                        item.pszText[n > 0 ? n : 0] = L'\0';
                    }
                }
                return 0;
            }
            if (header->code == LVN_ODFINDITEMA) {
                const NMLVFINDITEMA* find = reinterpret_cast<const NMLVFINDITEMA*>(lparam);
                if (find->lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) return find_line(find->lvfi.psz, find->iStart);
                return -1;
            }
        }
    }
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, results_parent_proc, PARENT_SUBCLASS);
        if (window == g_results_parent) g_results_parent = nullptr;
    }
    return DefSubclassProc(window, message, wparam, lparam);
}

// Appends a row to a list view (item data = the row's line number) or a string to a list box: the way into a
// dialog's own list.
void append_to_control(HWND list, const char* text, int line_number, LPARAM data) {
    if (!list) return;
    if (is_list_view(list)) {
        if (line_number == 0) SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
        LVITEMA item{};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
        item.pszText = const_cast<char*>(text ? text : "");
        item.lParam = data;
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    } else {
        if (line_number == 0) SendMessageA(list, LB_RESETCONTENT, 0, 0);
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : ""));
    }
}

}  // namespace

void platform_set_results_list(WindowHandle list) {
    HWND window = static_cast<HWND>(list);
    if (g_results_parent && IsWindow(g_results_parent))
        RemoveWindowSubclass(g_results_parent, results_parent_proc, PARENT_SUBCLASS);
    g_results_parent = nullptr;
    g_results = window;
    g_lines.clear();
    g_lines_pending = false;
    if (!window) return;
    g_lines.reserve(RESERVED_ROWS);
    g_results_parent = GetParent(window);
    if (g_results_parent) SetWindowSubclass(g_results_parent, results_parent_proc, PARENT_SUBCLASS, 0);
}

WindowHandle platform_results_list() { return g_results; }

void platform_set_event_list(WindowHandle list) {
    finish_event_fill();
    g_events = static_cast<HWND>(list);
    g_event_rows = 0;
}

void platform_add_results_line(WindowHandle owner, const char* text, int line_number) {
    if (!g_results) {
        append_to_control(GetDlgItem(static_cast<HWND>(owner), RESULTS_LIST_CONTROL), text, line_number, line_number);
        return;
    }
    if (line_number == 0) {
        g_lines.clear();
        // The list shows nothing of the last fill while this one runs.
        if (IsWindow(g_results)) SendMessageA(g_results, LVM_SETITEMCOUNT, 0, 0);
    }
    g_lines.emplace_back(text ? text : "");
    if (!g_lines_pending) {
        g_lines_pending = true;
        SetTimer(g_results, FILL_TIMER, 0, fill_timer);
    }
}

void platform_add_list_box_line(WindowHandle owner, int control_id, const char* text) {
    SendDlgItemMessageA(static_cast<HWND>(owner), control_id, LB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(text ? text : ""));
}

void platform_add_event_list_line(WindowHandle, const char* text, int line_number, int event_index) {
    if (!g_events || !IsWindow(g_events)) return;
    if (!g_events_pending) {
        g_events_pending = true;
        SendMessageA(g_events, WM_SETREDRAW, FALSE, 0);
        SetTimer(g_events, FILL_TIMER, 0, fill_timer);
    }
    if (line_number == 0) {
        SendMessageA(g_events, LVM_DELETEALLITEMS, 0, 0);
        SendMessageA(g_events, LVM_SETITEMCOUNT, RESERVED_ROWS, 0);
        g_event_rows = 0;
    }
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = g_event_rows;
    item.pszText = const_cast<char*>(text ? text : "");
    item.lParam = event_index;
    if (SendMessageA(g_events, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)) >= 0) ++g_event_rows;
}

int platform_results_top_line() {
    publish_lines();
    return g_results ? static_cast<int>(SendMessageA(g_results, LVM_GETTOPINDEX, 0, 0)) : 0;
}

void platform_show_results_line(int line, int select) {
    publish_lines();
    if (!g_results || line < 0) return;
    SendMessageA(g_results, LVM_ENSUREVISIBLE, line, FALSE);
    if (select) {
        LVITEMA item{};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageA(g_results, LVM_SETITEMSTATE, line, reinterpret_cast<LPARAM>(&item));
    }
}

void platform_fit_results_columns() {
    publish_lines();
    if (!g_results || !IsWindow(g_results)) return;
    HWND header = reinterpret_cast<HWND>(SendMessageA(g_results, LVM_GETHEADER, 0, 0));
    const int columns = header ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    if (columns <= 0) return;
    // The longest cell of each column (cells of equal length differ little: digits are equally wide).
    std::vector<std::string> widest(static_cast<std::size_t>(columns));
    for (const std::string& line : g_lines) {
        if (line.empty() || line[0] < '1' || line[0] > '9') continue;
        std::size_t at = 0;
        for (int c = 0; c < columns && at < line.size(); ++c) {
            while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
            std::size_t end = at;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
            if (end > at && end - at > widest[c].size()) widest[c] = line.substr(at, end - at);
            at = end;
        }
    }
    // A year shown in place of an age takes four digits.
    if (widest[0].size() < 4) widest[0] = "8888";
    HDC dc = GetDC(g_results);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(g_results, WM_GETFONT, 0, 0)));
    for (int c = 0; c < columns; ++c) {
        char title[64] = "";
        HDITEMA item{};
        item.mask = HDI_TEXT;
        item.pszText = title;
        item.cchTextMax = sizeof title;
        SendMessageA(header, HDM_GETITEMA, c, reinterpret_cast<LPARAM>(&item));
        SIZE cell{}, heading{};
        GetTextExtentPoint32A(dc, widest[c].c_str(), static_cast<int>(widest[c].size()), &cell);
        GetTextExtentPoint32A(dc, title, static_cast<int>(std::strlen(title)), &heading);
        // Room for the grid lines and the gap the painter leaves right of a cell, and for the header's margins.
        const int width = cell.cx + 12 > heading.cx + 16 ? cell.cx + 12 : heading.cx + 16;
        SendMessageA(g_results, LVM_SETCOLUMNWIDTH, c, width);
    }
    SelectObject(dc, old);
    ReleaseDC(g_results, dc);
}
