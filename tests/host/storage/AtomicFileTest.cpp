// Atomic replace, last-good copies and quarantine: the old content survives every failed write.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/TempFolder.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/storage/AtomicFile.h"
#include "host/storage/FileSafety.h"
#include "host/storage/UtcClock.h"

namespace {

using Host::AtomicFile;
using Host::AtomicStep;

// A missing file has a status of its own, so a caller can tell "nothing saved yet" from content
// that was read. The folder listing at the end shows that the temporary used for each replace is
// gone after success.
TEST(AtomicFile, WritesReadsAndReplacesWholeContent) {
  Testing::TempFolder folder;
  const std::string path = folder / "slot.txt";
  EXPECT_EQ(AtomicFile::Read(path).status, Host::ReadResult::Status::Missing);
  ASSERT_TRUE(AtomicFile::Write(path, "first, longer content"));
  // The second text is shorter on purpose: writing it over the first without cutting the file
  // would read back as "second longer content".
  ASSERT_TRUE(AtomicFile::Write(path, "second"));
  const auto read = AtomicFile::Read(path);
  EXPECT_EQ(read.status, Host::ReadResult::Status::Ok);
  EXPECT_EQ(read.bytes, "second");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"slot.txt"}) << "no temporary file may be left behind";
}

// Each pass makes one step fail and then checks four things: the result is a failure, its error
// names the step, the old content is intact and no temporary is left. A fresh folder for each pass
// keeps one failure from affecting the next.
TEST(AtomicFile, FailureAtAnyStepBeforeTheRenameKeepsTheOldContent) {
  // SyncFolder is not in this list because it comes after the rename, when the new content is
  // already in place.
  for (AtomicStep step : {AtomicStep::CreateTemp, AtomicStep::WriteTemp, AtomicStep::SyncTemp, AtomicStep::Rename}) {
    Testing::TempFolder folder;
    const std::string path = folder / "slot.txt";
    ASSERT_TRUE(AtomicFile::Write(path, "old"));
    // The hook is asked at each step, and returning true makes that step fail. It is set only
    // after "old" has been written, since that write has to succeed.
    AtomicFile::SetFailureHook([step](AtomicStep at, const std::string&) { return at == step; });
    const auto result = AtomicFile::Write(path, "new");
    // The hook is shared by all writes, so it is taken off before the next pass writes its own
    // "old" file.
    AtomicFile::SetFailureHook(nullptr);
    EXPECT_FALSE(result.ok) << "a write failing at " << Host::ToText(step) << " was reported as success";
    EXPECT_NE(result.error.find(Host::ToText(step)), std::string::npos) << result.error;
    EXPECT_EQ(Testing::TempFolder::ReadFile(path), "old") << "failing at " << Host::ToText(step);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"slot.txt"}) << "failing at " << Host::ToText(step);
  }
}

// Once the rename is done the old content is gone, so reporting a failure would mislead a caller
// into thinking it was kept. The write counts as done and exactly one warning records the failed
// sync.
TEST(AtomicFile, FolderSyncFailureAfterTheRenameIsOnlyAWarning) {
  Testing::TempFolder folder;
  const std::string path = folder / "slot.txt";
  AtomicFile::SetFailureHook([](AtomicStep at, const std::string&) { return at == AtomicStep::SyncFolder; });
  EXPECT_TRUE(AtomicFile::Write(path, "new"));
  EXPECT_EQ(Testing::TempFolder::ReadFile(path), "new");
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Warning), 1u);
}

// Write does not create parent folders; the failure comes back in the result with a text, and no
// exception is thrown.
TEST(AtomicFile, WriteIntoAMissingFolderFailsWithoutThrowing) {
  Testing::TempFolder folder;
  const auto result = AtomicFile::Write(folder / "missing/slot.txt", "x");
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
}

// The crash trials' control writer must replace a file in place (the same file, not a renamed
// temporary) so a kill can tear it, and must never outlive a reset of the statics.
TEST(AtomicFile, InPlaceTrialWriterRewritesTheSameFileAndIsOffAgainAfterAReset) {
  Testing::TempFolder folder;
  const std::string path = folder / "slot.txt";
  // The inode number tells whether the path still leads to the same file. Rewriting in place keeps
  // it, while a rename brings in another file with another number; 0 stands for a failed stat.
  const auto inode = [&] {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : ino_t{0};
  };
  ASSERT_TRUE(AtomicFile::Write(path, "atomic"));
  EXPECT_FALSE(AtomicFile::UsesUnsafeInPlaceWrites()) << "the in-place writer must be off unless asked for";
  const ino_t before = inode();

  AtomicFile::SetUnsafeInPlaceWritesForCrashTrials(true);
  // That is 12305 bytes, not a whole multiple of 4096, so a short last part is covered too.
  const std::string large(3 * 4096 + 17, 'x');  // several pieces of the in-place writer
  ASSERT_TRUE(AtomicFile::Write(path, large));
  EXPECT_EQ(Testing::TempFolder::ReadFile(path), large);
  EXPECT_EQ(inode(), before) << "the control writer replaced the file instead of rewriting it in place";
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"slot.txt"});

  // The switch is a static and would otherwise stay on for every later write in the process.
  Host::Statics::ResetAll();
  EXPECT_FALSE(AtomicFile::UsesUnsafeInPlaceWrites());
  ASSERT_TRUE(AtomicFile::Write(path, "atomic again"));
  // The temporary exists beside the old file until the rename, so the two cannot share an inode
  // number and the comparison is reliable.
  EXPECT_NE(inode(), before) << "after a reset a write must be the atomic replace again";
}

// Fixing the clock makes the stamp predictable and puts both quarantines in the same second. The
// second must then find a free name by adding a number, and the first torn file has to keep its
// content.
TEST(FileSafety, QuarantineMovesTheFileAsideUnderAUtcStampedName) {
  Testing::TempFolder folder;
  const std::string path = folder / "0.txt";
  // 2026-12-26 08:17:33 UTC.
  Host::UtcClock::SetFixedNow(Host::UtcClock::UnixEpochTicks + 1798273053LL * Host::UtcClock::TicksPerSecond);
  std::string movedTo;
  Testing::TempFolder::WriteFile(path, "{torn");
  ASSERT_TRUE(Host::FileSafety::Quarantine(path, &movedTo));
  EXPECT_EQ(movedTo, path + ".corrupt-20261226T081733Z");
  Testing::TempFolder::WriteFile(path, "{torn again");
  ASSERT_TRUE(Host::FileSafety::Quarantine(path, &movedTo));
  EXPECT_EQ(movedTo, path + ".corrupt-20261226T081733Z-2") << "a second quarantine in the same second";
  EXPECT_EQ(Testing::TempFolder::ReadFile(path + ".corrupt-20261226T081733Z"), "{torn");
  EXPECT_FALSE(AtomicFile::Exists(path));
  EXPECT_TRUE(Host::Log::Contains("The file " + path + " could not be used and was moved aside to " + movedTo));
}

// The copy is separate from the file: replacing the file later does not touch it. With no file at
// the path there is nothing to copy and the result is false.
TEST(FileSafety, LastGoodCopyHoldsTheContentAtTheTimeItWasKept) {
  Testing::TempFolder folder;
  const std::string path = folder / "0.txt";
  EXPECT_FALSE(Host::FileSafety::KeepLastGood(path)) << "nothing to keep yet";
  ASSERT_TRUE(AtomicFile::Write(path, "good"));
  ASSERT_TRUE(Host::FileSafety::KeepLastGood(path));
  ASSERT_TRUE(AtomicFile::Write(path, "later"));
  EXPECT_EQ(Testing::TempFolder::ReadFile(Host::FileSafety::LastGoodPath(path)), "good");
}

// Tick 0 is the start of year 1, so the Unix epoch is a large positive offset that has to be added
// to Unix seconds.
TEST(UtcClock, TicksCountFromYearOne) {
  EXPECT_EQ(Host::UtcClock::FileStamp(Host::UtcClock::UnixEpochTicks), "19700101T000000Z");
  EXPECT_EQ(Host::UtcClock::FileStamp(0), "00010101T000000Z");
  const std::int64_t now = Host::UtcClock::NowTicks();
  // This needs the running clock, so it comes before SetFixedNow. The bound of 1600000000 s lies
  // in September 2020.
  EXPECT_GT(now, Host::UtcClock::UnixEpochTicks + 1600000000LL * Host::UtcClock::TicksPerSecond);
  Host::UtcClock::SetFixedNow(42);
  EXPECT_EQ(Host::UtcClock::NowTicks(), 42);
}

}  // namespace
