#include "server/password_hasher.h"

#include <malloc.h>

#include <algorithm>

#include "server/secrets.h"

namespace veyloran::server {
namespace {

constexpr int kMostThreads = 4;

}  // namespace

PasswordHasher::PasswordHasher() {
  const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, kMostThreads);
  for (int thread = 0; thread < threads; ++thread) {
    threads_.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
  }
}

PasswordHasher::~PasswordHasher() {
  for (auto& thread : threads_) thread.request_stop();
  threads_.clear();
}

std::string PasswordHasher::Hash(std::string_view password, std::string_view salt) {
  std::packaged_task<std::string()> task(
      [password = std::string(password), salt = std::string(salt)] { return HashPassword(password, salt); });
  auto hash = task.get_future();
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(task));
  }
  queued_.notify_one();
  return hash.get();
}

void PasswordHasher::Serve(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (queued_.wait(lock, stop, [&] { return !queue_.empty(); })) {
    auto task = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    task();
    lock.lock();
    if (!queue_.empty()) continue;
    // The allocator keeps a thread's freed 16 MiB for its next hash, even in the game's process. When no
    // hash waits, they go back.
    lock.unlock();
    malloc_trim(0);
    lock.lock();
  }
}

}  // namespace veyloran::server
