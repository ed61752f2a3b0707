/*
 * Shows one group of caves at a time and leads from a cave to its detail window, and from there to
 * a fight or a sweep. The selected tab decides the group: PageNum reads it, and NeedChange redraws
 * the entries for it. Progress is only read here; the cavern rules change it when a fight or a
 * sweep is settled.
 */
#include "pve/cavern/cavern_panel.h"

#include "battle/rewards.h"
#include "pve/cavern/cavern_rules.h"

namespace veyloran::pve {
namespace {

using battle::mode::Cave;

std::string TitleOf(Cave cave) { return fmt::format("洞穴{}-{}", cave.group + 1, cave.cave + 1); }

}  // namespace

CavernFunction::CavernFunction(Site site) : Panel(site) {
  // The tabs have to exist before the first one can be selected.
  for (int group = 0; group < battle::kCaveGroups; ++group) SwitchKey.AddItem();
  SwitchKey.OnSelect([this](int) { NeedChange(); }).Select(0);
  // Only the cave's place is fixed here. The group is read at the press, so the same entries serve
  // every group.
  for (int cave = 0; cave < battle::kCavesPerGroup; ++cave)
    Page.AddItem().Bind("enter", [this, cave] { ChallengaInterfaceDataReceive({PageNum(), cave}); });
}

void CavernFunction::StartState() {
  GenClass.CionPicture(props::kBun);
  NameTextShow();
  NeedChange();
}

void CavernFunction::CloseState() {
  // When the window closes because the formation window is opening, the open cave, the tab and the
  // scroll position are kept for the return.
  if (GenClass.AllGain.IsOpening(WindowCode::Formation)) return;
  ChallengaInterface.Close();
  SwitchKey.Select(0);
  view.Get<ScrollView>("group-list").ScrollToStart();
}

void CavernFunction::NameTextShow() const {
  for (int group = 0; group < battle::kCaveGroups; ++group) {
    const int level = LocalData::CaverGrade[group];
    const bool open = data.MainGrade >= level;
    auto& tab = SwitchKey.Child<Toggle>(group);
    tab.SetText(open ? fmt::format("第{}洞穴群", group + 1) : fmt::format("{}级后解锁", level));
    // Sets the colour both ways, so a tab that was locked loses the warning colour once its group
    // opens.
    tab.Get<Label>("off/label").SetColor(open ? Color{} : Color::Rgb(0xffa090));
  }
}

void CavernFunction::NeedChange() const {
  // The level locks a whole group, while StateOfCave goes by the order of clearing alone. A cave
  // can be next in order and still be locked.
  const bool locked = data.MainGrade < LocalData::CaverGrade[PageNum()];
  for (int index = 0; index < battle::kCavesPerGroup; ++index) {
    const Cave cave{PageNum(), index};
    const CaveState state = StateOfCave(data, cave);
    const Node& entry = Page.Child(index);
    entry.Write("title", TitleOf(cave));
    // The gem is the first material in the reward of one run, so each cave's reward must contain
    // at least one.
    entry.Get<Image>("gem").SetPicture(
        LocalData::AllProp(battle::CaveSweep(cave, 1).reward.OfClass(PropClass::Material)[0].id));
    entry.Get("mouth").SetTint(locked || state == CaveState::Ahead ? kLockedTint : Color{});
    entry.Get("next").SetActive(!locked && state == CaveState::Next);
    entry.Get("cleared").SetActive(state == CaveState::Cleared);
    entry.Get("lock").SetActive(locked);
  }
}

void CavernFunction::ChallengaInterfaceDataReceive(Cave cave) {
  const CaveState state = StateOfCave(data, cave);
  ChallengaInterface.view.Get<CostLabel>("buns").ShowNeed(CaveRunPrice(cave));
  // One window serves all caves, so the old handler is removed first; otherwise the key would
  // still act on the cave shown before.
  ChallengaInterface.key()
      .K5State(state == CaveState::Ahead ? KeyState::Waiting : KeyState::Ready,
               state == CaveState::Cleared ? "扫荡" : "挑战")
      .Unbind()
      .OnClick(Gated([this, cave] { ClickChall(cave); }));
  ChallengaInterface.Show(TitleOf(cave), CavePower(cave), battle::CaveSweep(cave, 1).reward);
}

void CavernFunction::ClickChall(Cave cave) {
  // Asks for the state again at the press instead of relying on the one the window was drawn with.
  if (StateOfCave(data, cave) == CaveState::Cleared) return SweepInterShow(cave);
  // The check only tests that the buns are there. ReceiveCaveChall takes them, and only after a
  // victory.
  GenClass.StartBattle({.encounter = cave,
                        .settle = [this](const auto& result) { return ReceiveCaveChall(GenClass, result); },
                        .check = [this, cave] { return CanAffordCave(GenClass, cave); }});
}

void CavernFunction::SweepInterShow(Cave cave) const {
  const Prop price = CaveRunPrice(cave);
  // The division rounds down: 17 buns at 5 a run allow 3 runs. The price of a run must not be 0.
  GenClass.NumInterShow({.max = GenClass.ReadPropNum(price.id) / price.count,
                         .unitPrice = price,
                         .use = QuantityUse::Sweep,
                         .onOk = [this, cave](int runs) {
                           const auto granted = SendCaveSweep(GenClass, cave, runs);
                           if (Refused(granted)) return;
                           GenClass.RewardIShow(*granted);
                           NameTextShow();  // the experience may have opened a group
                         }});
}

}  // namespace veyloran::pve
