// The typed message bus: commands (one handler), requests (one provider that answers) and broadcasts
// (any number of listeners), each identified by its marker type and ordered parameter and result types.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/MissingRequestException.h"
#include "host/core/Delegate.h"
#include "host/core/TypeName.h"

namespace Velmora {

namespace BusDetail {

// Splits a request's type list into its parameters and its result (the last type). The marker alone is
// the service locator: its provider hands out the marker's own component or service, as a pointer.
// Requests take at most two parameters; longer lists have no traits and do not compile.
template <class T, class... Rest>
struct RequestTraits;

template <class T>
struct RequestTraits<T> {
  static constexpr std::size_t Arity = 0;
  using Result = T*;
  using Provider = Host::Delegate<Result()>;
};

template <class T, class R>
struct RequestTraits<T, R> {
  static constexpr std::size_t Arity = 0;
  using Result = R;
  using Provider = Host::Delegate<Result()>;
};

template <class T, class P, class R>
struct RequestTraits<T, P, R> {
  static constexpr std::size_t Arity = 1;
  using Result = R;
  using Param1 = P;
  using Provider = Host::Delegate<Result(P)>;
};

template <class T, class P1, class P2, class R>
struct RequestTraits<T, P1, P2, R> {
  static constexpr std::size_t Arity = 2;
  using Result = R;
  using Param1 = P1;
  using Param2 = P2;
  using Provider = Host::Delegate<Result(P1, P2)>;
};

// A command's handler or a request's provider, in a slot of its own for each ordered type list, so a
// send reads it straight away: no lookup, no copy. A slot is constant-initialised (usable from any
// static initialiser) and never destroyed (components deregister while the program exits). A send
// calls the handler in place while the handler may clear its own slot: the delegate's trampoline
// reads what it needs before the call, and a functor delegate keeps its functor alive through it.
// Outside the bus class because clang cannot constant-initialise a nested class's slot while the
// enclosing class is still incomplete.
struct HandlerSlot {
  constexpr HandlerSlot() : handler() {}
  ~HandlerSlot() {}
  union {
    Host::DelegateBase handler;  // empty: nothing registered
  };
  HandlerSlot* next = nullptr;  // the table's next slot
  bool listed = false;
};

}  // namespace BusDetail

// Everything is static and runs on the main thread; there is no queue: a handler runs inside the call
// that sends its message. Type lists: the marker first, then the parameter types, for a request the
// result type last. The whole list is the key, so the same marker with other types is another message,
// and commands, requests and broadcasts never see each other's registrations.
class GrandCentralDispatch {
 public:
  template <class T, class... Rest>
  using RequestResult = typename BusDetail::RequestTraits<T, Rest...>::Result;
  template <class T, class... Rest>
  using RequestProvider = typename BusDetail::RequestTraits<T, Rest...>::Provider;

  // Drops every registration without notice; the game manager calls it once, before anything registers.
  static void Init();
  // Empty the existing tables; nothing in the game calls these.
  static void Clean();
  static void ClearAllBroadcasts();
  static void ClearAllComands();
  static void ClearAllRequests();
  // The tables exist from the first use on, so this is always true.
  static bool IsInitialized();

  // --- Commands: one handler per key; zero to three parameters.

  // A second handler for a present key is dropped with a warning; the first one stays.
  template <class T, class... P>
  static void RegisterCommand(std::type_identity_t<Host::Delegate<void(P...)>> command) {
    static_assert(sizeof...(P) <= 3, "a command takes at most three parameters");
    if (command.IsEmpty()) return RejectEmpty<T, P...>("Command");
    if (!AddHandler(State()._commands, Type<T, P...>::command, std::move(command))) Warn<T, P...>(Text::DuplicateCommand);
  }

  // Removes the key's handler whichever handler is passed (or none); silent when nothing is registered.
  template <class T, class... P>
  static void DeregisterCommand(std::type_identity_t<Host::Delegate<void(P...)>> /*command*/ = {}) {
    Type<T, P...>::command.handler = {};
  }

  // Without a handler: a warning, and the sender goes on.
  template <class T, class... P>
  static void Command(std::type_identity_t<P>... params) {
    static_assert(sizeof...(P) <= 3, "a command takes at most three parameters");
    const Host::DelegateBase& handler = Type<T, P...>::command.handler;
    if (handler.IsEmpty()) [[unlikely]] {
      Warn<T, P...>(Text::CommandNotFound);
      return;
    }
    // Called in place: the handler may deregister itself, or run Init, while it runs (see HandlerSlot).
    Host::Delegate<void(P...)>::CallErased(handler, std::forward<P>(params)...);
  }

  // Whether a handler serves the key now; for senders whose handler may be absent by design.
  template <class T, class... P>
  static bool IsCommandRegistered() {
    return !Type<T, P...>::command.handler.IsEmpty();
  }

  // --- Requests: one provider per key; zero to two parameters, then the result type.

  template <class T, class... Rest>
  static void RegisterRequest(RequestProvider<T, Rest...> provider) {
    if (provider.IsEmpty()) return RejectEmpty<T, Rest...>("Request");
    if (!AddHandler(State()._requests, Type<T, Rest...>::request, std::move(provider)))
      Warn<T, Rest...>(Text::DuplicateRequest);
  }

  // Removes the key's provider whichever provider is passed (or none); silent when nothing is registered.
  template <class T, class... Rest>
  static void DeregisterRequest(RequestProvider<T, Rest...> /*provider*/ = {}) {
    Type<T, Rest...>::request.handler = {};
  }

  // The provider's answer, empty answers included. Without a provider: throws MissingRequestException;
  // requesters that can do without ask IsRequestRegistered first.
  template <class T, class... Rest>
    requires(BusDetail::RequestTraits<T, Rest...>::Arity == 0)
  static RequestResult<T, Rest...> Request() {
    return Provide<T, Rest...>();
  }
  template <class T, class... Rest>
    requires(BusDetail::RequestTraits<T, Rest...>::Arity == 1)
  static RequestResult<T, Rest...> Request(typename BusDetail::RequestTraits<T, Rest...>::Param1 param) {
    using P1 = typename BusDetail::RequestTraits<T, Rest...>::Param1;
    return Provide<T, Rest...>(std::forward<P1>(param));
  }
  template <class T, class... Rest>
    requires(BusDetail::RequestTraits<T, Rest...>::Arity == 2)
  static RequestResult<T, Rest...> Request(typename BusDetail::RequestTraits<T, Rest...>::Param1 param1,
                                           typename BusDetail::RequestTraits<T, Rest...>::Param2 param2) {
    using P1 = typename BusDetail::RequestTraits<T, Rest...>::Param1;
    using P2 = typename BusDetail::RequestTraits<T, Rest...>::Param2;
    return Provide<T, Rest...>(std::forward<P1>(param1), std::forward<P2>(param2));
  }

  template <class T, class... Rest>
  static bool IsRequestRegistered() {
    static_assert(sizeof(BusDetail::RequestTraits<T, Rest...>) > 0);
    return !Type<T, Rest...>::request.handler.IsEmpty();
  }

  // --- Broadcasts: any number of listeners, called oldest registration first; zero to three parameters.

  // An equal listener registered twice is called twice.
  template <class T, class... P>
  static void RegisterBroadcastListener(std::type_identity_t<Host::Delegate<void(P...)>> listener) {
    static_assert(sizeof...(P) <= 3, "a broadcast takes at most three parameters");
    if (listener.IsEmpty()) return RejectEmpty<T, P...>("Broadcast");
    AddListener(KeyOf<T, P...>(), std::move(listener));
  }

  // Removes the most recent entry bound to the same object and operation; silent when there is none.
  template <class T, class... P>
  static void DeregisterBroadcastListener(std::type_identity_t<Host::Delegate<void(P...)>> listener) {
    RemoveListener(KeyOf<T, P...>(), listener);
  }

  // Calls the listeners registered when the broadcast begins, whatever they register or deregister
  // meanwhile. A throwing listener ends the broadcast: later listeners are skipped, the error goes on.
  // Without listeners only the forms without and with three parameters warn.
  template <class T, class... P>
  static void Broadcast(std::type_identity_t<P>... params) {
    static_assert(sizeof...(P) <= 3, "a broadcast takes at most three parameters");
    auto& broadcasts = State()._broadcasts;
    const auto found = broadcasts.find(KeyOf<T, P...>());
    if (found == broadcasts.end()) [[unlikely]] {
      if constexpr (sizeof...(P) == 0 || sizeof...(P) == 3) Warn<T, P...>(Text::NoBroadcastListeners);
      return;
    }
    // Holding the list keeps it alive when a listener replaces the table entry (no allocation).
    const ListenerList listeners = found->second;
    const std::size_t last = listeners->size() - 1;
    // A listener whose owner an earlier one destroyed is skipped (it is still called when only deregistered).
    for (std::size_t i = 0; i < last; ++i)
      if ((*listeners)[i].IsAlive()) Host::Delegate<void(P...)>::CallErased((*listeners)[i], params...);
    // The last listener may take the arguments over: nobody reads them afterwards.
    if ((*listeners)[last].IsAlive()) Host::Delegate<void(P...)>::CallErased((*listeners)[last], std::forward<P>(params)...);
  }

 private:
  using HandlerSlot = BusDetail::HandlerSlot;
  // The slots of one kind that were ever registered, so Init and Clean can empty them all.
  struct HandlerTable {
    HandlerSlot* first = nullptr;
  };
  // Never changed in place: every (de)registration stores a new list, so a running broadcast keeps its own.
  using ListenerList = std::shared_ptr<const std::vector<Host::DelegateBase>>;
  using BroadcastTable = std::unordered_map<const void*, ListenerList>;

  struct Tables {
    BroadcastTable _broadcasts;  // a key without listeners has no entry
    HandlerTable _commands;
    HandlerTable _requests;
  };

  // One identity per ordered type list; only its address is used, so each key is formed at compile time.
  // It also holds the list's command and request slots: the two tables never share a handler.
  template <class... Ts>
  struct Type {
    static inline char identity = 0;
    static constinit inline HandlerSlot command{};
    static constinit inline HandlerSlot request{};
  };
  template <class... Ts>
  static const void* KeyOf() {
    return &Type<Ts...>::identity;
  }

  enum class Text { DuplicateCommand, DuplicateRequest, CommandNotFound, RequestNotFound, NoBroadcastListeners };

  // Created on first use and never destroyed, so the bus works from any static initialiser and for
  // components that deregister while the program exits.
  static Tables& State() {
    static Tables* const tables = CreateTables();
    return *tables;
  }
  static Tables* CreateTables();

  static void Clean(BroadcastTable& table);
  static void Clean(HandlerTable& table);
  static bool AddHandler(HandlerTable& table, HandlerSlot& slot, Host::DelegateBase handler);
  static void AddListener(const void* key, Host::DelegateBase listener);
  static void RemoveListener(const void* key, const Host::DelegateBase& listener);

  // Texts are built only on these failure paths, from the full names of the key's types in key order.
  static void Warn(Text text, const std::string* names, std::size_t count);
  [[noreturn]] static void ThrowMissingRequest(const std::string* names, std::size_t count);
  static void RejectEmpty(std::string_view kind, const std::string* names, std::size_t count);

  template <class... Ts>
  static std::array<std::string, sizeof...(Ts)> NamesOf() {
    return {Host::TypeName<std::remove_cvref_t<Ts>>()...};
  }
  template <class... Ts>
  [[gnu::cold, gnu::noinline]] static void Warn(Text text) {
    const auto names = NamesOf<Ts...>();
    Warn(text, names.data(), names.size());
  }
  template <class... Ts>
  [[noreturn, gnu::cold, gnu::noinline]] static void ThrowMissingRequest() {
    const auto names = NamesOf<Ts...>();
    ThrowMissingRequest(names.data(), names.size());
  }
  template <class... Ts>
  [[gnu::cold, gnu::noinline]] static void RejectEmpty(std::string_view kind) {
    const auto names = NamesOf<Ts...>();
    RejectEmpty(kind, names.data(), names.size());
  }

  template <class T, class... Rest, class... Args>
  static RequestResult<T, Rest...> Provide(Args&&... args) {
    const Host::DelegateBase& provider = Type<T, Rest...>::request.handler;
    if (provider.IsEmpty()) [[unlikely]]
      ThrowMissingRequest<T, Rest...>();
    // Called in place, like a command's handler.
    return RequestProvider<T, Rest...>::CallErased(provider, std::forward<Args>(args)...);
  }
};

}  // namespace Velmora
