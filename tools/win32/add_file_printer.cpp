// add_file_printer: installs "Nestward File Printer" in a Wine prefix, a PostScript printer whose port is a file,
// and makes it the default printer. Running it again only brings the port and the default up to date.
//
// usage: add_file_printer.exe OUTPUT_FILE      (a Windows path, e.g. Z:\home\me\printed.ps)
//
// Wine keeps printers only for CUPS queues; this gives a prefix one without CUPS. The printer uses Wine's
// PostScript driver (wineps.drv) with the generic PPD that Wine's winspool.drv carries as resource PPDFILE 1
// (A4, 300 dpi), and Wine's local port monitor writes each job's PostScript to OUTPUT_FILE.
#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <string>

namespace {

constexpr const char* PRINTER_NAME = "Nestward File Printer";
constexpr const char* DRIVER_NAME = "Nestward File Printer";
constexpr const char* PPD_FILE_NAME = "nestward_file_printer.ppd";

// Prints "add_file_printer: CALL failed: <system text> (error N)" for the given error code; returns false.
bool report_failure(const char* call, DWORD error) {
    char text[512] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                  text, sizeof text, nullptr);
    while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == ' '))
        text[--length] = '\0';
    std::fprintf(stderr, "add_file_printer: %s failed: %s (error %lu)\n", call, length ? text : "no system text",
                 static_cast<unsigned long>(error));
    return false;
}

bool report_last_failure(const char* call) { return report_failure(call, GetLastError()); }

std::wstring widen(const std::string& text) {
    int size = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(size > 0 ? size - 1 : 0, L'\0');
    if (size > 1) MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), size);
    return wide;
}

// Writes Wine's generic PPD (winspool.drv's resource PPDFILE 1) to `path`. The resource may end in padding
// zeros, which are not part of the PPD.
bool write_generic_ppd(const std::string& path) {
    HMODULE winspool = GetModuleHandleA("winspool.drv");
    if (!winspool) return report_last_failure("GetModuleHandleA(winspool.drv)");
    HRSRC resource = FindResourceA(winspool, MAKEINTRESOURCEA(1), "PPDFILE");
    if (!resource) {
        std::fprintf(stderr, "add_file_printer: FindResourceA(PPDFILE 1) failed: this winspool.drv carries no "
                             "generic PPD (the tool is meant for Wine prefixes)\n");
        return false;
    }
    HGLOBAL loaded = LoadResource(winspool, resource);
    const char* data = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (!data) return report_last_failure("LoadResource(PPDFILE 1)");
    DWORD size = SizeofResource(winspool, resource);
    for (DWORD i = 0; i < size; ++i)
        if (data[i] == '\0') size = i;

    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return report_last_failure(("CreateFileA(" + path + ")").c_str());
    DWORD written = 0;
    bool ok = WriteFile(file, data, size, &written, nullptr) && written == size;
    DWORD error = GetLastError();
    CloseHandle(file);
    if (!ok) return report_failure(("WriteFile(" + path + ")").c_str(), error);
    return true;
}

// The PostScript driver with the generic PPD; the spooler copies both into its driver folder, so the temporary
// PPD goes again afterwards. An installed driver of that name is kept as it is.
bool add_driver() {
    char temp[MAX_PATH] = {};
    DWORD length = GetTempPathA(sizeof temp, temp);
    if (length == 0 || length >= sizeof temp) return report_last_failure("GetTempPathA");
    std::string ppd = std::string(temp) + PPD_FILE_NAME;
    if (!write_generic_ppd(ppd)) return false;

    char driver_path[] = "wineps.drv";
    char data_type[] = "RAW";
    DRIVER_INFO_3A driver = {};
    driver.cVersion = 3;
    driver.pName = const_cast<char*>(DRIVER_NAME);
    driver.pEnvironment = nullptr;  // the prefix's own environment
    driver.pDriverPath = driver_path;
    driver.pDataFile = ppd.data();
    driver.pConfigFile = driver_path;
    driver.pDefaultDataType = data_type;
    BOOL added = AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                                     APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY);
    DWORD error = GetLastError();
    DeleteFileA(ppd.c_str());
    if (!added && error != ERROR_PRINTER_DRIVER_ALREADY_INSTALLED) return report_failure("AddPrinterDriverExA", error);
    return true;
}

// A local port named by the file path: the local port monitor then writes each job to that file. "FILE:" is no
// use here, as it asks for a file name in a prompt at every job.
bool add_file_port(const std::string& port) {
    PRINTER_DEFAULTSA access = {nullptr, nullptr, SERVER_ACCESS_ADMINISTER};
    HANDLE monitor = nullptr;
    char monitor_name[] = ",XcvMonitor Local Port";
    if (!OpenPrinterA(monitor_name, &monitor, &access)) return report_last_failure("OpenPrinterA(,XcvMonitor Local Port)");
    std::wstring wide = widen(port);
    DWORD needed = 0, status = ERROR_SUCCESS;
    BOOL sent = XcvDataW(monitor, L"AddPort", reinterpret_cast<BYTE*>(wide.data()),
                         static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)), nullptr, 0, &needed, &status);
    DWORD error = GetLastError();
    ClosePrinter(monitor);
    if (!sent) return report_failure("XcvDataW(AddPort)", error);
    if (status != ERROR_SUCCESS && status != ERROR_ALREADY_EXISTS) return report_failure("XcvDataW(AddPort)", status);
    return true;
}

bool add_printer(const std::string& port) {
    char print_processor[] = "winprint";
    char data_type[] = "RAW";
    char empty[] = "";
    PRINTER_INFO_2A info = {};
    info.pPrinterName = const_cast<char*>(PRINTER_NAME);
    info.pPortName = const_cast<char*>(port.c_str());
    info.pDriverName = const_cast<char*>(DRIVER_NAME);
    info.pPrintProcessor = print_processor;
    info.pDatatype = data_type;
    info.pComment = empty;
    info.pLocation = empty;
    info.pParameters = empty;
    info.pShareName = empty;
    info.pSepFile = empty;
    info.Attributes = PRINTER_ATTRIBUTE_LOCAL;
    HANDLE printer = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&info));
    if (!printer) return report_last_failure("AddPrinterA");
    ClosePrinter(printer);
    return true;
}

enum class Installed { NO, YES, PORT_CHANGED, FAILED };

// Whether the printer is there; if it is with another port, the port becomes `port`.
Installed update_installed_printer(const std::string& port) {
    PRINTER_DEFAULTSA access = {nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE printer = nullptr;
    if (!OpenPrinterA(const_cast<char*>(PRINTER_NAME), &printer, &access)) return Installed::NO;
    DWORD needed = 0;
    GetPrinterA(printer, 2, nullptr, 0, &needed);
    std::string buffer(needed, '\0');
    Installed result = Installed::YES;
    if (needed == 0 || !GetPrinterA(printer, 2, reinterpret_cast<BYTE*>(buffer.data()), needed, &needed)) {
        report_last_failure("GetPrinterA");
        result = Installed::FAILED;
    } else {
        auto* info = reinterpret_cast<PRINTER_INFO_2A*>(buffer.data());
        if (!info->pPortName || lstrcmpiA(info->pPortName, port.c_str()) != 0) {
            if (!add_file_port(port)) {
                result = Installed::FAILED;
            } else {
                info->pPortName = const_cast<char*>(port.c_str());
                info->pSecurityDescriptor = nullptr;  // left as it is
                if (SetPrinterA(printer, 2, reinterpret_cast<BYTE*>(info), 0)) {
                    result = Installed::PORT_CHANGED;
                } else {
                    report_last_failure("SetPrinterA");
                    result = Installed::FAILED;
                }
            }
        }
    }
    ClosePrinter(printer);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: add_file_printer OUTPUT_FILE\n"
                             "Installs \"%s\", which writes each print job as PostScript to OUTPUT_FILE (a Windows "
                             "path), and makes it the default printer.\n",
                     PRINTER_NAME);
        return 2;
    }
    std::string port = argv[1];
    Installed installed = update_installed_printer(port);
    if (installed == Installed::FAILED) return 1;
    if (installed == Installed::NO && !(add_driver() && add_file_port(port) && add_printer(port))) return 1;
    if (!SetDefaultPrinterA(PRINTER_NAME)) {
        report_last_failure("SetDefaultPrinterA");
        return 1;
    }
    const char* done = installed == Installed::NO             ? "installed"
                       : installed == Installed::PORT_CHANGED ? "was installed, its port changed"
                                                              : "was installed already";
    std::printf("%s %s; it is the default printer and writes each job to %s\n", PRINTER_NAME, done, port.c_str());
    return 0;
}
