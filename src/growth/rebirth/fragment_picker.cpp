/*
 * Lets the player pick one stack of fragments and a count from it, then passes both to the
 * callback. Opening takes a snapshot of the holdings, and cell positions index into it. Buttons,
 * slider and a fresh pick all go through one setter, which keeps the count, the slider and the
 * written numbers in step.
 */
#include "growth/rebirth/fragment_picker.h"

#include <algorithm>
#include <cmath>

#include "growth/common/growth_widgets.h"
#include "growth/rebirth/rebirth_rules.h"

namespace veyloran::growth {
namespace {

// The cells in view.
constexpr int kColumns = 4;
constexpr int kRows = 4;

}  // namespace

FragmentPicker::FragmentPicker(Site site, std::function<void(const Prop&)> chosen)
    : Popup(site), chosen_(std::move(chosen)) {
  view.Bind("plus", [this] { SetCount(ArtificeFragNum + 1); });
  view.Bind("minus", [this] { SetCount(ArtificeFragNum - 1); });
  view.Bind("ok", [this] { DetermineFragSwitch(); });
  view.Bind("cancel", Hides(view));
  slider_.changed.Connect([this](double share) {
    // The slider gives a share of the stack: 0.26 of 40 fragments is 10.4, rounded to 10.
    if (ReceiveSort) SetCount(std::llround(share * static_cast<double>(held_[*ReceiveSort].count)));
  });
}

void FragmentPicker::No2PageRoleShow() {
  held_ = HeldFragments(data);
  // Without this, a pick of entry 0 left from the last opening would make the click on entry 0
  // below return early, and the new holdings would not be shown.
  ReceiveSort.reset();
  ArtificeRoleParent.Fill<PropIcon>(held_, [this](PropIcon& icon, const Prop& fragments) {
    icon.Show(fragments).OnClick(
        [this, position = ArtificeRoleParent.childCount() - 1] { ClickRoleArtificeData(position); });
  });
  // The vacant cells come after the real ones, so that a cell's position stays its index in
  // `held_`.
  PadWithVacantCells(ArtificeRoleParent, kColumns, kRows);
  ArtificeRoleParent.ScrollToStart();
  view.Get("picked").SetActive(!held_.empty());
  view.Get("none").SetActive(held_.empty());
  if (!held_.empty()) ClickRoleArtificeData(0);
  Open();
}

void FragmentPicker::ClickRoleArtificeData(int position) {
  if (ReceiveSort == position) return;
  ReceiveSort = position;
  MarkSelected(ArtificeRoleParent, position);
  const auto& [fragment, count] = held_[position];
  view.Get<PropIcon>("picked/item").Show(fragment);
  view.Write("picked/name", fmt::format("{}(碎片)", LocalData::HeroName(fragment.AsHero())));
  view.Write("held", count);
  SetCount(count);
}

void FragmentPicker::SetCount(std::int64_t count) {
  if (!ReceiveSort) return;
  const std::int64_t most = held_[*ReceiveSort].count;
  ArtificeFragNum = std::clamp<std::int64_t>(count, 0, most);
  // The share is written back from the whole count, so the slider rests on 0.25 for 10 of 40.
  // `most` is not 0, because only stacks above 0 are listed.
  slider_.SetValue(static_cast<float>(ArtificeFragNum) / static_cast<float>(most));
  view.Write("quantity", ArtificeFragNum);
  view.Write("souls", ArtificeFragNum * kSoulsPerFragment);
}

void FragmentPicker::DetermineFragSwitch() {
  if (!ReceiveSort) return GenClass.TipsFS("请先选择碎片");
  Close();
  chosen_({held_[*ReceiveSort].id, ArtificeFragNum});
}

}  // namespace veyloran::growth
