/*
 * Connects the panels' buttons to the game and copies the game's state back into the panels. A
 * click only changes the game; the result shows at the next `Redraw`, which reads everything anew.
 * No game state is kept here, so `game` must outlive the panels.
 */
#include "minigame/view/panels.h"

#include "platform/base/text.h"
#include "platform/platform.h"
#include "platform/ui/widgets.h"

namespace veyloran::minigame {
namespace {

struct CardLook {
  std::string_view caption;
  std::string_view icons;
};
/// By `Card::Type`.
constexpr std::array<CardLook, 3> kCardLooks{{{"武器", "weapon"}, {"技能", "skill"}, {"增益", "buff"}}};

constexpr float kChosenLift = 12;

}  // namespace

Panels::Panels(Node& parent, MainSG& game) : game_(game), view_(parent.Instantiate("minigame/panels")) {
  // The buttons are added in card order, since `SwitchShow` finds them again by index.
  for (int card = 0; card < RewardFun::kCards; ++card)
    view_.Get("cards").AddItem<Button>().OnClick([this, card] { game_.ReceiveR = card; });
  view_.Bind("take", [this] { game_.RewardSwitch0(); });
  for (const char* key : {"redraw", "take-all"}) view_.Bind(key, [this] { game_.tips("未开启 敬请期待"); });
  view_.Get<Image>("fallen/face").SetPicture("minigame/player/face-hurt");
  view_.Bind("give-up", [this] { game_.GameOver(); });
  view_.Bind("revive", [this] {
    view_.stage().platform().audio.PlaySound("revive");
    game_.Resur();
  });
  view_.Bind("claim", [this] { game_.BossInforDe(); });
}

void Panels::Present(std::string_view name, bool open, std::string_view sound) {
  Node& panel = view_.Get(name);
  // `Redraw` calls this even when nothing has changed; without this test the sound would start
  // again each time.
  if (panel.active() == open) return;
  panel.SetActive(open);
  if (open) view_.stage().platform().audio.PlaySound(sound);
}

void Panels::Redraw() {
  const auto& reward = game_.bossReward();
  Present("DeathInter", game_.deathPanel(), "defeat");
  Present("boss-reward", reward.has_value(), "victory");
  Present("RewardInter", game_.cardPanel(), "level-up");
  if (game_.cardPanel()) SwitchShow();
  // The lines below read the reward, which is empty while no boss reward is open.
  if (!reward) return;
  const std::array lines{1.F, reward->experience, reward->health, reward->weaponDamage, reward->bellDamage};
  view_.Write("BossReward", Join(lines, "\n", [](float amount) { return ShownText(amount); }));
}

void Panels::SwitchShow() {
  Node& row = view_.Get("cards");
  for (int index = 0; index < RewardFun::kCards; ++index) {
    const Card& card = game_.cards()[index];
    // The type indexes `kCardLooks` and also names the picture, so the table must follow the order
    // of `Card::Type`.
    const int type = static_cast<int>(card.type);
    const bool chosen = game_.ReceiveR == index;
    auto& face = row.Child<Button>(index);
    face.SetPicture(fmt::format("minigame/card-{}", type));
    // The buttons are reused, so a card that is no longer chosen has to be put back to 0.
    face.pose.move.y = chosen ? kChosenLift : 0;
    face.Get<Image>("icon").SetPicture(fmt::format("minigame/{}-{}", kCardLooks[type].icons, card.kind));
    face.Write("type", kCardLooks[type].caption);
    face.Write("name", card.NameR);
    face.Write("description", card.ContR);
    face.Write("tip", card.Tips);
    face.Get("chosen").SetActive(chosen);
    face.Get("tick").SetActive(chosen);
  }
  // A count of 3 is shown as it is; 1 or less clears the text.
  view_.Write("pending", game_.data.GradeNum > 1 ? fmt::format("剩余奖励: {}", game_.data.GradeNum) : "");
}

}  // namespace veyloran::minigame
