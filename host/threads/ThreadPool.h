// A small pool of worker threads (standard threads) for work that must not run on the main thread.
//
// Work runs in the order queued, on whichever worker is free. Nothing the pool runs may touch scene
// objects or the log: those belong to the main thread. An exception escaping a work item is caught and
// counted, so it never takes the process down.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Host {

class ThreadPool {
 public:
  explicit ThreadPool(unsigned threads);
  // Lets the queued work finish, then joins the workers.
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // The process-wide pool, started on first use and kept until the process ends.
  static ThreadPool& Shared();

  // False once the pool is shutting down.
  bool Queue(std::function<void()> work);
  std::size_t ThreadCount() const { return workers_.size(); }
  std::size_t EscapedErrors() const;

 private:
  void Work();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
  std::size_t escapedErrors_ = 0;
};

}  // namespace Host
