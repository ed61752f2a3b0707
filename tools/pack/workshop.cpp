/*
 * Computes step keys and runs steps against a cache folder, where a file named by the key is the
 * finished result. Prepare goes down through the inputs first, then makes what is missing on
 * several threads; Results reads the entries back and needs them to be there. An entry's existence
 * is the only sign that a step is done, and a lock file beside it keeps threads and processes from
 * doing the same work at once.
 */
#include "pack/workshop.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <mutex>
#include <set>
#include <thread>

namespace veyloran::pack {
namespace {

/// Part of every key: raise it when the packer makes something else of the same sources.
constexpr std::string_view kPackerRevision = "1";
constexpr std::size_t kStepsPerProgressLine = 50;

/// An exclusive lock between threads and processes; it dies with its holder.
class FileLock {
 public:
  // flock ties the lock to this one opening of the file, so two FileLocks on a path exclude each
  // other even within one process.
  FileLock(const std::string& path, bool wait)
      : file_(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
    if (file_ < 0) throw PackError(fmt::format("cannot create {}", path));
    held_ = flock(file_, wait ? LOCK_EX : LOCK_EX | LOCK_NB) == 0;
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock() { close(file_); }

  bool held() const { return held_; }

 private:
  int file_;
  bool held_ = false;
};

}  // namespace

StepRef MakeStep(std::string label, std::vector<std::string_view> content, Steps inputs, Step::Work work) {
  content.push_back(kPackerRevision);
  content.push_back(label);
  for (const auto& input : inputs) content.push_back(input->key);
  // Must come before the moves below, since content holds a view of label.
  auto key = Digest(content);
  return std::make_shared<Step>(Step{std::move(label), std::move(key), std::move(inputs), std::move(work)});
}

Workshop::Workshop(Path cacheFolder, int jobs) : cacheFolder_(std::move(cacheFolder)), jobs_(jobs) {
  std::filesystem::create_directories(cacheFolder_);
}

void Workshop::Prepare(const Steps& steps) {
  Steps missing;
  Steps inputs;
  std::set<std::string_view> seen;
  for (const auto& step : steps) {
    // The inputs of a cached step are not looked at, so they may be absent from the cache without
    // being remade.
    if (!seen.insert(step->key).second || std::filesystem::exists(EntryOf(*step))) continue;
    missing.push_back(step);
    inputs.insert(inputs.end(), step->inputs.begin(), step->inputs.end());
  }
  if (missing.empty()) return;
  Prepare(inputs);
  // What another build is making is left for last, so that the two share the work.
  ForEach(missing.size(), [&](std::size_t i) {
    if ((i + 1) % kStepsPerProgressLine == 0) {
      fmt::print("assets: {}/{} {}\n", i + 1, missing.size(), missing[i]->label);
      std::fflush(stdout);
    }
    Run(*missing[i], IfBusy::Skip);
  });
  // Entries made by now return at once. If the other build failed to make one, this pass makes it.
  ForEach(missing.size(), [&](std::size_t i) { Run(*missing[i], IfBusy::Wait); });
}

Bundle Workshop::Results(const Steps& steps) const {
  Bundle all;
  for (const auto& step : steps) {
    for (auto& blob : Unflatten(ReadFile(EntryOf(*step)))) all.push_back(std::move(blob));
  }
  return all;
}

void Workshop::ForEach(std::size_t count, const std::function<void(std::size_t)>& task) const {
  std::atomic<std::size_t> next = 0;
  std::mutex failuresMutex;
  std::set<std::string> failures;
  const auto takeTasks = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        task(i);
      } catch (const std::exception& error) {
        const std::lock_guard guard(failuresMutex);
        // A set, so a message shared by several tasks is reported once.
        failures.insert(error.what());
      }
    }
  };
  {
    // With 4 jobs, 3 threads start and the caller is the fourth. They join at the closing brace,
    // before failures is read without the mutex.
    std::vector<std::jthread> workers;
    for (int job = 1; job < jobs_; ++job) workers.emplace_back(takeTasks);
    takeTasks();
  }
  if (!failures.empty()) throw PackError(fmt::format("{}", fmt::join(failures, "\n")));
}

Path Workshop::EntryOf(const Step& step) const { return cacheFolder_ / step.key; }

void Workshop::Run(const Step& step, IfBusy ifBusy) {
  const Path entry = EntryOf(step);
  if (std::filesystem::exists(entry)) return;
  const std::string lockPath = entry.string() + ".lock";
  const FileLock lock(lockPath, ifBusy == IfBusy::Wait);
  if (!lock.held() && ifBusy == IfBusy::Skip) return;
  // Another holder may have finished the entry between the first check and getting the lock.
  if (!std::filesystem::exists(entry)) {
    try {
      ReplaceFile(entry, Flatten(step.work(Results(step.inputs))));
    } catch (const std::exception& error) {
      throw PackError(fmt::format("{}: {}", step.label, error.what()));
    }
    ++stepsRun_;
  }
  // Whoever takes the lock from now on finds the entry, so the lock file can go.
  unlink(lockPath.c_str());
}

}  // namespace veyloran::pack
