// Scenes from JSON: callback order, references between objects, loads and unloads by frame.
#include <gtest/gtest.h>

#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/scenes/SceneLoader.h"
#include "support/WorldFixture.h"

namespace {

// Loads, copies, moves and destroys objects and compares the order of their callbacks, which
// Recorder components append to one list shared by the whole process. Scene loads, unloads and
// Destroy are only requested by their calls and take effect when a frame runs, so the tests follow
// them with Frame(). Instantiating, adding components and switching objects on or off call back
// inside the call itself. Handles show whether an object is still there.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Writes its label and the callback's name to the shared list. The label already holds the scene's
// value in Awake, so fields have to be filled before the object wakes.
class Recorder : public Host::Component {
 public:
  std::string label;
  Host::Handle<Host::GameObject> other;

  // Names the two fields that scene data can set; other is written there as a path and resolved to
  // a handle.
  static void Describe(Host::ComponentSchema<Recorder>& s) {
    s.Field("label", &Recorder::label).Field("other", &Recorder::other);
  }

  void Awake() override { Calls().push_back(label + ".Awake"); }
  void OnEnable() override { Calls().push_back(label + ".OnEnable"); }
  void Start() override { Calls().push_back(label + ".Start"); }
  void Update() override {
    // Only the first Update is listed, so the expected lists do not grow with the number of frames
    // a test runs.
    if (updates++ == 0) Calls().push_back(label + ".Update");
  }
  void OnDisable() override { Calls().push_back(label + ".OnDisable"); }
  void OnDestroy() override { Calls().push_back(label + ".OnDestroy"); }

  int updates = 0;
};

}  // namespace

HOST_REGISTER_COMPONENT(Recorder)

namespace {

class SceneLifecycle : public Testing::WorldFixture {
 protected:
  // The list outlives each test, so it is emptied here or the calls of an earlier test would show
  // up in the next.
  SceneLifecycle() { Calls().clear(); }
};

TEST_F(SceneLifecycle, LoadedSceneWakesInFileOrderThenStartsAndUpdatesNextFrame) {
  std::vector<std::string> loadedAt;
  // Notes the scene with the frame of the event: "Lifecycle@1" means loaded in the first frame
  // after the request.
  world->sceneLoaded.AddListener(Host::Delegate<void(Host::Scene, Host::LoadSceneMode)>(
      [&](Host::Scene s, Host::LoadSceneMode) { loadedAt.push_back(s.name() + "@" + std::to_string(world->time().frameCount)); }));
  auto op = world->LoadSceneAsync("Lifecycle", Host::LoadSceneMode::Additive);
  EXPECT_FALSE(op->isDone());
  EXPECT_TRUE(Calls().empty()) << "nothing is built inside the load call";
  Frame();
  ASSERT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());
  EXPECT_EQ(loadedAt, std::vector<std::string>{"Lifecycle@1"});
  // The inactive child is neither woken nor enabled.
  const std::vector<std::string> expected{"first.Awake",  "first.OnEnable", "second.Awake", "second.OnEnable",
                                          "first.Start",  "second.Start",   "first.Update", "second.Update"};
  // Each object wakes and is enabled before the next one, but Start waits until all have woken,
  // and Update until all have started.
  EXPECT_EQ(Calls(), expected);
}

TEST_F(SceneLifecycle, ReferencesBetweenObjectsResolveByPath) {
  world->LoadSceneAsync("Lifecycle", Host::LoadSceneMode::Additive);
  Frame();
  auto* second = world->Find("Second");
  ASSERT_NE(second, nullptr);
  auto* recorder = second->GetComponent<Recorder>();
  ASSERT_TRUE(recorder->other);
  EXPECT_EQ(recorder->other->name, "First");
  auto* child = second->transform().Find("Child")->gameObject();
  auto* childRecorder = child->GetComponent<Recorder>();
  // From Second/Child, the first ".." leads to Second and the next to the scene's top level, where
  // First lies.
  EXPECT_EQ(childRecorder->other->name, "First") << "relative path ../../First";
  // Found through its inactive child only when asked to include inactive ones.
  EXPECT_EQ(second->GetComponentsInChildren<Recorder>().size(), 1u);
  // One is Second's own recorder; the inactive child adds the other.
  EXPECT_EQ(second->GetComponentsInChildren<Recorder>(true).size(), 2u);
}

TEST_F(SceneLifecycle, DestroyTakesEffectAtEndOfFrameAndEmptiesHandles) {
  world->LoadSceneAsync("Lifecycle", Host::LoadSceneMode::Additive);
  Frame();
  // Drops the callbacks of loading, so the comparison below sees only those of destroying.
  Calls().clear();
  auto* second = world->Find("Second");
  Host::Handle<Recorder> handle(second->GetComponent<Recorder>());
  Host::Handle<Host::GameObject> object(second);
  world->Destroy(second);
  EXPECT_TRUE(handle) << "still there until the frame's end";
  Frame();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(object);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"second.OnDisable", "second.OnDestroy"}))
      << "the never-woken child gets no callbacks";
}

TEST_F(SceneLifecycle, DestroyedComponentHandleReadsEmpty) {
  auto* object = world->CreateObject("Holder");
  auto* recorder = object->AddComponent<Recorder>();
  Host::Handle<Recorder> handle(recorder);
  // Destroys the component alone; its object stays and can still be asked for it afterwards.
  world->Destroy(recorder);
  Frame();
  EXPECT_FALSE(handle);
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
}

TEST_F(SceneLifecycle, PersistentObjectSurvivesUnloadOfItsFirstScene) {
  world->LoadSceneAsync("Lifecycle", Host::LoadSceneMode::Single);
  Frame();
  Host::Handle<Host::GameObject> first(world->Find("First"));
  // Has to come before the next Single load, which takes away everything else in the old scene,
  // Second included.
  world->DontDestroyOnLoad(first.Get());
  std::vector<std::string> unloaded;
  world->sceneUnloaded.AddListener(
      Host::Delegate<void(Host::Scene)>([&](Host::Scene s) { unloaded.push_back(s.name()); }));
  world->LoadSceneAsync("Other", Host::LoadSceneMode::Single);
  Frame();
  EXPECT_EQ(unloaded, std::vector<std::string>{"Lifecycle"});
  EXPECT_TRUE(first);
  EXPECT_EQ(world->Find("Second"), nullptr);
  EXPECT_NE(world->Find("Other"), nullptr);
  EXPECT_EQ(world->GetActiveScene().name(), "Other");
  EXPECT_EQ(world->FindObjectsOfType<Recorder>().size(), 2u) << "the kept object and the new scene's";
}

TEST_F(SceneLifecycle, SceneOperationsCompleteInTheOrderStarted) {
  world->LoadSceneAsync("Lifecycle", Host::LoadSceneMode::Additive);
  Frame();
  std::vector<std::string> order;
  auto unload = world->UnloadSceneAsync("Lifecycle");
  auto load = world->LoadSceneAsync("Other", Host::LoadSceneMode::Additive);
  // The listeners are added before the frame runs, because both operations complete within it.
  unload->completed.AddListener(Host::Action([&] { order.push_back("unload"); }));
  load->completed.AddListener(Host::Action([&] { order.push_back("load"); }));
  Frame();
  EXPECT_EQ(order, (std::vector<std::string>{"unload", "load"}));
}

TEST_F(SceneLifecycle, UnknownOrBrokenSceneFailsWithAnErrorAndLeavesNothing) {
  struct Case {
    std::string name;
    std::string error;
  };
  const Case cases[] = {
      {"Nowhere", "Scene 'Nowhere' could not be loaded: no scene of that name exists."},
      {"../Secret", "Scene '../Secret' could not be loaded: the name is not a valid scene name."},
      {"Broken", "Scene 'Broken' could not be loaded: its data is broken."},
  };
  for (const auto& c : cases) {
    auto op = world->LoadSceneAsync(c.name, Host::LoadSceneMode::Additive);
    Frame();
    // A failed load still counts as done, so code that waits for isDone does not wait forever;
    // failed() tells the outcome.
    EXPECT_TRUE(op->isDone()) << c.name;
    EXPECT_TRUE(op->failed()) << c.name;
    EXPECT_TRUE(Host::Log::Contains(c.error)) << c.error;
  }
  EXPECT_EQ(world->Find("Good"), nullptr);
  EXPECT_TRUE(Calls().empty());
  // None of the three failures may leave an object, a callback or a half-loaded scene behind.
  EXPECT_EQ(world->sceneCount(), 1) << "only the start scene";
}

TEST_F(SceneLifecycle, InstantiateCopiesFieldsAndPointsInnerReferencesAtTheCopy) {
  auto* original = Host::InstantiateTemplate("Templates/Pair");
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(Calls().front(), "pair.Awake") << "an active template wakes inside the call";
  Calls().clear();
  // Changed after the template was built, so the position found on the copy proves that the live
  // object was copied and not the template's data.
  original->transform().localPosition = {2, 3, 0};
  auto* copy = world->Instantiate(original);
  ASSERT_NE(copy, nullptr);
  // The parent wakes and is enabled before its child, all within the Instantiate call.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"pair.Awake", "pair.OnEnable", "inner.Awake", "inner.OnEnable"}));
  auto* recorder = copy->GetComponent<Recorder>();
  EXPECT_EQ(recorder->label, "pair");
  ASSERT_TRUE(recorder->other);
  // A reference to an object inside the copied tree has to move to its counterpart; left alone, it
  // would still point into the original.
  EXPECT_EQ(recorder->other.Get(), copy->transform().Find("Inner")->gameObject());
  EXPECT_EQ(copy->transform().position(), Host::Vector3(2, 3, 0));
}

TEST_F(SceneLifecycle, DeactivatingCallsDisableAndReactivatingEnables) {
  auto* object = world->CreateObject("Holder");
  object->AddComponent<Recorder>();
  object->SetActive(false);
  object->SetActive(true);
  // The label is empty, so each entry starts with a dot. Awake comes once only, and Start is
  // missing because no frame runs.
  EXPECT_EQ(Calls(), (std::vector<std::string>{".Awake", ".OnEnable", ".OnDisable", ".OnEnable"}));
}

}  // namespace

// Two scenes are loaded in one frame, then First changes scene, so each unload shows which scene
// an object belongs to at that moment.
TEST_F(SceneLifecycle, MovedRootObjectLeavesWithItsNewScene) {
  world->LoadSceneAsync("Lifecycle", Host::LoadSceneMode::Additive);
  world->LoadSceneAsync("Other", Host::LoadSceneMode::Additive);
  Frame();
  Host::Handle<Host::GameObject> first(world->Find("First"));
  Host::Handle<Host::GameObject> second(world->Find("Second"));
  ASSERT_TRUE(first && second);
  const Host::Scene other = world->GetSceneByName("Other");
  EXPECT_TRUE(world->MoveGameObjectToScene(first.Get(), other));
  EXPECT_EQ(first->sceneHandle(), other.handle);
  // The refused move leaves First in Other, which is why it goes when that scene is unloaded
  // below.
  EXPECT_FALSE(world->MoveGameObjectToScene(first.Get(), world->GetSceneByName("Nowhere")))
      << "a scene that is not loaded takes nothing";
  world->UnloadSceneAsync("Lifecycle");
  Frame();
  EXPECT_TRUE(first) << "moved before its old scene went";
  EXPECT_FALSE(second);
  world->UnloadSceneAsync("Other");
  Frame();
  EXPECT_FALSE(first) << "unloaded with its new scene";
}
