/*
 * Turns the source of a sound into an Ogg file by running command-line tools in a temporary
 * folder. A score ending in ".abc" goes through abc2midi and fluidsynth; other sources are recipes
 * whose lines sox renders as layers of one mono sound. Both give a Take of float samples, which
 * Master brings to its level and Encode compresses. The tools write to the same "take.raw" each
 * time, so Record reads it back before the next one runs.
 */
#include "pack/audio.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <sstream>

namespace veyloran::pack {
namespace {

using Samples = std::vector<float>;
using Command = std::vector<std::string>;

constexpr int kSampleRate = 44100;
constexpr int kBeatsPerBar = 4;
constexpr float kMusicLevel = 0.08F;  // Root mean square: -22 dB.
constexpr float kSoundLevel = 0.11F;  // -19 dB.
constexpr float kHighestPeak = 0.75F;
// A fraction of the sound's own peak, about 54 dB below it.
constexpr float kSilence = 0.002F;
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// A temporary folder in which the sound tools run.
class Studio {
 public:
  // g_mkdtemp replaces the X's in place, so folder_ holds the real name afterwards.
  Studio() : folder_((std::filesystem::temp_directory_path() / "veyloran-pack-XXXXXX").string()) {
    if (!g_mkdtemp(folder_.data())) throw PackError("cannot create " + folder_);
  }
  // A copy would remove the folder while the original still uses it.
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;
  ~Studio() {
    // Takes the overload that reports through a code, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  Path File(const char* name) const { return Path(folder_) / name; }

  /// Returns what the tool printed.
  std::string Run(Command command) const {
    // The pointers refer to the words of `command`, which is a parameter by value and so outlives
    // the call. The list has to end in a null pointer.
    std::vector<char*> arguments;
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    gchar* out = nullptr;
    gchar* err = nullptr;
    gint status = 0;
    // The tool starts inside the folder, which is why the commands can use bare file names.
    if (!g_spawn_sync(folder_.c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out,
                      &err, &status, nullptr)) {
      throw PackError("cannot run " + command[0]);
    }
    // Joins both streams, so that a complaint on either one reaches the caller or the error
    // message.
    const auto printed = std::string(out) + err;
    g_free(out);
    g_free(err);
    if (status != 0) throw PackError(fmt::format("{} failed: {}", command[0], printed));
    return printed;
  }

  /// Runs a tool that writes floats to "take.raw", and returns them.
  Samples Record(Command command) const {
    Run(std::move(command));
    const auto bytes = ReadFile(File("take.raw"));
    // The division drops an incomplete float at the end.
    Samples samples(bytes.size() / sizeof(float));
    if (samples.empty()) throw PackError("makes no sound");
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
  }

 private:
  std::string folder_;
};

struct Take {
  Samples samples;  ///< Interleaved.
  std::size_t channels;
  bool loops = false;
};

/// The number after `marker` at the start of a line, or 0.
double NumberAfter(const std::string& score, const std::string& marker) {
  // The line break is part of the search, so a marker on the very first line is not found. The 1
  // added below steps over that break.
  const auto at = score.find("\n" + marker);
  return at == std::string::npos ? 0 : std::strtod(score.c_str() + at + 1 + marker.size(), nullptr);
}

Take PlayScore(const Studio& studio, const std::string& score) {
  ReplaceFile(studio.File("score.abc"), score);
  const auto remarks = studio.Run({"abc2midi", "score.abc", "-o", "score.mid"});
  // A bar of the wrong length is only a warning to the tool, but it shifts one voice against the others.
  if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos) {
    throw PackError(remarks);
  }
  Take take{studio.Record({"fluidsynth", "-niq", "-r", std::to_string(kSampleRate), "-o",
                           "synth.reverb.room-size=0.7", "-T", "raw", "-O", "float", "-F", "take.raw",
                           kSoundFont, "score.mid"}),
            2};
  // Without a "% loop N" line the score is played once, with its tail left as it is.
  const double bars = NumberAfter(score, "% loop ");
  if (bars <= 0) return take;
  const double beatsPerMinute = NumberAfter(score, "Q:1/4=");
  if (beatsPerMinute <= 0) throw PackError("a looping score needs a tempo Q:1/4=N");
  // Eight bars at 120 beats per minute last 8 * 4 * 60 / 120 = 16 seconds, or 705600 frames.
  // Rounding to whole frames before multiplying by the channels keeps left and right in step.
  const double seconds = bars * kBeatsPerBar * 60 / beatsPerMinute;
  Samples loop(static_cast<std::size_t>(std::lround(seconds * kSampleRate)) * take.channels);
  if (take.samples.size() < loop.size()) throw PackError("the score is shorter than its loop");
  // What sounds past the end of the loop, such as reverb, is added to its beginning, so that the
  // repeat does not cut it off.
  for (std::size_t i = 0; i < take.samples.size(); ++i) loop[i % loop.size()] += take.samples[i];
  return {std::move(loop), take.channels, true};
}

Take MixRecipe(const Studio& studio, const std::string& recipe) {
  Samples mix;
  std::istringstream lines(recipe);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    // -R makes sox repeat the same random numbers on each run, and -n stands for no input file,
    // since the effects in the recipe line create the sound.
    Command command{"sox", "-R", "-r", std::to_string(kSampleRate), "-c", "1", "-n", "-t", "f32", "take.raw"};
    std::istringstream words(line);
    command.insert(command.end(), std::istream_iterator<std::string>(words), {});
    const Samples layer = studio.Record(std::move(command));
    // Grows to the longest layer with zeros; all layers start together at the first sample.
    mix.resize(std::max(mix.size(), layer.size()));
    std::ranges::transform(layer, mix, mix.begin(), std::plus{});
  }
  return {std::move(mix), 1};
}

/// Sets the loudness and drops the silence at the end of a sound.
void Master(Take& take) {
  float peak = 0;
  for (const float sample : take.samples) peak = std::max(peak, std::abs(sample));
  // Catches a recipe without layers too. The trimming below relies on a peak above zero: the
  // loudest sample then stops it before the take is empty. A loop is not trimmed, as that would
  // change its length.
  if (peak == 0) throw PackError("makes no sound");
  while (!take.loops && std::abs(take.samples.back()) < peak * kSilence) take.samples.pop_back();
  // Trimming can stop in the middle of a frame; 7 samples of two channels are filled up to 8 with
  // a zero.
  take.samples.resize((take.samples.size() + take.channels - 1) / take.channels * take.channels);
  double energy = 0;
  for (const double sample : take.samples) energy += sample * sample;
  const auto level = static_cast<float>(std::sqrt(energy / static_cast<double>(take.samples.size())));
  // The smaller gain wins. A sound with level 0.05 and peak 0.9 would need 2.2 to reach its
  // loudness, but gets about 0.83 so that its peak stays at 0.75.
  const float gain = std::min((take.loops ? kMusicLevel : kSoundLevel) / level, kHighestPeak / peak);
  for (float& sample : take.samples) sample *= gain;
}

std::string Encode(const Studio& studio, const Take& take) {
  ReplaceFile(studio.File("master.raw"),
              {reinterpret_cast<const char*>(take.samples.data()), take.samples.size() * sizeof(float)});
  // The raw file has no header, so its format, rate and channels have to be told. -C 3 sets the
  // Ogg quality.
  studio.Run({"sox", "-R", "-t", "f32", "-r", std::to_string(kSampleRate), "-c",
              std::to_string(take.channels), "master.raw", "-C", "3", "master.ogg"});
  return ReadFile(studio.File("master.ogg"));
}

}  // namespace

StepRef AudioStep(const NamedBytes& source, const std::string& name) {
  return MakeStep(source.name, {source.bytes, name}, {}, [=](const Bundle&) {
    // Created inside the step, so the folder exists only while it runs and is removed even if a
    // tool fails.
    const Studio studio;
    Take take =
        source.name.ends_with(".abc") ? PlayScore(studio, source.bytes) : MixRecipe(studio, source.bytes);
    Master(take);
    return Bundle{{name, Encode(studio, take)}};
  });
}

}  // namespace veyloran::pack
