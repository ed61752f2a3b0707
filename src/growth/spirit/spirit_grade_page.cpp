/*
 * Draws the spirit's grade as a ring of steps, with the totals and the price, and handles the
 * upgrade. Labels are drawn apart from the rest because they change at another time: a redraw
 * after an upgrade lights the ring, while the labels move on only with the next half of the cycle.
 * After a gain the page calls `raised_` and leaves the redraw to its owner.
 */
#include "growth/spirit/spirit_grade_page.h"

#include "growth/common/growth_widgets.h"
#include "growth/spirit/spirit_rules.h"
#include "hub/rules/prices.h"

namespace veyloran::growth {
namespace {

/// The steps shown at a time.
constexpr int CSNum0 = kSpiritSteps / 2;
constexpr Color kUnlit = Color::Rgb(0x323232);

}  // namespace

SpiritGradePage::SpiritGradePage(Site site, Action raised) : Screen(site), raised_(std::move(raised)) {
  for (int step = 0; step < kSpiritSteps; ++step) {
    Node& line = totals_.AddItem();
    line.Write("caption", LocalData::AllAttri[LocalData::CSAttri[step].type]);
    // Stripes go by pairs: items 0 and 1 have one, 2 and 3 none, 4 and 5 one again.
    line.Get("stripe").SetActive(step / 2 % 2 == 0);
  }
  view.Bind("upgrade", [this] { CSUpGrade(); });
}

void SpiritGradePage::InitialShow() const {
  const int grade = data.CeleStialGrade;
  for (int step = 0; step < CSNum0; ++step) {
    // Grade 6 lights all six steps and grade 7 only the first. At grade 0 the remainder is -1, so
    // none is lit.
    const bool lit = step <= (grade - 1) % CSNum0;
    steps_.Child(step).Get("icon").SetTint(lit ? Color{} : kUnlit);
    steps_.Child(step).Get("shine").SetActive(lit);
  }
  for (int step = 0; step < kSpiritSteps; ++step)
    totals_.Child(step).Write("value", GainText(SpiritStepTotal(grade, step)));
  view.Write("grade", fmt::format("{}级", grade));
  view.Get("full").SetActive(grade >= kTopSpiritGrade);
  ShowCostLine(view.Get("material"), data, SpiritGradePrice(grade));
  ShowCostLine(view.Get("gold"), data, SpiritGradeGold(grade), {WangWord, WangWord});
}

void SpiritGradePage::AttriButeShow() const {
  const int grade = data.CeleStialGrade;
  // Integer division picks the half: grades 0 to 5 give 0, 6 to 11 give 6, and 12 starts again at
  // 0.
  const int first = grade % kSpiritSteps / CSNum0 * CSNum0;
  for (int step = 0; step < CSNum0; ++step) {
    steps_.Child(step).Write(
        "label", grade >= kTopSpiritGrade ? kAtTheTop : NamedGainText(LocalData::CSAttri[first + step]));
  }
}

void SpiritGradePage::SwitchPictureShow(int spirit) const {
  for (const Node* step : steps_.children())
    step->Get<Image>("icon").SetPicture(fmt::format("spirits/{}", spirit));
}

void SpiritGradePage::CSUpGrade() const {
  // Read before the upgrade, this is the step about to light up: going from grade 8 to 9 bounces
  // step 2.
  const int step = data.CeleStialGrade % CSNum0;
  if (Refused(ReceiveCeleStialUpGrade(GenClass))) return;
  // A full ring keeps its labels until the first step of the next is taken.
  if (step == 0 || data.CeleStialGrade >= kTopSpiritGrade) AttriButeShow();
  steps_.Child(step).Play("common#bounce");
  raised_();
}

}  // namespace veyloran::growth
