// The key of a state-machine transition (source state and command), and the record of one executed.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

// In a namespace of its own because the loading screens' namespace is Velmora::Transition; the
// state machine and the loading screens meet in the puzzle flow's files.
namespace Velmora::StateMachine {

namespace TransitionDetail {
// Enumerations and integers hash to their integer value; anything else to its standard hash.
template <class V>
std::uint32_t HashOf(const V& value) {
  if constexpr (std::is_enum_v<V>)
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
  else if constexpr (std::is_integral_v<V>)
    return static_cast<std::uint32_t>(value);
  else
    return static_cast<std::uint32_t>(std::hash<V>{}(value));
}
}  // namespace TransitionDetail

template <class TState, class TCmd>
class Transition {
 public:
  Transition(TState state, TCmd command) : state_(state), cmd_(command) {}

  const TState& _state() const { return state_; }
  const TCmd& _cmd() const { return cmd_; }

  // (hash of state + hash of command) * 31 + 17, wrapping in 32 bits: state 2 with command 0 is 79.
  std::int32_t GetHashCode() const {
    const std::uint32_t sum = TransitionDetail::HashOf(state_) + TransitionDetail::HashOf(cmd_);
    return static_cast<std::int32_t>(sum * 31u + 17u);
  }

  bool operator==(const Transition& other) const { return state_ == other.state_ && cmd_ == other.cmd_; }

  struct Hasher {
    std::size_t operator()(const Transition& t) const { return static_cast<std::size_t>(t.GetHashCode()); }
  };

 private:
  TState state_;
  TCmd cmd_;
};

}  // namespace Velmora::StateMachine
