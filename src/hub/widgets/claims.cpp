/*
 * Draws the controls through which rewards are claimed: a key, a list row that holds one, and a
 * strip of chests along a bar. The caller works out what is reached or claimed and passes it in;
 * nothing here grants a reward. A press on a chest is handed on as its index to the stored
 * listener.
 */
#include "hub/widgets/claims.h"

#include "hub/panel.h"

namespace veyloran {

ClaimKey& ClaimKey::K5State(KeyState state, std::string_view caption) {
  // Both arrays are indexed by the value of KeyState, so their order must follow the enum's.
  constexpr std::array<std::string_view, 4> kCaptions{"领取", "前往", "待领", "已领"};
  constexpr std::array<std::string_view, 4> kPictures{"ui/button-gold", "ui/button-jade",
                                                      "ui/button-disabled", "ui/button-disabled"};
  const auto index = static_cast<size_t>(state);
  const bool gold = state == KeyState::Ready;
  SetPicture(kPictures[index]);
  SetEnabled(gold || state == KeyState::Marked);
  Get("tick").SetActive(state == KeyState::Claimed);
  Get<Label>("label")
      .SetText(caption.empty() ? kCaptions[index] : caption)
      .SetColor(Color::Rgb(gold ? 0x6a3208 : 0xffffff))
      .SetOutlineColor(Color::Rgb(gold                        ? 0xfff0c0
                                  : state == KeyState::Marked ? 0x0c4a48
                                                              : 0x44405a));
  return *this;
}

ClaimKey& ClaimKey::K3State(int adverts, bool claimed) {
  // A claimed reward hides the adverts still owed. Picture and enabled state stay as they were,
  // since the text alone is set.
  SetText(claimed ? "已领" : adverts != 0 ? fmt::format("&{}", adverts) : "领取");
  return *this;
}

ClaimRow& ClaimRow::Show(std::string_view title, const ShownProps& rewards) {
  Write("title", title);
  Get<PropIcons>("rewards").Show(rewards);
  return *this;
}

ClaimRow& ClaimRow::SetProgress(double have, double need, std::string_view text) {
  Get<Bar>("progress")
      .SetProgress(have, need)
      .SetText(text.empty() ? ShownText(have) + "/" + ShownText(need) : text)
      .SetActive(true);
  return *this;
}

ClaimRow& ClaimRow::SetNote(std::string_view note) {
  // An empty note hides the label, so a reused row does not keep its old one.
  Get<Label>("note").SetText(note).SetActive(!note.empty());
  return *this;
}

MilestoneStrip& MilestoneStrip::Show(double progress, std::span<const Milestone> milestones) {
  const int count = static_cast<int>(milestones.size());
  auto& bar = Get<Bar>("bar");
  Node& chests = Get("chests");
  chests.Clear();
  double filled = 0;  // in chests
  for (int i = 0; i < count; ++i) {
    const Milestone& milestone = milestones[i];
    const double before = i == 0 ? 0 : milestones[i - 1].need;
    const bool reached = progress >= milestone.need;
    // Chests are evenly spaced whatever their needs, so progress is measured in chests. With needs
    // 10, 30 and 60, a progress of 40 fills 1 + 1 + 10/30, about 2.33 of 3. The needs must ascend.
    // The division is reached only when progress lies between the two needs, so the divisor is
    // above zero.
    filled += reached ? 1 : progress > before ? (progress - before) / (milestone.need - before) : 0;

    auto& chest = chests.AddItem<Button>();
    // Positions count from the bar's middle: four chests stand at -0.25, 0, 0.25 and 0.5 of its
    // width, the last at the right end.
    chest.SetPosition({bar.size().x * ((i + 1.F) / count - 0.5F), chest.position().y});
    // The listener is looked up at the press, so OnPress may be called before or after Show.
    chest.SetText(milestone.caption.empty() ? ShownText(milestone.need) : milestone.caption)
        .OnClick([this, i] { pressed_(i); });
    chest.Get<Image>("icon").SetPicture(milestone.claimed ? "icons/chest-open" : "icons/chest");
    chest.Get("glow").SetActive(reached && !milestone.claimed);
    ShowDot(chest, reached && !milestone.claimed);
  }
  bar.SetProgress(filled, count);
  return *this;
}

MilestoneStrip& MilestoneStrip::OnPress(std::function<void(int)> listener) {
  pressed_ = std::move(listener);
  return *this;
}

}  // namespace veyloran
