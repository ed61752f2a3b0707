#pragma once

#include <optional>
#include <string>

#include "login/rules/login_file.h"

namespace veyloran::login {

/// "Infor.xml": how many slots the device has, the one entered last, and the player's identity.
class SlotFile {
 public:
  /// A stored or received slot count beyond this is taken for damage: its list could not be drawn.
  static constexpr int kMostSlots = 10'000;

  struct Slots {
    int ServeraAllNum = 0;  ///< How many; they are numbered from 0.
    std::optional<int> LastServer;
  };

  explicit SlotFile(const Path& dataFolder);

  Slots ServerTakeXml();
  Outcome<> ServerSaveXml(Slots slots);

  /// The identity number, once the identity form has been passed.
  std::optional<std::string> ServerTakeXml2();
  Outcome<> ServerSaveXml2(std::string name, std::string number);

 private:
  enum Value { kSlotCount, kLastSlot, kName, kIdentityNumber };
  std::string& Text(Value value);

  LoginFile file_;
};

}  // namespace veyloran::login
