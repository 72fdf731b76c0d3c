#include "framework/base/private_messages.h"

#include <map>

namespace velmaris {
namespace {

struct Prets {
  std::map<platform::Lparam, void*> records;
  platform::Lparam suivante = 1;
};

Prets& LesPrets() {
  static Prets prets;
  return prets;
}

}  // namespace

PretMessage::PretMessage(void* record) {
  Prets& p = LesPrets();
  cle_ = p.suivante;
  // Keys stay positive and never 0, which means "none" in every message.
  p.suivante = p.suivante == 0x7FFFFFFF ? 1 : p.suivante + 1;
  p.records[cle_] = record;
}

PretMessage::~PretMessage() { LesPrets().records.erase(cle_); }

void* RecordPrete(platform::Lparam cle) {
  const auto& r = LesPrets().records;
  auto it = r.find(cle);
  return it == r.end() ? nullptr : it->second;
}

}  // namespace velmaris
