/*
 * Joins the grade page, the skill page and the choice of spirit in one window. Choosing a spirit
 * changes only the look, namely model, light, name and step pictures, and touches no saved data.
 * Whatever may change grades or holdings ends in a common redraw, which refreshes both pages and
 * the dots on the tabs.
 */
#include "growth/spirit/spirit_panel.h"

#include "growth/common/growth_widgets.h"
#include "hub/rules/hero_dots.h"

namespace veyloran::growth {
namespace {

struct SpiritLook {
  std::string_view name;
  Color light;
};

// The position is the spirit's number, which also selects its picture and model, so the order must
// match those.
constexpr std::array<SpiritLook, kSpiritCount> kSpirits{{{"焚炎天灵", Color::Rgb(0xff9858)},
                                                         {"蓝月天灵", Color::Rgb(0x78c8ff)},
                                                         {"厚土天灵", Color::Rgb(0xb8e070)}}};

}  // namespace

CeleStialSpiritFunction::CeleStialSpiritFunction(Site site) : Panel(site) {
  tabs_.SetPages(view.Get("pages"));
  for (int spirit = 0; spirit < kSpiritCount; ++spirit) {
    // `spirit` is captured by value, so that each button keeps its own number after the loop has
    // ended.
    auto& key =
        spiritList_.Get("spirits").AddItem<Button>().OnClick([this, spirit] { SwitchCSData(spirit); });
    key.SetText(kSpirits[spirit].name).Get<Image>("icon").SetPicture(fmt::format("spirits/{}", spirit));
  }
  view.Bind("choose", [this] { spiritList_.SetActive(true); });
  for (const char* key : {"shade", "fold"}) spiritList_.Bind(key, Hides(spiritList_));
  view.OnFrame([this](float seconds) { skillPage_.AutomaticUpGradeShow(seconds); });
  // Gold can be bought without leaving the window.
  GenClass.AllGain.overlayClosed.Connect([this](OverlayCode) {
    // The signal also arrives while this window is hidden; opening it redraws anyway.
    if (view.shown()) Redraw();
  });
}

void CeleStialSpiritFunction::StartState() {
  SwitchCSData(0);
  // The common redraw leaves the step labels alone, so they are set here on each opening.
  gradePage_.AttriButeShow();
  Redraw();
}

void CeleStialSpiritFunction::CloseState() {
  tabs_.Select(0);
  view.Get("effects").Clear();
}

void CeleStialSpiritFunction::SwitchCSData(int spirit) const {
  spiritList_.SetActive(false);
  view.Get<Model>("model").CSShow(spirit).Play("common#pop");
  view.Get("aura").SetTint(kSpirits[spirit].light);
  view.Write("spirit-name/title", kSpirits[spirit].name);
  gradePage_.SwitchPictureShow(spirit);
}

void CeleStialSpiritFunction::Redraw() const {
  gradePage_.InitialShow();
  skillPage_.InitialShow2();
  ShowDot(tabs_.Child(0), RDA6_0(GenClass));
  // The second tab's dot stands for two conditions, and either one lights it.
  ShowDot(tabs_.Child(1), RDA6_1(GenClass) || RDA6_2(GenClass));
}

// Both outcomes redraw, even when nothing was raised; only the effect differs.
void CeleStialSpiritFunction::Trained(bool raised) const {
  if (raised) {
    Celebrate(GenClass, view.Get("effects"));
    view.Get("model").Play("common#bounce");
  } else {
    GenClass.PlaySound("magic");
  }
  Redraw();
}

}  // namespace veyloran::growth
