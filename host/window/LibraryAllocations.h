// Marks a stretch of calls into SDL and its libraries whose allocations the libraries keep for the
// life of the process (driver and font caches): the leak checker of sanitized builds looks away.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define VELMORA_LIBRARY_ALLOCATIONS __lsan::ScopedDisabler velmoraLibraryAllocations
#else
#define VELMORA_LIBRARY_ALLOCATIONS \
  do {                              \
  } while (false)
#endif
