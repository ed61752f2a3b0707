/*
 * Wires the window's keys and signals once in the constructor and refills its contents from the
 * saved data at each opening. Between openings two signals keep it current: a profile change
 * redraws hero, portrait and texts, and a power change rewrites that one number. The achievement
 * and badge pages are drawn when their tab is selected, not when the window opens.
 */
#include "social/player_info/player_info_panel.h"

#include "hub/rules/levels.h"
#include "hub/rules/mode_dots.h"
#include "hub/rules/player_summaries.h"
#include "platform/media/audio.h"
#include "platform/platform.h"
#include "platform/scene/scenes.h"

namespace veyloran::social {

PlayerInforFunction::PlayerInforFunction(Site site) : Panel(site) {
  tabs_.SetPages(view.Get("pages")).OnSelect([this](int page) { OptionSwitch(page); });
  view.Bind("help", Explains(RuleText::PlayerInfo));
  view.Bind("rename", [this] { textDialog_.Show(ProfileText::Name); });
  view.Bind("declare", [this] { textDialog_.Show(ProfileText::Declaration); });
  view.Bind("exchange", [this] { textDialog_.Show(ProfileText::ExchangeCode); });
  for (const char* key : {"hero-key", "change-head"})
    view.Bind(key, [this] { pickDialog_.SwitchHeadShow(); });
  view.Bind("change-frame", [this] { pickDialog_.FrameShow(); });
  view.Bind("rankings", Opens(WindowCode::Rankings));
  view.Bind("sound", [this] { SaveAudio(true); });
  view.Bind("switch-account", [this] { SceneJump(); });
  GenClass.profileChanged.Connect([this] { NameDecShow(); });
  GenClass.powerChanged.Connect([this] { view.Write("power", data.MaxCombateValue()); });
  // Passing false shows the stored sound setting without switching it, and also pauses or resumes
  // the audio to match.
  SaveAudio(false);
}

void PlayerInforFunction::StartState() {
  UpdateAllPU1(data);
  NameDecShow();
  GradeEXUn();
  // The dots are worked out at opening only; `OptionSwitch` takes them away again.
  ShowDot(tabs_.Child(kAchievements), RDD0_0(GenClass));
  ShowDot(tabs_.Child(kBadges), RDD0_1(GenClass).any());
}

// The pop-ups are closed along with the window, and the profile tab and the top of both lists are
// restored, so the next opening does not begin where this one ended.
void PlayerInforFunction::CloseState() {
  textDialog_.Close();
  pickDialog_.Close();
  badges_.ClosePopups();
  tabs_.Select(kProfile);
  for (const char* list : {"achievements", "badges"}) view.Get<ScrollView>(list).ScrollToStart();
}

void PlayerInforFunction::OptionSwitch(int page) {
  if (page == kAchievements) achievements_.Draw();
  if (page == kBadges) badges_.Draw();
  // Looking at a page clears its dot even if something is left to claim there. The dot can return
  // at the next opening.
  ShowDot(tabs_.Child(page), false);
}

void PlayerInforFunction::NameDecShow() const {
  view.Get<Model>("hero").RolePShow(data.HeadPor, data.Hero(data.HeadPor));
  view.Get<Portrait>("own-portrait").Show(data.HeadPor, data.Frame);
  view.Write("own-name/title", data.OwnName);
  view.Write("declaration", data.DecInfor);
}

void PlayerInforFunction::GradeEXUn() const {
  const int need = PNeedEX(data.MainGrade);
  // At the top level the bar shows 0 gained, whatever experience is stored.
  const int gained = data.MainGrade < kTopPlayerLevel ? data.MainEX : 0;
  view.Get<Bar>("experience").SetProgress(gained, need).SetText(fmt::format("{} / {}", gained, need));
  view.Write("own-level", fmt::format("Lv.{}", data.MainGrade));
  view.Write("id/value", data.OwnID);
  view.Write("vip/value", data.VipGrade);
  // The guild is found through the player's own summary, looked up by ID, which holds the guild's
  // ID.
  view.Write("union/value", PlayerUn(data, PlayerNull2(data, data.OwnID).unionId));
  view.Write("power", data.MaxCombateValue());
}

void PlayerInforFunction::SaveAudio(bool toggle) {
  // The state that comes back drives the audio, the key and the icon alike, so the three agree
  // after a click as well as at construction.
  const bool on = GenClass.XMLFun.SaveAudio(toggle);
  GenClass.platform.audio.SetPaused(!on);
  view.Get<ClaimKey>("sound").K5State(on ? KeyState::Ready : KeyState::Marked, on ? "音效 开" : "音效 关");
  view.Get<Image>("sound-icon").SetPicture(on ? "icons/sound-on" : "icons/sound-off");
}

void PlayerInforFunction::SceneJump() {
  GenClass.platform.scenes.Load(SceneId::Main);
  GenClass.platform.scenes.Activate();
}

}  // namespace veyloran::social
