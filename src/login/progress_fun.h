#pragma once

#include "platform/scene/node.h"
#include "platform/scene/scenes.h"

namespace veyloran::login {

/// The loading bar, for the download and for the load of the next scene, and the download layer behind it,
/// which keeps the player from the login screens.
class ProgressFun {
 public:
  explicit ProgressFun(Node& startScreen);

  /// Shows the bar and the layer, with a line that says what is going on. Cancels a pending `HideSoon`.
  void Show(std::string_view status);
  void Hide();
  /// Hides both after a second.
  void HideSoon();

  /// Download progress, in kilobytes. A total of 0 shows nothing.
  void Progress2(int now, int total);
  /// Loads a scene and shows how far that has come.
  void Progress0(SceneId scene);

 private:
  void Progress1();
  void Draw(float filled, std::string_view text);

  Node& layer_;
  Node& PrInter;
  Node& ImagePr;  ///< The marker that rides on the bar.
  float SPosi;    ///< Its x at no progress.
  Scenes& scenes_;
};

}  // namespace veyloran::login
