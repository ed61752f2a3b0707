/*
 * Joins the player's data to the scene and gives panels one place to ask for tips, dialogs,
 * battles, requests to the backend, currency bars and sound. Construction builds the scene first,
 * finds the shared nodes in it and then connects the signals. A battle starts in StartBattle,
 * waits in the formation window for a confirmation, and continues in BattleF2OB, which fights,
 * settles and hands the result to the battle window. Grants are saved before they are shown, and
 * what is shown is the list that the saving returned.
 */
#include "hub/general_class.h"

#include "hub/dialogs/dialogs.h"
#include "hub/panel.h"
#include "hub/widgets/registration.h"
#include "platform/base/log.h"
#include "platform/platform.h"
#include "platform/ui/notices.h"
#include "platform/ui/pointer.h"

namespace veyloran {
namespace {

// Indexed by Music, so the order must follow that enum.
constexpr std::array<std::string_view, 3> AllBGM{"home", "battle", "adventure"};
constexpr Vec2 kCurrenciesInWindow{485, 337};
constexpr Vec2 kCurrenciesAtHome{200, 337};

Node& BuildScene(Stage& stage, GeneralClass& hub) {
  // Registration comes before the scene is instantiated, since the scene's layout contains widgets
  // that the constructor then fetches by type.
  RegisterHubWidgets(stage.layouts(), hub);
  return stage.root().Instantiate("hub/scene");
}

}  // namespace

// The hub is passed on while still under construction. The bars, tips, wait panel and dialogs are
// looked up in `scene`, so it must be declared ahead of them in the class: members are initialised
// in order of declaration, whatever the order written here.
GeneralClass::GeneralClass(Stage& stage, MainDataSave& record, veyloran::XMLFun& writer, Random& random)
    : Player(record, writer, random, stage.platform().clock),
      platform(stage.platform()),
      scene(BuildScene(stage, *this)),
      AllGain(*this, scene),
      bars_(scene.Get("Bars")),
      RetureKey(bars_.Get("ReturnKey")),
      currencies_(bars_.Get("CionShow")),
      TipsInfor(scene.Get<ActiveFalse>("TipsInfor")),
      WaitInfor(scene.Get<WaitPanel>("WaitInfor")),
      dialogs_(std::make_unique<Dialogs>(*this, scene.Get("FunctionInterface"))),
      clientS(platform.jobs, platform.settings,
              {.showWait = [this](Seconds longest) { WaitInfor.Show(longest); },
               .hideWait = [this] { WaitInfor.Hide(); },
               .countPending = [this](int change) { XMLFun.UpateSend(change); }}) {
  RetureKey.Bind("back", [this] { AllGain.CloseM0(); });
  stage.pointer().pressed.Connect([this](Vec2 point) { ShowTap(point); });
  // Panels not yet built hear nothing of the reset, as RestMP goes through the built ones.
  dayBegan.Connect([this] { AllGain.RestMP(); });
  levelChanged.Connect([this] { PlaySound("level-up"); });
}

// Defined here because deleting through the unique_ptr needs the full definition of Dialogs, which
// this file includes.
GeneralClass::~GeneralClass() = default;

void GeneralClass::ShowTap(Vec2 point) {
  // One node serves every tap, so a second tap during the effect moves it to the new point.
  Node& effect = scene.Get("ClickEffect").SetActive(true).SetPosition(point);
  effect.Play("common#tap", [&effect] { effect.SetActive(false); });
}

void GeneralClass::TipsFS(std::string_view tip) { TipsInfor.TipsUpdate(tip); }
void GeneralClass::TipsFS2(std::string_view tip, Vec2 position) { TipsInfor.TipsUpdate2(tip, position); }
void GeneralClass::TipsHide() { TipsInfor.Hide(); }

PropList GeneralClass::SaveAllXml2(const PropList& rewards, const PropList& extra, GrantType type) {
  // The toasts use the returned list, not `rewards`, so they show what was actually granted.
  PropList granted = SaveAllXmlG(rewards, extra, type);
  ReceivePropShow(granted);
  return granted;
}

PropList GeneralClass::SaveAllXml3(const PropList& rewards, RewardRequest popup, const PropList& extra,
                                   GrantType type) {
  PropList granted = SaveAllXmlG(rewards, extra, type);
  RewardIShow(granted, std::move(popup));
  return granted;
}

void GeneralClass::NumInterShow(QuantityRequest request) { dialogs_->NumInter().NumShow(std::move(request)); }
void GeneralClass::InputIShow(InputRequest request) { dialogs_->InputIn().NumShow(std::move(request)); }
void GeneralClass::STipsIShow(ConfirmRequest request) {
  dialogs_->SwitchTipsIn().NumShow(std::move(request));
}
void GeneralClass::RewardIShow(const ShownProps& props, RewardRequest request) {
  dialogs_->RewardIn().NumShow(props, std::move(request));
}
void GeneralClass::RuleInforShow(RuleText rules, Action closed) {
  dialogs_->RuleInfor().NumShow(rules, std::move(closed));
}
void GeneralClass::PickHero(HeroRequest request) { dialogs_->Picker().NumShow(std::move(request)); }
void GeneralClass::ReceivePropShow(const PropList& props) { dialogs_->NumTipsP().ReceivePropShow(props); }
void GeneralClass::ReceivePropShow2(const PropList& props, Vec2 position) {
  dialogs_->NumTipsP().ReceivePropShow2(props, position);
}

void GeneralClass::AdInterShow2(const Action& action, Vec2 position) {
  // A negative count runs the action at once; 0 already counts as due. In the due case the action
  // is not passed on, unlike in AdInterShow3.
  if (data.AllRewardNum2 < 0) return action();
  doubleRewardDue({}, position);
}

void GeneralClass::AdInterShow3(const Action& action, Vec2 position) {
  if (data.AllRewardNum2 < 0) return action();
  // Hands the action over with the signal, so running it is left to whoever handles that.
  doubleRewardDue(action, position);
}

void GeneralClass::StartBattle(Challenge challenge) {
  // Read before the challenge is moved into the callback below, which keeps it until the formation
  // is confirmed. If the formation window cannot be built, the callback is dropped and no battle
  // takes place.
  const LineUp lineUp = battle::LineUpOf(challenge.encounter);
  LineUpSwitch(lineUp, [this, challenge = std::move(challenge)](const Formation& formation) {
    BattleF2OB(challenge, formation);
  });
}

void GeneralClass::BattleF2OB(const Challenge& challenge, const Formation& formation) {
  // The check runs at confirmation, not when the formation window opens, because conditions may
  // have changed in between. A refusal shows its tip and returns before any fighting.
  if (const auto allowed = challenge.check ? challenge.check() : Outcome<>(); !allowed)
    return TipsFS(allowed.refusal());
  const auto result = battle::ReceiveBattle({challenge.encounter, formation}, data, RandN, clock.Now());
  // Returns ahead of `settle`, so a failed battle settles nothing and EndPM is not called.
  if (!result) return LogError("{}", result.error());
  const PropList shown = challenge.settle(*result);
  // With a viewer, EndPM is handed over for when its window closes; without one it is called
  // below. The two paths exclude each other, so it does not run twice.
  if (auto* viewer = AllGain.Get<BattleViewer>(WindowCode::Battle))
    return viewer->ReceiveIm(*result, shown, challenge.EndPM);
  // The battle counts even when it cannot be shown.
  if (AllGain.JionName == WindowCode::Formation) AllGain.CloseM0();
  if (challenge.EndPM) challenge.EndPM();
}

void GeneralClass::LineUpSwitch(LineUp lineUp, std::function<void(const Formation&)> confirmed,
                                LineUpCaption caption) {
  auto* chooser = AllGain.Get<LineUpChooser>(WindowCode::Formation);
  if (chooser == nullptr) return;
  // The chooser is prepared before its window opens, since SwitchLineUp sets up the next opening.
  chooser->SwitchLineUp(lineUp, std::move(confirmed), caption);
  AllGain.JionWindow(WindowCode::Formation);
}

void GeneralClass::ReplayBattle(std::string_view record, LineUp lineUp) {
  if (auto* viewer = AllGain.Get<BattleViewer>(WindowCode::Battle))
    viewer->ReceiveBattleInfor(record, lineUp);
}

void GeneralClass::ServerSendR0(std::string_view subCommand, int type, std::string_view content,
                                ReceiveStep receive, FailureStep failure) {
  // The fields are joined by "=" with the content last: sub-command "x", id 7, type 2 and content
  // "5" give "x=7=2=5".
  clientS.SendPar(fmt::format("{}={}={}={}", subCommand, data.TempId, type, content), std::move(receive),
                  std::move(failure));
}

void GeneralClass::ServerSendR2(std::string_view function, int type, std::string_view content,
                                ReceiveStep receive, FailureStep failure) {
  // Here the function travels as an argument of its own, so the joined text starts with the
  // player's id.
  clientS.SendPar2(function, fmt::format("{}={}={}", data.TempId, type, content), std::move(receive),
                   std::move(failure));
}

void GeneralClass::RetureKeyShow(std::string_view title) { RetureKey.SetActive(true).Write("title", title); }
void GeneralClass::RetureKeyClose() { RetureKey.SetActive(false); }

// The bars lie inside the current window, so that its pop-ups can cover them.
void GeneralClass::CionType(Node& window, BarLayout layout) {
  bars_.MoveTo(window);
  currencies_.SetActive(true).SetPosition(layout == BarLayout::Home ? kCurrenciesAtHome
                                                                    : kCurrenciesInWindow);
  // Hides the third currency left by the previous window. A window that wants one must call
  // CionPicture after this, not before.
  CionDestroy();
}

void GeneralClass::CionPicture(PropId currency) {
  currencies_.Get<CurrencyPill>("third").Show(currency).SetActive(true);
}
void GeneralClass::CionDestroy() { currencies_.Get("third").SetActive(false); }

// The cast makes the enum value the index, so a new Music value needs a row in AllBGM.
void GeneralClass::SwitchBgm(Music music) { platform.audio.PlayMusic(AllBGM[static_cast<size_t>(music)]); }
void GeneralClass::PlaySound(std::string_view id) { platform.audio.PlaySound(id); }

}  // namespace veyloran
