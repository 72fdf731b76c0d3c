#pragma once

// The clipboard, Win16-shaped. A metafile picture goes out as WMF bytes together with PNG and
// SVG renderings (through the Qt backend), so that it pastes into today's programs; text goes
// out as text. Without the Qt backend the clipboard keeps its contents for the program itself.

#include <memory>
#include <string>
#include <string_view>

#include "platform/export.h"
#include "platform/types.h"

namespace platform {

constexpr unsigned CF_TEXT = 1;
constexpr unsigned CF_METAFILEPICT = 3;

// A metafile picture: its mapping mode and extents (hundredths of a millimetre in the
// anisotropic and isotropic modes).
struct MetaFilePict {
  int mm = 0;
  int x_ext = 0;
  int y_ext = 0;
  Hmetafile metafile;
};

PLATFORM_API bool OpenClipboard(Hwnd owner);
PLATFORM_API bool CloseClipboard();
// Frees what the clipboard held (it owns the metafiles given to it).
PLATFORM_API bool EmptyClipboard();
// Both need the clipboard open; the clipboard takes the picture's metafile.
PLATFORM_API bool SetClipboardMetaFilePict(const MetaFilePict& picture);
PLATFORM_API bool SetClipboardText(std::string_view cp1252);
PLATFORM_API bool IsClipboardFormatAvailable(unsigned format);
// What the clipboard holds now (a copy of the picture's record; the clipboard keeps it).
PLATFORM_API std::string GetClipboardText();
PLATFORM_API MetaFilePict GetClipboardMetaFilePict();

// Where the clipboard's contents go when it is closed after a change.
class PLATFORM_API ClipboardSink {
 public:
  virtual ~ClipboardSink();
  virtual void Publish(const MetaFilePict* picture, const std::string* cp1252_text) = 0;
};
PLATFORM_API void SetClipboardSink(std::unique_ptr<ClipboardSink> sink);

}  // namespace platform
