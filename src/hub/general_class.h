#pragma once

#include <memory>

#include "hub/all_inter_gain.h"
#include "hub/dialogs/requests.h"
#include "hub/feature_links.h"
#include "hub/rules/player.h"
#include "platform/net/client_socket.h"

namespace veyloran {

class ActiveFalse;
class Dialogs;
class WaitPanel;
struct Platform;

enum class Music { Home, Battle, Adventure };
enum class BarLayout { Window, Home };

/// A mode's side of a battle.
struct Challenge {
  battle::Encounter encounter;
  /// Applies and saves the result, won or lost, and gives what the result panel lists.
  std::function<PropList(const battle::BattleResult&)> settle;
  /// Optional: asked once the formation is confirmed; a refusal shows its tip and leaves the formation window
  /// open.
  std::function<Outcome<>()> check;
  /// Optional: called when the battle window closes.
  Action EndPM;
};

/// The hub: the `Player` that rules work on, and the screens and services that all panels share.
class GeneralClass : public Player {
 public:
  /// Builds the main scene's layers on `stage`. All arguments must outlive the hub.
  GeneralClass(Stage& stage, MainDataSave& record, veyloran::XMLFun& writer, Random& random);
  ~GeneralClass();

  Platform& platform;
  /// The scene's root; what waits on it outlasts every panel.
  Node& scene;
  AllInterGain AllGain;

  // The tip line.

  void TipsFS(std::string_view tip);
  void TipsFS2(std::string_view tip, Vec2 position);
  /// Takes a tip that is still shown away at once.
  void TipsHide();

  // Grants that are shown. Both multiply, save and return as `SaveAllXmlG` does.

  /// With one toast an entry.
  PropList SaveAllXml2(const PropList& rewards, const PropList& extra = {},
                       GrantType type = GrantType::Plain);
  /// With the reward pop-up.
  PropList SaveAllXml3(const PropList& rewards, RewardRequest popup = {}, const PropList& extra = {},
                       GrantType type = GrantType::Plain);

  // The shared dialogs. They only ask and show; their callbacks grant and spend.

  void NumInterShow(QuantityRequest request);
  void InputIShow(InputRequest request);
  void STipsIShow(ConfirmRequest request);
  void RewardIShow(const ShownProps& props, RewardRequest request = {});
  void RuleInforShow(RuleText rules, Action closed = {});
  void PickHero(HeroRequest request);
  /// One toast an entry, 0.2 s apart.
  void ReceivePropShow(const PropList& props);
  /// The same at a position, and without runes.
  void ReceivePropShow2(const PropList& props, Vec2 position);
  Dialogs& dialogs() const { return *dialogs_; }

  // The reward gate. No advert can be watched, so in play it lets everything through.

  /// Runs `action`, unless the double-reward prompt is due: then that opens in its place.
  void AdInterShow2(const Action& action, Vec2 position = {});
  /// The same, but the prompt goes on to `action`.
  void AdInterShow3(const Action& action, Vec2 position = {});
  /// The offer to watch adverts, which is switched off.
  void AdInterShow() { TipsFS("暂未开启, 敬请期待"); }

  // Battles.

  /// The whole way into a battle: formation window, fight, `settle`, playback.
  void StartBattle(Challenge challenge);
  /// The same from a formation that has been confirmed.
  void BattleF2OB(const Challenge& challenge, const Formation& formation);
  /// Opens the formation window for something other than a battle.
  void LineUpSwitch(LineUp lineUp, std::function<void(const Formation&)> confirmed,
                    LineUpCaption caption = LineUpCaption::Challenge);
  /// Replays a record from the backend.
  void ReplayBattle(std::string_view record, LineUp lineUp);

  // The backend. The player id is put into the command.

  /// To "AllFun".
  void ServerSendR0(std::string_view subCommand, int type, std::string_view content, ReceiveStep receive,
                    FailureStep failure = {});
  /// To the named cloud function.
  void ServerSendR2(std::string_view function, int type, std::string_view content, ReceiveStep receive,
                    FailureStep failure = {});

  // The title bar and the currency bar, which the registry sets before a window's `StartState`.

  void RetureKeyShow(std::string_view title);
  void RetureKeyClose();
  Node& CionGameOb() const { return currencies_; }
  /// Shows the currency bar over a window, without a third currency.
  void CionType(Node& window, BarLayout layout);
  /// Adds a third currency, until the next window opens.
  void CionPicture(PropId currency);
  void CionDestroy();

  // Sound.

  void SwitchBgm(Music music);
  void PlaySound(std::string_view id);

  /// Runs `action` half a second from now.
  void ImpNeed(Action action) { scene.After(0.5, std::move(action)); }

  // For the features above the hub; the application connects them.

  Signal<> uploadPressed;
  Signal<> guildPressed;
  Signal<Action, Vec2> doubleRewardDue;  ///< with what follows the prompt, if anything, and its position
  Signal<> profileChanged;               ///< name, portrait or frame: the home screen redraws its header
  Signal<> mailChanged;                  ///< the home screen tests its mail dot again

 private:
  void ShowTap(Vec2 point);

  Node& bars_;
  Node& RetureKey;  ///< The title bar.
  Node& currencies_;
  ActiveFalse& TipsInfor;
  WaitPanel& WaitInfor;
  std::unique_ptr<Dialogs> dialogs_;
  ClientSocket clientS;
};

}  // namespace veyloran
