#pragma once

#include "hub/panel.h"

namespace veyloran::heroes {

/// The sword heart's overlay: what its level gives every hero, and the power gained towards the next.
class BreedingWar : public Panel {
 public:
  explicit BreedingWar(Site site);
  void StartState() override;
  void CloseState() override { EffectParent.Clear(); }

 private:
  void EXShow() const;
  void GradeShow() const;
  void UpGrade();

  ClaimKey& OpenUpGradeKey = view.Get<ClaimKey>("upgrade");
  Node& EffectParent = view.Get("effects");
};

}  // namespace veyloran::heroes
