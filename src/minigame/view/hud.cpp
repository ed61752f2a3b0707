/*
 * Builds the keys, wires them to the game and shows the game's numbers round the field. The
 * constructor adds keys and rows in index order, and the redraw methods find them again by that
 * index. Redraw reads its values afresh from game_, so a change in the game shows at the next
 * call; the keys act on the game directly.
 */
#include "minigame/view/hud.h"

#include "platform/base/text.h"
#include "platform/ui/widgets.h"

namespace veyloran::minigame {
namespace {

constexpr std::array<std::string_view, kSkillCount> kSkillNames{"紫金铃", "芭蕉扇", "闪现"};

void ShowBar(Node& bar, const std::string& shown, float value, float most) {
  bar.Get<Image>("fill").SetFill(value / most);
  bar.Write("label", shown + " / " + ShownText(most));
}

}  // namespace

// The callbacks hold this, so the Hud must stay at one address while its keys can be clicked. Each
// loop index is copied into its own callback.
Hud::Hud(Node& parent, MainSG& game) : game_(game), view_(parent.Instantiate("minigame/hud")) {
  for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
    auto& key = view_.Get("AllArm").AddItem<Button>();
    key.Get<Image>("icon").SetPicture(fmt::format("minigame/weapon-{}", weapon));
    key.OnClick([this, weapon] { game_.ClickArm(weapon); });
  }
  for (int skill = 0; skill < kSkillCount; ++skill) {
    auto& key = view_.Get("SkillB").AddItem<Button>().SetText(kSkillNames[skill]);
    key.Get<Image>("icon").SetPicture(fmt::format("minigame/skill-{}", skill));
    key.OnClick([this, skill] { game_.skills.Use(skill); });
  }
  // ArmDateShow2 writes the values by column number, so NeedC0 must name the columns in the order
  // of kDamage to kArc.
  for (const std::string_view column : NeedC0)
    view_.Get("weapon-data/rows").AddItem().Write("caption", column);
  view_.Bind("weapon-data-key", [this] { game_.ArmDateShow(); });
  view_.Bind("GradeThan", [this] { game_.RewardInforShow(); });
}

void Hud::Redraw() {
  view_.Write("AllInfor/grade", game_.data.Grade);
  view_.Write("AllInfor/stage", game_.data.Level);
  view_.Write("AllInfor/awakenings", game_.data.Awaken);
  view_.Get("Times").SetActive(!game_.bossFight()).Write("seconds", fmt::format("{}s", game_.CountDI));
  BloodTextShow();
  EXTextShow();
  EnemyTextShow();
  GradeThan100();
  AllArmButton();
  ArmDateShow2();
  ShowCooldowns();
}

std::vector<Rect> Hud::Covers() const {
  std::vector<Rect> covers;
  // Parts such as a key's caption reach beyond their parent's box.
  const auto cover = [&covers](Node& node) {
    // Only shown parts count, so the result holds for the moment and must be asked for again once
    // a badge, panel or cooldown cover comes or goes.
    node.VisitShown([&covers](const Node& part) { covers.push_back(part.VisibleBox()); });
  };
  // The information spreads over the whole screen; its parts are what covers.
  for (Node* part : view_.Get("AllInfor").children()) cover(*part);
  for (const char* part : {"GradeThan", "weapon-data", "weapon-data-key", "SkillB"}) cover(view_.Get(part));
  cover(*view_.Get("AllArm").parent());
  return covers;
}

void Hud::BloodTextShow() {
  const SavedGame& data = game_.data;
  ShowBar(view_.Get("health"), ShownText(data.NowBlood), data.NowBlood, data.MaxBlood);
}

void Hud::EXTextShow() {
  const SavedGame& data = game_.data;
  ShowBar(view_.Get("experience"), fmt::format("{:.1f}", data.NowEX), data.NowEX, data.MaxEX);
}

void Hud::EnemyTextShow() {
  view_.Write("enemies", fmt::format("{} / {}", game_.NowEnemyNum, game_.MaxEnemyNum));
  view_.Get<Image>("enemy-look")
      .SetPicture(game_.bossFight() ? "icons/boss" : fmt::format("minigame/enemy-{}", game_.NowEPicture()));
}

void Hud::GradeThan100() {
  view_.Get("GradeThan")
      .SetActive(game_.data.GradeNum > 0 && !game_.cardPanel())
      .Write("count", game_.data.GradeNum);
}

void Hud::AllArmButton() {
  Node& bar = view_.Get("AllArm");
  for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
    auto& key = bar.Child<Button>(weapon);
    // Set before the lock is shown, since the next line reads the enabled state back from the key.
    key.SetEnabled(game_.data.Owns(weapon));
    key.Get("lock").SetActive(!key.enabled());
    key.Get("chosen").SetActive(weapon == game_.data.UseArm);
  }
}

void Hud::ArmDateShow2() {
  Node& panel = view_.Get("weapon-data").SetActive(game_.IsADShow);
  const int weapon = game_.data.UseArm;
  panel.Write("name", NeedC1[weapon]);
  for (int column = kDamage; column <= kArc; ++column)
    panel.Get("rows").Child(column).Write("value", ShownText(game_.data.Arm[weapon][column]));
}

void Hud::ShowCooldowns() {
  Node& bar = view_.Get("SkillB");
  for (int skill = 0; skill < kSkillCount; ++skill) {
    const int seconds = game_.skills.SecondsLeft(skill);
    auto& key = bar.Child<Button>(skill);
    key.SetEnabled(seconds <= 0);
    key.Get("cover").SetActive(seconds > 0).Write("seconds", fmt::format("{}s", seconds));
    // The share of the cooldown still left: 3 of 12 seconds fills a quarter. Seconds are whole, so
    // the sweep drops in steps, and a cooldown of 7.5, cut to 7 by SkillBar::Use, starts at about
    // 0.93.
    if (seconds > 0) key.Get<Image>("sweep").SetFill(seconds / game_.data.Sill[skill][kCooldown]);
  }
}

}  // namespace veyloran::minigame
