#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/scene/stage.h"

namespace veyloran {

/// A stage and the objects that act on it.
class Scene {
 public:
  explicit Scene(Platform& platform) : stage(platform) {}
  virtual ~Scene() = default;
  Stage stage;
};

enum class SceneId {
  Main,   ///< login
  Main2,  ///< the game
  Main3,  ///< the mini-game
};

/// Holds the current scene and changes it between frames.
class Scenes {
 public:
  /// The progress of a scene that is loaded and waits only to be activated.
  static constexpr float kLoaded = 0.9F;

  /// How the application loads and makes its scenes.
  struct Source {
    std::function<void(SceneId)> prepare;
    std::function<float()> prepared;  ///< from 0 to 1
    std::function<std::unique_ptr<Scene>(SceneId)> make;
  };

  void SetSource(Source source) { source_ = std::move(source); }
  Scene& current() const { return *current_; }
  SceneId currentId() const { return currentId_; }

  /// Starts loading a scene. It replaces the current one once it is loaded and `Activate` has been called.
  void Load(SceneId id);
  void Activate() { activated_ = true; }
  bool loading() const { return next_.has_value(); }
  /// From 0 to `kLoaded`.
  float progress() const { return kLoaded * source_.prepared(); }

  /// Between frames: makes the change that is due.
  void Change();
  /// Ends the current scene, for good.
  void Close() { current_.reset(); }

 private:
  Source source_;
  std::unique_ptr<Scene> current_;
  SceneId currentId_ = SceneId::Main;
  std::optional<SceneId> next_;
  bool activated_ = false;
};

}  // namespace veyloran
