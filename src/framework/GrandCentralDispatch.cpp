/*
 * Keeps the message bus's shared tables: listener lists by key for broadcasts, and linked lists of
 * handler slots for commands and requests. A slot takes one handler at a time, whereas a key can
 * have many listeners. Listener lists are replaced and never edited, so code still holding an
 * earlier list sees it unchanged. The remaining functions word the warnings, errors and exceptions
 * from the names in a message's key.
 */
#include "framework/GrandCentralDispatch.h"

#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"

namespace Velmora {

namespace {

// One row per situation, one column per number of names in the key (marker, parameters, result).
// Broadcasts with one or two parameters pass an empty key silently, so their cells stay empty.
constexpr std::array<std::array<std::string_view, 4>, 5> Texts = {{
    {"Duplicate Command<{0}> ignored.", "Duplicate Command<{0}, {1}> ignored.",
     "Duplicate Command<{0}, {1}, {2}> ignored.", "Duplicate Command<{0}, {1}, {2}, {3}> ignored."},
    {"Duplicate Request<{0}> ignored.", "Duplicate Request<{0}, {1}> ignored.",
     "Duplicate Request<{0}, {1}, {2}> ignored.", "Duplicate Request<{0}, {1}, {2}, {3}> ignored."},
    {"Command<{0}> not found.", "Command<{0}, {1}> not found.", "Command<{0}, {1}, {2}> not found.",
     "Command<{0}, {1}, {2}, {3}> not found."},
    {"Request<{0}> not found.", "Request<{0}, {1}> not found.", "Request<{0}, {1}, {2}> not found.",
     "Request<{0}, {1}, {2}, {3}> not found."},
    {"No Broadcast<{0}> listeners found.", "", "", "No Broadcast<{0}, {1}, {2}, {3}> listeners found."},
}};

}  // namespace

GrandCentralDispatch::Tables* GrandCentralDispatch::CreateTables() {
  // The static is constructed once, on the first call, so the callback to Init is handed over only
  // once.
  static Host::StaticReset reset([] { Init(); });
  return new Tables();
}

void GrandCentralDispatch::Init() {
  auto& tables = State();
  tables._broadcasts = BroadcastTable();
  // The handler tables are emptied slot by slot, not replaced: a fresh table would lose its slots
  // while they are still marked as listed, and AddHandler would then never link them again.
  Clean(tables._commands);
  Clean(tables._requests);
}

void GrandCentralDispatch::Clean() {
  auto& tables = State();
  Clean(tables._broadcasts);
  Clean(tables._commands);
  Clean(tables._requests);
}

void GrandCentralDispatch::ClearAllBroadcasts() { Clean(State()._broadcasts); }
void GrandCentralDispatch::ClearAllComands() { Clean(State()._commands); }
void GrandCentralDispatch::ClearAllRequests() { Clean(State()._requests); }

bool GrandCentralDispatch::IsInitialized() {
  State();
  return true;
}

void GrandCentralDispatch::Clean(BroadcastTable& table) { table.clear(); }
void GrandCentralDispatch::Clean(HandlerTable& table) {
  // The slots stay listed: a slot is listed once, however often it is registered again.
  for (HandlerSlot* slot = table.first; slot; slot = slot->next) slot->handler = {};
}

bool GrandCentralDispatch::AddHandler(HandlerTable& table, HandlerSlot& slot, Host::DelegateBase handler) {
  // The first handler wins: a filled slot is left as it is, and false tells the caller that the
  // new one was not stored.
  if (!slot.handler.IsEmpty()) return false;
  slot.handler = std::move(handler);
  // A slot emptied by Clean is still linked, so it must not be linked again. If it were the head,
  // next would point to the slot itself and the loop in Clean would never end.
  if (!slot.listed) {
    slot.listed = true;
    slot.next = table.first;
    table.first = &slot;
  }
  return true;
}

// Copies the current list, appends and swaps the copy in. Equal listeners are not merged, so one
// added twice is stored twice.
void GrandCentralDispatch::AddListener(const void* key, Host::DelegateBase listener) {
  auto& broadcasts = State()._broadcasts;
  auto next = std::make_shared<std::vector<Host::DelegateBase>>();
  if (const auto found = broadcasts.find(key); found != broadcasts.end()) {
    next->reserve(found->second->size() + 1);
    next->assign(found->second->begin(), found->second->end());
  }
  next->push_back(std::move(listener));
  broadcasts.insert_or_assign(key, std::move(next));
}

void GrandCentralDispatch::RemoveListener(const void* key, const Host::DelegateBase& listener) {
  auto& broadcasts = State()._broadcasts;
  const auto found = broadcasts.find(key);
  if (found == broadcasts.end()) return;
  const auto& current = *found->second;
  // Searches from the back, so one call removes only the latest of several equal listeners:
  // removing A from A, B, A leaves A, B.
  for (std::size_t i = current.size(); i-- > 0;) {
    if (!(current[i] == listener)) continue;
    // The last listener takes its key with it, so no empty list stays in the table.
    if (current.size() == 1) {
      broadcasts.erase(found);
      return;
    }
    auto next = std::make_shared<std::vector<Host::DelegateBase>>();
    next->reserve(current.size() - 1);
    next->insert(next->end(), current.begin(), current.begin() + static_cast<std::ptrdiff_t>(i));
    next->insert(next->end(), current.begin() + static_cast<std::ptrdiff_t>(i) + 1, current.end());
    // This may free the vector that current refers to, so nothing may read current afterwards.
    found->second = std::move(next);
    return;
  }
}

void GrandCentralDispatch::Warn(Text text, const std::string* names, std::size_t count) {
  // The Text value picks the row, so the enumerators must follow the order of Texts, and count
  // must be 1 to 4: two names read column 1, while 0 would wrap around.
  const std::string_view format = Texts[static_cast<std::size_t>(text)][count - 1];
  if (!format.empty()) Host::Log::Warning(Host::FormatList(format, names, count));
}

void GrandCentralDispatch::ThrowMissingRequest(const std::string* names, std::size_t count) {
  const std::string_view format = Texts[static_cast<std::size_t>(Text::RequestNotFound)][count - 1];
  throw MissingRequestException(Host::FormatList(format, names, count));
}

// Builds the key as the other messages show it: kind "Command" with names A and B gives
// "Command<A, B>".
void GrandCentralDispatch::RejectEmpty(std::string_view kind, const std::string* names, std::size_t count) {
  // Nothing registers an empty handler on purpose; storing one would crash the first send instead.
  std::string key(kind);
  key += '<';
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) key += ", ";
    key += names[i];
  }
  key += '>';
  Host::Log::Error("Empty handler for " + key + " ignored.");
}

}  // namespace Velmora
