// The custom-action registry: registration, lookup, reusable invocation and its parameter pool.
#include <gtest/gtest.h>

#include <algorithm>

#include "sequencer/CustomSequenceActionRegistrar.h"
#include "support/WorldFixture.h"

using namespace Velmora::Custom::DialogueSystem;
using Params = std::vector<CustomActionParam*>;

namespace {

// The registrar is one shared instance, not an object made per test, so each case registers under
// names that no other case uses.
class CustomActionRegistryTest : public Testing::WorldFixture {
 protected:
  CustomSequenceActionRegistrar& registrar = *CustomSequenceActionRegistrar::Instance();
};

// A duplicate registration is logged and dropped, so the first callback keeps the name. After
// removal both lookups answer null, and removing the name again only writes a log line.
TEST_F(CustomActionRegistryTest, SecondRegistrationKeepsTheFirstAndDeregisterRemovesTheName) {
  int first = 0, second = 0;
  registrar.Register("dim-background", CustomActionCallback([&](const Params&) { ++first; }));
  registrar.Register("dim-background", CustomActionCallback([&](const Params&) { ++second; }));
  EXPECT_TRUE(Host::Log::Contains("Attempted to register a custom action which is already registered: dim-background"));
  // One call tells the two callbacks apart: the counters end at 1 and 0, where a replacement would
  // give 0 and 1.
  registrar.GetActionInstance("dim-background")->Perform();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  registrar.Deregister("dim-background");
  EXPECT_EQ(registrar.GetActionDefinition("dim-background"), nullptr);
  EXPECT_EQ(registrar.GetActionInstance("dim-background"), nullptr);
  registrar.Deregister("dim-background");
  EXPECT_TRUE(Host::Log::Contains("Attempted to deregister a custom action which has not been registered: dim-background"));
  EXPECT_EQ(registrar.GetActionDefinition("Dim-Background"), nullptr) << "names compare exactly";
}

// The types given to Register fix the number and order of the parameters, and the setters fill
// them by index before Perform passes them on.
TEST_F(CustomActionRegistryTest, ParametersArriveTypedAndEmptyForActionsWithoutAny) {
  std::vector<std::string> seen;
  registrar.Register(
      "typed",
      CustomActionCallback([&](const Params& p) {
        seen.push_back(Host::Format("{0} {1} {2} {3}", p[0]->boolValue, p[1]->floatValue, p[2]->intValue, p[3]->stringValue));
        EXPECT_EQ(p[3]->dataType, CustomActionDataType::String);
      }),
      CustomActionDataType::Bool, CustomActionDataType::Float, CustomActionDataType::Int, CustomActionDataType::String);
  // Starts at a value the callback cannot produce here, so a callback that never ran would not
  // pass for an empty parameter list.
  std::size_t emptyCount = 99;
  registrar.Register("none", CustomActionCallback([&](const Params& p) { emptyCount = p.size(); }));

  CustomActionInst* inst = registrar.GetActionInstance("typed");
  inst->SetBoolParameter(0, true);
  inst->SetFloatParameter(1, 2.5f);
  inst->SetIntParameter(2, -3);
  inst->SetStringParameter(3, "ant");
  inst->Perform();
  // Fetched after an action with four parameters, so none of those may be left over in this call.
  registrar.GetActionInstance("none")->Perform();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "True 2.5 -3 ant");
  EXPECT_EQ(emptyCount, 0u);
}

// Parameter objects are reused between actions, so a callback that kept the pointers would later
// see another action's values.
TEST_F(CustomActionRegistryTest, FiringsShareParameterObjectsAndThePoolOnlyGrowsOnce) {
  std::vector<const CustomActionParam*> firstSeen, secondSeen;
  registrar.Register("two", CustomActionCallback([&](const Params& p) { firstSeen.assign(p.begin(), p.end()); }),
                     CustomActionDataType::Int, CustomActionDataType::Int);
  registrar.Register("other", CustomActionCallback([&](const Params& p) { secondSeen.assign(p.begin(), p.end()); }),
                     CustomActionDataType::Int, CustomActionDataType::Int);
  registrar.GetActionInstance("two")->Perform();
  registrar.GetActionInstance("other")->Perform();
  // Only the set of objects matters. Sorting the addresses removes the order in which they were
  // handed out.
  std::sort(firstSeen.begin(), firstSeen.end());
  std::sort(secondSeen.begin(), secondSeen.end());
  EXPECT_EQ(firstSeen, secondSeen) << "the same parameter objects serve both actions";

  registrar.Register("five", CustomActionCallback([](const Params&) {}), CustomActionDataType::Int,
                     CustomActionDataType::Int, CustomActionDataType::Int, CustomActionDataType::Int,
                     CustomActionDataType::Int);
  CustomActionInst* inst = registrar.GetActionInstance("five");
  EXPECT_EQ(inst->CreatedCount(), 5u) << "three made in advance, two more on demand";
  EXPECT_EQ(inst->UnusedCount(), 0u);
  // The earlier pointer is still used for counting although another action is fetched: of the 5
  // objects made, "two" takes 2, which leaves 3 unused.
  registrar.GetActionInstance("two");
  EXPECT_EQ(inst->UnusedCount(), 3u);
  registrar.GetActionInstance("five");
  // Five are needed again: the 2 in use and the 3 unused cover that, so the total stays at 5.
  EXPECT_EQ(inst->CreatedCount(), 5u);
}

TEST_F(CustomActionRegistryTest, PerformRefusesWithoutADefinitionOrWithTheWrongParameterCount) {
  // An instance made directly, not fetched through the registrar, has no definition yet; Perform
  // logs this and returns.
  CustomActionInst fresh;
  fresh.Perform();
  EXPECT_TRUE(Host::Log::Contains("Attempted to perform custom action when the action definition has not been set."));
  int runs = 0;
  registrar.Register("one", CustomActionCallback([&](const Params&) { ++runs; }), CustomActionDataType::Float);
  CustomActionInst* inst = registrar.GetActionInstance("one");
  // Fetching "one" has already set up its single parameter, so this adds a second and makes the
  // count 2 against an expected 1. Perform must refuse before it calls the callback, which the
  // zero in runs shows.
  inst->AllocateNextParam();
  inst->Perform();
  EXPECT_TRUE(Host::Log::Contains("Attempted to perform custom action without all its parameters set. Expected 1, have 2"));
  EXPECT_EQ(runs, 0);
}

// The callback removes its own entry in the middle of the call, so Perform cannot count on the
// registry still holding the action when the callback returns.
TEST_F(CustomActionRegistryTest, AnActionMayDeregisterItselfWhileItRuns) {
  int runs = 0;
  registrar.Register("once", CustomActionCallback([&](const Params&) {
                       ++runs;
                       registrar.Deregister("once");
                     }));
  registrar.GetActionInstance("once")->Perform();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(registrar.IsRegistered("once"));
}

}  // namespace
