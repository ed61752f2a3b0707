/*
 * Finds a command by its name in the four families, checks the argument count and runs it, and
 * turns argument words into values or a `Failure`.
 */
#include "drive/commands.h"

#include "platform/base/text.h"

namespace veyloran::drive {

void RunCommand(Driver& driver, const Arguments& words) {
  // `words` must not be empty; `RunLine` returns early on lines without words.
  const Arguments arguments(words.begin() + 1, words.end());
  for (const auto family : {ScreenCommands, GameCommands, LoginCommands, PreviewCommands}) {
    for (const Command& command : family()) {
      if (command.name != words.front()) continue;
      // Both bounds are allowed counts, so 1 and 1 mean exactly one argument.
      if (arguments.size() < command.fewest || arguments.size() > command.most)
        throw Failure("wrong number of arguments");
      return command.run(driver, arguments);
    }
  }
  throw Failure("there is no such command");
}

double NumberOf(const std::string& word) {
  if (const auto number = ParseDouble(word)) return *number;
  throw Failure(word + " is not a number");
}

int WholeOf(const std::string& word) {
  if (const auto number = ParseInt(word)) return *number;
  throw Failure(word + " is not a whole number");
}

void ExpectEqual(std::string_view found, std::string_view expected) {
  if (found != expected) throw Failure(fmt::format("found \"{}\" instead", found));
}

}  // namespace veyloran::drive
