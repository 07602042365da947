// What every registered transition has: the state it leads to.
#pragma once

namespace Velmora {

template <class TState>
class ITransition {
 public:
  virtual ~ITransition() = default;
  virtual const TState& targetState() const = 0;
  virtual void SetTargetState(TState state) = 0;
};

}  // namespace Velmora
