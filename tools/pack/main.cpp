/*
 * Two paths from the command line and settings from the environment go into a single call of
 * `Pack`. Standard exceptions thrown there end as one error line and a failing exit code. A run
 * that writes no package prints nothing.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "pack/packer.h"

namespace {

constexpr const char* kUsage = R"(usage: veyloran-pack ASSETS OUTPUT

Packs the sources in ASSETS into OUTPUT/share/base.pak and OUTPUT/download/ABCs/.
  VEYLORAN_ART_CACHE  where finished work is kept (default: build/art-cache beside ASSETS)
  VEYLORAN_JOBS       how many pictures are rendered at once (default: one a core)
)";

// A variable that is set but empty counts as unset.
std::string Environment(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

}  // namespace

// The renderer's thread limit is set before any packing starts; the final 0 keeps a value already
// in the environment.
int main(int argc, char** argv) {
  using namespace veyloran::pack;
  if (argc != 3) {
    fmt::print(stderr, "{}", kUsage);
    return EXIT_FAILURE;
  }
  // The renderer has threads of its own, which keep to the same limit (0 is one a core).
  setenv("RAYON_NUM_THREADS", Environment("VEYLORAN_JOBS", "0").c_str(), 0);
  try {
    const Path assets = std::filesystem::canonical(argv[1]);
    // The core count may be reported as 0, and text that is not a number converts to 0; both end
    // as one job.
    const auto jobs = Environment("VEYLORAN_JOBS", std::to_string(std::thread::hardware_concurrency()));
    const auto summary =
        Pack({.assets = assets,
              .output = argv[2],
              .cache = Environment("VEYLORAN_ART_CACHE", assets.parent_path() / "build/art-cache"),
              .jobs = std::max(1, std::atoi(jobs.c_str()))});
    if (summary.packagesWritten > 0) {
      fmt::print("assets: {} steps run, {} packages written\n", summary.stepsRun, summary.packagesWritten);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "veyloran-pack: error: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
