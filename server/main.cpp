#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>

#include <csignal>
#include <cstdio>

#include "platform/base/build_info.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "server/stand_in.h"

namespace veyloran::server {
namespace {

constexpr int kDefaultPort = 8470;

int Fail(std::string_view cause) {
  fmt::print(stderr, "veyloran-server: {}\n", cause);
  return 1;
}

int Serve(const StandIn::Options& options, const Path& settingsFile) {
  const Result<Settings> settings = settingsFile.empty() ? Settings() : Settings::Load(settingsFile);
  if (!settings) return Fail(settings.error());
  SetLogLevel(ParseLogLevel(settings->Text("log.level")).value());
  const auto lock = FolderLock::Take(options.dataFolder);
  if (!lock) return Fail(lock.error());

  // Blocked before the server's threads start, so that only `sigwait` takes them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  const Clock clock;
  const auto standIn = StandIn::Start(options, *settings, clock);
  if (!standIn) return Fail(standIn.error());
  fmt::print("Serving on {}\n", (*standIn)->url());
  std::fflush(stdout);
  int received = 0;
  sigwait(&endings, &received);
  return 0;
}

int Main(int argc, char** argv) {
  // A hash takes 16 MiB and a large body up to 1 MiB, each for a moment. Left to itself, the allocator raises
  // its bound for blocks mapped on their own to the largest block freed so far, so that from the first hash
  // on, hashes and bodies are carved from the threads' arenas, which keep their room when they are freed.
  // Under a fixed bound, every body over 64 KiB and every hash is a mapping of its own, given back as it
  // ends.
  constexpr int kLargeBlock = 64 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  RaiseFileLimit();
  StandIn::Options options{.downloadFolder = InstallFolder() / "download", .port = kDefaultPort};
  Path settingsFile;
  CLI::App program("Stands in for Veyloran's backend and download server.", "veyloran-server");
  program.set_version_flag("--version", std::string(Version()));
  program.add_option("--data-dir", options.dataFolder, "Folder for the database and the SMS outbox")
      ->required();
  program.add_option("--port", options.port, "Port to listen on; 0 takes any free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  program.add_option("--host", options.host, "Address to listen on")->capture_default_str();
  program.add_option("--download-dir", options.downloadFolder, "Folder that holds ABCs/")
      ->capture_default_str();
  program.add_option("--settings", settingsFile, "File with the keys and the download account to accept");
  try {
    program.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return error.get_exit_code() == 0 ? program.exit(error) : Fail(error.what());
  }
  return Serve(options, settingsFile);
}

}  // namespace
}  // namespace veyloran::server

int main(int argc, char** argv) { return veyloran::server::Main(argc, argv); }
