/*
 * Sets the frame, picture, tint and cover both ways, so a card drawn before can be drawn again for
 * another hero.
 */
#include "heroes/roster/figure_card.h"

#include "hub/panel.h"

namespace veyloran::heroes {

void DrawFigureCard(const Node& card, HeroLook look, bool grand, bool owned) {
  for (const char* part : {"skies", "frames"}) card.Get(part).ShowOnly(grand ? 1 : 0);
  card.Get<Image>("still").SetPicture(LocalData::AllRolePicture(look));
  card.Get("picture").SetTint(owned ? Color{} : kLockedTint);
  card.Get("cover").SetActive(!owned);
}

}  // namespace veyloran::heroes
