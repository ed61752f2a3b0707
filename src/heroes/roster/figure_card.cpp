#include "heroes/roster/figure_card.h"

#include "hub/panel.h"

namespace veyloran::heroes {

void DrawFigureCard(const Node& card, HeroLook look, bool grand, bool owned) {
  card.Get<Image>("sky").SetPicture(grand ? "heroes/roster/sky-1" : "heroes/roster/sky-0");
  card.Get<Image>("frame").SetPicture(grand ? "heroes/roster/frame-1" : "heroes/roster/frame-0");
  card.Get<Image>("still").SetPicture(LocalData::AllRolePicture(look));
  card.Get("picture").SetTint(owned ? Color{} : kLockedTint);
  card.Get("cover").SetActive(!owned);
}

}  // namespace veyloran::heroes
