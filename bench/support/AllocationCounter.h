// Counts the process's heap allocations, so a benchmark can prove a path allocates nothing.
// Linked into every benchmark executable; counting is off until a benchmark switches it on.
#pragma once

namespace Bench {

void ResetAllocations();
void CountAllocations(bool on);
long Allocations();

// Counts the allocations made while it is alive.
class AllocationScope {
 public:
  AllocationScope() {
    start_ = Allocations();
    CountAllocations(true);
  }
  ~AllocationScope() { CountAllocations(false); }
  AllocationScope(const AllocationScope&) = delete;
  AllocationScope& operator=(const AllocationScope&) = delete;
  long Count() const { return Allocations() - start_; }

 private:
  long start_ = 0;
};

}  // namespace Bench
