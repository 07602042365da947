// Sprite collections from JSON, sprites by frame name, flips, text meshes and the sprite animator.
#include <gtest/gtest.h>

#include "host/sprites/Sprite.h"
#include "host/sprites/SpriteAnimator.h"
#include "host/sprites/TextMesh.h"
#include "host/tween/Tweens.h"
#include "support/WorldFixture.h"

using namespace Host;

namespace {

// The fixture builds sprites in a fresh world, and the tests change them directly, through an
// animator or through tweens. Game time moves only when a test calls Frames, so a state that
// depends on time is read right after a known number of frames. Refused names are checked twice:
// by the returned value and by the text in the captured log.
class SpriteTest : public Testing::WorldFixture {
 protected:
  // EXPECT is used because the ASSERT macros return void and cannot stand in a function that
  // returns a value. A failed load is therefore recorded and the sprite is still handed back.
  Sprite* MakeSprite() {
    auto* s = world->CreateObject("S")->AddComponent<Sprite>();
    EXPECT_TRUE(s->SetSprite("TestPieces", "a"));
    return s;
  }
};

TEST_F(SpriteTest, CollectionLoadsAndLeavesBadEntriesOut) {
  auto c = SpriteCollection::Load("TestPieces");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->frames.size(), 3u);
  EXPECT_EQ(c->Frame(0)->shape, SpriteShape::Diamond);
  EXPECT_EQ(c->Frame(0)->width, 128) << "the first of two frames named a stays";
  EXPECT_TRUE(Log::Contains("Sprites/TestPieces: frame 'a' is listed twice; the first one stays."));
  // One unknown frame drops the whole clip, so the lookup gives null instead of a shortened clip.
  EXPECT_EQ(c->GetClipByName("broken"), nullptr);
  EXPECT_TRUE(Log::Contains("Sprites/TestPieces: clip 'broken' names the unknown frame 'nope'; the clip is left out."));
  EXPECT_EQ(SpriteCollection::Load("../Secrets"), nullptr);
  EXPECT_EQ(SpriteCollection::Load("Missing"), nullptr);
  EXPECT_TRUE(SpriteCollection::Load("Effects")) << "the game's own collection";
}

TEST_F(SpriteTest, FramesByNameAndUnknownOnesKeepTheSprite) {
  Sprite* s = MakeSprite();
  EXPECT_EQ(s->CurrentSpriteName(), "a");
  // Frame a is 128 wide and measures 2 units at scale 1, so 64 of its pixels make one unit.
  EXPECT_EQ(s->WorldSize(), Vector2(2, 1));
  EXPECT_TRUE(s->SetSprite("c"));
  EXPECT_EQ(s->spriteId(), 2);
  EXPECT_FALSE(s->SetSprite("zz"));
  EXPECT_EQ(s->CurrentSpriteName(), "c");
  EXPECT_TRUE(Log::Contains("Sprite frame 'zz' not found in collection 'TestPieces'."));
  EXPECT_TRUE(s->SetSprite("Other", "y"));
  EXPECT_EQ(s->Collection()->name, "Other");
}

TEST_F(SpriteTest, FlipsAreScaleSigns) {
  Sprite* s = MakeSprite();
  s->scale = {2, 3, 1};
  s->SetFlipX(true);
  EXPECT_TRUE(s->FlipX());
  EXPECT_FALSE(s->FlipY());
  EXPECT_EQ(s->scale, Vector3(-2, 3, 1));
  s->SetFlipX(true);
  EXPECT_EQ(s->scale.x, -2) << "flipping twice to the same side changes nothing";
  // The size stays positive under a flip: 2 * |-2| = 4 wide and 1 * 3 = 3 high.
  EXPECT_EQ(s->WorldSize(), Vector2(4, 3));
}

TEST_F(SpriteTest, AnimatorStepsFramesInGameTime) {
  Sprite* s = MakeSprite();
  auto* animator = s->gameObject()->AddComponent<SpriteAnimator>();
  int completed = 0;
  animator->AnimationCompleted.AddListener([&](SpriteAnimator*) { ++completed; });
  ASSERT_TRUE(animator->Play("spin"));
  Frames(7);  // 0.117 s at 10 fps: second frame
  EXPECT_EQ(s->CurrentSpriteName(), "b");
  // The count runs on from the 7 frames before: 25 / 60 s is 0.417 s, which is step 4 at 10 fps.
  Frames(18);  // 0.417 s: wrapped to the first again... then the second
  EXPECT_EQ(s->CurrentSpriteName(), "b");
  ASSERT_TRUE(animator->Play("pop"));
  EXPECT_EQ(s->CurrentSpriteName(), "c");
  Frames(15);
  EXPECT_EQ(s->CurrentSpriteName(), "b");
  // The count covers the whole test: spin, wrapped and then replaced, raised nothing, and the end
  // of pop raised one event.
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(animator->Playing());
  EXPECT_FALSE(animator->Play("nope"));
  EXPECT_TRUE(Log::Contains("Sprite animator on S: no clip named 'nope'."));
}

TEST_F(SpriteTest, ColourTweensReachSpritesAndTextMeshes) {
  Sprite* s = MakeSprite();
  auto* text = world->CreateObject("T")->AddComponent<TextMesh>();
  Tweens::Fade(*s, 0, 0.5f);
  Tweens::ColorTo(*text, Color::black(), 0.5f);
  // Half a second is 30 frames; the 31st carries both tweens past their end, so the exact end
  // values can be compared.
  Frames(31);
  EXPECT_FLOAT_EQ(s->color.a, 0);
  EXPECT_EQ(text->color, Color::black());
  EXPECT_GT(text->CommitCount(), 0) << "a text mesh is committed after each change";
}

}  // namespace
