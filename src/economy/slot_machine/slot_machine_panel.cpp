/*
 * Animates three reels toward a result that is settled before they move. StartUpShow has
 * SendSMStart charge and grant, stores the last spin in DrawNum and starts the animation.
 * PropFlicker then works out each reel's place over time, and PropFShow lays out its icons.
 * SetPulled locks the controls until the finishing callback releases them and shows the prizes.
 */
#include "economy/slot_machine/slot_machine_panel.h"

#include <cmath>

#include "platform/scene/particles.h"

namespace veyloran::economy {
namespace {

// The order matches the mode toggles, so kFirstMode opens the machine on the single draw.
constexpr std::array kModes{Draws::Ten, Draws::One};
constexpr int kFirstMode = 1;
constexpr SlotReels kIdleReels{1, 1, 1};
constexpr std::array kStopSeconds{2.7F, 5.4F, 9.F};
constexpr std::array kLaps{2, 4, 6};
constexpr float kCellHeight = 100;

}  // namespace

SlotMachineFunction::SlotMachineFunction(Site site)
    : EventOverlay(site, OverlayCode::SlotMachine, TimedEvent::SlotMachine) {
  view.Bind("lever", [this] { StartUpShow(); });
  for (int mode = 0; mode < std::ssize(kModes); ++mode) {
    modes_.Child(mode).Get<CostLabel>("price").Show(CrystalPriceOf(kModes[mode]));
  }
  modes_.Select(kFirstMode);
}

void SlotMachineFunction::Redraw() {
  view.Get<PropIcons>("pool").Show(data.SlotMAllProp);
  // Resetting DrawNum during a spin would move the target of the turning reels.
  if (spin_.running()) return;
  DrawNum = kIdleReels;
  PropFlicker(DrawNum, kStopSeconds.back());
}

void SlotMachineFunction::StartUpShow() {
  const Draws spins = kModes.at(modes_.UseNum());
  const auto pull = SendSMStart(GenClass, spins);
  if (Refused(pull)) return;
  SetPulled(true);
  GenClass.PlaySound("spin");
  // The exchange keeps the old cells as the start and puts the new ones in DrawNum, which
  // PropFlicker reads as its target. Of ten draws the reels show just the last, while the prizes
  // cover all ten.
  spin_.Start(
      kStopSeconds.back(),
      [this, from = std::exchange(DrawNum, pull->lastSpin)](float elapsed) { PropFlicker(from, elapsed); },
      [this, spins, prizes = pull->prizes] {
        SetPulled(false);
        GenClass.PlaySound("coin");
        view.Get<Particles>("coins").Burst(18);
        spins == Draws::One ? GenClass.ReceivePropShow(prizes) : GenClass.RewardIShow(prizes);
      });
}

void SlotMachineFunction::PropFlicker(const SlotReels& from, float elapsed) {
  for (int reel = 0; reel < std::ssize(from); ++reel) {
    // Whole laps are added to the target cell: reel 0 going from cell 1 to cell 5 travels to 5 + 2
    // * 12 = 29. Later reels have more laps and more time, so they stop one after another.
    const int to = DrawNum[reel] + kLaps[reel] * kSlotCells;
    PropFShow(reel, std::lerp(static_cast<float>(from[reel]), static_cast<float>(to),
                              BrakingShare(elapsed / kStopSeconds[reel])));
  }
}

// A reel has three icons, which take turns to show the cells nearest to the pay line.
void SlotMachineFunction::PropFShow(int reel, float cell) const {
  const PropList& pool = data.SlotMAllProp;
  if (pool.empty()) return;
  // Starts one cell before the nearest: at 4.3 the icons show cells 3, 4 and 5 at heights -130,
  // -30 and 70.
  int shown = static_cast<int>(std::lround(cell)) - 1;
  for (Node* icon : reels_.Child(reel).children()) {
    // Adding 12 keeps the index from going negative: at cell 0 the first icon asks for -1 and gets
    // 11 in a pool of twelve.
    icon->As<PropIcon>().Show(pool[(shown + kSlotCells) % pool.size()]);
    icon->SetPosition({0, (static_cast<float>(shown++) - cell) * kCellHeight});
  }
}

void SlotMachineFunction::SetPulled(bool pulled) const {
  view.Get("arm").Play(pulled ? "economy/events#pull" : "economy/events#release");
  view.Get("hint").SetActive(!pulled);
  view.Get("lights").SetActive(pulled);
  view.Get<Button>("lever").SetEnabled(!pulled);
  for (Node* mode : modes_.children()) mode->As<Toggle>().SetEnabled(!pulled);
}

}  // namespace veyloran::economy
