/*
 * Draws heroes in several forms: a row of stars, a standing figure, a portrait and a card for
 * lists. The overloads that take a player's record pick the fields they need and pass them to the
 * ones that take plain values, so the drawing itself is written once. Stars and models are cleared
 * and built anew on each call.
 */
#include "hub/widgets/hero_widgets.h"

#include "hub/panel.h"

namespace veyloran {
namespace {

constexpr int kStarsAKind = 5;
constexpr int kAwakeningsForAura = 4;

}  // namespace

StarRow& StarRow::RoleStarShow(int stars) {
  Clear();
  if (stars < 1 || stars > kTopStar) return *this;
  // Subtracting 1 keeps the fifth star in the first kind. 7 stars give kind 1 and count 2; 11 give
  // kind 2 and count 1, drawn as a single star with its number.
  const int kind = (stars - 1) / kStarsAKind;
  const int count = stars - kind * kStarsAKind;
  if (kind == 2) {
    AddItem("counted").Write("number", count);
  } else {
    for (int i = 0; i < count; ++i) AddItem<Image>().SetPicture(LocalData::AllStar[kind]);
  }
  return *this;
}

Model& Model::RolePShow(HeroId hero, const CharacterData& record) {
  return RolePShow2({hero, record.InUeSkin}, record.AwakeningCount() >= kAwakeningsForAura);
}

Model& Model::RolePShow2(HeroLook look, bool aura) {
  Clear();
  Node& shadow = AddItem("shadow");
  if (aura) Instantiate("common/awakening-aura");
  auto& body = Add<Figure>();
  // figure() finds the body by this name and casts it without a check, so no other kind of node
  // may bear it here.
  body.SetName("figure");
  if (body.Load(look.hero.ToString(), look.skin)) {
    shadow.SetScale(body.bulk());
  } else {
    // A failed load takes the shadow and the aura away too, and leaves figure() null.
    Clear();
  }
  return *this;
}

Model& Model::CSShow(int spirit) {
  Clear();
  AddItem("spirit").Get<Image>("body").SetPicture(fmt::format("spirits/{}", spirit));
  return *this;
}

Portrait& Portrait::Show(HeroId head, int frame) {
  Get<Image>("head").SetPicture(head.IsHero() || head.IsBoss() ? LocalData::Portrait({head}) : "");
  Get<Image>("frame").SetPicture(frame >= 0 && frame < kFrameCount ? LocalData::AllHFrame(frame) : "");
  return *this;
}

HeroCard& HeroCard::Show(HeroId hero, const CharacterData& record) {
  // The record's Grade is what the card shows as the level.
  return Show({hero, record.InUeSkin}, record.Grade, record.Talent, record.RoleStar);
}

HeroCard& HeroCard::Show(HeroLook look, int level, int talent, int stars) {
  // The frame comes from the quality of the hero's fragment.
  Get<Image>("frame").SetPicture(LocalData::AllPFrame(LocalData::PropFrame(PropId::Fragment(look.hero))));
  Get<Image>("face").SetPicture(LocalData::Face(look));
  Write("level", fmt::format("Lv.{}", level));
  Write("talent", fmt::format("+{}", talent));
  Write("name", LocalData::HeroName(look.hero));
  Get<StarRow>("stars").RoleStarShow(stars);
  return *this;
}

HeroCard& HeroCard::SetChosen(bool chosen) {
  Get("chosen").SetActive(chosen);
  return *this;
}

}  // namespace veyloran
