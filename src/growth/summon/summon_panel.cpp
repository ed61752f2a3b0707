/*
 * Runs the altar window, where four keys start summons and show how many cards are held. A tap is
 * checked by CanSummon, passes through AdInterShow2 and then spends the cards in ReceiveCallCard,
 * whose result goes to the reveal.
 */
#include "growth/summon/summon_panel.h"

namespace veyloran::growth {
namespace {

struct SummonKey {
  std::string_view path;
  SummonKind kind;
  int count;
};

// The path both binds the tap and finds the labels, so it has to match a node of the view.
constexpr std::array<SummonKey, 4> CallKey{{{"epic/one", SummonKind::Epic, 1},
                                            {"epic/ten", SummonKind::Epic, 10},
                                            {"legend/one", SummonKind::Legend, 1},
                                            {"legend/ten", SummonKind::Legend, 10}}};

}  // namespace

CallFunction::CallFunction(Site site) : Panel(site) {
  for (const SummonKey& key : CallKey)
    view.Bind(key.path, [this, key] { CallImplement(key.kind, key.count); });
  view.Bind("open-points-shop", [this] { Integral.IntegralShow(); });
  view.Bind("shop", Opens(WindowCode::Shop));
}

void CallFunction::StartState() {
  GenClass.CionPicture(props::kSummonPoints);
  CallTextShow();
}

void CallFunction::CloseState() {
  reveal_.Close();
  Integral.Close();
}

void CallFunction::CallImplement(SummonKind kind, int count) {
  // Checking here refuses before AdInterShow2 is called; ReceiveCallCard checks again when the
  // callback runs.
  if (Refused(CanSummon(GenClass, kind, count))) return;
  GenClass.AdInterShow2([this, kind, count] { SendCallCard12(kind, count); });
}

void CallFunction::SendCallCard12(SummonKind kind, int count) {
  const auto drawn = ReceiveCallCard(GenClass, kind, count);
  if (Refused(drawn)) return;
  reveal_.CardShow(*drawn, kind);
  CallTextShow();
}

void CallFunction::CallTextShow() const {
  for (const auto& [path, kind, count] : CallKey) {
    Node& key = view.Get(path);
    const std::int64_t held = data.Count(TermsOf(kind).card);
    // With 7 cards held, a single key reads 7 / 1 and has a dot, while a tenfold key reads 7 / 10
    // and has none.
    ColorChange(key.Get<Label>("held").SetText(fmt::format("{} / {}", held, count)), held, count);
    ShowDot(key, held >= count);
  }
}

}  // namespace veyloran::growth
