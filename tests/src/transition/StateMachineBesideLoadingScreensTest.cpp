// The state machine's transition key and the loading screens' namespace once shared the name
// Velmora::Transition, so no file could include both; the puzzle flow needs both.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/FiniteStateMachine.h"
#include "transition/LoadingSceneData.h"
#include "transition/TransitionManager.h"

namespace Velmora {
namespace {

enum class Flow { Loading, Playing };
enum class Cmd { Loaded };

TEST(StateMachineBesideLoadingScreens, BothNamesCompileAndWorkInOneFile) {
  const auto data = Transition::LoadingSceneData::FromJson(nlohmann::json{{"kind", "cloud"}});
  std::string seen;
  FiniteStateMachine<Flow, Cmd> flow(Flow::Loading);
  flow.RegisterTransition(Cmd::Loaded, Flow::Loading, Flow::Playing,
                          Host::Action([&] { seen = data ? data->TransitionType() : "no data"; }));
  flow.ExecuteCommand(Cmd::Loaded);
  EXPECT_EQ(flow.CurrentState(), Flow::Playing);
  EXPECT_EQ(seen, "cloud");
  EXPECT_EQ(flow.GetTransitionHistory().at(0), (StateMachine::Transition<Flow, Cmd>(Flow::Loading, Cmd::Loaded)));
  EXPECT_TRUE(Transition::TransitionManager::IsNull()) << "nothing made a transition manager";
}

}  // namespace
}  // namespace Velmora
