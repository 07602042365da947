// A pair of values for subclasses to name (a placement paired with its piece, for example).
#pragma once

#include <utility>

namespace Velmora {

template <class T, class U>
class Tuple {
 public:
  Tuple(T t_, U u_) : t(std::move(t_)), u(std::move(u_)) {}
  virtual ~Tuple() = default;

 protected:
  T t;
  U u;
};

}  // namespace Velmora
