/*
 * Keeps one clipboard for the process, with at most one text and one picture. Changes need it
 * open, as in Windows, and closing it passes the contents to the sink if something changed.
 * Reading works whether it is open or not.
 */
#include "platform/clipboard.h"

#include <optional>

#include "platform/metafile.h"

namespace platform {

ClipboardSink::~ClipboardSink() = default;

namespace {

struct Clipboard {
  bool open = false;
  bool changed = false;
  std::optional<MetaFilePict> picture;
  std::optional<std::string> text;
  std::unique_ptr<ClipboardSink> sink;
};

Clipboard& Board() {
  static Clipboard board;
  return board;
}

}  // namespace

bool OpenClipboard(Hwnd) {
  Clipboard& b = Board();
  if (b.open) return false;
  b.open = true;
  b.changed = false;
  return true;
}

bool CloseClipboard() {
  Clipboard& b = Board();
  if (!b.open) return false;
  b.open = false;
  // A format that is not set goes out as null, so emptying alone publishes two nulls.
  if (b.changed && b.sink)
    b.sink->Publish(b.picture ? &*b.picture : nullptr, b.text ? &*b.text : nullptr);
  return true;
}

bool EmptyClipboard() {
  Clipboard& b = Board();
  if (!b.open) return false;
  if (b.picture) DeleteMetaFile(b.picture->metafile);
  b.picture.reset();
  b.text.reset();
  b.changed = true;
  return true;
}

bool SetClipboardMetaFilePict(const MetaFilePict& picture) {
  Clipboard& b = Board();
  if (!b.open || !picture.metafile) return false;
  // The board owns the metafile and frees the one it replaces, except when the same handle is set
  // again, which would otherwise be left deleted.
  if (b.picture && !(b.picture->metafile == picture.metafile)) DeleteMetaFile(b.picture->metafile);
  b.picture = picture;
  b.changed = true;
  return true;
}

bool SetClipboardText(std::string_view cp1252) {
  Clipboard& b = Board();
  if (!b.open) return false;
  b.text = std::string(cp1252);
  b.changed = true;
  return true;
}

bool IsClipboardFormatAvailable(unsigned format) {
  const Clipboard& b = Board();
  return (format == CF_TEXT && b.text) || (format == CF_METAFILEPICT && b.picture);
}

std::string GetClipboardText() { return Board().text.value_or(std::string()); }

// The metafile still belongs to the board: emptying or replacing it ends the handle returned here.
MetaFilePict GetClipboardMetaFilePict() { return Board().picture.value_or(MetaFilePict{}); }

void SetClipboardSink(std::unique_ptr<ClipboardSink> sink) { Board().sink = std::move(sink); }

}  // namespace platform
