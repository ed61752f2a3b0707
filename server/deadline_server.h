#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace veyloran::server {

/// An HTTP server that serves one request a connection and gives each a deadline as a whole, from its
/// arrival. One thread of its own waits for the heads of all arriving requests at once, each bounded in size,
/// so that a client that sends a byte now and then holds no worker. A whole head goes to a worker; requests
/// under `apartPrefix` have workers of their own, so that their slow readers keep nobody else waiting.
class DeadlineServer : public httplib::Server {
 public:
  struct Options {
    std::chrono::milliseconds requestDeadline;
    size_t workers;
    std::string apartPrefix;
    size_t apartWorkers;
  };

  explicit DeadlineServer(Options options);
  /// Serves `port` of `host`, or any free port when it is 0, on a thread of its own, and gives the port;
  /// nothing when it cannot be had.
  std::optional<int> Listen(const std::string& host, int port);
  /// Ends every connection at once, served or not, and waits for the workers.
  ~DeadlineServer() override;

 private:
  using SteadyClock = std::chrono::steady_clock;

  /// A connection whose head is on its way.
  struct Arrival {
    socket_t socket;
    SteadyClock::time_point deadline;
    /// Its head so far, and whatever followed it in the same read.
    std::string received;
    /// Where the line being received starts.
    size_t lineStart = 0;
    size_t lines = 0;
    /// Refused: what it still sends is read and dropped, so that closing does not discard the reply.
    bool refused = false;
  };

  /// Threads that serve the connections handed to them, in turn. Handing one over allocates nothing that the
  /// other thread would free, which would leave memory in the allocator's caches of every thread.
  class Workers {
   public:
    Workers(DeadlineServer& server, size_t count);
    ~Workers() { Stop(); }
    void Add(Arrival arrival);
    /// Serves what is still queued, and joins.
    void Stop();

   private:
    std::mutex mutex_;
    std::condition_variable ready_;
    bool stopping_ = false;
    /// Keeps its room.
    std::vector<Arrival> queue_;
    std::vector<std::thread> threads_;
  };

  /// Takes the accepted socket from the listener, which goes straight back to accepting.
  bool process_and_close_socket(socket_t socket) override;
  void WaitForHeads();
  /// Whether the connection stays with the gate after what it sent now.
  bool Receive(Arrival& arrival);
  /// Hands a connection whose head has arrived to a worker.
  void Dispatch(Arrival arrival);
  void Serve(Arrival arrival);

  const Options options_;
  int wake_;
  std::mutex mutex_;
  bool stopping_ = false;
  std::vector<Arrival> arrived_;
  /// The sockets that workers are serving.
  std::set<socket_t> serving_;
  Workers workers_;
  Workers apartWorkers_;
  std::thread gate_;
  std::thread listener_;
};

}  // namespace veyloran::server
