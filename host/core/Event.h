// A list of delegates invoked in order. Removal takes the most recent equal delegate; an invocation
// in progress calls the listeners present when it began, except those whose owner was destroyed
// meanwhile (a listener removed during the invocation is still called; its destroyed owner is not).
#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "host/core/Delegate.h"

namespace Host {

template <class... A>
class Event {
 public:
  using Listener = Delegate<void(A...)>;

  void AddListener(Listener listener) {
    auto next = std::make_shared<std::vector<Listener>>(listeners_ ? *listeners_ : std::vector<Listener>{});
    next->push_back(std::move(listener));
    listeners_ = std::move(next);
  }

  void RemoveListener(const Listener& listener) {
    if (!listeners_) return;
    for (auto i = listeners_->size(); i-- > 0;) {
      if ((*listeners_)[i] == listener) {
        auto next = std::make_shared<std::vector<Listener>>(*listeners_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        listeners_ = next->empty() ? nullptr : std::move(next);
        return;
      }
    }
  }

  void RemoveAllListeners() { listeners_.reset(); }
  std::size_t Count() const { return listeners_ ? listeners_->size() : 0; }

  void Invoke(const A&... args) const {
    const auto snapshot = listeners_;
    if (!snapshot) return;
    for (const auto& listener : *snapshot)
      if (listener.IsAlive()) listener(args...);
  }

  // As Invoke, but an exception from one listener goes to onError(message) and the next one still runs.
  template <class OnError>
  void InvokeGuarded(OnError&& onError, const A&... args) const {
    const auto snapshot = listeners_;
    if (!snapshot) return;
    for (const auto& listener : *snapshot) {
      if (!listener.IsAlive()) continue;
      try {
        listener(args...);
      } catch (const std::exception& e) {
        onError(e.what());
      } catch (...) {
        onError("unknown error");
      }
    }
  }

 private:
  std::shared_ptr<const std::vector<Listener>> listeners_;
};

}  // namespace Host
