#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>

#include "platform/base/files.h"
#include "platform/base/settings.h"

namespace veyloran {

/// The built `veyloran-server` in a process of its own, on temporary folders.
class ServerProcess {
 public:
  /// `fileLimit`: its soft and hard limit of open files.
  explicit ServerProcess(size_t fileLimit);
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  /// Stops it and waits for it.
  ~ServerProcess();

  int port() const { return port_; }
  /// How many descriptors it has open.
  size_t OpenDescriptors() const;
  /// The time of the cores that it has taken so far, its own and the system's for it, in seconds.
  double CpuSeconds() const;
  /// What it holds resident of the memory, in MiB.
  double MebibytesResident() const;
  /// How much more than before it holds resident at the most, in MiB, while a crowd of `count` connections
  /// sends it `request`, looked at every 50 ms for `span`.
  double MostGrowthUnderCrowd(const std::string& request, int count, std::chrono::milliseconds span) const;
  /// The folder whose files it serves; empty at first.
  Path servedFolder() const { return folder_.path() / "ABCs"; }

  /// The defaults, with both addresses pointing at it.
  Settings settings;

 private:
  TemporaryFolder folder_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace veyloran
