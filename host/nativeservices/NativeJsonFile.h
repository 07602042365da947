// One JSON object file of the simulated platform, read whole and replaced atomically. A file that
// cannot be read as an object is moved aside (never overwritten) and reads as empty.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "host/storage/AtomicFile.h"

namespace Host {

class NativeJsonFile {
 public:
  NativeJsonFile(std::string folder, std::string name) : folder_(std::move(folder)), name_(std::move(name)) {}

  bool Exists() const;
  nlohmann::json Read() const;  // an object; empty when missing or unreadable
  StorageResult Write(const nlohmann::json& object) const;
  std::string path() const { return folder_ + "/" + name_; }

 private:
  std::string folder_;
  std::string name_;
};

}  // namespace Host
