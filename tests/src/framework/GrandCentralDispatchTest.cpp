// The message bus: keys, duplicate and missing handlers, listener order and lists that change while a
// message is being delivered.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/BoardKeys.h"
#include "effects/EffectsKeys.h"
#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "puzzle/PuzzleKeys.h"

namespace Velmora::UI {
struct IShowClues {};
struct IEnableShelfInteraction {};
}  // namespace Velmora::UI

namespace Velmora::BusTest {
struct GameConfig {
  std::string name;
};
struct Piece {};
// A service found by the bare Request<T>().
struct Shelf {
  int size = 7;
};
}  // namespace Velmora::BusTest

namespace {

using Velmora::GrandCentralDispatch;
using Velmora::IMainGameConfig;
using Velmora::MissingRequestException;
using Velmora::BusTest::GameConfig;
using Velmora::BusTest::Piece;
using Velmora::BusTest::Shelf;
using Velmora::Logic::Iso::Puzzle::IHandleIsoPolyTouch;
using Velmora::Logic::Iso::Puzzle::IPerformPlayerAction;
using Velmora::Logic::Iso::Puzzle::IPuzzleSolved;
using Velmora::UI::IEnableShelfInteraction;
using Velmora::UI::IShowClues;

using Calls = std::vector<std::string>;

std::string LogLines() {
  std::string text;
  for (const auto& line : Host::Log::Captured())
    text += "\n  [" + std::string(Host::ToText(line.level)) + "] " + line.text;
  return text.empty() ? " (none)" : text;
}

// A component-like object whose member functions are the handlers, bound as {this, &Recorder::M}.
struct Recorder {
  std::string name;
  Calls* calls;

  void OnPlain() { calls->push_back(name); }
  void OnClues(int count, bool shown) { calls->push_back(Host::Format("{0} {1} {2}", name, count, shown)); }
  void OnFlag(bool on) { calls->push_back(Host::Format("{0} {1}", name, on)); }
  bool OnTouch(Piece*) {
    calls->push_back(name);
    return true;
  }
  GameConfig* MainConfig() {
    calls->push_back(name);
    return &config;
  }

  GameConfig config{"main"};
};

// Registers the way components do: from inside, with a braced {this, &Class::Member}.
struct Component {
  Calls calls;
  Shelf shelf;

  void Register() {
    GrandCentralDispatch::RegisterCommand<IShowClues, int, bool>({this, &Component::OnShowClues});
    GrandCentralDispatch::RegisterRequest<Shelf>({this, &Component::GetShelf});
    GrandCentralDispatch::RegisterRequest<IShowClues, int, std::string>({this, &Component::Describe});
    GrandCentralDispatch::RegisterBroadcastListener<IPuzzleSolved>({this, &Component::OnSolved});
  }
  void Deregister() {
    GrandCentralDispatch::DeregisterCommand<IShowClues, int, bool>({this, &Component::OnShowClues});
    GrandCentralDispatch::DeregisterRequest<Shelf>({this, &Component::GetShelf});
    GrandCentralDispatch::DeregisterRequest<IShowClues, int, std::string>();
    GrandCentralDispatch::DeregisterBroadcastListener<IPuzzleSolved>({this, &Component::OnSolved});
  }

  void OnShowClues(int count, bool animate) { calls.push_back(Host::Format("clues {0} {1}", count, animate)); }
  Shelf* GetShelf() { return &shelf; }
  std::string Describe(int count) const { return Host::Format("{0} clues", count); }
  void OnSolved() { calls.push_back("solved"); }
};

TEST(GrandCentralDispatch, ComponentsRegisterMemberFunctionsAndReachEachOther) {
  Component component;
  component.Register();

  GrandCentralDispatch::Command<IShowClues, int, bool>(3, true);
  GrandCentralDispatch::Broadcast<IPuzzleSolved>();
  EXPECT_EQ(component.calls, (Calls{"clues 3 True", "solved"}));
  EXPECT_EQ(GrandCentralDispatch::Request<Shelf>(), &component.shelf) << "the bare request is the service locator";
  EXPECT_EQ((GrandCentralDispatch::Request<IShowClues, int, std::string>(4)), "4 clues");
  EXPECT_TRUE(GrandCentralDispatch::IsInitialized());
  EXPECT_TRUE(Host::Log::Captured().empty()) << LogLines();

  component.Deregister();
  EXPECT_FALSE(GrandCentralDispatch::IsRequestRegistered<Shelf>());
  EXPECT_FALSE((GrandCentralDispatch::IsRequestRegistered<IShowClues, int, std::string>()));
  GrandCentralDispatch::Broadcast<IPuzzleSolved>();
  EXPECT_TRUE(Host::Log::Contains("No Broadcast<Velmora.Logic.Iso.Puzzle.IPuzzleSolved> listeners found."))
      << LogLines();
}

TEST(GrandCentralDispatch, DuplicateRegistrationWarnsAndKeepsTheFirstHandler) {
  struct Case {
    std::string expected;
    std::function<void(Recorder&, Recorder&)> registerBoth;
    std::function<void()> send;
  };
  const Case cases[] = {
      {"Duplicate Command<Velmora.UI.IShowClues> ignored.",
       [](Recorder& a, Recorder& b) {
         GrandCentralDispatch::RegisterCommand<IShowClues>({&a, &Recorder::OnPlain});
         GrandCentralDispatch::RegisterCommand<IShowClues>({&b, &Recorder::OnPlain});
       },
       [] { GrandCentralDispatch::Command<IShowClues>(); }},
      {"Duplicate Command<Velmora.UI.IShowClues, int, bool> ignored.",
       [](Recorder& a, Recorder& b) {
         GrandCentralDispatch::RegisterCommand<IShowClues, int, bool>({&a, &Recorder::OnClues});
         GrandCentralDispatch::RegisterCommand<IShowClues, int, bool>({&b, &Recorder::OnClues});
       },
       [] { GrandCentralDispatch::Command<IShowClues, int, bool>(2, false); }},
      {"Duplicate Command<Velmora.UI.IShowClues, List<string>, float, char> ignored.",
       [](Recorder& a, Recorder& b) {
         GrandCentralDispatch::RegisterCommand<IShowClues, std::vector<std::string>, float, char>(
             [calls = a.calls](std::vector<std::string> names, float, char) { calls->push_back("a " + names.at(0)); });
         GrandCentralDispatch::RegisterCommand<IShowClues, std::vector<std::string>, float, char>(
             [calls = b.calls](std::vector<std::string>, float, char) { calls->push_back("b"); });
       },
       [] { GrandCentralDispatch::Command<IShowClues, std::vector<std::string>, float, char>({"P1"}, 1.5f, 'x'); }},
      {"Duplicate Request<Velmora.IMainGameConfig, Velmora.BusTest.GameConfig> ignored.",
       [](Recorder& a, Recorder& b) {
         GrandCentralDispatch::RegisterRequest<IMainGameConfig, GameConfig*>({&a, &Recorder::MainConfig});
         GrandCentralDispatch::RegisterRequest<IMainGameConfig, GameConfig*>({&b, &Recorder::MainConfig});
       },
       [] { EXPECT_EQ((GrandCentralDispatch::Request<IMainGameConfig, GameConfig*>()->name), "main"); }},
      {"Duplicate Request<Velmora.Logic.Iso.Puzzle.IHandleIsoPolyTouch, Velmora.BusTest.Piece, bool> ignored.",
       [](Recorder& a, Recorder& b) {
         GrandCentralDispatch::RegisterRequest<IHandleIsoPolyTouch, Piece*, bool>({&a, &Recorder::OnTouch});
         GrandCentralDispatch::RegisterRequest<IHandleIsoPolyTouch, Piece*, bool>({&b, &Recorder::OnTouch});
       },
       [] { EXPECT_TRUE((GrandCentralDispatch::Request<IHandleIsoPolyTouch, Piece*, bool>(nullptr))); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    GrandCentralDispatch::Init();
    Host::Log::ClearCaptured();
    Calls calls;
    Recorder a{"a", &calls};
    Recorder b{"b", &calls};
    c.registerBoth(a, b);
    EXPECT_EQ(Host::Log::Count(c.expected), 1u) << "log:" << LogLines();
    EXPECT_EQ(Host::Log::Captured().size(), 1u) << "log:" << LogLines();
    c.send();
    ASSERT_EQ(calls.size(), 1u) << "expected the first handler only";
    EXPECT_EQ(calls[0].substr(0, 1), "a") << "expected the first handler, got: " << calls[0];
  }
}

TEST(GrandCentralDispatch, EveryKindAndTypeListIsItsOwnMessage) {
  Calls calls;
  Recorder command{"command", &calls};
  Recorder listener{"listener", &calls};
  Recorder plain{"plain", &calls};

  // Same marker, other parameter lists: separate handlers, no duplicate warning.
  GrandCentralDispatch::RegisterCommand<IShowClues>({&plain, &Recorder::OnPlain});
  GrandCentralDispatch::RegisterCommand<IShowClues, int, bool>({&command, &Recorder::OnClues});
  // Same marker and parameters as a command and as a broadcast.
  GrandCentralDispatch::RegisterCommand<IEnableShelfInteraction, bool>({&command, &Recorder::OnFlag});
  GrandCentralDispatch::RegisterBroadcastListener<IEnableShelfInteraction, bool>({&listener, &Recorder::OnFlag});
  EXPECT_TRUE(Host::Log::Captured().empty()) << LogLines();

  GrandCentralDispatch::Command<IEnableShelfInteraction, bool>(true);
  GrandCentralDispatch::Broadcast<IEnableShelfInteraction, bool>(false);
  GrandCentralDispatch::Command<IShowClues, int, bool>(5, true);
  GrandCentralDispatch::Command<IShowClues>();
  EXPECT_EQ(calls, (Calls{"command True", "listener False", "command 5 True", "plain"}));

  // A command and a request of one marker; a service-locator request and a marker with a result type.
  GrandCentralDispatch::RegisterCommand<IPerformPlayerAction, int>([&calls](int) { calls.push_back("act"); });
  EXPECT_FALSE((GrandCentralDispatch::IsRequestRegistered<IPerformPlayerAction, int, bool>()));
  GameConfig active{"active"};
  Recorder main{"main", &calls};
  GrandCentralDispatch::RegisterRequest<GameConfig>([&active] { return &active; });
  GrandCentralDispatch::RegisterRequest<IMainGameConfig, GameConfig*>({&main, &Recorder::MainConfig});
  EXPECT_EQ(GrandCentralDispatch::Request<GameConfig>()->name, "active");
  EXPECT_EQ((GrandCentralDispatch::Request<IMainGameConfig, GameConfig*>()->name), "main");
  EXPECT_FALSE((GrandCentralDispatch::IsRequestRegistered<GameConfig, GameConfig*>()));
  EXPECT_TRUE(Host::Log::Captured().empty()) << LogLines();
}

TEST(GrandCentralDispatch, CommandsAndRequestsAreDeregisteredByKeyWhateverHandlerIsPassed) {
  Calls calls;
  Recorder owner{"owner", &calls};
  Recorder stranger{"stranger", &calls};
  GrandCentralDispatch::RegisterCommand<IShowClues, int, bool>({&owner, &Recorder::OnClues});
  GrandCentralDispatch::RegisterCommand<IShowClues>({&owner, &Recorder::OnPlain});
  GrandCentralDispatch::RegisterRequest<IMainGameConfig, GameConfig*>({&owner, &Recorder::MainConfig});

  GrandCentralDispatch::DeregisterCommand<IShowClues, int, bool>({&stranger, &Recorder::OnClues});
  GrandCentralDispatch::DeregisterCommand<IShowClues>();
  GrandCentralDispatch::DeregisterRequest<IMainGameConfig, GameConfig*>();
  EXPECT_TRUE(Host::Log::Captured().empty()) << LogLines();

  GrandCentralDispatch::Command<IShowClues, int, bool>(1, true);
  GrandCentralDispatch::Command<IShowClues>();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(Host::Log::Contains("Command<Velmora.UI.IShowClues, int, bool> not found.")) << LogLines();
  EXPECT_TRUE(Host::Log::Contains("Command<Velmora.UI.IShowClues> not found.")) << LogLines();
  EXPECT_THROW((GrandCentralDispatch::Request<IMainGameConfig, GameConfig*>()), MissingRequestException);
}

TEST(GrandCentralDispatch, DeregisteringWhatIsNotRegisteredIsSilent) {
  Calls calls;
  Recorder a{"a", &calls};
  Recorder b{"b", &calls};
  GrandCentralDispatch::RegisterBroadcastListener<IShowClues>({&a, &Recorder::OnPlain});

  GrandCentralDispatch::DeregisterCommand<IShowClues>({&a, &Recorder::OnPlain});
  GrandCentralDispatch::DeregisterRequest<IMainGameConfig, GameConfig*>({&a, &Recorder::MainConfig});
  GrandCentralDispatch::DeregisterBroadcastListener<IShowClues, int, bool>({&a, &Recorder::OnClues});
  // Same operation on another object, and another operation on the same object: the list stays.
  GrandCentralDispatch::DeregisterBroadcastListener<IShowClues>({&b, &Recorder::OnPlain});
  GrandCentralDispatch::DeregisterBroadcastListener<IShowClues>([] {});
  EXPECT_TRUE(Host::Log::Captured().empty()) << LogLines();

  GrandCentralDispatch::Broadcast<IShowClues>();
  EXPECT_EQ(calls, Calls{"a"});
}

TEST(GrandCentralDispatch, MissingRequestThrowsTheKeyTextAndLogsNothing) {
  struct Case {
    std::string expected;
    std::function<void()> request;
    std::function<bool()> isRegistered;
    std::function<void()> provide;
  };
  Calls calls;
  Recorder recorder{"r", &calls};
  const Case cases[] = {
      {"Request<Velmora.Logic.Iso.Puzzle.IHandleIsoPolyTouch, Velmora.BusTest.Piece, bool> not found.",
       [] { GrandCentralDispatch::Request<IHandleIsoPolyTouch, Piece*, bool>(nullptr); },
       [] { return GrandCentralDispatch::IsRequestRegistered<IHandleIsoPolyTouch, Piece*, bool>(); },
       [&] {
         GrandCentralDispatch::RegisterRequest<IHandleIsoPolyTouch, Piece*, bool>({&recorder, &Recorder::OnTouch});
       }},
      {"Request<Velmora.BusTest.Shelf> not found.", [] { GrandCentralDispatch::Request<Shelf>(); },
       [] { return GrandCentralDispatch::IsRequestRegistered<Shelf>(); },
       [] { GrandCentralDispatch::RegisterRequest<Shelf>([]() -> Shelf* { return nullptr; }); }},
      {"Request<Velmora.IMainGameConfig, Velmora.BusTest.GameConfig> not found.",
       [] { GrandCentralDispatch::Request<IMainGameConfig, GameConfig*>(); },
       [] { return GrandCentralDispatch::IsRequestRegistered<IMainGameConfig, GameConfig*>(); },
       [&] {
         GrandCentralDispatch::RegisterRequest<IMainGameConfig, GameConfig*>({&recorder, &Recorder::MainConfig});
       }},
      {"Request<Velmora.UI.IShowClues, int, string, bool> not found.",
       [] { GrandCentralDispatch::Request<IShowClues, int, std::string, bool>(1, "x"); },
       [] { return GrandCentralDispatch::IsRequestRegistered<IShowClues, int, std::string, bool>(); },
       [] {
         GrandCentralDispatch::RegisterRequest<IShowClues, int, std::string, bool>(
             [](int, std::string) { return true; });
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_FALSE(c.isRegistered());
    try {
      c.request();
      ADD_FAILURE() << "expected MissingRequestException, nothing was thrown";
    } catch (const MissingRequestException& e) {
      EXPECT_EQ(e.ParamName(), c.expected);
      const std::invalid_argument& asArgumentError = e;
      EXPECT_NE(std::string(asArgumentError.what()).find(c.expected), std::string::npos) << e.what();
    }
    c.provide();
    EXPECT_TRUE(c.isRegistered());
    EXPECT_NO_THROW(c.request());
  }
  EXPECT_TRUE(Host::Log::Captured().empty()) << LogLines();
}

TEST(GrandCentralDispatch, EmptyAnswersReachTheRequesterUnchanged) {
  GrandCentralDispatch::RegisterRequest<Shelf>([]() -> Shelf* { return nullptr; });
  GrandCentralDispatch::RegisterRequest<IShowClues, std::optional<int>>([] { return std::optional<int>(); });
  GrandCentralDispatch::RegisterRequest<IShowClues, int, std::string>([](int) { return std::string(); });
  EXPECT_EQ(GrandCentralDispatch::Request<Shelf>(), nullptr);
  EXPECT_EQ((GrandCentralDispatch::Request<IShowClues, std::optional<int>>()), std::nullopt);
  EXPECT_EQ((GrandCentralDispatch::Request<IShowClues, int, std::string>(2)), "");
}

TEST(GrandCentralDispatch, ListenersRunInRegistrationOrderAndDuplicatesRunTwice) {
  Calls calls;
  Recorder a{"a", &calls};
  Recorder b{"b", &calls};
  GrandCentralDispatch::RegisterBroadcastListener<IShowClues, int, bool>({&a, &Recorder::OnClues});
  GrandCentralDispatch::RegisterBroadcastListener<IShowClues, int, bool>({&b, &Recorder::OnClues});
  GrandCentralDispatch::RegisterBroadcastListener<IShowClues, int, bool>({&a, &Recorder::OnClues});
  GrandCentralDispatch::Broadcast<IShowClues, int, bool>(1, true);
  EXPECT_EQ(calls, (Calls{"a 1 True", "b 1 True", "a 1 True"}));

  // One deregistration takes the most recent equal entry.
  calls.clear();
  GrandCentralDispatch::DeregisterBroadcastListener<IShowClues, int, bool>({&a, &Recorder::OnClues});
  GrandCentralDispatch::Broadcast<IShowClues, int, bool>(2, false);
  EXPECT_EQ(calls, (Calls{"a 2 False", "b 2 False"}));
  EXPECT_TRUE(Host::Log::Captured().empty()) << LogLines();
}

TEST(GrandCentralDispatch, AThrowingListenerStopsTheBroadcastAndReachesTheSender) {
  Calls calls;
  bool bThrows = true;
  GrandCentralDispatch::RegisterBroadcastListener<IPuzzleSolved>([&] { calls.push_back("A"); });
  GrandCentralDispatch::RegisterBroadcastListener<IPuzzleSolved>([&] {
    calls.push_back("B");
    if (bThrows) throw std::runtime_error("B failed");
  });
  GrandCentralDispatch::RegisterBroadcastListener<IPuzzleSolved>([&] { calls.push_back("C"); });

  EXPECT_THROW(GrandCentralDispatch::Broadcast<IPuzzleSolved>(), std::runtime_error);
  EXPECT_EQ(calls, (Calls{"A", "B"}));

  // Nothing registered changed.
  calls.clear();
  bThrows = false;
  GrandCentralDispatch::Broadcast<IPuzzleSolved>();
  EXPECT_EQ(calls, (Calls{"A", "B", "C"}));
}

TEST(GrandCentralDispatch, ABroadcastCallsExactlyTheListenersItFound) {
  Calls calls;
  Host::Action late;
  Host::Action self;
  Host::Action added([&] { calls.push_back("added"); });
  late = Host::Action([&] { calls.push_back("late"); });
  self = Host::Action([&] {
    calls.push_back("self");
    GrandCentralDispatch::DeregisterBroadcastListener<IPuzzleSolved>(self);
    GrandCentralDispatch::DeregisterBroadcastListener<IPuzzleSolved>(late);
    GrandCentralDispatch::RegisterBroadcastListener<IPuzzleSolved>(added);
  });
  GrandCentralDispatch::RegisterBroadcastListener<IPuzzleSolved>(self);
  GrandCentralDispatch::RegisterBroadcastListener<IPuzzleSolved>(late);

  GrandCentralDispatch::Broadcast<IPuzzleSolved>();
  EXPECT_EQ(calls, (Calls{"self", "late"})) << "a deregistered listener still gets its turn, a new one waits";
  calls.clear();
  GrandCentralDispatch::Broadcast<IPuzzleSolved>();
  EXPECT_EQ(calls, Calls{"added"});
}

TEST(GrandCentralDispatch, HandlersSurviveRemovingThemselvesOrResettingTheBus) {
  // Capturing handlers own their state in the table entry; removing the entry mid-call must not free it.
  Calls calls;
  std::string tag(64, 'c');  // long enough to live on the heap inside the handler
  GrandCentralDispatch::RegisterCommand<IShowClues>([&calls, tag] {
    GrandCentralDispatch::DeregisterCommand<IShowClues>();
    calls.push_back(tag.substr(0, 1));
  });
  GrandCentralDispatch::RegisterRequest<IShowClues, int>([&calls, tag] {
    GrandCentralDispatch::Init();
    calls.push_back(tag.substr(0, 2));
    return 7;
  });
  GrandCentralDispatch::Command<IShowClues>();
  EXPECT_EQ((GrandCentralDispatch::Request<IShowClues, int>()), 7);

  GrandCentralDispatch::RegisterBroadcastListener<IShowClues>([&calls, tag] {
    GrandCentralDispatch::Init();
    calls.push_back(tag.substr(0, 3));
  });
  GrandCentralDispatch::RegisterBroadcastListener<IShowClues>([&calls] { calls.push_back("second"); });
  GrandCentralDispatch::Broadcast<IShowClues>();
  EXPECT_EQ(calls, (Calls{"c", "cc", "ccc", "second"}));
  EXPECT_TRUE(Host::Log::Captured().empty()) << LogLines();
}

TEST(GrandCentralDispatch, AHandlerReplacedWhileItRunsFinishesAndTheNextSendReachesTheNewOne) {
  // The send calls the handler where it is registered; replacing it mid-call must not free the running one.
  Calls calls;
  std::string tag(64, 'o');
  GrandCentralDispatch::RegisterCommand<IShowClues, int>([&calls, tag](int n) {
    GrandCentralDispatch::DeregisterCommand<IShowClues, int>();
    GrandCentralDispatch::RegisterCommand<IShowClues, int>([&calls](int m) { calls.push_back("new " + std::to_string(m)); });
    calls.push_back(tag.substr(0, 3) + " " + std::to_string(n));
  });
  GrandCentralDispatch::RegisterRequest<IShowClues, int, std::string>([tag](int n) {
    GrandCentralDispatch::DeregisterRequest<IShowClues, int, std::string>();
    GrandCentralDispatch::RegisterRequest<IShowClues, int, std::string>([](int m) { return "new " + std::to_string(m); });
    return tag.substr(0, 3) + " " + std::to_string(n);
  });
  GrandCentralDispatch::Command<IShowClues, int>(1);
  GrandCentralDispatch::Command<IShowClues, int>(2);
  EXPECT_EQ(calls, (Calls{"ooo 1", "new 2"}));
  EXPECT_EQ((GrandCentralDispatch::Request<IShowClues, int, std::string>(1)), "ooo 1");
  EXPECT_EQ((GrandCentralDispatch::Request<IShowClues, int, std::string>(2)), "new 2");
  EXPECT_TRUE(Host::Log::Captured().empty()) << LogLines();
}

TEST(GrandCentralDispatch, EmptyBroadcastsWarnOnlyWithoutOrWithThreeParameters) {
  struct Case {
    std::function<void()> broadcast;
    std::string expected;  // empty: silent
  };
  const Case cases[] = {
      {[] { GrandCentralDispatch::Broadcast<IShowClues>(); }, "No Broadcast<Velmora.UI.IShowClues> listeners found."},
      {[] { GrandCentralDispatch::Broadcast<IShowClues, bool>(true); }, ""},
      {[] { GrandCentralDispatch::Broadcast<IShowClues, std::string, int>("x", 1); }, ""},
      {[] { GrandCentralDispatch::Broadcast<IShowClues, Piece*, int, float>(nullptr, 1, 0.5f); },
       "No Broadcast<Velmora.UI.IShowClues, Velmora.BusTest.Piece, int, float> listeners found."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected.empty() ? "silent" : c.expected);
    Host::Log::ClearCaptured();
    c.broadcast();
    if (c.expected.empty()) {
      EXPECT_TRUE(Host::Log::Captured().empty()) << LogLines();
    } else {
      EXPECT_EQ(Host::Log::Captured().size(), 1u) << LogLines();
      EXPECT_TRUE(Host::Log::Contains(c.expected)) << LogLines();
      EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Warning), 1u);
    }
  }

  // The key goes away with its last listener.
  Calls calls;
  Recorder a{"a", &calls};
  GrandCentralDispatch::RegisterBroadcastListener<IShowClues>({&a, &Recorder::OnPlain});
  GrandCentralDispatch::DeregisterBroadcastListener<IShowClues>({&a, &Recorder::OnPlain});
  Host::Log::ClearCaptured();
  GrandCentralDispatch::Broadcast<IShowClues>();
  EXPECT_TRUE(Host::Log::Contains("No Broadcast<Velmora.UI.IShowClues> listeners found.")) << LogLines();
  EXPECT_TRUE(calls.empty());
}

TEST(GrandCentralDispatch, InitAndResetsDropEveryRegistrationSilently) {
  struct Case {
    std::string name;
    std::function<void()> reset;
  };
  const Case cases[] = {
      {"Init", [] { GrandCentralDispatch::Init(); }},
      {"Clean", [] { GrandCentralDispatch::Clean(); }},
      {"each table",
       [] {
         GrandCentralDispatch::ClearAllBroadcasts();
         GrandCentralDispatch::ClearAllComands();
         GrandCentralDispatch::ClearAllRequests();
       }},
      {"statics reset", [] { Host::Statics::ResetAll(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Calls calls;
    Recorder a{"a", &calls};
    GrandCentralDispatch::RegisterCommand<IShowClues>({&a, &Recorder::OnPlain});
    GrandCentralDispatch::RegisterRequest<IMainGameConfig, GameConfig*>({&a, &Recorder::MainConfig});
    GrandCentralDispatch::RegisterBroadcastListener<IShowClues, bool>({&a, &Recorder::OnFlag});
    c.reset();
    Host::Log::ClearCaptured();

    GrandCentralDispatch::DeregisterCommand<IShowClues>({&a, &Recorder::OnPlain});
    GrandCentralDispatch::DeregisterRequest<IMainGameConfig, GameConfig*>({&a, &Recorder::MainConfig});
    GrandCentralDispatch::DeregisterBroadcastListener<IShowClues, bool>({&a, &Recorder::OnFlag});
    EXPECT_TRUE(Host::Log::Captured().empty()) << LogLines();

    GrandCentralDispatch::Command<IShowClues>();
    GrandCentralDispatch::Broadcast<IShowClues, bool>(true);
    EXPECT_FALSE((GrandCentralDispatch::IsRequestRegistered<IMainGameConfig, GameConfig*>()));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Host::Log::Captured().size(), 1u) << LogLines();
    EXPECT_TRUE(Host::Log::Contains("Command<Velmora.UI.IShowClues> not found.")) << LogLines();
  }
}

TEST(GrandCentralDispatch, ClearingOneTableLeavesTheOthers) {
  Calls calls;
  Recorder a{"a", &calls};
  const auto registerAll = [&] {
    GrandCentralDispatch::Init();
    GrandCentralDispatch::RegisterCommand<IShowClues>({&a, &Recorder::OnPlain});
    GrandCentralDispatch::RegisterRequest<IMainGameConfig, GameConfig*>({&a, &Recorder::MainConfig});
    GrandCentralDispatch::RegisterBroadcastListener<IShowClues>({&a, &Recorder::OnPlain});
  };
  const auto state = [&] {
    calls.clear();
    GrandCentralDispatch::Command<IShowClues>();
    const std::string command = calls.empty() ? "-" : "c";
    calls.clear();
    GrandCentralDispatch::Broadcast<IShowClues>();
    const std::string broadcast = calls.empty() ? "-" : "b";
    const std::string request = GrandCentralDispatch::IsRequestRegistered<IMainGameConfig, GameConfig*>() ? "r" : "-";
    return command + request + broadcast;
  };
  registerAll();
  GrandCentralDispatch::ClearAllBroadcasts();
  EXPECT_EQ(state(), "cr-");
  registerAll();
  GrandCentralDispatch::ClearAllComands();
  EXPECT_EQ(state(), "-rb");
  registerAll();
  GrandCentralDispatch::ClearAllRequests();
  EXPECT_EQ(state(), "c-b");
}

TEST(GrandCentralDispatch, NestedMessagesCompleteBeforeTheOuterHandlerGoesOn) {
  Calls calls;
  GrandCentralDispatch::RegisterCommand<IShowClues, int>([&](int depth) {
    calls.push_back(Host::Format("enter {0}", depth));
    if (depth < 2) GrandCentralDispatch::Command<IShowClues, int>(depth + 1);
    calls.push_back(Host::Format("leave {0}", depth));
  });
  GrandCentralDispatch::Command<IShowClues, int>(0);
  EXPECT_EQ(calls, (Calls{"enter 0", "enter 1", "enter 2", "leave 2", "leave 1", "leave 0"}));
}

TEST(GrandCentralDispatch, EmptyHandlersAreRefusedWithAnError) {
  GrandCentralDispatch::RegisterCommand<IShowClues, int>({});
  GrandCentralDispatch::RegisterRequest<IMainGameConfig, GameConfig*>(nullptr);
  GrandCentralDispatch::RegisterBroadcastListener<IShowClues>({});
  EXPECT_TRUE(Host::Log::Contains("Empty handler for Command<Velmora.UI.IShowClues, int> ignored.")) << LogLines();
  EXPECT_TRUE(
      Host::Log::Contains("Empty handler for Request<Velmora.IMainGameConfig, Velmora.BusTest.GameConfig> ignored."))
      << LogLines();
  EXPECT_TRUE(Host::Log::Contains("Empty handler for Broadcast<Velmora.UI.IShowClues> ignored.")) << LogLines();

  EXPECT_FALSE((GrandCentralDispatch::IsRequestRegistered<IMainGameConfig, GameConfig*>()));
  GrandCentralDispatch::Command<IShowClues, int>(1);
  GrandCentralDispatch::Broadcast<IShowClues>();
  EXPECT_TRUE(Host::Log::Contains("Command<Velmora.UI.IShowClues, int> not found.")) << LogLines();
  EXPECT_TRUE(Host::Log::Contains("No Broadcast<Velmora.UI.IShowClues> listeners found.")) << LogLines();
}

TEST(GrandCentralDispatch, MarkersAreNamedWithTheirHandlersNamespace) {
  GrandCentralDispatch::Command<Velmora::IStopCoroutine>();
  GrandCentralDispatch::Command<Velmora::IRegisterBackHandler>();
  GrandCentralDispatch::Command<Velmora::Puzzle::ICurrentPuzzle>();
  GrandCentralDispatch::Command<IPerformPlayerAction>();
  for (const char* expected :
       {"Command<Velmora.IStopCoroutine> not found.", "Command<Velmora.IRegisterBackHandler> not found.",
        "Command<Velmora.Puzzle.ICurrentPuzzle> not found.",
        "Command<Velmora.Logic.Iso.Puzzle.IPerformPlayerAction> not found."})
    EXPECT_TRUE(Host::Log::Contains(expected)) << "expected " << expected << ", log:" << LogLines();
}

}  // namespace
