/*
 * Parses the command line into Driver::Options, reads the whole script from a file or standard
 * input, and runs it in a Driver that prints to standard output. The clock and the size are taken
 * as text and converted once CLI11 has finished parsing.
 */
#include <CLI/CLI.hpp>

#include <iostream>
#include <iterator>

#include "drive/commands.h"
#include "platform/base/text.h"

int main(int argc, char** argv) {
  using namespace veyloran;
  using namespace veyloran::drive;
  CLI::App app("Plays Veyloran from a script, without a display. docs/driver.md lists the commands.",
               "veyloran-drive");
  Driver::Options options;
  std::string settingsFile;
  // Begins as the default from Options, so that the help can show it, and is parsed back below.
  std::string clock = options.clock.ToString();
  std::string size = "1280x720";
  Path scriptFile;
  app.add_option("--data-dir", options.dataFolder, "The data folder; by default a temporary one")
      ->type_name("DIR");
  app.add_option("--settings", settingsFile, "Overrides single keys of the default settings")
      ->type_name("FILE");
  app.add_option("--clock", clock, "The wall clock at the start")->capture_default_str();
  app.add_option("--seed", options.seed, "Fixes every roll")->capture_default_str();
  app.add_option("--size", size, "Of the pictures, in pixels")->capture_default_str();
  app.add_flag("--skip-login", options.skipLogin, "Let 'enter' go straight into the slot");
  app.add_option("script", scriptFile, "The script; by default standard input")->type_name("FILE");
  try {
    app.parse(argc, argv);
    const auto start = DateTime::Parse(clock);
    // "1280x720" gives the two parts "1280" and "720"; "1280" alone gives one and is refused.
    const auto sides = Split(size, "x");
    if (!start) throw Failure("--clock wants a time such as 2027/06/09 10:00:00");
    if (sides.size() != 2) throw Failure("--size wants a size such as 1280x720");
    options.clock = *start;
    options.size = {WholeOf(std::string(sides[0])), WholeOf(std::string(sides[1]))};
    if (!settingsFile.empty()) options.settings = Require(Settings::Load(settingsFile));
    const std::string script = scriptFile.empty() ? std::string(std::istreambuf_iterator<char>(std::cin), {})
                                                  : Require(ReadFile(scriptFile));
    Require(Driver(options, std::cout).Run(script, scriptFile.parent_path()));
    return 0;
  } catch (const CLI::Success& asked) {
    // --help arrives here as a CLI::Success. That is a std::exception too, so this handler has to
    // stand before the general one.
    return app.exit(asked);
  } catch (const std::exception& fault) {
    // Malformed options also end here, since CLI11's parse errors are std::exceptions; they exit
    // with 1 like a failed script.
    std::cerr << "veyloran-drive: " << fault.what() << '\n';
    return 1;
  }
}
