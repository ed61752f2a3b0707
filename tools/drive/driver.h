#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/base/log.h"

namespace veyloran {
class Control;
class GeneralClass;
class Window;
}  // namespace veyloran

namespace veyloran::drive {

/// A command that could not be carried out, and why.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The value of a result, or else a `Failure`.
template <typename T>
auto Require(Result<T> result) {
  if (!result) throw Failure(result.error());
  return *std::move(result);
}

/// Plays the real game without a display, at a simulated 60 frames a second. docs/driver.md lists its
/// commands. `Run` reports a failure; every other call throws a `Failure`.
class Driver {
 public:
  static constexpr double kFrame = 1.0 / 60;

  struct Options {
    Path dataFolder;  ///< a temporary one when empty
    Settings settings;
    DateTime clock{2027, 6, 9, 10, 0, 0};
    std::uint64_t seed = 1;
    Vec2 size = kScreenSize;
    /// `enter` goes straight into the slot, with the packages of the build. For tests of the main scene
    /// alone.
    bool skipLogin = false;
  };

  /// What the commands print goes to `out`.
  Driver(Options options, std::ostream& out);
  ~Driver();

  /// Runs a script up to the first command that fails or makes the game log an error. `include` looks in
  /// `folder`.
  Result<> Run(std::string_view script, const Path& folder = {});

  // The game.

  Game& game() const { return *game_; }
  Stage& stage() const { return game_->stage(); }
  /// A failure outside the main scene.
  GeneralClass& hub() const;
  Clock& clock() { return clock_; }
  const Options& options() const { return options_; }
  std::ostream& out() const { return out_; }
  void Restart();
  /// Loads a scene without going through the login scene.
  void JumpTo(SceneId scene);

  // Time. Replies and package loads in flight are awaited in every frame.

  void Frame();
  void Wait(double seconds);
  /// Runs frames until `done` holds; fails with "never saw `what`" after `seconds`.
  void WaitUntil(const std::function<bool()>& done, std::string_view what, double seconds = 60);

  // The pointer and the keyboard. A target is a control's text, or the end of its path when it starts with
  // "/".

  /// Scrolls the `index`-th uncovered match, from 0, into view and gives a point on it.
  Vec2 Locate(std::string_view target, int index = 0);
  void Click(std::string_view target, int index = 0) { Tap(Locate(target, index)); }
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, double seconds);
  void Type(std::string_view text);

  // The screen.

  struct Line {
    std::string path;
    std::string text;
  };
  std::vector<Line> Texts() const;
  /// Whether a visible text holds `text`.
  bool Shows(std::string_view text) const;
  /// The enabled controls that a press can reach without scrolling.
  std::vector<Control*> Controls() const;
  std::string Tip() const;
  void Shot(const Path& file);

  /// Fails if the game has logged an error since the last call.
  void CheckLog();

 private:
  void RunLine(std::string_view line, const Path& folder);

  Options options_;
  std::ostream& out_;
  std::optional<TemporaryFolder> temporary_;
  LogCapture errors_{LogLevel::Error};
  Clock clock_;
  Device device_;
  int starts_ = 0;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Window> window_;
};

/// The texts on a control itself, not those of controls inside it.
std::vector<std::string> TextsOf(Node& control);

}  // namespace veyloran::drive
