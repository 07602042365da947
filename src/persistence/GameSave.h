// Base of every save record the pipeline stores: the time stamp, the version hooks and the JSON form.
#pragma once

#include <cstdint>
#include <memory>

namespace Velmora {

class SaveJsonWriter;
class SaveJsonReader;

class GameSave : public std::enable_shared_from_this<GameSave> {
 public:
  virtual ~GameSave() = default;

  // Time of the last save: 100-ns ticks since 0001-01-01 UTC in the low 62 bits, bit 62 set to mark
  // the value as UTC. 0 in a record never saved.
  std::int64_t utcTimeStamp = 0;
  static constexpr std::int64_t UtcKindBit = std::int64_t{1} << 62;
  static constexpr std::int64_t TickMask = UtcKindBit - 1;
  std::int64_t Ticks() const { return utcTimeStamp & TickMask; }

  // Stamps the current format version into a record that was just created.
  virtual void Initialize() = 0;
  // Brings a record that was just read up to the current format; false means it cannot be used.
  virtual bool UpdateToCurrentVersion() = 0;
  // True when the record was written by a newer build than this one; such a copy must not be overwritten.
  virtual bool IsNewerThanCurrentVersion() const { return false; }

  virtual void WriteJson(SaveJsonWriter& writer) const = 0;
  virtual void ReadJson(const SaveJsonReader& reader) = 0;

  // The record as T; empty when it is not a T. Records live in shared pointers (the pipeline makes
  // them so), and the result keeps this one alive while the caller uses it.
  template <class T>
  std::shared_ptr<T> As() {
    return std::dynamic_pointer_cast<T>(weak_from_this().lock());
  }
};

}  // namespace Velmora
