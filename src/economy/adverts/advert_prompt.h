#pragma once

#include "economy/adverts/advert_rules.h"
#include "hub/general_class.h"

namespace veyloran::economy {

/// The advert panel, which either asks for the adverts that a task needs or offers double rewards for one.
/// It lives as long as the scene, and answers the hub's reward gate.
class AdvertFun {
 public:
  explicit AdvertFun(GeneralClass& hub);

  /// The advert prompt. `counted` runs after an advert, `closed` however the prompt closes; both are
  /// optional.
  void NumShow(int adverts, Action counted, Action closed, Vec2 position = {});
  /// The double-reward prompt; `next`, if any, runs after either answer.
  void NumShow2(Action next, Vec2 position = {});
  /// An advert without prompt or accounting.
  void NumShowSG(const Action& watched);

 private:
  enum class Mode { Task, DoubleReward };

  void Open(Mode mode, std::string_view text, Vec2 position);
  void OneKeyG();
  void CloseKeyG();
  void CloseKey();

  GeneralClass& GenClass;
  AdvertViewer viewer_;
  Node* view_ = nullptr;  ///< Built when it is first needed.
  Mode SCType = Mode::Task;
  Action Reduce;  ///< After each advert counted.
  Action CloseS;  ///< When the panel closes.
};

}  // namespace veyloran::economy
