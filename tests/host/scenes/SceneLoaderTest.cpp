// Scene data that is odd or wrong: references read twice or inside optionals, wrong-typed fields.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/scenes/SceneEvent.h"
#include "host/scenes/SceneLoader.h"
#include "support/WorldFixture.h"

namespace {

// A component that exists to be filled from scene data: it has a list of references, an optional
// reference and an event, plus methods that an event can call. The tests build small JSON
// documents around it and then look at its fields, or, for faulty data, at the captured log and at
// what remains in the world. Its counters add up instead of being overwritten, so a call made
// twice or not at all shows in the totals.
class Pointer : public Host::Component {
 public:
  std::vector<Host::Handle<Host::GameObject>> targets;
  std::optional<Host::Handle<Host::GameObject>> spare;
  Host::SceneEvent clicked;

  // The strings are the names used in the scene documents, so renaming one here breaks the JSON
  // below. The three methods cover a listener with no argument, a number and a text.
  static void Describe(Host::ComponentSchema<Pointer>& s) {
    s.Field("targets", &Pointer::targets).Field("spare", &Pointer::spare).Field("clicked", &Pointer::clicked);
    s.Method("Poke", &Pointer::Poke).Method("Push", &Pointer::Push).Method("Say", &Pointer::Say);
  }
  void Poke() { ++pokes; }
  void Push(float by) { pushed += by; }
  void Say(const std::string& text) { said += text; }
  int pokes = 0;
  float pushed = 0;
  std::string said;
};

}  // namespace

// Stands outside the unnamed namespace, which is closed before it and opened again after it. The
// type is registered under the name that documents give as "type".
HOST_REGISTER_COMPONENT(Pointer)

namespace {

// Looks for a part of a line at any log level, so a test can give the stable start of a message
// and leave out the details that follow. It sees all captured lines, which is why the loops clear
// the log before each case.
bool LogHas(std::string_view part) {
  for (const auto& line : Host::Log::Captured())
    if (line.text.find(part) != std::string::npos) return true;
  return false;
}

class SceneLoading : public Testing::WorldFixture {
 protected:
  // The result is empty when the build is refused. The text must be well-formed JSON, since parse
  // throws on a syntax error before the loader is reached; only the content may be wrong.
  // "Scenes/Test" is the name that error messages begin with.
  std::optional<std::vector<Host::GameObject*>> Build(const char* text) {
    return Host::SceneLoader::BuildObjects(*world, nlohmann::json::parse(text), nullptr, "Scenes/Test");
  }
};

TEST_F(SceneLoading, ReferencesReadTwiceOrInsideAnOptionalLandInTheLiveField) {
  // The same component type named twice reads its fields again: the second read decides, and the
  // first read's references must not write into the list the second read replaced.
  auto roots = Build(R"({"objects": [
    {"name": "A"}, {"name": "B"}, {"name": "C"},
    {"name": "Holder", "components": [
      {"type": "Pointer", "fields": {"targets": ["A", "B", "C"], "spare": "B",
                                     "clicked": [{"ref": "Holder", "component": "Pointer", "method": "Poke"},
                                                 {"ref": "Holder", "component": "Pointer", "method": "Poke"}]}},
      {"type": "Pointer", "fields": {"targets": [null, "C"],
                                     "clicked": [{"ref": "Holder", "component": "Pointer", "method": "Poke"}]}}
    ]}]})");
  ASSERT_TRUE(roots);
  ASSERT_EQ(roots->size(), 4u);
  // Roots come back in document order, so index 3 is "Holder" and indices 0 to 2 are "A", "B" and
  // "C".
  auto* pointer = (*roots)[3]->GetComponent<Pointer>();
  // Two entries, not three or five: the second list replaces the first and is not added to it. A
  // reference left over from the first read would put "A" in the null slot or "B" where "C"
  // belongs.
  ASSERT_EQ(pointer->targets.size(), 2u);
  EXPECT_TRUE(pointer->targets[0].IsEmpty()) << "the second read said null";
  EXPECT_EQ(pointer->targets[1].Get(), (*roots)[2]);
  // The second read does not mention "spare", so the value from the first read stays.
  ASSERT_TRUE(pointer->spare.has_value());
  EXPECT_EQ(pointer->spare->Get(), (*roots)[1]) << "an optional reference resolves into the field";
  // The event follows the same rule as the list: the two listeners of the first read give way to
  // the one of the second, so one Invoke pokes once.
  ASSERT_EQ(pointer->clicked.bindings.size(), 1u);
  pointer->clicked.Invoke();
  EXPECT_EQ(pointer->pokes, 1);
}

TEST_F(SceneLoading, WrongTypedFieldIsOneErrorNamingFileAndFieldAndLeavesNothing) {
  struct Case {
    const char* document;
    const char* error;
  };
  // Values are not converted to fit: true is no layer number and 1 is no boolean. The first case
  // has an empty place between the colons because an object whose name is wrong has no name to
  // report. Some expected texts stop after the field name, so the wording that follows is free to
  // differ.
  const Case cases[] = {
      {R"({"objects": [{"name": 7}]})", R"(Scenes/Test: : "name" must be a string)"},
      {R"({"objects": [{"name": "N", "active": "yes"}]})", R"(Scenes/Test: N: "active": )"},
      {R"({"objects": [{"name": "N", "position": 3}]})", R"(Scenes/Test: N: "position": )"},
      {R"({"objects": [{"name": "N", "layer": 4000}]})", R"("layer": 4000 is not a layer)"},
      {R"({"objects": [{"name": "N", "layer": true}]})", R"(Scenes/Test: N: "layer": )"},
      {R"({"objects": [{"name": "N", "tag": []}]})", R"(Scenes/Test: N: "tag": )"},
      {R"({"objects": [{"name": "N", "components": [{"type": "Pointer", "enabled": 1}]}]})",
       R"("enabled" of Pointer must be true or false)"},
      {R"({"objects": [{"name": "N", "components": [{"type": "Pointer", "fields": {"targets": [{"ref": 3}]}}]}]})",
       "Scenes/Test: N > Pointer.targets: a reference is a path"},
      {R"({"objects": [{"name": "N", "components": [{"type": "Pointer", "fields": {"targets": "A"}}]}]})",
       "Scenes/Test: N > Pointer.targets: expected a list"},
  };
  for (const auto& c : cases) {
    // Without this, an error logged for an earlier case could satisfy a later one.
    Host::Log::ClearCaptured();
    EXPECT_FALSE(Build(c.document)) << c.document;
    EXPECT_TRUE(LogHas(c.error)) << "expected an error like '" << c.error << "' for " << c.document;
    // The object's own name is fine in the later cases, so it could have been created before the
    // bad field was read. It must be gone again once the build fails.
    EXPECT_EQ(world->Find("N"), nullptr) << "a failed build leaves nothing: " << c.document;
  }
}

// Any integer used to be cast into an enum field; the name lookups of logs then read past their
// tables (UBSan). A number or a name the enum does not have is refused like any wrong value.
TEST_F(SceneLoading, enum_field_outside_its_values_is_refused_naming_file_and_field) {
  struct Case {
    const char* component;
    const char* field;
    const char* value;    // JSON
    const char* error;    // empty: the scene builds
  };
  // The numbers probe both ends of the range and the ways a conversion could hide a mistake:
  // 18446744073709551615 is the largest unsigned 64-bit value and would become -1 if cast to a
  // signed type, and 1.5 would become 1 if cut off. The value 2 is accepted for the four
  // animations but refused for the two scroll directions, so the limit belongs to each enum.
  const Case cases[] = {
      {"AnimatedElement", "animation", "2147483647",
       "Scenes/Test: N > AnimatedElement.animation: 2147483647 is not one of its values (None, Fade, Slide, Scale)"},
      {"AnimatedElement", "animation", "-1", "AnimatedElement.animation: -1 is not one of its values"},
      {"AnimatedElement", "animation", "\"Sideways\"",
       "AnimatedElement.animation: unknown name 'Sideways' (one of None, Fade, Slide, Scale)"},
      {"AnimatedElement", "animation", "18446744073709551615", "AnimatedElement.animation: 18446744073709551615 is not"},
      {"AnimatedElement", "animation", "1.5", "AnimatedElement.animation: expected a name or a number"},
      {"ListScroller", "scrollDirection", "2", "ListScroller.scrollDirection: 2 is not one of its values (Vertical, Horizontal)"},
      {"Canvas", "renderMode", "3", "Canvas.renderMode: 3 is not one of its values"},
      {"VectorLine", "lineType", "9", "VectorLine.lineType: 9 is not one of its values (Continuous, Discrete, Points)"},
      {"VectorLine", "joins", "3", "VectorLine.joins: 3 is not one of its values (Fill, Weld, None)"},
      {"AnimatedElement", "animation", "2", ""},
      {"ListScroller", "scrollDirection", "\"Horizontal\"", ""},
  };
  for (const auto& c : cases) {
    // The value is pasted in as raw JSON, which is why names in the table carry their own quotes
    // and numbers do not.
    const std::string document = std::string(R"({"objects": [{"name": "N", "components": [{"type": ")") + c.component +
                                 R"(", "fields": {")" + c.field + R"(": )" + c.value + "}}]}]}";
    SCOPED_TRACE(document);
    Host::Log::ClearCaptured();
    const auto built = Build(document.c_str());
    // An empty expected error marks a case that must build, and must do so without logging an
    // error.
    if (*c.error == 0) {
      EXPECT_TRUE(built);
      EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u);
      // Removed at once, because failing cases check that no "N" exists; one left behind would
      // make any such case placed after it fail.
      if (built) world->DestroyImmediate((*built)[0]);
      continue;
    }
    EXPECT_FALSE(built);
    EXPECT_TRUE(LogHas(c.error)) << "expected an error like '" << c.error << "'";
    EXPECT_EQ(world->Find("N"), nullptr) << "a failed build leaves nothing";
  }
}

TEST_F(SceneLoading, ObjectsNestedTooDeeplyAreRefusedNotRecursedInto) {
  // The two values sit on either side of the limit: a leaf inside 100 wrappers still builds, one
  // more is refused.
  for (const int levels : {100, 101}) {
    Host::Log::ClearCaptured();
    nlohmann::json node = {{"name", "Leaf"}};
    // Builds the tree from the inside out: each pass makes the tree so far the single child of a
    // new object. After 100 passes the leaf lies 100 levels below the root.
    for (int i = 0; i < levels; ++i) node = {{"name", "N"}, {"children", nlohmann::json::array({node})}};
    const auto roots = Host::SceneLoader::BuildObjects(*world, {{"objects", {node}}}, nullptr, "Scenes/Deep");
    EXPECT_EQ(roots.has_value(), levels == 100) << levels << " levels";
    // The message must appear when the limit is passed and must be absent when it is just met.
    EXPECT_EQ(LogHas("objects nest more than 100 deep"), levels == 101) << levels << " levels";
  }
}

TEST_F(SceneLoading, SceneWithWrongTypedNameFailsAndIsNotLeftLoaded) {
  // The load does its work in the frame that follows, so the failure is read from the operation
  // afterwards and not from this call.
  auto op = world->LoadSceneAsync("BadName", Host::LoadSceneMode::Additive);
  Frame();
  EXPECT_TRUE(op->failed());
  EXPECT_TRUE(LogHas(R"("name" must be a string)"));
  // The scene must not count as loaded after the failure, and no object called "Kept" may remain
  // in the world.
  EXPECT_FALSE(world->GetSceneByName("BadName").isLoaded());
  EXPECT_EQ(world->Find("Kept"), nullptr);
  Frame();  // the frame loop goes on
}

TEST_F(SceneLoading, AListenerPassesItsOneArgumentAndAWrongKindIsRefused) {
  const auto built = Build(R"({"objects": [{"name": "P", "components": [{"type": "Pointer", "fields": {"clicked": [
      {"ref": "P", "component": "Pointer", "method": "Push", "argument": 2.5},
      {"ref": "P", "component": "Pointer", "method": "Say", "argument": "hi"},
      {"ref": "P", "component": "Pointer", "method": "Poke"}]}}]}]})");
  ASSERT_TRUE(built.has_value());
  auto* pointer = built->front()->GetComponent<Pointer>();
  // Invoked twice to show that the stored arguments are used again on each call: 2.5 + 2.5 gives
  // 5, and "hi" is added twice.
  pointer->clicked.Invoke();
  pointer->clicked.Invoke();
  EXPECT_FLOAT_EQ(pointer->pushed, 5);
  EXPECT_EQ(pointer->said, "hihi");
  EXPECT_EQ(pointer->pokes, 2);

  // Three ways for an argument not to match its method: a text where a number is needed, none
  // where one is needed, and one where the method takes none. All are refused while the scene is
  // built, not when the event is invoked.
  for (const char* bad : {R"({"ref": "Q", "component": "Pointer", "method": "Push", "argument": "far"})",
                          R"({"ref": "Q", "component": "Pointer", "method": "Push"})",
                          R"({"ref": "Q", "component": "Pointer", "method": "Poke", "argument": true})"}) {
    Host::Log::ClearCaptured();
    const std::string scene = std::string(R"({"objects": [{"name": "Q", "components": [{"type": "Pointer", "fields": {"clicked": [)") +
                              bad + "]}}]}]}";
    EXPECT_FALSE(Build(scene.c_str()).has_value()) << bad;
    EXPECT_TRUE(LogHas("as \"argument\"")) << bad;
  }
}

}  // namespace
