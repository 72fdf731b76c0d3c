#pragma once

// Printing through Qt's printer, to a printer of the system or to a PDF file. When the
// environment variable VELMARIS_PRINT_PDF names a file, CreatePrinterDC() prints to that PDF
// file instead of a printer (the tests' route).

#include <string>
#include <string_view>
#include <vector>

#include "platform/export.h"
#include "platform/types.h"

namespace platform {

constexpr const char* kPrintToPdfVariable = "VELMARIS_PRINT_PDF";

// The printer's context (at 300 dots per inch, on the paper and in the orientation last set
// up, A4 portrait until then); 0 when there is no printer. GetDeviceCaps answers the
// printable area before StartDoc.
PLATFORM_API Hdc CreatePrinterDC();
// The system's printers (Windows-1252 names), the default one first; empty when there is none.
PLATFORM_API std::vector<std::string> PrinterNames();
// A context of the printer of that name (one of PrinterNames), with the same settings as
// CreatePrinterDC; 0 when there is no such printer.
PLATFORM_API Hdc CreateNamedPrinterDC(std::string_view printer);
// A context that prints into the PDF file at path (Windows-1252), with the same settings; the
// file is written by EndDoc.
PLATFORM_API Hdc CreatePdfPrinterDC(std::string_view path);
// The printer set-up dialog, modal over the owner's window: the paper and the orientation
// that the next printer contexts take. False when it was cancelled.
PLATFORM_API bool PrinterSetupDialog(Hwnd owner);
// Win16's print escapes as functions; each answers > 0 on success.
PLATFORM_API int StartDoc(Hdc printer, std::string_view title);
PLATFORM_API int StartPage(Hdc printer);
PLATFORM_API int EndPage(Hdc printer);
PLATFORM_API int EndDoc(Hdc printer);
PLATFORM_API int AbortDoc(Hdc printer);

}  // namespace platform
