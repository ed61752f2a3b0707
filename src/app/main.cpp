/*
 * Reads the command line, starts the game and then opens its window. The loop polls input,
 * presents the stage and passes the value that Present returns to Frame as the elapsed seconds.
 * Failures and exceptions alike end as one line on the error stream and exit code 1.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/game.h"
#include "platform/base/build_info.h"
#include "platform/base/files.h"
#include "platform/media/window.h"

namespace veyloran {
namespace {

Result<> Play(const Path& dataFolder, const Path& settingsFile) {
  const auto settings = LoadSettings(settingsFile);
  if (!settings) return settings.failure();
  // Declared ahead of the game so that they are destroyed after it, as Game::Start demands.
  Clock clock;
  DesktopDevice device;
  const auto started = Game::Start({*settings, dataFolder, Random::FreshSeed()}, clock, device);
  if (!started) return started.failure();
  Game& game = **started;
  // Opened only after a successful start, so a failed one reports its cause without flashing a
  // window.
  const auto window =
      Window::Open({.title = std::string(MainDataSave::GameName),
                    .size = {settings->Number("window.width"), settings->Number("window.height")},
                    .fullscreen = settings->Flag("window.fullscreen")});
  if (!window) return window.failure();
  game.platform().audio.Open();

  while ((*window)->Poll(game.stage())) game.Frame((*window)->Present(game.stage()));
  return {};
}

int Fail(std::string_view cause) {
  std::cerr << "veyloran: " << cause << '\n';
  return 1;
}

}  // namespace
}  // namespace veyloran

int main(int argc, char** argv) {
  using namespace veyloran;
  RaiseFileLimit();
  CLI::App app("Veyloran, a hero-collection role-playing game.", "veyloran");
  std::string dataFolder = DefaultDataFolder();
  std::string settingsFile;
  app.add_option("--data-dir", dataFolder, "Where saves and downloads are kept")
      ->type_name("DIR")
      ->capture_default_str();
  app.add_option("--settings", settingsFile, "Overrides single keys of the default settings")
      ->type_name("FILE");
  app.set_version_flag("--version", "veyloran " + std::string(Version()));
  try {
    app.parse(argc, argv);
    const auto played = Play(dataFolder, settingsFile);
    return played ? 0 : Fail(played.error());
  } catch (const CLI::Success& asked) {
    // CLI11 throws Success for --help and --version; exit prints the text and returns 0. It also
    // derives from std::exception, so this handler has to stand before the general one.
    return app.exit(asked);
  } catch (const std::exception& fault) {
    return Fail(fault.what());
  }
}
