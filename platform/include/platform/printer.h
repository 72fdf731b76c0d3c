#pragma once

// Printing through Qt's printer. When the environment variable VELMARIS_PRINT_PDF names a
// file, the output goes to that PDF file instead of a printer, so that tests and users
// without a printer can print.

#include <string_view>

#include "platform/export.h"
#include "platform/types.h"

namespace platform {

constexpr const char* kPrintToPdfVariable = "VELMARIS_PRINT_PDF";

// The printer's context (at 300 dots per inch, on the paper and in the orientation last set
// up, A4 portrait until then); 0 when there is no printer. GetDeviceCaps answers the
// printable area before StartDoc.
PLATFORM_API Hdc CreatePrinterDC();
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
