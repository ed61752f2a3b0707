#pragma once

#include <string>
#include <vector>

#include "drive/driver.h"
#include "record/save/slot_folder.h"

namespace veyloran::drive {

using Arguments = std::vector<std::string>;

struct Command {
  std::string_view name;
  size_t fewest;  ///< arguments
  size_t most;
  void (*run)(Driver& driver, const Arguments& arguments);
};

/// The pointer, time and what the screen shows.
std::vector<Command> ScreenCommands();
/// The main scene and its record.
std::vector<Command> GameCommands();
/// From the first screen into a slot.
std::vector<Command> LoginCommands();
/// The skill preview stage.
std::vector<Command> PreviewCommands();

/// Carries out a command given as its name and arguments.
void RunCommand(Driver& driver, const Arguments& words);

/// Whether the slot's files load to `record`; if not, names the first difference.
Result<> CompareWithSlot(const MainDataSave& record, const SlotFolder& slot, DateTime now);
void ExpectSaved(Driver& driver);

// An argument as a value, or else a `Failure`.
double NumberOf(const std::string& word);
int WholeOf(const std::string& word);
void ExpectEqual(std::string_view found, std::string_view expected);

}  // namespace veyloran::drive
