// Extension utilities: descendant walks, sibling indices, rectangle meshes, overlaps, loadable paths.
#include <gtest/gtest.h>

#include "effects/GeometryUtils.h"
#include "effects/MaterialExtensions.h"
#include "effects/TextureUtils.h"
#include "host/camera/Camera.h"
#include "host/input/Screen.h"
#include "host/render/ImmediateDraw.h"
#include "host/render/Texture2D.h"
#include "effects/MeshExtensions.h"
#include "effects/RectExtensions.h"
#include "effects/SceneObjectExtensions.h"
#include "effects/StringExtensions.h"
#include "effects/TransformExtensions.h"
#include "effects/VectorExtensions.h"
#include "EffectsTestSupport.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/ui/RectTransform.h"

using namespace Velmora;
using Host::Color;
using Host::Rect;

namespace {

// Builds small object trees in a fresh world and checks the helpers on them. The plain TEST cases
// further down need no world, as they work on values, textures and recorded draws.
class ExtensionsTest : public Testing::EffectsFixture {
 protected:
  // Without a parent the object becomes a root of the scene, which matters where root siblings are
  // counted.
  Host::GameObject* Make(const char* name, Host::GameObject* parent = nullptr) {
    return world->CreateObject(name, parent ? &parent->transform() : nullptr);
  }
  // Joins the names in visiting order, so one string comparison checks the whole walk. The root is
  // not visited itself, so an object without children gives an empty string.
  std::string Walk(Host::GameObject* root) {
    std::string names;
    SceneObjectExtensions::ForeachDescendant(*root, [&](Host::GameObject& g) { names += g.name; });
    return names;
  }
};

TEST_F(ExtensionsTest, DescendantWalkIsDepthFirstParentsFirst) {
  auto* lone = Make("lone");
  EXPECT_EQ(Walk(lone), "");
  auto* a = Make("a");
  auto* b = Make("b", a);
  Make("c", b);
  EXPECT_EQ(Walk(a), "bc");
  Make("d", a);
  EXPECT_EQ(Walk(a), "bcd");
  // e goes under b and f under e, so both come before d although they were made later: the whole
  // branch of b is finished first.
  auto* e = Make("e", b);
  Make("f", e);
  EXPECT_EQ(Walk(a), "bcefd");
}

TEST_F(ExtensionsTest, NextSiblingIndexAmongChildrenAndRoots) {
  auto* parent = Make("p");
  auto* first = Make("1", parent);
  Make("2", parent);
  auto* last = Make("3", parent);
  // The first child has index 0, so its next sibling is 1. The last child has none and gives -1.
  EXPECT_EQ(TransformExtensions::GetNextSiblingIndex(first->transform()), 1);
  EXPECT_EQ(TransformExtensions::GetNextSiblingIndex(last->transform()), -1);
  // Roots of the scene: Host, p, then r.
  auto* root = Make("r");
  EXPECT_EQ(TransformExtensions::GetNextSiblingIndex(parent->transform()), 2);
  EXPECT_EQ(TransformExtensions::GetNextSiblingIndex(root->transform()), -1);
  // FindChild takes either a predicate or a name. It returns null when nothing matches, so only
  // the call that must succeed is dereferenced.
  EXPECT_EQ(SceneObjectExtensions::FindChild(*parent, [](Host::GameObject& g) { return g.name == "2"; })->name, "2");
  EXPECT_EQ(SceneObjectExtensions::FindChild(*parent, std::string("nope")), nullptr);
}

TEST_F(ExtensionsTest, ChildIsMadeAtTheParentsOrigin) {
  auto* parent = Make("p");
  parent->transform().SetPosition({5, 5, 0});
  // An empty name falls back to the default one. The child's world position equals the parent's,
  // so it starts with no offset of its own.
  auto* child = SceneObjectExtensions::CreateChild(*parent, "");
  EXPECT_EQ(child->name, "New Game Object");
  EXPECT_EQ(child->transform().position(), Host::Vector3(5, 5, 0));
  EXPECT_EQ(TransformExtensions::rectTransform(child->transform()), nullptr);
  auto* rect = child->AddComponent<Host::RectTransform>();
  EXPECT_EQ(TransformExtensions::rectTransform(child->transform()), rect);
}

TEST_F(ExtensionsTest, RectangleMeshesAndTheirGradient) {
  // The size given becomes corner 2 itself, (2, 1, 3). Of the two colours the first goes to
  // corners 0 and 1 and the second to corners 2 and 3.
  auto mesh = MeshExtensions::CreateRectangularMesh("quad", {2, 1, 3}, false, std::vector<Color>{Color::red(), Color::blue()});
  ASSERT_EQ(mesh->vertexCount(), 4);
  EXPECT_EQ(mesh->vertices[2], Host::Vector3(2, 1, 3));
  // The two triangles share the diagonal from corner 0 to corner 2.
  EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(mesh->colors[0], Color::red());
  EXPECT_EQ(mesh->colors[1], Color::red());
  EXPECT_EQ(mesh->colors[2], Color::blue());
  EXPECT_EQ(mesh->colors[3], Color::blue());
  // With the flag set the same two triangles are listed in reverse, 0,2,3 as 3,2,0 and 0,1,2 as
  // 2,1,0, which turns their winding round.
  EXPECT_EQ(MeshExtensions::CreateRectangularMesh("r", {1, 1, 0}, true)->triangles, (std::vector<int>{3, 2, 0, 2, 1, 0}));

  auto* go = GeometryUtils::CreateRectangle("Overlay", {1, 1, 0}, false, nullptr, Color::green(), 10, &hostObject->transform());
  EXPECT_EQ(go->name, "Overlay");
  EXPECT_EQ(go->layer, 10);
  EXPECT_EQ(go->transform().parent(), &hostObject->transform());
  ASSERT_TRUE(go->GetComponent<Host::MeshFilter>());
  EXPECT_EQ(go->GetComponent<Host::MeshFilter>()->mesh->colors[0], Color::green());
  EXPECT_TRUE(go->GetComponent<Host::MeshRenderer>());
}

TEST_F(ExtensionsTest, CameraSizedRectangleCoversTheViewAndHangsUnderTheCamera) {
  Host::Screen::SetSize(1000, 500);
  auto* cameraObject = Make("Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* cam = cameraObject->AddComponent<Host::Camera>();
  auto* quad = GeometryUtils::CreateRectangleSizeOfCamera("Fade", nullptr, Color::black(), *cam, "UI");
  EXPECT_EQ(quad->transform().parent(), &cameraObject->transform());
  // The layer is passed by name here, and "UI" resolves to 5. CreateRectangle above takes the
  // number directly.
  EXPECT_EQ(quad->layer, 5);
  const auto& mesh = *quad->GetComponent<Host::MeshFilter>()->mesh;
  EXPECT_EQ(mesh.vertices[2].xy(), Host::Vector2(10, 5)) << "half extents of the view: aspect 2 x half height 5";
}

TEST(RectExtensionsTest, OverlapOfTwoRectangles) {
  struct Case {
    Rect a, b, expected;
  };
  // Each rectangle is x, y, width, height. In the first row the overlap runs from 1 to 2 on both
  // axes. Separate rectangles give all zeros. Two that only touch at x = 1 keep the place and the
  // height, with a width of 0.
  const Case cases[] = {
      {{0, 0, 2, 2}, {1, 1, 2, 2}, {1, 1, 1, 1}},
      {{0, 0, 1, 1}, {2, 2, 1, 1}, {0, 0, 0, 0}},
      {{0, 0, 1, 1}, {1, 0, 1, 1}, {1, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    const Rect r = RectExtensions::Intersect(c.a, c.b);
    EXPECT_TRUE(r == c.expected) << r.x << "," << r.y << "," << r.width << "," << r.height;
  }
  EXPECT_EQ(VectorExtensions::ComponentWiseMultiply(Host::Vector3(1, 2, 3), Host::Vector3(4, 5, 6)), Host::Vector3(4, 10, 18));
}

TEST(StringExtensionsTest, LoadablePathDropsExtensionAndPrefix) {
  struct Case {
    const char* source;
    int trim;
    const char* expected;
  };
  // The trim drops leading characters, and "Assets/Resources/" has 17. The extension goes first:
  // 29 is less than the 34 characters of the source but more than the 28 left without ".asset", so
  // nothing is trimmed. In the last row the dot belongs to a folder, so it does not start an
  // extension.
  const Case cases[] = {
      {"Assets/Resources/Songs/Theme.asset", 17, "Songs/Theme"},
      {"Assets/Resources/Songs/Theme.asset", 29, "Assets/Resources/Songs/Theme"},
      {"Assets/Resources/Songs/Theme.asset", 40, "Assets/Resources/Songs/Theme"},
      {"Folder.v2/File", 0, "Folder.v2/File"},
  };
  for (const auto& c : cases) EXPECT_EQ(StringExtensions::ConvertToLoadablePath(c.source, c.trim), c.expected) << c.source;
}

TEST(RenderUtilitiesTest, TextureCopiesTakeTheFlooredBlockOfLevelZero) {
  Host::Texture2D source(4, 4);
  // Each pixel's colour is made from its own x and y, so a copied pixel shows which place it came
  // from.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) source.SetPixel(x, y, Color(x / 4.0f, y / 4.0f, 0, 1));
  auto whole = TextureUtils::CopyTextureFirstMipLevel(source);
  EXPECT_EQ(whole->mipmapCount(), 1);
  EXPECT_TRUE(whole->linear());
  EXPECT_EQ(whole->ApplyCount(), 1);
  EXPECT_EQ(whole->GetPixel(3, 2), source.GetPixel(3, 2));
  // Each number is floored by itself: x 1.7 to 1, y 2.2 to 2, width 2.9 to 2, height 1.5 to 1. The
  // block is therefore the two pixels (1, 2) and (2, 2).
  auto block = TextureUtils::CopyTextureFirstMipLevel(source, Rect(1.7f, 2.2f, 2.9f, 1.5f));
  ASSERT_EQ(block->width(), 2);
  ASSERT_EQ(block->height(), 1);
  EXPECT_EQ(block->GetPixel(0, 0), source.GetPixel(1, 2));
  EXPECT_EQ(block->GetPixel(1, 0), source.GetPixel(2, 2));
}

TEST(RenderUtilitiesTest, ImmediateQuadCoversTheViewInTheGivenColour) {
  // No material is needed to record the quad. The last argument ends up as the alpha, so red with
  // 0.25 is stored as (1, 0, 0, 0.25).
  MaterialExtensions::DrawQuad(nullptr, Color::red(), 0.25f);
  ASSERT_EQ(Host::ImmediateDraw::Quads().size(), 1u);
  const auto& quad = Host::ImmediateDraw::Quads()[0];
  EXPECT_EQ(quad.color, Color(1, 0, 0, 0.25f));
  EXPECT_EQ(quad.vertices[2], Host::Vector3(1, 1, -1));
}

}  // namespace
