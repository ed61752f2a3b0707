#pragma once

#include <memory>

#include "platform/platform.h"
#include "record/main_data_save.h"

namespace veyloran {

namespace server {
class StandIn;
}

/// One run of the game: what outlives the scenes, and the scenes' comings and goings. It needs no window.
class Game {
 public:
  struct Options {
    Settings settings;
    Path dataFolder;
    std::uint64_t seed = 0;
    /// Where the packages are read from; by default the folder that they are downloaded into.
    Path packageFolder;
  };

  /// Takes the data folder and shows the login scene. `clock` and `device` must outlive the game.
  static Result<std::unique_ptr<Game>> Start(Options options, Clock& clock, Device& device);
  ~Game();

  void Frame(double seconds);

  Platform& platform() { return platform_; }
  Stage& stage() const { return platform_.scenes.current().stage; }
  /// The login scene fills it, and the main scene plays on it.
  MainDataSave& record() { return record_; }

 private:
  Game(Options options, FolderLock lock, std::unique_ptr<server::StandIn> standIn, Clock& clock,
       Device& device);
  void OpenPackages();
  std::unique_ptr<Scene> MakeScene(SceneId id);

  FolderLock lock_;
  std::unique_ptr<server::StandIn> standIn_;
  Path packageFolder_;
  MainDataSave record_;
  Platform platform_;
};

/// The defaults with `file` laid over them; without one, the player's own settings file if there is one.
Result<Settings> LoadSettings(const Path& file);
/// $XDG_DATA_HOME/veyloran.
Path DefaultDataFolder();

}  // namespace veyloran
