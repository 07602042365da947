// The one table of sorting layers (assets/Project.json) puts what a player sees in the order they
// must see it: the board's world, then actors and puppets, the HUD, the dialogue, the selected
// piece's callout, modal windows, loading screens and the debug options last.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AssetIndex.h"

namespace {

TEST(LayerTable, TheInterfaceLayersFollowTheBoardInThePlayersOrder) {
  const Testing::AssetIndex index;
  const auto layers = index.Json("Project").at("sortingLayers").get<std::vector<std::string>>();
  const auto at = [&](const std::string& name) {
    const auto found = std::find(layers.begin(), layers.end(), name);
    EXPECT_NE(found, layers.end()) << name << " is not in the table";
    return found - layers.begin();
  };
  const std::vector<std::string> order = {"World Labels", "Weather", "Actors", "HUD", "Dialogue",
                                          "Callout",      "Modal",   "Loading", "Debug"};
  for (std::size_t i = 1; i < order.size(); ++i) EXPECT_LT(at(order[i - 1]), at(order[i])) << order[i - 1] << " < " << order[i];
  // Every layer the board's own sprites use (tiles, pieces, the lifted piece, scenery) lies below.
  for (const char* board : {"Background", "Default", "Board", "FloorLayer1", "FloorLayer2", "FloorLayer3", "SubActive", "Active",
                            "Active2", "Foreground"})
    EXPECT_LT(at(board), at("World Labels")) << board;
  EXPECT_EQ(layers.back(), "Debug");
}

}  // namespace
