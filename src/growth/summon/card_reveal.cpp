/*
 * Plays a summon's result as one timed coroutine. CardShow resets the popup, opens it and starts
 * Reveal, which deals the cards, waits for them to land and then turns them over in order, pausing
 * for heroes. The waits for ten cards without a hero add up to 2.5 seconds, and a hero adds 2.1.
 * Close may cut in at any point, so it has to undo whatever stage was reached.
 */
#include "growth/summon/card_reveal.h"

#include "heroes/quality_text.h"

namespace veyloran::growth {
namespace {

// Seconds.
constexpr double kCharge = 0.7;
constexpr double kFlight = 0.3;
constexpr double kBetweenDeals = 0.04;
constexpr double kBetweenTurns = 0.11;
constexpr double kHeroTremble = 0.4;
constexpr double kHeroShown = 1.7;

constexpr int kCardsPerRow = 5;
constexpr Vec2 kCardPitch{190, 238};
constexpr float kCardScale = 1.12F;
constexpr float kSingleCardScale = 1.7F;
/// Cards show a hero in its epic skin.
constexpr int kCardSkin = 1;

Vec2 PlaceOf(int card, int count) {
  if (count == 1) return {};
  // Columns run from -2 to 2 around the centre: card 7 of ten lands at x 0, y -119. There are two
  // rows at most; an eleventh card would cover card 5.
  return kCardPitch * Vec2{card % kCardsPerRow - kCardsPerRow / 2, card < kCardsPerRow ? 0.5F : -0.5F};
}

}  // namespace

void CardReveal::CardShow(const PropList& drawn, SummonKind kind) {
  Close();
  const bool legend = kind == SummonKind::Legend;
  heroes::WriteInQuality(view.Get<Label>("kind"), legend ? "传说十连" : "史诗十连", legend ? 4 : 3);
  view.Get("circle").SetTint(Color::Rgb(legend ? 0xffb050 : 0xc890ff));
  Open();
  view.Start(Reveal(drawn, kind));
}

void CardReveal::Close() {
  // Reveal looks cards up by index after its waits, so it has to stop before they are cleared.
  view.StopRoutines();
  CardParet.Clear();
  effects_.Clear();
  view.Get("hint").SetActive(false);
  Popup::Close();
}

// The list is taken by value because the coroutine outlives the call that started it, and with it
// the caller's list.
Routine CardReveal::Reveal(PropList drawn, SummonKind kind) {
  const int count = static_cast<int>(drawn.size());
  GenClass.PlaySound("summon");
  view.Get("circle").Play("growth#charge");
  co_await Wait(kCharge);

  effects_.Instantiate("growth/flare").SetScale(2);
  CardParet.SetScale(count == 1 ? kSingleCardScale : kCardScale);
  for (int card = 0; card < count; ++card) {
    // The parent's scale also stretches positions, so dividing by it keeps the spacing at 190 by
    // 238. A single card sits at the origin, where its different scale makes no difference.
    Deal(drawn[card], kind, PlaceOf(card, count) / kCardScale);
    co_await Wait(kBetweenDeals);
  }
  // The last card dealt is still in flight and needs this time to land before the turning starts.
  co_await Wait(kFlight);

  for (int card = 0; card < count; ++card) {
    const PropId prize = drawn[card].id;
    if (prize.Class() == PropClass::Hero) {
      CardParet.Child(card).Play("common#shake");
      co_await Wait(kHeroTremble);
      // The loop waits here until the entrance is gone, so a hero is introduced before its card
      // turns.
      co_await Present(prize.AsHero());
    }
    TurnOver(CardParet.Child(card), prize);
    co_await Wait(kBetweenTurns);
  }
  view.Get("hint").SetActive(true);
}

void CardReveal::Deal(const Prop& prize, SummonKind kind, Vec2 place) {
  const bool isHero = prize.id.Class() == PropClass::Hero;
  Node& card = CardParet.AddItem();
  card.Get<Image>("back").SetPicture(kind == SummonKind::Legend ? "ui/card-2" : "ui/card-1");
  card.Get("item").SetActive(!isHero);
  card.Get("hero").SetActive(isHero);
  if (isHero) {
    card.Get<Image>("still").SetPicture(LocalData::AllRolePicture({prize.id.AsHero(), kCardSkin}));
    card.Write("name", LocalData::HeroName(prize.id.AsHero()));
  } else {
    card.Get<PropIcon>("item").Show(prize);
    card.Write("name", LocalData::PropInfor(prize.id).name);
  }
  card.Tween(kFlight, [&card, place](float time) {
    // A card grows and spins out of the centre: when way is 0.5 it is half way to its place, at
    // half size and turned by 90 degrees. At 1 it lies upright at full size.
    const float way = Eased(Ease::Out, time);
    card.SetPosition(place * way).SetScale(way).SetRotation(180 * (1 - way));
  });
}

void CardReveal::TurnOver(Node& card, PropId prize) {
  const bool isRare = prize.Class() == PropClass::Hero || prize.IsFragment();
  card.Get("face").SetActive(true);
  card.Get("shine").SetActive(isRare);
  if (isRare) card.Instantiate("growth/flare").SetScale(0.6F);
  card.Play("growth#turn-over");
  GenClass.PlaySound(isRare ? "magic" : "pickup");
}

Routine CardReveal::Present(HeroId hero) {
  Node& entrance = effects_.Instantiate("growth/hero-entrance");
  entrance.Get<Model>("model").RolePShow2({hero, kCardSkin});
  entrance.Write("name/title", LocalData::HeroName(hero));
  GenClass.PlaySound("victory");
  co_await Wait(kHeroShown);
  // If Close stops the routine during the wait, this line is not reached and clearing effects_
  // removes the entrance instead.
  entrance.Destroy();
}

}  // namespace veyloran::growth
