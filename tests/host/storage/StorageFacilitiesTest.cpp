// The data folder, the instance lock, the preference store, the save-file library and the clipboard.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

#include "support/TempFolder.h"
#include "host/core/Log.h"
#include "host/storage/Clipboard.h"
#include "host/storage/DataFolder.h"
#include "host/storage/FileSafety.h"
#include "host/storage/InstanceLock.h"
#include "host/storage/PreferenceStore.h"
#include "host/storage/SaveFileLibrary.h"

namespace {

// Sets or clears environment variables for one test and puts them back afterwards.
class ScopedEnv {
 public:
  // Only the first call for a name records the old value, so setting the same variable twice still
  // restores what was there before the test. A null value removes the variable, which differs from
  // setting it to an empty text.
  void Set(const char* name, const char* value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      // The text is copied because the pointer from getenv may no longer be valid after setenv. An
      // empty optional means that the variable did not exist.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // Variables that did not exist before are removed again, not left behind as empty ones.
  ~ScopedEnv() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

// Each row takes away the strongest remaining source, so the next one in line has to win. The
// explicit path and the override are used as they stand, while the XDG and home folders get a
// velmora subfolder.
TEST(DataFolder, ResolvesInOrderOfPrecedence) {
  struct Case {
    const char* explicitPath;
    const char* env;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // Null leaves a variable unset and "" sets it to nothing. In the fourth row the empty XDG value
  // counts as absent, so the home folder decides; with no source left, a relative folder name is
  // the result.
  const Case cases[] = {
      {"/given", "/env", "/xdg", "/home/p", "/given"},
      {"", "/env", "/xdg", "/home/p", "/env"},
      {"", nullptr, "/xdg", "/home/p", "/xdg/velmora"},
      {"", nullptr, "", "/home/p", "/home/p/.local/share/velmora"},
      {"", nullptr, nullptr, nullptr, "velmora-data"},
  };
  for (const auto& c : cases) {
    // A new ScopedEnv for each row restores the environment at the end of the pass, so no row sees
    // the values of another.
    ScopedEnv env;
    env.Set(Host::DataFolder::EnvironmentOverride, c.env);
    env.Set("XDG_DATA_HOME", c.xdg);
    env.Set("HOME", c.home);
    EXPECT_EQ(Host::DataFolder::Resolve(c.explicitPath), c.expected)
        << "explicit '" << c.explicitPath << "' env '" << (c.env ? c.env : "-") << "'";
  }
}

TEST(DataFolder, CreatesMissingFoldersOwnerOnly) {
  Testing::TempFolder temp;
  const std::string path = temp / "a/b/velmora";
  ASSERT_TRUE(Host::DataFolder::Ensure(path));
  // The parents made on the way are checked as well, since a wider mode on one of them would not
  // show on the last folder.
  for (const std::string& made : {temp / "a", temp / "a/b", path}) {
    struct stat info {};
    ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
    // The mask drops the file type bits and leaves the permissions: 0700 is read, write and enter
    // for the owner only.
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  Testing::TempFolder::WriteFile(temp / "file", "x");
  EXPECT_FALSE(Host::DataFolder::Ensure(temp / "file/sub")) << "a file in the way";
}

TEST(DataFolder, CurrentFollowsUse) {
  Testing::TempFolder temp;
  Host::DataFolder::Use(temp.path());
  EXPECT_EQ(Host::DataFolder::Current(), temp.path());
}

// Both locks live in one process here, so the lock must also conflict between two holders in the
// same process. POSIX fcntl record locks belong to the process and would let the second one in. A
// refused lock can be tried again once the first is released.
TEST(InstanceLock, SecondGameOnTheSameFolderIsRefusedUntilTheFirstEnds) {
  Testing::TempFolder temp;
  Host::InstanceLock first;
  ASSERT_TRUE(first.TryAcquire(temp.path()));
  Host::InstanceLock second;
  EXPECT_FALSE(second.TryAcquire(temp.path()));
  const std::string message =
      "Velmora is already running with the data folder " + temp.path() + ". Close the other copy first.";
  EXPECT_EQ(second.error(), message);
  EXPECT_TRUE(Host::Log::Contains(message));
  first.Release();
  EXPECT_TRUE(second.TryAcquire(temp.path()));
}

// A temporary is recognised by its name alone: some text, then ".tmp-", then exactly six letters
// or digits at the very end. The lock is passed in because without it a matching file could belong
// to a save that another game is still writing.
TEST(InstanceLock, TemporariesOfKilledSavesPileUpNoMore) {
  Testing::TempFolder temp;
  const std::string saves = temp / "saves";
  // What a kill during each kind of replace leaves, and names that only look alike.
  const std::vector<std::string> stale = {"0.txt.tmp-a1B2c3", "0.txt.last-good.tmp-ZZZZZZ", "prefs.json.tmp-000000"};
  // Each name misses the pattern in one way: no suffix, five characters, seven characters, nothing
  // before the suffix, an underscore among the characters, and a suffix that is not at the end.
  const std::vector<std::string> kept = {"0.txt",          "0.txt.tmp-12345",  "0.txt.tmp-1234567", ".tmp-abcdef",
                                         "0.txt.tmp-ab_de1", "notes.tmp-abcdef.txt"};
  for (const auto& name : stale) Testing::TempFolder::WriteFile(saves + "/" + name, "partial");
  for (const auto& name : kept) Testing::TempFolder::WriteFile(saves + "/" + name, "whole");
  Testing::TempFolder::WriteFile(temp / "outside/0.txt", "elsewhere");
  // The link's own name fits the pattern, so only its being a link keeps it from removal.
  ASSERT_EQ(::symlink((temp / "outside/0.txt").c_str(), (saves + "/link.tmp-qwerty").c_str()), 0);

  Host::InstanceLock lock;
  EXPECT_EQ(Host::FileSafety::RemoveStaleTemporaries(lock, saves), 0u) << "never without the lock";
  EXPECT_TRUE(Host::Log::Contains("Stale temporary files in " + saves + " are only removed while the instance lock is held"));
  ASSERT_TRUE(lock.TryAcquire(temp.path()));
  EXPECT_EQ(Host::FileSafety::RemoveStaleTemporaries(lock, saves), stale.size());
  std::vector<std::string> expected = kept;
  expected.push_back("link.tmp-qwerty");
  // The comparison depends on order, so the added link has to be sorted in among the kept names.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(temp.Names("saves"), expected);
  EXPECT_EQ(Testing::TempFolder::ReadFile(temp / "outside/0.txt"), "elsewhere") << "a link is never followed";
  EXPECT_EQ(Host::FileSafety::RemoveStaleTemporaries(lock, temp / "no-such-folder"), 0u);
}

// The inner block destroys the first store, so the second can know the values only from the file.
// A key such as "../../escape" is stored as plain text inside that one file, which the folder
// listing at the end confirms.
TEST(PreferenceStore, ValuesPersistAndKeysNeverBecomePaths) {
  Testing::TempFolder temp;
  {
    Host::PreferenceStore store(temp.path());
    EXPECT_FALSE(store.GetString("GameSave_0000").has_value());
    ASSERT_TRUE(store.SetString("GameSave_0000", "{\"a\":1}"));
    ASSERT_TRUE(store.SetString("../../escape", "x"));
    ASSERT_TRUE(store.SetString("gone", "y"));
    ASSERT_TRUE(store.DeleteKey("gone"));
  }
  Host::PreferenceStore again(temp.path());
  // The fallback makes a missing key show up as a readable mismatch; reading an empty optional
  // directly would not.
  EXPECT_EQ(again.GetString("GameSave_0000").value_or("<none>"), "{\"a\":1}");
  EXPECT_EQ(again.GetString("../../escape").value_or("<none>"), "x");
  EXPECT_FALSE(again.HasKey("gone"));
  EXPECT_EQ(temp.Names(), std::vector<std::string>{"preferences.json"});
}

TEST(PreferenceStore, BrokenFileIsMovedAsideAndTheStoreStartsEmpty) {
  Testing::TempFolder temp;
  Testing::TempFolder::WriteFile(temp / "preferences.json", "{\"GameSave_0000\":\"{tor");
  Host::PreferenceStore store(temp.path());
  EXPECT_FALSE(store.HasKey("GameSave_0000"));
  const auto names = temp.Names();
  ASSERT_EQ(names.size(), 1u);
  // The clock is not fixed here, so only the start of the name is compared; rfind with position 0
  // matches at the beginning or not at all.
  EXPECT_EQ(names[0].rfind("preferences.json.corrupt-", 0), 0u) << names[0];
}

TEST(SaveFileLibrary, RefusesNamesThatCouldLeaveTheFolder) {
  Testing::TempFolder temp;
  const Host::SaveFileLibrary library(temp.path());
  // The list covers an empty name, an absolute path, parent steps at the start and in the middle,
  // an empty segment, "." segments and a backslash.
  for (const char* name : {"", "/etc/passwd", "../x.txt", "a/../../x.txt", "a//b.txt", "./a.txt", "a/.", "a\\b.txt"}) {
    EXPECT_FALSE(Host::SaveFileLibrary::IsSafeRelativePath(name)) << "'" << name << "'";
    EXPECT_FALSE(library.WriteAll(name, "x").ok) << "'" << name << "'";
  }
  // "..hidden" is allowed because only a whole segment of ".." climbs; a check for two leading
  // dots would refuse it wrongly.
  for (const char* name : {"0.txt", "saves/0.txt", "a/b/c.last-good", "..hidden"}) {
    EXPECT_TRUE(Host::SaveFileLibrary::IsSafeRelativePath(name)) << "'" << name << "'";
  }
  EXPECT_EQ(temp.Names(), std::vector<std::string>{});
}

TEST(SaveFileLibrary, RawAndTaggedModes) {
  Testing::TempFolder temp;
  const Host::SaveFileLibrary library(temp.path());
  EXPECT_FALSE(library.Exists("saves/0.txt"));
  // The folder is still empty at this point, so the saves subfolder has to be created along with
  // the file.
  ASSERT_TRUE(library.CreateEmpty("saves/0.txt"));
  EXPECT_TRUE(library.Exists("saves/0.txt"));
  // The length is given because a string built from the literal alone would stop at the zero byte
  // and hold just "a".
  ASSERT_TRUE(library.WriteAll("saves/0.txt", std::string("a\0b", 3)));
  EXPECT_EQ(library.ReadAll("saves/0.txt").bytes, std::string("a\0b", 3));
  ASSERT_TRUE(library.Delete("saves/0.txt"));
  EXPECT_TRUE(library.Delete("saves/0.txt")) << "deleting a missing file is not an error";
  EXPECT_FALSE(library.Exists("saves/0.txt"));

  ASSERT_TRUE(library.WriteTags("install_info.txt", {{"Ver", 0}, {"sids", {0}}}));
  const auto tags = library.ReadTags("install_info.txt");
  ASSERT_TRUE(tags.has_value());
  EXPECT_EQ((*tags)["Ver"], 0);
  Testing::TempFolder::WriteFile(temp / "broken.txt", "[1,2");
  // Text that does not parse gives an empty optional, not an exception or an empty set of tags.
  EXPECT_FALSE(library.ReadTags("broken.txt").has_value());

  const auto resources = Host::SaveFileLibrary::Resources();
  EXPECT_FALSE(resources.WriteAll("x.bytes", "x").ok) << "resources are read-only";
  EXPECT_FALSE(resources.Exists("no/such.bytes"));
}

TEST(Clipboard, KeepsTextInMemoryHeadless) {
  Host::Clipboard::SetText("{\"utcTimeStamp\":0}");
  EXPECT_EQ(Host::Clipboard::GetText(), "{\"utcTimeStamp\":0}");
}

}  // namespace
