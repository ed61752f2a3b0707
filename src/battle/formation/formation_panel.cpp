/*
 * Runs the window in which a mode's formation is edited: the line-up and the receiver of the
 * result are stored first, then the saved formation is copied, and each click changes that copy
 * and redraws what depends on it. SwitchLineUp has to run before StartState, which uses the
 * line-up number to pick the formation. The edited copy leaves only through the stored handler,
 * once CanFight has accepted it.
 */
#include "battle/formation/formation_panel.h"

#include "battle/formation/formation_rules.h"

namespace veyloran::battle {

LineupFunction::LineupFunction(Site site) : Panel(site) {
  view.Bind("choose-spirit", [this] { SwitchCeleInter.SetActive(!SwitchCeleInter.active()); });
  for (int spirit = 0; spirit < kSpiritCount; ++spirit) {
    SwitchCeleInter.Child<Button>(spirit).OnClick([this, spirit] { ClickSwicthCelestialData(spirit); });
  }
  view.Bind("confirm", [this] { SendGoToBattle(); });
}

void LineupFunction::SwitchLineUp(LineUp lineUp, std::function<void(const Formation&)> confirmed,
                                  LineUpCaption caption) {
  LineNum = lineUp;
  DetermineState = std::move(confirmed);
  view.Get<Button>("confirm").SetText(caption == LineUpCaption::Challenge ? "挑战" : "上阵");
}

void LineupFunction::StartState() {
  formation_ = data.AllLineup[LineNum];
  listed_ = RoleCardSort(data);
  cards_.Fill<HeroCard>(listed_, [this](HeroCard& card, HeroId hero) {
    card.Show(hero, data.Hero(hero)).OnClick([this, hero] { ClickSwitckRoleData(hero); });
  });
  cards_.ScrollToStart();
  for (int position = 0; position < kFormationSize; ++position) DrawPosition(position);
  DrawSpirit();
  DrawChoice();
}

void LineupFunction::ClickSwitckRoleData(HeroId hero) {
  // The position is taken before the toggle, because a hero who is taken off has none afterwards.
  // If there was none, a toggle that was not refused has just placed the hero, so the second
  // lookup finds a value.
  const auto before = formation_.PositionOf(hero);
  if (Refused(TogglePlaced(formation_, hero))) return;
  DrawPosition(before ? *before : *formation_.PositionOf(hero));
  DrawChoice();
}

void LineupFunction::ClickSwicthCelestialData(int spirit) {
  // The exchange stores the new spirit and yields the old one, so a click on the spirit already
  // chosen redraws nothing and leaves the chooser open.
  if (std::exchange(formation_.spirit, spirit) != spirit) DrawSpirit();
}

void LineupFunction::SendGoToBattle() {
  // The handler may well open this window again for another mode, so it gets copies.
  if (const auto confirmed = DetermineState; !Refused(CanFight(formation_)) && confirmed)
    confirmed(Formation(formation_));
}

void LineupFunction::DrawPosition(int position) const {
  const auto hero = formation_.heroes[position];
  Node& occupant = view.Get("positions").Child(position).Get("occupant").SetActive(false);
  if (!hero) return;
  const CharacterData& record = data.Hero(*hero);
  occupant.Get<Model>("model").RolePShow(*hero, record);
  occupant.Write("name", record.Name);
  occupant.Write("talent", fmt::format("+{}", record.Talent));
  occupant.SetActive(true);
}

void LineupFunction::DrawSpirit() const {
  auto& spirit = view.Get<Model>("spirit");
  spirit.Clear();
  if (formation_.spirit) spirit.CSShow(*formation_.spirit);
  view.Get("no-spirit").SetActive(!formation_.spirit);
  SwitchCeleInter.SetActive(false);
}

void LineupFunction::DrawChoice() const {
  // Card i belongs to listed_[i], since StartState filled the cards from that list; reordering one
  // without the other would mark the wrong heroes.
  for (int i = 0; i < std::ssize(listed_); ++i)
    cards_.Child<HeroCard>(i).SetChosen(formation_.PositionOf(listed_[i]).has_value());
  view.Get("hint").SetActive(formation_.HeroCount() == 0);
  view.Write("power", FormationPower(data, formation_));
}

}  // namespace veyloran::battle
