// Names a save slot (only slot 0 is used). Its text form is the id in decimal, used in file names.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Velmora {

struct SlotId {
  int id = 0;

  static constexpr SlotId Invalid() { return SlotId{-1}; }

  std::string ToString() const { return std::to_string(id); }
  friend bool operator==(SlotId a, SlotId b) { return a.id == b.id; }
  friend bool operator<(SlotId a, SlotId b) { return a.id < b.id; }
};

}  // namespace Velmora

template <>
struct std::hash<Velmora::SlotId> {
  std::size_t operator()(Velmora::SlotId slot) const noexcept { return static_cast<std::size_t>(slot.id); }
};
