#pragma once

#include "growth/spirit/spirit_grade_page.h"
#include "growth/spirit/spirit_skill_page.h"

namespace veyloran::growth {

/// The celestial spirit's window. Which spirit it shows changes nothing else.
class CeleStialSpiritFunction : public Panel {
 public:
  explicit CeleStialSpiritFunction(Site site);
  void StartState() override;
  void CloseState() override;

 private:
  void SwitchCSData(int spirit) const;
  /// Both pages and the dots of their tabs.
  void Redraw() const;
  void Trained(bool raised) const;

  KeyParent& tabs_ = view.Get<KeyParent>("tabs");
  Node& spiritList_ = view.Get("spirit-list");
  SpiritGradePage gradePage_{Part("grade-page"), [this] { Trained(true); }};
  SpiritSkillPage skillPage_{Part("skill-page"), Part("occult"), [this](bool raised) { Trained(raised); }};
};

}  // namespace veyloran::growth
