/*
 * Runs a battle window from opening to result. A fight or a stored record ends up in
 * StartFunction, which opens the window, fills it and starts a Playback in the field. The playback
 * calls back at a new round and at its end; the pause overlay can end it sooner. Both endings meet
 * in IsVictoryShow, which shows one result panel, and CloseState then resets the window for the
 * next battle and runs the caller's EndPM.
 */
#include "playback/battle_panel.h"

#include "battle/record_text.h"
#include "platform/base/log.h"
#include "platform/scene/stage.h"
#include "playback/fighter.h"
#include "playback/pacing.h"

namespace veyloran::playback {
namespace {

constexpr int kRewardsPerRow = 6;
constexpr Vec2 kOneRowPlate{720, 146}, kTallPlate{720, 250};
constexpr std::array kResultPanels{"victory", "defeat"};

}  // namespace

BattleFunction::BattleFunction(Site site)
    : Panel(site), pauseOverlay_(view.Get("pause-overlay")), statistics_(Part("statistics")) {
  view.Bind("pause", [this] { pauseOverlay_.SetActive(true); });
  view.Bind("speed", [this] { SpeedUpKey(); });
  view.Bind("skip", [this] { SkipShow(); });
  pauseOverlay_.Bind("end", [this] { EndShow(); });
  pauseOverlay_.Bind("resume", Hides(pauseOverlay_));
  for (const char* name : kResultPanels) {
    view.Get(name).Bind("confirm", GoesBack());
    view.Get(name).Bind("data", [this] { statistics_.DataHTInShow(); });
  }
}

void BattleFunction::ReceiveIm(const battle::BattleResult& result, const PropList& shown, Action ended) {
  GenClass.AllGain.CloseM0();
  if (!StartFunction(result.SendInfor, result.lineUp, shown)) {
    // EndPM is not yet set here, so the caller's action is run directly or it would be lost.
    if (ended) ended();
    return;
  }
  EndPM = std::move(ended);
  GenClass.LineUpSD(result.lineUp, battle::OwnFormation(result.SendInfor.setup));
}

void BattleFunction::ReceiveBattleInfor(std::string_view record, LineUp lineUp) {
  const auto read = battle::NeedInfor(record, lineUp);
  if (!read) {
    LogWarning("a battle record cannot be shown: {}", read.error());
    return GenClass.TipsFS("无记录");
  }
  StartFunction(*read, lineUp, {});
}

void BattleFunction::ShowOff(Figure& figure, HeroId model) { PlayInDisplay(figure, model); }

void BattleFunction::StartState() {
  if (!MaxSpeed) {
    MaxSpeed = data.AdvenSpeed;
    // The saved speed is held between 1 and kTopSpeed, not to MaxSpeed.
    NowSpeed = std::clamp(GenClass.XMLFun.ReadSpeed(SlotSetting::Speed), 1, kTopSpeed);
  }
  GenClass.SwitchBgm(Music::Battle);
}

bool BattleFunction::StartFunction(const battle::BattleRecord& record, LineUp lineUp, const PropList& shown) {
  // Nothing is stored before the window agrees to open, so a refusal leaves the battle state as it
  // was.
  if (!GenClass.AllGain.JionWindow(WindowCode::Battle)) return false;
  LineUpNum = lineUp;
  SaveRward = shown;
  victory_ = record.totals.victory;
  SpeedShow();
  view.Get("key-bar").SetActive(true);
  view.Get("skip").SetActive(data.IsSkip != 0);
  HeadPShow(record.setup);
  statistics_.Load(record);
  playback_ =
      view.Get("field").Adopt(std::make_unique<Playback>(view.stage(), record, lineUp)).As<Playback>();
  playback_->StartGame(
      {.roundBegan = [this](int round) { RoundShow(round); }, .ended = [this] { IsVictoryShow(); }});
  return true;
}

void BattleFunction::CloseState() {
  view.StopRoutines();
  view.Get("field").Clear();
  // SpeedShow changes the clock of the whole stage, so it must go back to 1 when the window
  // closes.
  view.stage().timeScale = 1;
  for (const char* name : kResultPanels) view.Get(name).SetActive(false).Get("rewards").Clear();
  statistics_.view.SetActive(false);
  pauseOverlay_.SetActive(false);
  // With IsOverInter still set, the next battle would end without a result.
  IsEnd = IsOverInter = false;
  GenClass.SwitchBgm(Music::Home);
  // EndPM is emptied before the call, and called last, so an action that starts another battle can
  // leave its own EndPM.
  if (const Action ended = std::exchange(EndPM, {})) ended();
}

void BattleFunction::HeadPShow(const battle::BattleSetup& setup) {
  for (const battle::Side side : battle::kSides) {
    const Node& corner = view.Get(fmt::format("side-{}", static_cast<int>(side)));
    const battle::PlayerInfo& player = setup.OEInfor[side];
    corner.Get<Portrait>("portrait").Show(player.portrait, player.frame);
    corner.Write("name", player.name);
    const int spirit = setup.OECSInfor[side].spirit;
    Node& badge = corner.Get("spirit").SetActive(spirit != battle::kNoSpirit);
    if (badge.active()) badge.Get<Image>("model").SetPicture(fmt::format("spirits/{}", spirit));
  }
}

void BattleFunction::RoundShow(int round) {
  view.Get<Label>("round").SetText(fmt::format("{}/{}", round, battle::MaxRound)).Play("playback#new-round");
}

void BattleFunction::SpeedShow() {
  view.stage().timeScale = TimeScaleOf(NowSpeed);
  view.Get<Button>("speed").SetText(fmt::format("速x{}", NowSpeed));
}

void BattleFunction::SpeedUpKey() {
  // With MaxSpeed 3 the key goes 1, 2, 3, 1; a speed above the limit also falls back to 1.
  NowSpeed = NowSpeed < MaxSpeed ? NowSpeed + 1 : 1;
  GenClass.XMLFun.UpdSpeed(SlotSetting::Speed, NowSpeed);
  SpeedShow();
}

void BattleFunction::SkipShow() {
  if (playback_) playback_->SkipShow();
}

void BattleFunction::EndShow() {
  // Giving up counts as a defeat, and IsEnd also withholds the guild boss's reward.
  victory_ = false;
  IsEnd = true;
  SkipShow();
  // The playback's own end may come first; IsVictoryShow lets just one of the two through.
  view.After(kResultAfterEndKey, [this] { IsVictoryShow(); });
}

void BattleFunction::IsVictoryShow() {
  if (std::exchange(IsOverInter, true)) return;
  if (playback_) playback_->Halt();
  pauseOverlay_.SetActive(false);
  view.Get("key-bar").SetActive(false);
  // The guild boss rewards a defeat too.
  const bool rewarded = !SaveRward.empty() && (victory_ || (LineUpNum == LineUp::UnionBoss && !IsEnd));
  const char* verdict = victory_ ? "victory" : "defeat";
  Node& panel = view.Get(verdict).SetActive(true);
  panel.Get("prize").SetActive(rewarded);
  // Six props still fit the one-row plate; a seventh takes the tall one.
  panel.Get("plate").SetSize(std::ssize(SaveRward) > kRewardsPerRow ? kTallPlate : kOneRowPlate);
  if (rewarded) panel.Get<PropIcons>("rewards").Show(SaveRward).SetColumns(kRewardsPerRow);
  panel.Play(rewarded ? "playback#result" : "playback#bare-result");
  GenClass.PlaySound(verdict);
}

}  // namespace veyloran::playback
