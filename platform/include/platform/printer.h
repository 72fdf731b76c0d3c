#pragma once

// Printing through Qt's printer. When the environment variable VELMARIS_PRINT_PDF names a
// file, the output goes to that PDF file instead of a printer, so that tests and users
// without a printer can print.

#include <string_view>

#include "platform/export.h"
#include "platform/types.h"

namespace platform {

constexpr const char* kPrintToPdfVariable = "VELMARIS_PRINT_PDF";

// The printer's context (A4 portrait at 300 dots per inch); 0 when there is no printer.
// GetDeviceCaps answers the printable area before StartDoc.
PLATFORM_API Hdc CreatePrinterDC();
// Win16's print escapes as functions; each answers > 0 on success.
PLATFORM_API int StartDoc(Hdc printer, std::string_view title);
PLATFORM_API int StartPage(Hdc printer);
PLATFORM_API int EndPage(Hdc printer);
PLATFORM_API int EndDoc(Hdc printer);
PLATFORM_API int AbortDoc(Hdc printer);

}  // namespace platform
