#pragma once

#include "minigame/rules/field.h"

namespace veyloran::minigame {

class MainSG;

/// The player's body: it takes hits, collects the gems that fly to it and reports the zones it enters and
/// leaves.
class PlayerController {
 public:
  static constexpr float kRadius = 0.25F;

  explicit PlayerController(MainSG& controller) : MainFun(controller) {}
  void Step();

 private:
  void Hear(Contacts& contacts, ContactSensor& sensor);
  void Touch(SaveInfor& object, bool entering);
  /// The pick-up circle: gems that come into it fly to the player.
  void EXTrigger();

  MainSG& MainFun;
  Tick BloodD = 0;  ///< the earliest next hit
  ContactSensor foes_;
  ContactSensor bossShots_;
  ContactSensor zones_;
  ContactSensor gems_;
  ContactSensor pickUp_;
};

}  // namespace veyloran::minigame
