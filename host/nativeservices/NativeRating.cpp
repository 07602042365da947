/*
 * Counts each prompt before logging it, so the first logs 1.
 */
#include "host/nativeservices/NativeRating.h"

#include "host/core/Log.h"

namespace Host {

void NativeRating::ShowReviewPromptNow() {
  ++promptsShown_;
  Log::InfoFormat("Native services: store review prompt shown ({0}).", promptsShown_);
}

}  // namespace Host
