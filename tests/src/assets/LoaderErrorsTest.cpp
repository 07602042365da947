// Broken authored files as a modder or an unlucky player leaves them: each loader's one error names
// the file and the place in it, and the game reads on with what it has.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "audio/AudioConfig.h"
#include "audio/Song.h"
#include "host/core/Log.h"
#include "host/loop/ProjectSettings.h"
#include "host/render/Material.h"
#include "host/resources/Resources.h"
#include "host/sprites/SpriteCollection.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora;

// Feeds broken files to their loaders and compares the captured log with the expected message,
// including the path of fields down to the bad value. One test runs a table of loaders, each asked
// twice, to show that a failure is reported once. The other adds a temporary asset root with a bad
// Project.json and expects none of its values to be used.
class LoaderErrors : public Testing::WorldFixture {};

TEST_F(LoaderErrors, each_loader_names_the_file_and_the_field) {
  struct Case {
    const char* what;
    std::function<void()> load;
    std::string error;  // the whole line
  };
  const Case cases[] = {
      {"material", [] { Host::Material::Load("Material/WrongFloat"); },
       "Material 'Material/WrongFloat' could not be read: floats._Alpha: type must be number, but is string"},
      {"song", [] { Host::Resources::Load<Audio::Song>("Songs/WrongPlaylists"); },
       "Resource 'Songs/WrongPlaylists' could not be read: songVariations[0]: variationPlaylists: must be a list"},
      {"sprite collection", [] { Host::SpriteCollection::Load("WrongFrame"); },
       "Sprites/WrongFrame: sprite collection could not be read: frames[1]: width: type must be number, but is string"},
      {"audio configuration naming a missing song",
       [] { Host::Resources::Load<Audio::AudioConfig>("Audio/Configs/MissingSong"); },
       "Resource 'Audio/Configs/MissingSong' could not be read: songsToLoad[1]: no song at 'Songs/Nowhere'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Host::Log::ClearCaptured();
    c.load();
    EXPECT_EQ(Host::Log::Count(c.error), 1u) << "expected: " << c.error;
    // The log is not cleared between the two loads, so a repeated report would raise the count to
    // 2.
    c.load();
    EXPECT_EQ(Host::Log::Count(c.error), 1u) << "said once, however often it is asked for";
  }
  // The log now holds only what the last case wrote, so the missing-song case has to stay last in
  // the table.
  EXPECT_TRUE(Host::Log::Contains("Resource 'Songs/Nowhere' does not exist.")) << "the missing file, by name";
}

// The project's tables come from the first asset root that has Project.json.
TEST_F(LoaderErrors, project_file_with_a_wrong_value_names_the_field_and_keeps_the_defaults) {
  Testing::TempFolder root;
  Testing::TempFolder::WriteFile(root / "Project.json",
                                 R"({"tags": ["Untagged", "Extra", 7], "sortingLayers": ["Default", "Board"]})");
  Host::Resources::AddRoot(root.path(), true);
  // Reading happens on the first IsTag call and not in AddRoot, so clearing here does not lose the
  // message checked below.
  Host::Log::ClearCaptured();
  // "Extra" stands before the bad entry, so a reader that kept what it had up to the error would
  // accept it.
  EXPECT_FALSE(Host::ProjectSettings::IsTag("Extra")) << "nothing of a file that does not read whole is taken";
  // "MainCamera" is not in the file and can only come from the defaults.
  EXPECT_TRUE(Host::ProjectSettings::IsTag("MainCamera"));
  // Indices count from zero: the number 7 is the third tag, hence tags[2].
  EXPECT_TRUE(Host::Log::Contains("Project.json: tags[2]: type must be string, but is number"));
}

}  // namespace
