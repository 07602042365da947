// Progress that survives a restart of the story; the one sub-record that carries the format version.
#pragma once

#include <string>

namespace Velmora {

struct CrossStoryState {
  static constexpr int CurrentVersion = 1;
  static constexpr int OldestSupportedVersion = 0;

  int version = 0;  // 1 once Initialize ran or the record was upgraded
  int numPlaythroughs = 0;
  std::string furthestChapter;
  std::string furthestStoryElement;
  int numFreeTokensRemaining = 0;
  int numRateRequestsDelivered = 0;

  void Initialize() { version = CurrentVersion; }
  // Brings a record just read up to the current format; false (with the reason logged) when it
  // cannot be used.
  bool UpdateToCurrentVersion();
  bool IsNewerThanCurrentVersion() const { return version > CurrentVersion; }
  // Hint tokens are unlimited: the counter shows the infinity sign and spending never deducts.
  int NumButterflyTokens() const { return numFreeTokensRemaining; }

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit.Version("version", self.version);
    visit("numPlaythroughs", self.numPlaythroughs);
    visit("furthestChapter", self.furthestChapter);
    visit("furthestStoryElement", self.furthestStoryElement);
    visit("numFreeTokensRemaining", self.numFreeTokensRemaining);
    visit("numRateRequestsDelivered", self.numRateRequestsDelivered);
  }
};

}  // namespace Velmora
