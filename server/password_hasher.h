#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace veyloran::server {

/// Hashes passwords on a few threads of its own, so that many logins at once take only a few cores, and hands
/// the memory back whenever no hash waits. A hash takes some 50 ms of a core and 16 MiB. Any thread may call.
class PasswordHasher {
 public:
  /// Half the cores, and at most four.
  PasswordHasher();
  ~PasswordHasher();

  /// `HashPassword`, once a thread is free; throws as that does.
  std::string Hash(std::string_view password, std::string_view salt);

 private:
  void Serve(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any queued_;
  std::deque<std::packaged_task<std::string()>> queue_;
  std::vector<std::jthread> threads_;
};

}  // namespace veyloran::server
