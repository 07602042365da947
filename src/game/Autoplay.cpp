// The autoplay: watches the story's progress and taps on like a patient player.
#include "game/Autoplay.h"

#include <cmath>
#include <fmt/format.h>
#include <algorithm>
#include <iostream>

#include "board/BoardKeys.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/PuzzleAsset.h"
#include "cutscene/CutsceneKeys.h"
#include "cutscene/EndGameImagesController.h"
#include "dialogue/SpeechBubblesDialogueUI.h"
#include "dialogue/StandardDialogueUI.h"
#include "framework/GrandCentralDispatch.h"
#include "game/GameBoot.h"
#include "game/GameManager.h"
#include "host/application/Application.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueManager.h"
#include "host/loop/World.h"
#include "host/objects/Handle.h"
#include "host/objects/GameObject.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/UIButton.h"
#include "menus/MainMenuController.h"
#include "menus/MainMenuEngine.h"
#include "persistence/ActiveGameSave.h"
#include "persistence/PersistenceKeys.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "puzzle/PuzzleCameraSettings.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"
#include "puzzle/winscreen/WinScreenController.h"
#include "services/SlotId.h"
#include "story/StorylineManager.h"
#include "tutorial/AntIconCalloutController.h"
#include "tutorial/AntIconSet.h"
#include "tutorial/TutorialAntIcon.h"
#include "tutorial/TutorialController.h"
#include "ui/tutorial/TutorialKeys.h"

namespace Velmora {

namespace {

using Bus = GrandCentralDispatch;

// How long a patient player looks before tapping, in game time (so `--time-scale` speeds it up too).
constexpr double LineReadSeconds = 0.4;
constexpr double MenuLookSeconds = 1.0;
constexpr double BoardLookSeconds = 1.5;
// An AutoSolve that has not won the puzzle in this long is asked again, a few times at most.
constexpr double SolveRetrySeconds = 20.0;
constexpr int SolveTries = 3;
// A line still shown this long after taps is moved on through the runtime's own continue.
constexpr double LineStuckSeconds = 8.0;
// Error lines kept for the summary; the rest are counted.
constexpr std::size_t KeptErrors = 50;

bool Clickable(const Host::UIButton* button) {
  return button && button->enabled() && button->gameObject()->activeInHierarchy() && button->IsInteractable();
}
bool Clickable(const Host::AnimatedButton* button) {
  return button && button->gameObject()->activeInHierarchy() && Clickable(button->Button());
}

const Story::StoryElement* ElementAt(int chapter, int element) {
  const auto storyline = Story::StorylineManager::ActiveStoryline();
  if (!storyline || chapter < 0 || chapter >= static_cast<int>(storyline->chapters.size())) return nullptr;
  const auto& elements = storyline->chapters[chapter]->storyElements;
  return element >= 0 && element < static_cast<int>(elements.size()) ? elements[element].get() : nullptr;
}

bool PastTheLastChapter(int chapter) {
  const auto storyline = Story::StorylineManager::ActiveStoryline();
  return storyline && !storyline->chapters.empty() && chapter >= static_cast<int>(storyline->chapters.size());
}

// "[frame] text", as the headless runs print their log; lines of the engine switch carry their frame.
void PrintLine(const Host::LogLine& line) {
  const std::string frame = fmt::format("[{}]", line.frame);
  std::cout << (line.text.starts_with(frame) ? "" : frame + " ") << line.text << std::endl;
}

std::shared_ptr<TolvennsPuzzleGameSave> ActiveSave() { return SharedActiveGameSave(); }

}  // namespace

int Autoplay::RunHeadless(Host::World& world, const Options& options) {
  // Lines go out as they come, so a tool watching the run (the crash trial) sees each confirmed save
  // before it kills the game; nothing is kept, so a long soak does not grow.
  Host::Log::SetCapture(false);
  Host::Log::SetEcho(false);
  Host::Log::SetListener(PrintLine);
  if (!GameBoot::RunUntilFirstEngineStarted(world, 30.0f)) {
    Host::Log::SetListener({});
    return ExitErrors;
  }
  Options printing = options;
  printing.printLog = true;
  const auto report = Install(world, printing);
  while (!world.IsQuitting() && report->outcome == Outcome::Running) world.Step(GameBoot::FrameStep);
  Host::Log::SetListener({});
  return report->Finish();
}

std::shared_ptr<const Autoplay::Report> Autoplay::Install(Host::World& world, const Options& options) {
  Host::GameObject* object = world.CreateObject("Autoplay");
  world.DontDestroyOnLoad(object);
  auto* autoplay = object->AddComponent<Autoplay>();
  autoplay->options_ = options;
  if (autoplay->options_.loops < 1) autoplay->options_.loops = 1;
  autoplay->WatchLog();
  return autoplay->report_;
}

int Autoplay::Report::Finish(const std::function<void(const std::string&)>& print) const {
  const auto out = print ? print : [](const std::string& text) { std::cout << text << std::endl; };
  if (errorCount > 0) {
    out(fmt::format("Autoplay: {0} error line(s) were logged:", errorCount));
    for (const auto& text : errors) out("  " + text);
    if (errorCount > errors.size()) out(fmt::format("  ... and {0} more", errorCount - errors.size()));
  }
  if (outcome == Outcome::Stalled) return ExitStalled;
  if (errorCount > 0 || outcome != Outcome::Finished) return ExitErrors;
  return 0;
}

void Autoplay::Awake() {
  lastProgress_ = std::chrono::steady_clock::now();
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IPuzzleSolved>({this, &Autoplay::OnPuzzleSolved});
  Bus::RegisterBroadcastListener<Cutscene::IEndCreditsScrolled>({this, &Autoplay::OnEndCredits});
  Bus::RegisterBroadcastListener<IGameSaveWritten, SlotId>({this, &Autoplay::OnGameSaveWritten});
  Bus::RegisterBroadcastListener<Puzzle::IPrePuzzleDialogueEnded>({this, &Autoplay::OnWorkingPhaseReady});
  listening_ = true;
}

void Autoplay::WatchLog() {
  Host::Log::SetListener([handle = Host::Handle<Autoplay>(this), echo = options_.printLog](const Host::LogLine& line) {
    if (echo) PrintLine(line);
    if (Autoplay* self = handle.Get()) self->OnLogLine(line);
  });
}

void Autoplay::OnDestroy() {
  if (!listening_) return;
  if (options_.printLog)
    Host::Log::SetListener(PrintLine);
  else
    Host::Log::SetListener({});
  listening_ = false;
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IPuzzleSolved>({this, &Autoplay::OnPuzzleSolved});
  Bus::DeregisterBroadcastListener<Cutscene::IEndCreditsScrolled>({this, &Autoplay::OnEndCredits});
  Bus::DeregisterBroadcastListener<IGameSaveWritten, SlotId>({this, &Autoplay::OnGameSaveWritten});
  Bus::DeregisterBroadcastListener<Puzzle::IPrePuzzleDialogueEnded>({this, &Autoplay::OnWorkingPhaseReady});
}

void Autoplay::Update() {
  if (report_->outcome != Outcome::Running) return;
  WatchProgress();
  if (report_->outcome == Outcome::Running) {
    Act();
    const auto quiet = std::chrono::steady_clock::now() - lastProgress_;
    if (quiet > std::chrono::duration<double>(options_.stallSeconds)) Stall();
  }
  previousLook_ = Now();
}

// ---- Watching ----

void Autoplay::MarkProgress() { lastProgress_ = std::chrono::steady_clock::now(); }

double Autoplay::Now() const { return Host::World::Current().time().unscaledTime; }

// Mended: what the autoplay notices has happened since its last look, yet its patience was counted
// from the look that noticed it, a frame late. A frame is 0.5 s of game time at --time-scale 32, so
// every line read and every look at a menu or a board took a frame more game time the faster the
// clock ran. They count from the last look now.
double Autoplay::NoticedAt() const { return previousLook_ >= 0 ? previousLook_ : Now(); }

bool Autoplay::Patient(double& since, double seconds) const {
  if (since < 0) since = NoticedAt();
  return Now() - since >= seconds;
}

void Autoplay::WatchProgress() {
  const auto engine = GameManager::IsNull() ? nullptr : GameManager::CurrentEngine();
  if (engine != engine_.lock()) {
    engine_ = engine;
    engineReported_ = false;
    menuActed_ = false;
    menuSeenAt_ = -1;
    workingSince_ = -1;
  }
  if (engine && !engineReported_ && engine->IsAvailable()) {
    engineReported_ = true;
    Host::Log::InfoFormat("Autoplay: engine {0} started", engine->EngineName());
    MarkProgress();
    if (!saveLoadedReported_) {
      saveLoadedReported_ = true;
      Host::Log::InfoFormat("Autoplay: save loaded, progress {0}", ProgressText());
    }
  }
  if (!Story::StorylineManager::IsNull()) {
    const auto* story = Story::StorylineManager::Instance();
    const int chapter = story->CurrentChapterIndex(), element = story->CurrentStoryElementIndex();
    if (chapter != storyChapter_ || element != storyElement_) {
      storyChapter_ = chapter;
      storyElement_ = element;
      MarkProgress();
      if (const auto* at = ElementAt(chapter, element)) {
        Host::Log::InfoFormat("Autoplay: story element {0} ({1})", at->nameId, chapter << 8 | element);
        storyPlayed_ = true;
      } else if (PastTheLastChapter(chapter) && storyPlayed_) {
        EndLoop("storyline finished");
      }
    }
  }
  const auto* dialogue = Host::DialogueManager::Current();
  const void* line = dialogue ? static_cast<const void*>(dialogue->CurrentConversationState()) : nullptr;
  if (line != line_) {
    line_ = line;
    lineShownAt_ = NoticedAt();
    lastTap_ = -1;
    if (line) MarkProgress();
  }
}

void Autoplay::OnPuzzleSolved() {
  MarkProgress();
  workingReady_ = false;
}

void Autoplay::OnWorkingPhaseReady() {
  workingReady_ = true;
  workingSince_ = -1;
}

void Autoplay::OnEndCredits() {
  creditsSeen_ = true;
  MarkProgress();
  EndLoop("end credits");
}

void Autoplay::OnGameSaveWritten(SlotId) {
  ++savesConfirmed_;
  Host::Log::InfoFormat("Autoplay: save confirmed, progress {0}", ProgressText());
}

void Autoplay::OnLogLine(const Host::LogLine& line) {
  if (line.level != Host::LogLevel::Error) return;
  if (report_->errors.size() < KeptErrors) report_->errors.push_back(fmt::format("[{0}] {1}", line.frame, line.text));
  ++report_->errorCount;
}

std::string Autoplay::ProgressText() const {
  const auto save = ActiveSave();
  if (!save || !save->storyState || !save->crossStoryState) return "0.-1.0.0";
  int position = -1;
  if (!Story::StorylineManager::IsNull())
    position = Story::StorylineManager::Instance()->GetComparableStoryPosition(*save);
  // A finished story keeps its last element's id while playthroughs count it; past the end sorts last.
  int flow = 0, moves = 0;
  if (const auto& puzzle = save->storyState->puzzleState) {
    flow = static_cast<int>(puzzle->flowState);
    if (puzzle->stats) moves = puzzle->stats->numPositionMoves + puzzle->stats->numRotations + puzzle->stats->numRemovals;
  }
  return fmt::format("{0}.{1}.{2}.{3}", save->crossStoryState->numPlaythroughs, position, flow, moves);
}

std::string Autoplay::DescribeState() const {
  const auto engine = engine_.lock();
  std::string text = fmt::format("engine {0}", engine ? engine->EngineName() : std::string("none"));
  if (engine && !engine->IsAvailable()) text += " (starting)";
  if (const auto* at = ElementAt(storyChapter_, storyElement_)) text += ", story element " + at->nameId;
  if (auto puzzle = std::dynamic_pointer_cast<Puzzle::PuzzleEngine>(engine))
    text += fmt::format(", flow {0}", ToText(puzzle->CurrentFlowState()));
  if (const auto* dialogue = Host::DialogueManager::Current(); dialogue && dialogue->IsConversationActive())
    text += ", " + dialogue->DescribeCurrentLine();
  return text;
}

void Autoplay::EndLoop(const char* how) {
  if (report_->loopsDone > 0 && !storyPlayed_) return;  // the end of a loop already counted
  storyPlayed_ = false;
  ++report_->loopsDone;
  Host::Log::InfoFormat("Autoplay: loop {0} ended, resident memory {1} kB, game time {2} s", report_->loopsDone,
                        Host::Application::ResidentMemoryKilobytes(), std::llround(Host::World::Current().time().time));
  if (report_->loopsDone < options_.loops) return;
  Host::Log::InfoFormat("Autoplay: the end ({0})", how);
  report_->outcome = Outcome::Finished;
  if (auto* world = Host::World::TryCurrent()) world->RequestQuit();
}

void Autoplay::Stall() {
  Host::Log::ErrorFormat("Autoplay: stalled, no story progress for {0} s; {1}", options_.stallSeconds, DescribeState());
  report_->outcome = Outcome::Stalled;
  if (auto* world = Host::World::TryCurrent()) world->RequestQuit();
}

// ---- Acting ----

void Autoplay::Act() {
  const auto engine = engine_.lock();
  if (!engine || !engine->IsAvailable()) return;
  if (std::dynamic_pointer_cast<UI::MainMenuEngine>(engine)) return ActOnMainMenu();
  if (ActOnDialogue()) return;
  if (PressWinScreenClose()) return;
  if (TapSlideshow()) return;
  ActOnPuzzle();
}

void Autoplay::ActOnMainMenu() {
  if (menuActed_) {
    // The new-game question: its yes.
    auto* menu = Host::World::Current().FindObjectOfType<UI::MainMenuController>();
    if (menu && menu->newGamePrompt && menu->newGamePrompt->IsVisible()) {
      Host::Log::Info("Autoplay: New Game confirmed");
      menu->StartNewGame();
    }
    return;
  }
  if (!Patient(menuSeenAt_, MenuLookSeconds)) return;
  auto* menu = Host::World::Current().FindObjectOfType<UI::MainMenuController>();
  if (!menu) return;
  // The first menu of a run whose save has a story goes on with it, as a returning player would;
  // once the story has been played, the next play is a New Game.
  if (firstMenu_ && Clickable(menu->continueGameButton.Get())) {
    menuActed_ = true;
    firstMenu_ = false;
    Host::Log::Info("Autoplay: Continue");
    menu->continueGameButton->Button()->Press();
    return;
  }
  if (Clickable(menu->newGameButton.Get())) {
    menuActed_ = true;
    firstMenu_ = false;
    Host::Log::Info("Autoplay: New Game");
    menu->newGameButton->Button()->Press();
  }
}

bool Autoplay::ActOnDialogue() {
  auto* dialogue = Host::DialogueManager::Current();
  if (!dialogue || !dialogue->IsConversationActive()) return false;
  // A line held until something happens on the board (the tutorial's "put every piece" waits for
  // the win): no tap moves it, the board is the player's.
  if (dialogue->sequencer().IsWaitingForMessage()) return false;
  if (Now() - lineShownAt_ < LineReadSeconds) return true;
  if (lastTap_ >= 0 && Now() - lastTap_ < LineReadSeconds) return true;
  Host::DialogueUI* ui = dialogue->ActiveDialogueUI();
  auto* standard = dynamic_cast<Dialogue::StandardDialogueUI*>(ui);
  auto* bubbles = dynamic_cast<Dialogue::SpeechBubblesDialogueUI*>(ui);
  if ((standard && standard->IsShowingResponses()) || (bubbles && bubbles->IsShowingResponses())) {
    lastTap_ = Now();
    ui->OnResponseSelected(0);
    return true;
  }
  lastTap_ = Now();
  if (Now() - lineShownAt_ >= LineStuckSeconds) {
    // Nothing the player can tap moved it on: the runtime's own continue (ignored while the line
    // waits for a message, as the player's is).
    dialogue->ContinueConversation();
  } else if (standard && standard->NPCSubtitleVisible()) {
    standard->TapAnywhereToContinue();
  } else if (bubbles && bubbles->IsShowingNpcSubtitle()) {
    bubbles->OnContinueButtonClicked();
  } else if (ui && !standard && !bubbles) {
    ui->OnContinue();
  }
  return true;
}

bool Autoplay::PressWinScreenClose() {
  auto* win = Host::World::Current().FindObjectOfType<Puzzle::WinScreenController>();
  if (!win || !Clickable(win->closeButton.Get())) return false;
  if (lastTap_ >= 0 && Now() - lastTap_ < MenuLookSeconds) return true;
  lastTap_ = Now();
  Host::Log::Info("Autoplay: closing the win screen");
  win->closeButton->Button()->Press();
  return true;
}

bool Autoplay::TapSlideshow() {
  auto* slides = Host::World::Current().FindObjectOfType<Cutscene::EndGameImagesController>();
  if (!slides || slides->index < 0 || slides->IsSwapping() || !Clickable(slides->button.Get())) return false;
  if (lastTap_ >= 0 && Now() - lastTap_ < MenuLookSeconds) return true;
  lastTap_ = Now();
  MarkProgress();
  slides->Next();
  return true;
}

bool Autoplay::ActOnPuzzle() {
  const auto engine = std::dynamic_pointer_cast<Puzzle::PuzzleEngine>(engine_.lock());
  const auto* puzzle = engine ? engine->CurrentPuzzle() : nullptr;
  const std::string name = puzzle ? puzzle->nameId : std::string();
  if (name != solvedPuzzle_) {
    solvedPuzzle_ = name;
    solveTries_ = 0;
    workingSince_ = -1;
    sawDialogueBeforeWorking_ = false;
  }
  if (!engine || engine->IsStopping() || engine->CurrentFlowState() != FlowState::PuzzleWorking) {
    if (engine && engine->CurrentFlowState() <= FlowState::PrePuzzleDialogue) sawDialogueBeforeWorking_ = true;
    workingSince_ = -1;
    workingReady_ = false;
    return false;
  }
  // The flow is in the working phase from the start of its zoom; the board is the player's only once
  // the zoom has ended (IPrePuzzleDialogueEnded: the level script sets up its working phase then).
  // Solved earlier, the script's set-up would land on a won puzzle. A flow resumed from a save has no
  // such broadcast: it waits out the zoom.
  double look = BoardLookSeconds;
  if (!workingReady_) {
    if (sawDialogueBeforeWorking_) return true;
    if (const auto* camera = engine->CameraSettings()) look += camera->puzzleWorkingZoomDuration;
  }
  if (options_.markSeconds > 0 && !Patient(workingSince_, look)) return true;
  if (options_.markSeconds > 0 && MarkMounds()) return true;
  if (!Patient(workingSince_, solveTries_ == 0 ? look : SolveRetrySeconds)) return true;
  if (solveTries_ >= SolveTries) return true;
  ++solveTries_;
  workingSince_ = Now();
  Host::Log::InfoFormat("Autoplay: solving {0}", name);
  engine->AutoSolve();
  return true;
}

// ---- The tutorial's mounds, one at a time ----

namespace {

using Tutorial::TutorialAntIcon;

std::vector<TutorialAntIcon*> MoundsByCell(const Tutorial::TutorialController& tutorial) {
  std::vector<TutorialAntIcon*> mounds;
  if (const auto* set = tutorial.ActiveAntIconSet())
    for (TutorialAntIcon* icon : set->AntIcons())
      if (icon) mounds.push_back(icon);
  std::sort(mounds.begin(), mounds.end(), [](const TutorialAntIcon* a, const TutorialAntIcon* b) {
    const auto p = a->GridCellPos(), q = b->GridCellPos();
    return p.x != q.x ? p.x < q.x : p.y < q.y;
  });
  return mounds;
}

std::string CellText(const TutorialAntIcon& icon) {
  return fmt::format("({0}, {1})", icon.GridCellPos().x, icon.GridCellPos().y);
}

}  // namespace

bool Autoplay::MarkMounds() {
  auto* tutorial = Host::World::Current().FindObjectOfType<Tutorial::TutorialController>();
  if (!tutorial || !tutorial->InPart2()) return false;
  const auto mounds = MoundsByCell(*tutorial);
  if (mounds.empty()) return false;
  // Wall time, not game time: a headless run steps frames as fast as it can, and the kill trial must be
  // able to land between two marks.
  const auto wall = std::chrono::steady_clock::now();
  if (marked_ && wall - lastMark_ < std::chrono::duration<double>(options_.markSeconds)) return true;
  // Neutral mounds first, every third of them wrongly; then the wrong ones put right.
  const auto toGo = [&mounds] {
    int marks = 0;
    for (std::size_t i = 0; i < mounds.size(); ++i)
      marks += mounds[i]->FlagState() == AntIconFlag::Neutral ? (i % 3 == 0 ? 2 : 1) : !mounds[i]->CorrectlyFlagged();
    return marks;
  };
  TutorialAntIcon* next = nullptr;
  AntIconFlag flag = AntIconFlag::Neutral;
  for (std::size_t i = 0; i < mounds.size() && !next; ++i)
    if (mounds[i]->FlagState() == AntIconFlag::Neutral) {
      next = mounds[i];
      const bool wrongly = i % 3 == 0;
      flag = mounds[i]->isTasty != wrongly ? AntIconFlag::Tasty : AntIconFlag::Nasty;
    }
  for (TutorialAntIcon* mound : mounds)
    if (!next && !mound->CorrectlyFlagged()) {
      next = mound;
      flag = mound->isTasty ? AntIconFlag::Tasty : AntIconFlag::Nasty;
    }
  if (!next) return true;  // all marked right: the conversation moves on by itself
  if (!tutorialBoardReported_) {
    tutorialBoardReported_ = true;
    Host::Log::InfoFormat("Autoplay: tutorial board before marking ({0} to go): {1}", toGo(), DescribeTutorialBoard());
  }
  auto* callout = Host::World::Current().FindObjectOfType<Tutorial::AntIconCalloutController>();
  Host::AnimatedButton* button =
      !callout ? nullptr : flag == AntIconFlag::Tasty ? callout->tastyButton.Get() : callout->nastyButton.Get();
  if (!Bus::IsCommandRegistered<Tutorial::ISelectAntIcon, TutorialAntIcon*>()) return true;
  lastMark_ = wall;
  marked_ = true;
  MarkProgress();
  Host::Log::InfoFormat("Autoplay: marking {0} {1}", CellText(*next), ToText(flag));
  const int savesBefore = savesConfirmed_;
  // As a tap on the mound and one on the callout's button do.
  Host::Handle<TutorialAntIcon> mound(next);
  Bus::Command<Tutorial::ISelectAntIcon, TutorialAntIcon*>(next);
  if (Clickable(button)) button->Button()->Press();
  if (!mound) return true;
  const char* outcome = next->FlagState() != flag ? "did not take" : savesConfirmed_ > savesBefore ? "saved" : "not saved";
  Host::Log::InfoFormat("Autoplay: marked {0} {1}, {2}, {3} to go; {4}", CellText(*next), ToText(flag), outcome,
                        toGo(), DescribeTutorialBoard());
  return true;
}

std::string Autoplay::DescribeTutorialBoard() const {
  const auto engine = std::dynamic_pointer_cast<Puzzle::PuzzleEngine>(engine_.lock());
  const auto* puzzle = engine ? engine->CurrentPuzzle() : nullptr;
  std::string text = fmt::format("element {0}; board {1}; pieces", puzzle ? puzzle->nameId : std::string("none"),
                                 puzzle && puzzle->puzzleData ? puzzle->puzzleData->puzzleName : std::string("none"));
  // Every piece in the world, the boards' fixed ones included: a resumed part must show what it showed.
  std::vector<std::string> pieces;
  for (const auto* piece : Host::World::Current().FindObjectsOfType<Logic::Iso::IsoPolyomino>())
    pieces.push_back(!piece->IsPlaced() ? piece->Name() + "@shelf"
                                        : fmt::format("{0}@({1}, {2}) {3}", piece->Name(), piece->RootPos().x,
                                                      piece->RootPos().y, ToText(piece->currentDirection)));
  std::sort(pieces.begin(), pieces.end());
  for (const auto& piece : pieces) text += " " + piece;
  text += "; mounds";
  if (const auto* tutorial = Host::World::Current().FindObjectOfType<Tutorial::TutorialController>())
    for (const TutorialAntIcon* mound : MoundsByCell(*tutorial))
      text += fmt::format(" {0}={1}", CellText(*mound), ToText(mound->FlagState()));
  return text;
}

}  // namespace Velmora
