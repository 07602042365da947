// Every authored file under assets/ loads: broken content fails here, not in the player's hands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/resources/Resources.h"
#include "host/skeleton/SkeletonData.h"
#include "host/sprites/SpriteCollection.h"
#include "host/ui/Image.h"

namespace {

// Gathers files below VELMORA_ASSETS_DIR and puts each through a loader, expecting a result and no
// captured error. The list is filtered by extension and sorted, since directory iteration has no
// fixed order and failures would otherwise come out in varying sequence. Sprite collections and
// skeletons are picked out of the JSON list by the name of their parent folder, while scenes come
// from a direct listing. Tests that count errors clear the captured log before each file, so a
// message counts against the file being loaded.
std::vector<std::filesystem::path> AssetFiles(const std::string& extension) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(VELMORA_ASSETS_DIR))
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(Assets, EveryJsonFileParses) {
  for (const auto& file : AssetFiles(".json")) {
    std::ifstream in(file);
    // With exceptions switched off, a syntax error gives a discarded value instead of a throw, so
    // one broken file fails its own check and the loop goes on.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << file;
  }
}

TEST(Assets, EverySceneBuildsWithoutErrors) {
  const auto scenes = std::filesystem::path(VELMORA_ASSETS_DIR) / "Scenes";
  // This has to come before the iterator below, which throws on a folder that does not exist.
  if (!std::filesystem::exists(scenes)) GTEST_SKIP() << "no scenes authored yet";
  for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
    if (entry.path().extension() != ".json") continue;
    Host::Log::ClearCaptured();
    Host::World world;
    const auto name = entry.path().stem().string();
    auto op = world.LoadSceneAsync(name, Host::LoadSceneMode::Single);
    // One frame is all a scene gets: the load must be done after this single step.
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(op->isDone() && !op->failed()) << name;
    EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u) << name;
    // An interface image naming a frame that does not exist would quietly draw as a plain box.
    for (const auto* image : world.FindObjectsOfType<Host::Image>(true)) {
      if (!image->HasSprite()) continue;
      const auto collection = Host::SpriteCollection::Load(image->spriteCollection);
      // The null check comes first because an unknown collection has no ids to ask for. Id 0 is a
      // valid frame; only a negative id means the name was not found.
      EXPECT_TRUE(collection && collection->GetSpriteIdByName(image->sprite) >= 0)
          << name << ": image '" << image->gameObject()->name << "' names " << image->spriteCollection << "/" << image->sprite;
    }
  }
}

TEST(Assets, EverySpriteCollectionLoadsWithoutErrors) {
  for (const auto& file : AssetFiles(".json")) {
    // Only the immediate parent counts, so a file in a subfolder of Sprites is passed over.
    if (file.parent_path().filename() != "Sprites") continue;
    Host::Log::ClearCaptured();
    EXPECT_NE(Host::SpriteCollection::Load(file.stem().string()), nullptr) << file;
    EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u) << file;
  }
}

TEST(Assets, EverySkeletonLoadsAndNamesFramesOfItsCollection) {
  for (const auto& file : AssetFiles(".json")) {
    if (file.parent_path().filename() != "Skeletons") continue;
    Host::Log::ClearCaptured();
    const auto data = Host::Resources::Load<Host::SkeletonData>("Skeletons/" + file.stem().string());
    // A null here would be dereferenced below, so the whole test ends and later skeletons go
    // unchecked.
    ASSERT_NE(data, nullptr) << file;
    const auto collection = Host::SpriteCollection::Load(data->collection);
    ASSERT_NE(collection, nullptr) << file;
    for (const auto& body : data->bodies)
      for (const auto& animation : body.animations)
        for (const auto& frame : animation.frames)
          EXPECT_GE(collection->GetSpriteIdByName(frame), 0) << file << ": " << body.name << "/" << animation.name << " names " << frame;
    EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u) << file;
  }
}

}  // namespace
