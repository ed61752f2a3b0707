#pragma once

#include <memory>
#include <string>

#include "platform/base/files.h"
#include "platform/device/device.h"
#include "platform/scene/geometry.h"

namespace veyloran {

class Stage;

/// The desktop's clipboard; it needs an open window.
class DesktopDevice : public Device {
 public:
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
};

/// The game's window: resizable and letterboxed, with the mouse as the finger.
/// It keeps textures of the stage's assets, so it serves one game only.
class Window {
 public:
  struct Options {
    std::string title;
    Vec2 size = kScreenSize;
    bool fullscreen = false;
    bool offscreen = false;  ///< needs no display; for taking pictures
  };

  static Result<std::unique_ptr<Window>> Open(const Options& options);
  ~Window();

  /// Hands the mouse and the keyboard to the stage. False once the player has closed the window.
  bool Poll(Stage& stage);
  /// Draws the stage, shows it and waits until the next frame is due. Gives the seconds since the last frame.
  double Present(Stage& stage);
  /// Draws the stage into a PNG file.
  Result<> SavePicture(Stage& stage, const Path& file);

 private:
  struct State;
  explicit Window(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace veyloran
