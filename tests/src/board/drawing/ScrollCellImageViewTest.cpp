// The icon cell shows its entry's sprite, and hides the image for an entry without one.
#include <gtest/gtest.h>

#include "board/drawing/ScrollCellImageView.h"
#include "host/ui/Image.h"
#include "support/WorldFixture.h"
#include "ui/lists/ScrollableImageData.h"

namespace {

class ScrollCellImageViewTest : public Testing::WorldFixture {};

TEST_F(ScrollCellImageViewTest, ShowsTheEntrysIconAndHidesTheImageWithoutOne) {
  auto* cell = world->CreateObject("Cell");
  auto* view = cell->AddComponent<Velmora::Logic::Iso::ScrollCellImageView>();
  auto* image = world->CreateObject("Icon", &cell->transform())->AddComponent<Host::Image>();
  // The image sits on a child object, and the view reaches it through this handle.
  view->icon = Host::Handle<Host::Image>(image);

  // The name is split at the slash, so Board becomes the collection and Tile the sprite.
  view->SetContent(Velmora::UI::ScrollableImageData("Board/Tile", 40));
  EXPECT_TRUE(image->enabled());
  EXPECT_EQ(image->spriteCollection, "Board");
  EXPECT_EQ(image->sprite, "Tile");

  view->SetContent(Velmora::UI::ScrollableImageData(std::nullopt, 40));
  EXPECT_FALSE(image->enabled()) << "a reused cell must not keep the previous icon";
  // Disabling the image is not enough: the old sprite must be cleared as well.
  EXPECT_FALSE(image->HasSprite());
}

}  // namespace
