#include "host/threads/ThreadPool.h"

#include <algorithm>

namespace Host {

ThreadPool::ThreadPool(unsigned threads) {
  const unsigned count = std::max(1u, threads);
  workers_.reserve(count);
  for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& worker : workers_) worker.join();
}

ThreadPool& ThreadPool::Shared() {
  // Never destroyed: joining at exit would wait for whatever a worker is still doing, and the idle
  // workers simply end with the process.
  static ThreadPool* pool = new ThreadPool(std::clamp(std::thread::hardware_concurrency(), 2u, 4u));
  return *pool;
}

bool ThreadPool::Queue(std::function<void()> work) {
  if (!work) return false;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (stopping_) return false;
    queue_.push_back(std::move(work));
  }
  wake_.notify_one();
  return true;
}

std::size_t ThreadPool::EscapedErrors() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return escapedErrors_;
}

void ThreadPool::Work() {
  for (;;) {
    std::function<void()> work;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and nothing left to do
      work = std::move(queue_.front());
      queue_.pop_front();
    }
    try {
      work();
    } catch (...) {
      std::lock_guard<std::mutex> guard(mutex_);
      ++escapedErrors_;
    }
  }
}

}  // namespace Host
