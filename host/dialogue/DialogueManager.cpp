#include "host/dialogue/DialogueManager.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "host/core/Log.h"
#include "host/dialogue/DialogueUI.h"
#include "host/objects/Transform.h"

namespace Host {

namespace {

// Every living runtime, the newest last. A runtime leaves wherever it stands, so one that goes
// while a newer one lives leaves that one current, and the newest going hands back to the one before.
std::vector<DialogueManager*>& Runtimes() {
  static std::vector<DialogueManager*> runtimes;
  return runtimes;
}

// Ends in a row that a start waits for: end listeners that start a conversation every time would
// otherwise hold the start for ever.
constexpr int MostChainedEnds = 32;

// Counts a line show in progress for as long as it lives.
struct ShowingScope {
  explicit ShowingScope(int& depth) : depth(depth) { ++depth; }
  ~ShowingScope() { --depth; }
  int& depth;
};

}  // namespace

DialogueManager::DialogueManager() { Runtimes().push_back(this); }

DialogueManager::~DialogueManager() {
  std::erase(Runtimes(), this);
  if (DialogueUI* ui = ui_.Get()) {
    ui->continueHandler = nullptr;
    ui->responseHandler = nullptr;
  }
}

DialogueManager* DialogueManager::Current() { return Runtimes().empty() ? nullptr : Runtimes().back(); }

void DialogueManager::AddDatabase(std::shared_ptr<const DialogueDatabase> database) {
  master_.AddDatabase(std::move(database));
  scripts_.Prune();
}

void DialogueManager::RemoveDatabase(const std::shared_ptr<const DialogueDatabase>& database) {
  master_.RemoveDatabase(database);
  scripts_.Prune();
}

DialogueUI* DialogueManager::ActiveDialogueUI() const { return ui_.Get(); }
Transform* DialogueManager::CurrentActor() const { return actor_.Get(); }
Transform* DialogueManager::CurrentConversant() const { return conversant_.Get(); }

template <class F>
void DialogueManager::Guard(std::string_view what, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::ErrorFormat("Dialogue: {0} failed in {1}: {2}", what, DescribeCurrentLine(), e.what());
  } catch (...) {
    Log::ErrorFormat("Dialogue: {0} failed in {1}.", what, DescribeCurrentLine());
  }
}

void DialogueManager::UseDialogueUI(Handle<DialogueUI> ui) {
  if (DialogueUI* old = ui_.Get()) {
    old->continueHandler = nullptr;
    old->responseHandler = nullptr;
  }
  ui_ = std::move(ui);
  if (DialogueUI* now = ui_.Get()) {
    now->continueHandler = Delegate<void()>(this, &DialogueManager::ContinueConversation);
    now->responseHandler = Delegate<void(int)>(this, &DialogueManager::ChooseResponse);
  }
}

bool DialogueManager::StartConversation(std::string_view title, Handle<Transform> actor, Handle<Transform> conversant,
                                        int entryId) {
  std::shared_ptr<const DialogueDatabase> database;
  const Conversation* conversation = master_.FindConversation(title, &database);
  if (!conversation || conversation->entries.empty()) {
    Log::ErrorFormat("Dialogue: there is no conversation titled \"{0}\"; nothing is started.", title);
    return false;
  }
  const DialogueEntry* entry = entryId < 0 ? &conversation->entries.front() : conversation->FindEntry(entryId);
  if (!entry) {
    Log::ErrorFormat("Dialogue: conversation \"{0}\" has no entry {1}; nothing is started.", title, entryId);
    return false;
  }
  const std::string startTitle(title);  // `title` may point into the state that ends below
  // The running conversation ends first, under its own title. Its end listeners may start another
  // one, whose listeners may start yet another: each ends in turn, so this start is what runs.
  // Mended: only two ends were waited for, and a third conversation of such a chain was replaced
  // without ever ending (its listeners never heard of it).
  for (int ends = 0; active_; ++ends) {
    if (ends == MostChainedEnds) {
      Log::ErrorFormat(
          "Dialogue: the end listeners of conversation \"{0}\" keep starting conversations; \"{1}\" is not started.",
          lastStarted_, startTitle);
      return false;
    }
    EndConversation();
  }
  scripts_.Prune();
  walk_.clear();

  state_ = std::make_shared<ConversationState>();
  state_->database = database;
  state_->conversation = conversation;
  active_ = true;
  lastStarted_ = startTitle;
  actor_ = std::move(actor);
  conversant_ = std::move(conversant);
  const std::uint64_t generation = ++generation_;
  Guard("the conversation start event", [&] { conversationStarted.Invoke(actor_.Get()); });
  if (generation != generation_) return true;
  if (DialogueUI* ui = ui_.Get()) Guard("the dialogue UI's Open", [&] { ui->Open(); });
  if (generation != generation_) return true;
  ShowEntry(*entry);
  return true;
}

void DialogueManager::StopConversation() {
  if (active_) EndConversation();
}

void DialogueManager::ContinueConversation() {
  if (!active_ || showingResponses_ || sequencer_.IsWaitingForMessage()) return;
  NoteOutsideInput();
  RequestContinue();
}

void DialogueManager::SendSequencerMessage(std::string_view message) {
  NoteOutsideInput();
  sequencer_.SendMessage(message);
}

void DialogueManager::NoteOutsideInput() {
  // While a line is shown or its sequence runs, a call comes from the conversation itself.
  if (showing_ == 0) walk_.clear();
}

void DialogueManager::RequestContinue() {
  if (!active_ || showingResponses_) return;
  if (showing_ > 0) {
    continuePending_ = true;
    return;
  }
  Advance();
}

void DialogueManager::ChooseResponse(int index) {
  if (!active_ || !showingResponses_) {
    Log::WarningFormat("Dialogue: response {0} was chosen while no responses are shown; ignored.", index);
    return;
  }
  const auto& responses = state_->pcResponses;
  if (index < 0 || index >= static_cast<int>(responses.size())) {
    Log::ErrorFormat("Dialogue: there is no response {0} in {1}; ignored.", index, DescribeCurrentLine());
    return;
  }
  const std::shared_ptr<ConversationState> hold = state_;
  showingResponses_ = false;
  NoteOutsideInput();
  const std::uint64_t generation = generation_;
  if (DialogueUI* ui = ui_.Get()) Guard("the dialogue UI's HideResponses", [&] { ui->HideResponses(); });
  if (generation != generation_) return;
  ShowEntry(*hold->pcResponses[static_cast<std::size_t>(index)].destinationEntry);
}

void DialogueManager::Update(float dt) {
  const std::uint64_t generation = generation_;
  {
    ShowingScope scope(showing_);
    sequencer_.Update(dt);
  }
  if (!active_ || generation != generation_ || showingResponses_) return;
  if (continuePending_) {
    continuePending_ = false;
    Advance();
  } else if (continueMode_ == ContinueButtonMode::Never && !sequencer_.IsPlaying()) {
    Advance();
  }
}

std::string DialogueManager::DescribeCurrentLine() const {
  if (!active_ || !state_ || !state_->conversation) return "no conversation";
  const DialogueEntry* entry = state_->subtitle.dialogueEntry;
  return DialogueScriptCache::Describe(state_->database.get(), *state_->conversation, entry ? entry->id : -1);
}

CharacterInfo DialogueManager::MakeCharacterInfo(int actorId) const {
  CharacterInfo info;
  const DialogueActor* actor = state_ && state_->database ? state_->database->FindActor(actorId) : nullptr;
  if (!actor) actor = master_.FindActor(actorId);
  if (!actor) return info;
  info.id = actor->id;
  info.nameInDatabase = actor->name;
  info.displayName = actor->name;
  info.isPlayer = actor->isPlayer;
  return info;
}

void DialogueManager::ShowEntry(const DialogueEntry& entry) {
  // Mended: a round of links walked by the conversation itself (in Never mode, or by Continue()
  // commands) went on for ever, a line per frame, and the story never went on.
  if (std::find(walk_.begin(), walk_.end(), entry.id) != walk_.end()) {
    EndRound(entry);
    return;
  }
  walk_.push_back(entry.id);
  const std::uint64_t generation = ++generation_;
  continuePending_ = false;
  showingResponses_ = false;
  ShowingScope scope(showing_);
  // Commands that stay active belong to the line that is left.
  sequencer_.Stop();
  if (generation != generation_) return;
  HideCurrentSubtitle();
  if (generation != generation_) return;

  auto state = std::make_shared<ConversationState>();
  state->database = state_->database;
  state->conversation = state_->conversation;
  state->subtitle.dialogueEntry = &entry;
  state_ = state;  // set before the conditions run, so they see this line as the current one
  state->subtitle.speakerInfo = MakeCharacterInfo(entry.actor);
  state->subtitle.listenerInfo = MakeCharacterInfo(entry.conversant);
  state->subtitle.formattedText = entry.text;
  const Conversation& conversation = *state->conversation;
  for (int link : entry.links) {
    const DialogueEntry* next = conversation.FindEntry(link);
    if (!next) continue;
    const bool open = scripts_.AreConditionsTrue(state->database, conversation, *next);
    if (generation != generation_) return;
    if (!open) continue;
    Response response{next, next->menuText.empty() ? next->text : next->menuText, true};
    const DialogueActor* speaker = state->database->FindActor(next->actor);
    if (!speaker) speaker = master_.FindActor(next->actor);
    (speaker && speaker->isPlayer ? state->pcResponses : state->npcResponses).push_back(std::move(response));
  }
  if (generation != generation_) return;

  scripts_.RunScript(state->database, conversation, entry);
  if (generation != generation_) return;
  Guard("the line event", [&] { conversationLine.Invoke(state->subtitle); });
  if (generation != generation_) return;
  if (DialogueUI* ui = ui_.Get()) Guard("the dialogue UI's ShowSubtitle", [&] { ui->ShowSubtitle(&state->subtitle); });
  if (generation != generation_) return;
  sequencer_.Play(entry.sequence, DescribeCurrentLine());
}

void DialogueManager::EndRound(const DialogueEntry& entry) {
  std::string round;
  for (auto it = std::find(walk_.begin(), walk_.end(), entry.id); it != walk_.end(); ++it) round += Format("{0} -> ", *it);
  round += Format("{0}", entry.id);
  Log::ErrorFormat("Dialogue: {0} goes round entries {1} with nothing from the player in between; the conversation ends.",
                   DescribeCurrentLine(), round);
  EndConversation();
}

void DialogueManager::HideCurrentSubtitle() {
  const std::shared_ptr<ConversationState> shown = state_;
  DialogueUI* ui = ui_.Get();
  if (!ui || !shown || !shown->subtitle.dialogueEntry) return;
  Guard("the dialogue UI's HideSubtitle", [&] { ui->HideSubtitle(shown->subtitle); });
}

void DialogueManager::Advance() {
  if (!active_) return;
  const std::shared_ptr<ConversationState> state = state_;
  if (!state->npcResponses.empty()) {
    ShowEntry(*state->npcResponses.front().destinationEntry);
  } else if (!state->pcResponses.empty()) {
    showingResponses_ = true;
    if (DialogueUI* ui = ui_.Get())
      Guard("the dialogue UI's ShowResponses", [&] { ui->ShowResponses(state->subtitle, state->pcResponses, 0); });
  } else {
    EndConversation();
  }
}

void DialogueManager::EndConversation() {
  ++generation_;
  const std::shared_ptr<ConversationState> hold = state_;
  const std::string title = lastStarted_;
  sequencer_.Stop();
  showingResponses_ = false;
  continuePending_ = false;
  HideCurrentSubtitle();
  if (DialogueUI* ui = ui_.Get()) Guard("the dialogue UI's Close", [&] { ui->Close(); });
  active_ = false;
  state_.reset();
  Guard("the conversation end event", [&] { conversationEnded.Invoke(title); });
}

}  // namespace Host
