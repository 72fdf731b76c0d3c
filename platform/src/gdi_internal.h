#pragma once

// Tables behind the GDI handles, shared by the sources of this folder.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/device.h"
#include "platform/gdi.h"

namespace platform::detail {

// Handles are (generation << 16) | (index + 1): a stale handle never finds a newer object.
template <typename T>
class SlotTable {
 public:
  static constexpr std::uint32_t kMaxSlots = 0xFFFE;

  std::uint32_t Add(std::unique_ptr<T> value) {
    std::uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      if (slots_.size() >= kMaxSlots) return 0;
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.value = std::move(value);
    return (static_cast<std::uint32_t>(slot.generation) << 16) | (index + 1);
  }

  T* Find(std::uint32_t handle) const {
    std::uint32_t index = (handle & 0xFFFF);
    if (index == 0 || index > slots_.size()) return nullptr;
    const Slot& slot = slots_[index - 1];
    if (!slot.value || slot.generation != (handle >> 16)) return nullptr;
    return slot.value.get();
  }

  std::unique_ptr<T> Remove(std::uint32_t handle) {
    if (!Find(handle)) return nullptr;
    Slot& slot = slots_[(handle & 0xFFFF) - 1];
    std::unique_ptr<T> out = std::move(slot.value);
    ++slot.generation;
    free_.push_back((handle & 0xFFFF) - 1);
    return out;
  }

  template <typename F>
  void ForEach(F&& f) const {
    for (const Slot& slot : slots_)
      if (slot.value) f(*slot.value);
  }

 private:
  struct Slot {
    std::uint16_t generation = 0;
    std::unique_ptr<T> value;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

struct GdiObject {
  int type = 0;  // OBJ_PEN, OBJ_BRUSH, ...
  bool stock = false;
  LogPen pen;
  LogBrush brush;
  LogFont font;
  Rect region;
  int width = 0;  // bitmap
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

GdiObject* FindObject(Hgdiobj object);
// MoveTo and LineTo on a context already looked up, for the metafile player.
Point MoveToDC(DeviceContext& dc, int x, int y);
void LineToDC(DeviceContext& dc, int x, int y);
// Live objects of the type, stock objects left out.
std::size_t CountObjects(int type);
Hgdiobj AddObject(std::unique_ptr<GdiObject> object);
// True when some context has the object selected now.
bool IsSelectedAnywhere(Hgdiobj object);
// Tells every open recording context that an object is gone.
void NotifyRecordersDeleted(Hgdiobj object);

}  // namespace platform::detail

namespace platform {
// A packed DIB (info header, colour table, pixels); bits_offset 0: right after the table.
Hbitmap CreateBitmapFromDib(const std::uint8_t* data, std::size_t size, std::size_t bits_offset);
}  // namespace platform
