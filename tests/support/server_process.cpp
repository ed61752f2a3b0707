#include "support/server_process.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/text.h"
#include "support/crowd.h"

namespace veyloran {

ServerProcess::ServerProcess(size_t fileLimit) {
  // Built beside the tests.
  const Path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "veyloran-server";
  const std::string data = (folder_.path() / "data").string();
  const std::string download = folder_.path().string();
  std::filesystem::create_directories(servedFolder());
  // Made before the fork, as the child may only call what a signal handler may.
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
#ifdef __SANITIZE_ADDRESS__
  // The server is built as the tests are, here with the address sanitizer, whose quarantine would keep up to
  // 256 MiB of freed blocks resident and hide what the server itself holds. A small one still catches a use
  // soon after a free. Its allocator gives back what it no longer uses, as the system's does once large
  // blocks are freed.
  const auto sanitizer = std::ranges::find_if(
      variables, [](const std::string& variable) { return variable.starts_with("ASAN_OPTIONS="); });
  const std::string quarantine =
      "quarantine_size_mb=8:thread_local_quarantine_size_kb=256:allocator_release_to_os_interval_ms=0";
  if (sanitizer == variables.end()) {
    variables.push_back("ASAN_OPTIONS=" + quarantine);
  } else {
    *sanitizer += (sanitizer->ends_with('=') ? "" : ":") + quarantine;
  }
#endif
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);
  int output[2];
  if (pipe(output) != 0) {
    ADD_FAILURE() << "no pipe";
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    dup2(output[1], STDOUT_FILENO);
    // Nothing of the tests' own, so that it starts with what a fresh program has.
    close_range(STDERR_FILENO + 1, ~0U, 0);
    const rlimit limit{.rlim_cur = fileLimit, .rlim_max = fileLimit};
    setrlimit(RLIMIT_NOFILE, &limit);
    execle(program.c_str(), "veyloran-server", "--data-dir", data.c_str(), "--download-dir", download.c_str(),
           "--port", "0", nullptr, environment.data());
    _exit(127);
  }
  close(output[1]);
  // "Serving on http://127.0.0.1:PORT/"
  std::string said;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (said.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
    pollfd entry{.fd = output[0], .events = POLLIN, .revents = 0};
    char bytes[256];
    if (poll(&entry, 1, 100) <= 0) continue;
    const ssize_t count = read(output[0], bytes, sizeof bytes);
    if (count <= 0) break;
    said.append(bytes, count);
  }
  close(output[0]);
  const size_t colon = said.rfind(':');
  const auto port = colon == std::string::npos
                        ? std::nullopt
                        : ParseInt(said.substr(colon + 1, said.find('/', colon) - colon - 1));
  if (!port) {
    ADD_FAILURE() << program << " said: " << said;
    return;
  }
  port_ = *port;
  for (const char* key : {"backend.url", "download.url"})
    settings.Set(key, fmt::format("http://127.0.0.1:{}/", port_));
}

ServerProcess::~ServerProcess() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (waitpid(pid_, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() < end) {
      usleep(10'000);
      continue;
    }
    ADD_FAILURE() << "veyloran-server did not stop";
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    return;
  }
}

size_t ServerProcess::OpenDescriptors() const {
  const auto entries = std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", pid_));
  return static_cast<size_t>(std::distance(begin(entries), end(entries)));
}

double ServerProcess::CpuSeconds() const {
  std::ifstream file(fmt::format("/proc/{}/stat", pid_));
  const std::string stat{std::istreambuf_iterator<char>(file), {}};
  // After the name in brackets: the state, then 10 fields before the user's and the system's time in ticks.
  const size_t name = stat.rfind(')');
  const auto fields = name == std::string::npos ? std::vector<std::string_view>()
                                                : Words(std::string_view(stat).substr(name + 1));
  if (fields.size() < 13) {
    ADD_FAILURE() << "no times for " << pid_;
    return 0;
  }
  const double ticks =
      static_cast<double>(ParseInt(fields[11]).value_or(0) + ParseInt(fields[12]).value_or(0));
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ServerProcess::MebibytesResident() const {
  std::ifstream status(fmt::format("/proc/{}/status", pid_));
  for (std::string line; std::getline(status, line);) {
    const auto words = Words(line);
    if (words.size() == 3 && words[0] == "VmRSS:") return ParseInt(words[1]).value() / 1024.0;
  }
  ADD_FAILURE() << "no VmRSS for " << pid_;
  return 0;
}

double ServerProcess::MostGrowthUnderCrowd(const std::string& request, int count,
                                           std::chrono::milliseconds span) const {
  const double idle = MebibytesResident();
  double most = idle;
  const Crowd crowd(port_, request, count);
  for (const auto end = std::chrono::steady_clock::now() + span; std::chrono::steady_clock::now() < end;) {
    most = std::max(most, MebibytesResident());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return most - idle;
}

}  // namespace veyloran
