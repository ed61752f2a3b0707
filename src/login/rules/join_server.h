#pragma once

#include <string_view>

#include "login/rules/slot_list.h"
#include "record/main_data_save.h"
#include "record/save/slot_folder.h"

namespace veyloran::login {

/// Opens a slot for the main scene. Entering never calls the backend.
class JoinServer {
 public:
  JoinServer(MainDataSave& record, Path dataFolder, GeneralClass2 saveCipher);

  /// The enter key: fills the record from the chosen slot, which is built first if it has no save.
  Outcome<> SendJionServer(SlotList& slots, DateTime now, Random& random);
  /// Acts on an enter code: 1 is a new player, 2 a returning one, a negative one a refusal.
  Outcome<> StartJoin(int enterCode, int slot, DateTime now, Random& random);

 private:
  SlotFolder Folder(int slot) const { return {dataFolder_, slot, cipher_}; }

  MainDataSave& MainD;
  Path dataFolder_;
  GeneralClass2 cipher_;
};

/// Empties the account's repair folder, "a" and its name under the save root.
Outcome<> EmptyRepairFolder(const Path& dataFolder, std::string_view account);

}  // namespace veyloran::login
