// Formatting, type names, delegate equality and the log's watcher: the small pieces every log line and bus key uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Delegate.h"
#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/core/TypeName.h"

namespace Velmora::UI {
// Checks text formatting, readable type names, callback comparison and log listening, each without
// a world or fixture. This empty type exists to give the TypeName cases a name inside nested
// namespaces. The log's settings and listener are shared, so the listener test has to put them
// back before it ends.
struct IShowClues {};
}  // namespace Velmora::UI

namespace {

TEST(Format, ReplacesPositionalPlaceholdersAndNeverThrows) {
  struct Case {
    std::string format;
    std::string expected;
  };
  // Each format gets the same two arguments, 12 and "DeveloperEngine". An index past them, a name
  // in braces or an unclosed brace stays as written, and doubled braces become single ones without
  // being filled in.
  const Case cases[] = {
      {"[{0}] Starting primary engine: {1}", "[12] Starting primary engine: DeveloperEngine"},
      {"{1}{0}", "DeveloperEngine12"},
      {"no placeholders", "no placeholders"},
      {"{2} has no argument", "{2} has no argument"},
      {"{x} {", "{x} {"},
      {"{{0}} literal", "{0} literal"},
      {"trailing {0", "trailing {0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Host::Format(c.format, 12, "DeveloperEngine"), c.expected) << c.format;
}

TEST(Format, NumbersPrintInShortestForm) {
  EXPECT_EQ(Host::Format("{0} {1} {2} {3}", 1.0f, 0.5f, -3, true), "1 0.5 -3 True");
}

TEST(TypeName, OwnTypesAreDottedAndBuiltinsAreShort) {
  EXPECT_EQ(Host::TypeName<Velmora::UI::IShowClues>(), "Velmora.UI.IShowClues");
  EXPECT_EQ(Host::TypeName<int>(), "int");
  EXPECT_EQ(Host::TypeName<std::string>(), "string");
  EXPECT_EQ(Host::TypeName<std::vector<std::string>>(), "List<string>");
  // A pointer type gives the same name as the type it points to.
  EXPECT_EQ(Host::TypeName<Velmora::UI::IShowClues*>(), "Velmora.UI.IShowClues");
}

struct Counter {
  int hits = 0;
  void Hit() { ++hits; }
  void Other() { hits += 100; }
  int Get() const { return hits; }
};

void FreeHit(int& n) { ++n; }

TEST(Delegate, EqualityIsBoundObjectAndOperation) {
  Counter a, b;
  const Host::Action aHit(&a, &Counter::Hit);
  EXPECT_EQ(aHit, Host::Action(&a, &Counter::Hit));
  // a and b hold equal values here, so only the object's identity can tell the two delegates
  // apart.
  EXPECT_FALSE(aHit == Host::Action(&b, &Counter::Hit));
  EXPECT_FALSE(aHit == Host::Action(&a, &Counter::Other));
  aHit();
  EXPECT_EQ(a.hits, 1);

  const Host::Delegate<int()> get(&a, &Counter::Get);
  EXPECT_EQ(get(), 1);

  Host::Delegate<void(int&)> free(&FreeHit);
  EXPECT_EQ(free, Host::Delegate<void(int&)>(&FreeHit));
  int n = 0;
  free(n);
  EXPECT_EQ(n, 1);
}

TEST(Delegate, CapturingLambdasEqualOnlyTheirOwnCopies) {
  int n = 0;
  Host::Action one([&n] { ++n; });
  Host::Action copy = one;
  // The same body written twice still makes two closures, so equality has to come from copying the
  // delegate, not from what it does.
  Host::Action other([&n] { ++n; });
  EXPECT_EQ(one, copy);
  EXPECT_FALSE(one == other);
  copy();
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(Host::Action().IsEmpty());
}

TEST(LogListener, SeesEveryLineUncapturedAndNotItsOwnAndMayRemoveItself) {
  Host::Log::SetCapture(false);
  Host::Log::SetEcho(false);
  std::vector<std::string> seen;
  Host::Log::SetListener([&](const Host::LogLine& line) {
    seen.push_back(std::string(Host::ToText(line.level)) + ": " + line.text);
    // Logging from inside the listener must not call it again, or the first line would recurse
    // without end.
    Host::Log::Info("the watcher's own line");
    // The listener is replaced while it is still running; "after" then has nobody to hear it.
    if (line.text == "last") Host::Log::SetListener({});
  });
  Host::Log::Info("first");
  Host::Log::Error("last");
  Host::Log::Warning("after");
  // Later tests share these settings, so both are turned on again.
  Host::Log::SetCapture(true);
  Host::Log::SetEcho(true);
  EXPECT_EQ(seen, (std::vector<std::string>{"info: first", "error: last"}));
}

}  // namespace
