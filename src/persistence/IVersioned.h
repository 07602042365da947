// A record that knows the format version it was made in.
#pragma once

namespace Velmora {

class IVersioned {
 public:
  virtual ~IVersioned() = default;
  virtual int Version() const = 0;
};

}  // namespace Velmora
