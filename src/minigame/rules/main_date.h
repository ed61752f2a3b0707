#pragma once

#include <array>

#include "minigame/rules/saved_game.h"
#include "platform/base/files.h"
#include "platform/base/xml.h"
#include "record/cipher.h"

namespace veyloran::minigame {

/// The mini-game's state and its three encrypted files. There is one set a device, whatever the slot or
/// account.
class MainDate : public SavedGame {
 public:
  MainDate(const Path& dataFolder, GeneralClass2 cipher);

  /// Reads the save, or starts a new game and writes it. A save that is damaged or incomplete is first moved
  /// into a folder "damaged-N" beside it.
  Result<> StartGame();
  /// Puts back the values of a new game.
  void OneGame() { static_cast<SavedGame&>(*this) = {}; }

  // These ask for a file to be saved; `Flush` writes it, once however often it was asked for.

  /// The stage, health, bosses, speed and weapon in use.
  void UpateM0() { asked_[0] = true; }
  /// Experience, level and pick-up.
  void UpateM1() { asked_[1] = true; }
  /// Weapons, skills and shield.
  void UpateM2() { asked_[2] = true; }
  /// A file that could not be written keeps its old content and is tried again with the next save.
  Result<> Flush();

 private:
  static constexpr int kFiles = 3;

  Path MainPath(int file) const;
  Result<> Read(int file);
  XmlElement Document(int file);
  Result<> MoveOldFilesAside() const;

  Path StartPath;  ///< the save folder
  GeneralClass2 cipher_;
  std::array<bool, kFiles> asked_{};
  std::array<bool, kFiles> unwritten_{};
  Result<> writable_;  ///< an error while old files that could not be moved aside are in the way
};

}  // namespace veyloran::minigame
