// The hint targets the hint mode makes for pieces and puzzle actors.
#include <gtest/gtest.h>

#include "board/grid/IsoCell.h"
#include "board/grid/IsoPolyomino.h"
#include "dialogue/PuzzleActor.h"
#include "hintmode/PuzzleActorHintTarget.h"
#include "hintmode/PuzzlePieceHintTarget.h"
#include "host/iso/IsoProjection.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/GameObject.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora::Puzzle::Hints;
using Host::Vector3;

// World points agree to well under a pixel.
constexpr float Tolerance = 1e-5f;

// Builds pieces straight from cells at chosen isometric positions, with no HUD or puzzle around
// them.
class HintTarget : public Testing::WorldFixture {
 protected:
  Velmora::Logic::Iso::IsoPolyomino* MakePiece(const std::string& name, const std::vector<Vector3>& cells) {
    Host::GameObject* object = world->CreateObject(name);
    auto* piece = object->AddComponent<Velmora::Logic::Iso::IsoPolyomino>();
    for (const Vector3& iso : cells) {
      Host::GameObject* cell = world->CreateObject("Cell", &object->transform());
      // The position is set before the IsoCell is added, so the cell component joins an object
      // that already stands in its place.
      cell->AddComponent<Host::IsoTransform>()->SetPosition(iso);
      cell->AddComponent<Velmora::Logic::Iso::IsoCell>();
    }
    return piece;
  }
};

TEST_F(HintTarget, TwoCellPieceMarkerSitsAtTheMidpointLoweredByPointFour) {
  auto* piece = MakePiece("Ottoman", {{2, 0, 3}, {3, 0, 3}});
  PuzzlePieceHintTarget target;
  target.Initialize(piece);
  EXPECT_EQ(target.Name(), "Ottoman");
  EXPECT_EQ(target.PuzzlePiece(), piece);
  // The x values 2 and 3 average to 2.5, z stays 3, and y goes from 0 down to -0.4. The expected
  // point is projected to world space first, because the target answers in world coordinates.
  EXPECT_LT(Vector3::Distance(Host::IsoProjection::IsoToWorld({2.5f, -0.4f, 3}), target.CalculateWorldPos()), Tolerance);
}

TEST_F(HintTarget, PieceTargetWithoutItsPieceIsEmptyAtTheOrigin) {
  auto* piece = MakePiece("Lamp", {{1, 0, 1}});
  PuzzlePieceHintTarget target;
  // A target that was never initialized already answers with the origin instead of failing.
  EXPECT_LT(Vector3::Distance({}, target.CalculateWorldPos()), Tolerance);
  target.Initialize(piece);
  // Nobody tells the target that its piece is gone. After the frame that completes the
  // destruction, its reads must come back null, empty and at the origin by themselves.
  world->Destroy(piece->gameObject());
  Frame();
  EXPECT_EQ(target.PuzzlePiece(), nullptr);
  EXPECT_EQ(target.Name(), "");
  EXPECT_LT(Vector3::Distance({}, target.CalculateWorldPos()), Tolerance);
}

TEST_F(HintTarget, ActorTargetIsNamedAfterTheActorAtItsAnchorsWorldPosition) {
  Host::GameObject* object = world->CreateObject("Nalweh Puppet");
  object->transform().SetPosition({1.5f, -2, 0});
  auto* actor = object->AddComponent<Velmora::Dialogue::PuzzleActor>();
  actor->actorName = "Nalweh";
  PuzzleActorHintTarget target;
  target.Initialize(actor);
  EXPECT_EQ(target.Name(), "Nalweh");
  EXPECT_EQ(target.Actor(), actor);
  EXPECT_LT(Vector3::Distance({1.5f, -2, 0}, target.CalculateWorldPos()), Tolerance) << "no anchor: the actor itself";
  Host::GameObject* anchor = world->CreateObject("Hint Anchor", &object->transform());
  // SetPosition works in world space: taken as an offset from the puppet at (1.5, -2), the same
  // numbers would land at (3, -3) and miss the check below.
  anchor->transform().SetPosition({1.5f, -1, 0});
  actor->hintIndicatorPos = Host::Handle<Host::GameObject>(anchor);
  // The anchor was assigned after Initialize, so the position has to be worked out on each call
  // rather than remembered from the start.
  EXPECT_LT(Vector3::Distance({1.5f, -1, 0}, target.CalculateWorldPos()), Tolerance);
}

}  // namespace
