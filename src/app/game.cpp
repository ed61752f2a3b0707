/*
 * Builds and drives one run of the game. Start locks the data folder, brings up a local server if
 * a server address is blank, and hands settings, clock and device to the Platform that the scenes
 * share. The constructor registers callbacks through which the scene switcher opens packages,
 * follows their progress and asks for new scenes. From then on Frame is the heartbeat, and a
 * requested scene takes over at its end.
 */
#include "app/game.h"

#include <malloc.h>

#include <cstdlib>

#include "app/main_scene.h"
#include "login/login_function.h"
#include "minigame/mini_game_scene.h"
#include "platform/base/log.h"
#include "server/stand_in.h"

namespace veyloran {
namespace {

// A variable that is set but empty counts as unset, and without HOME the path starts at the
// current folder. The last component is added in both cases: a variable of /cfg gives
// /cfg/veyloran, while HOME=/home/u with ".config" gives /home/u/.config/veyloran.
Path UserFolder(const char* variable, const char* underHome) {
  const char* set = std::getenv(variable);
  const char* home = std::getenv("HOME");
  return (set != nullptr && *set != '\0' ? Path(set) : Path(home != nullptr ? home : ".") / underHome) /
         "veyloran";
}

/// Null when the settings name both servers.
Result<std::unique_ptr<server::StandIn>> StartStandIn(Game::Options& options, const Clock& clock) {
  // Held by reference because the addresses filled in below must be in the options that Start
  // later moves into the platform.
  Settings& settings = options.settings;
  // One blank address is enough to start the server. A null pointer here is still a successful
  // Result, so Start tests the Result and not the pointer.
  if (!settings.Text("backend.url").empty() && !settings.Text("download.url").empty()) return nullptr;
  auto standIn =
      server::StandIn::Start({options.dataFolder / "server", InstallFolder() / "download"}, settings, clock);
  if (standIn) (*standIn)->FillEmptyUrls(settings);
  return standIn;
}

}  // namespace

Result<Settings> LoadSettings(const Path& file) {
  const Path own = UserFolder("XDG_CONFIG_HOME", ".config") / "settings.toml";
  // Only the player's own file may be absent without notice; a file that was asked for by name
  // goes to Load even if it does not exist.
  if (file.empty() && !Exists(own)) return Settings();
  return Settings::Load(file.empty() ? own : file);
}

Path DefaultDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

Result<std::unique_ptr<Game>> Game::Start(Options options, Clock& clock, Device& device) {
  // Decoded pictures and downloads are large and short-lived; left to itself the allocator would keep their
  // room.
  constexpr int kLargeBlock = 2 << 20;
  // Setting the threshold by hand also turns off glibc's habit of raising it when mapped blocks
  // are freed, so blocks from 2 MiB up keep going back to the system.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  SetLogLevel(ParseLogLevel(options.settings.Text("log.level")).value_or(LogLevel::Warning));
  // The lock comes before the server, which works in a folder beneath the data folder.
  auto lock = FolderLock::Take(options.dataFolder);
  if (!lock) return lock.failure();
  auto standIn = StartStandIn(options, clock);
  if (!standIn) return standIn.failure();

  // The constructor is private, which rules out std::make_unique. From here on `options` is moved
  // from and must not be read.
  std::unique_ptr<Game> game(
      new Game(std::move(options), std::move(*lock), std::move(*standIn), clock, device));
  Platform& platform = game->platform_;
  if (const auto fonts = platform.fonts.Check(); !fonts) return fonts.failure();
  if (const auto base = platform.assets.Mount(InstallFolder() / "share/base.pak"); !base)
    return base.failure();
  // The login scene is made current before Start returns, because the window loop asks for stage()
  // ahead of the first Frame.
  platform.scenes.Load(SceneId::Main);
  platform.scenes.Activate();
  platform.scenes.Change();
  return game;
}

// Members are initialized in the order of their declaration, so packageFolder_ reads the options
// before platform_ takes the settings out of them. Destruction runs the other way: the platform
// goes first, then the server, and the folder lock is released last.
Game::Game(Options options, FolderLock lock, std::unique_ptr<server::StandIn> standIn, Clock& clock,
           Device& device)
    : lock_(std::move(lock)),
      standIn_(std::move(standIn)),
      packageFolder_(options.packageFolder.empty() ? login::ABLoad::Folder(options.dataFolder)
                                                   : options.packageFolder),
      platform_(std::move(options.settings), options.dataFolder, clock, device, options.seed) {
  // The callbacks capture `this`, which holds because a Game lives behind a unique_ptr and keeps
  // its address. The login scene asks for no packages, since it is shown before they need to be
  // there.
  platform_.scenes.SetSource({.prepare =
                                  [this](SceneId id) {
                                    if (id != SceneId::Main) OpenPackages();
                                  },
                              .prepared = [this] { return platform_.assets.progress(); },
                              .make = [this](SceneId id) { return MakeScene(id); }});
  device.toastShown.Connect([this](const std::string& text) {
    stage().root().Instantiate("common/device-toast").Write("label", text);
  });
}

// The device outlives the game, so the handler that captured `this` must not stay connected to it.
Game::~Game() { platform_.device.toastShown.Clear(); }

void Game::Frame(double seconds) {
  // Jobs are pumped first so that the update sees what they finished. The scene change waits until
  // the stage has been updated, since it may replace that very stage.
  platform_.jobs.Pump();
  stage().Update(seconds);
  platform_.scenes.Change();
}

// The packages stay open for every later scene; one that was missing is tried again.
void Game::OpenPackages() {
  std::vector<Path> packages;
  for (const std::string& name : login::ABLoad::PackageNames()) packages.push_back(packageFolder_ / name);
  platform_.assets.MountInBackground(platform_.jobs, packages);
}

std::unique_ptr<Scene> Game::MakeScene(SceneId id) {
  switch (id) {
    case SceneId::Main:
      // Login and main scene get the same record_, which is how the loaded player data passes from
      // one to the other.
      return std::make_unique<login::LoginFunction>(platform_, record_);

    case SceneId::Main2:
      return std::make_unique<MainScene>(platform_, record_);

    case SceneId::Main3:
      return minigame::MiniGameScene::Make(platform_);
  }
  // An id without a case of its own gets a bare scene, so the result is never null.
  return std::make_unique<Scene>(platform_);
}

}  // namespace veyloran
