/*
 * Shows the spirit's skill and secret arts and turns taps into upgrade attempts. A tap on upgrade
 * and the timer of the automatic mode both end in CSSkillGradeUpShow, which spends through the
 * rules and reports the result to attempted_. The popup of a secret art redraws itself after a
 * level and reports through the same callback. Neither path refreshes the page itself, so the
 * owner has to call InitialShow2 when it hears of an attempt.
 */
#include "growth/spirit/spirit_skill_page.h"

#include "growth/common/growth_widgets.h"
#include "growth/spirit/spirit_rules.h"
#include "hub/rules/hero_dots.h"
#include "hub/rules/prices.h"

namespace veyloran::growth {
namespace {

constexpr float kSecondsBetweenAttempts = 1;
constexpr std::array<std::string_view, kOccultCount> kOccultNames{"回春术", "噬血术", "破军术", "金刚术"};

std::string OccultPicture(int occult) { return fmt::format("growth/spirit/occult-{}", occult); }

}  // namespace

OccultPopup::OccultPopup(Site site, Action raised) : LightPopup(site), raised_(std::move(raised)) {
  view.Bind("upgrade", [this] {
    if (Refused(ReceiveCeleStialOccult(GenClass, ReciveOccultNumber))) return;
    OccultData(ReciveOccultNumber);
    // OccultData clears the emblem, so the flare has to be added after it or it would be wiped at
    // once.
    view.Get("emblem").Instantiate("growth/flare").SetScale(0.5F);
    raised_();
  });
}

void OccultPopup::OccultData(int occult) {
  ReciveOccultNumber = occult;
  const int level = data.CeleStialSecret[occult];
  const auto [now, next] = OccultInformation(occult, level);
  view.Write("title", kOccultNames[occult]);
  view.Get<Image>("emblem").SetPicture(OccultPicture(occult)).Clear();
  view.Write("now", now);
  view.Write("next", next);
  ShowCostLine(view.Get("material"), data, SecretPrice(level), {.between = "/"});
  Open();
}

// The constructor argument is moved into attempted_, so the popup's callback goes through the
// member. It passes true because the popup reports nothing but levels gained.
SpiritSkillPage::SpiritSkillPage(Site site, Site occultPopup, std::function<void(bool)> attempted)
    : Screen(site),
      attempted_(std::move(attempted)),
      occultPopup_(occultPopup, [this] { attempted_(true); }) {
  for (int occult = 0; occult < kOccultCount; ++occult) {
    auto& entry = occults_.Child<Button>(occult).OnClick([this, occult] { occultPopup_.OccultData(occult); });
    entry.SetText(kOccultNames[occult]).SetPicture(OccultPicture(occult));
  }
  // Rows are added in the order of CSSillAttri; CSSkillAttriShow relies on this when it uses the
  // row number as an index.
  for (const AttributeAmount gain : LocalData::CSSillAttri)
    gains_.AddItem().Write("caption", LocalData::AllAttri[gain.type]);
  view.Bind("upgrade", [this] { CSSkillGradeUpShow(); });
  view.Bind("start", [this] { SetAutomatic(true); });
  view.Bind("stop", [this] { SetAutomatic(false); });
  SetAutomatic(false);
}

void SpiritSkillPage::InitialShow2() const {
  CSSkillAttriShow();
  CSSkillProbability();
  // At the top there is no next level to price, so the line for a finished skill replaces the
  // cost.
  if (data.CeleStialSkill >= kTopSpiritSkill) {
    ShowTopLine(view.Get("material"), props::kEnergyStar);
  } else {
    ShowCostLine(view.Get("material"), data, SpiritSkillPrice(data.CeleStialSkill), {.between = "/"});
  }
  for (int occult = 0; occult < kOccultCount; ++occult) {
    occults_.Child(occult).Write("level", fmt::format("Lv.{}", data.CeleStialSecret[occult]));
    ShowDot(occults_.Child(occult), RDA6_3(GenClass, occult));
  }
}

void SpiritSkillPage::CSSkillAttriShow() const {
  const int skill = data.CeleStialSkill;
  const bool top = skill >= kTopSpiritSkill;
  view.Write("skill", fmt::format("Lv.{}", skill));
  view.Write("next-skill", top ? kAtTheTop : fmt::format("Lv.{}", skill + 1));
  for (int row = 0; row < gains_.childCount(); ++row) {
    const AttributeAmount gain = LocalData::CSSillAttri.at(row);
    // Gains are totals from level 0, not differences: with an amount of 10, skill 3 shows 30 as
    // the value and 40 as the bonus.
    const auto at = [gain](int level) {
      return GainText({gain.type, gain.amount * static_cast<float>(level)});
    };
    gains_.Child(row).Write("value", at(skill));
    gains_.Child(row).Write("bonus", top ? fmt::format("+{}", kAtTheTop) : at(skill + 1));
  }
}

void SpiritSkillPage::CSSkillProbability() const {
  const bool top = data.CeleStialSkill >= kTopSpiritSkill;
  // The top is tested first because CSSillCom is read for the level still to be reached. The
  // factor 1.0 prevents integer division: 5 failures against an entry of 20 show 25.00% and fill a
  // quarter of the bar.
  const double chance = top ? 1 : 1.0 * data.CSSkillGN / LocalData::CSSillCom.at(data.CeleStialSkill);
  view.Write("chance", top ? "等级已满，敬请期待" : fmt::format("当前有{:.2f}%的几率直接升级", chance * 100));
  view.Get<Bar>("luck").SetProgress(chance, 1);
}

bool SpiritSkillPage::CSSkillGradeUpShow() const {
  const auto reached = ReceiveCeleStialSkill1(GenClass);
  // False means refused, at the top or short of stars. An attempt that was paid for but missed its
  // level returns true, so the automatic mode carries on.
  if (Refused(reached)) return false;
  view.Get("chance").Play("common#bounce");
  attempted_(*reached);
  return true;
}

void SpiritSkillPage::SetAutomatic(bool running) {
  OpenSkill = running;
  // With no time left to wait, the next frame makes the first attempt at once.
  secondsToAttempt_ = 0;
  view.Get("start").SetActive(!running);
  view.Get("stop").SetActive(running);
  view.Get("shelter").SetActive(running);
}

void SpiritSkillPage::AutomaticUpGradeShow(float seconds) {
  if (!OpenSkill) return;
  secondsToAttempt_ -= seconds;
  if (secondsToAttempt_ > 0) return;
  // The wait is reset in full and any overshoot is dropped, so a long frame makes one attempt and
  // not several. A refusal ends the automatic mode; gaining a level does not.
  secondsToAttempt_ = kSecondsBetweenAttempts;
  if (!CSSkillGradeUpShow()) SetAutomatic(false);
}

}  // namespace veyloran::growth
