#pragma once

// What a panel asks of a shared dialog. `position` is the dialog's offset from the centre; `onClose` runs
// however the dialog closes.
// Asked again while open, a dialog drops the earlier request.
#include <optional>
#include <string>

#include "hub/rules/text_check.h"
#include "hub/widgets/claims.h"
#include "hub/widgets/shown_props.h"

namespace veyloran {

enum class QuantityUse { Use, Buy, Sweep };

struct QuantityRequest {
  std::optional<PropId> item;
  std::int64_t max = 0;
  std::optional<Prop> unitPrice;
  QuantityUse use = QuantityUse::Buy;
  std::function<void(int quantity)> onOk;  ///< before `onClose`
  Action onClose;
  Vec2 position{};
};

struct InputRequest {
  std::string prompt;
  std::optional<Prop> price;
  int maxLength = 0;
  TextKind kind = TextKind::Other;
  std::function<void(const std::string& text)> onOk;  ///< after `onClose`
  Action onClose;
  Vec2 position{};
};

struct ConfirmRequest {
  std::string text;
  std::optional<Prop> price;
  Action onOk;  ///< after `onClose`
  Action onClose;
  Vec2 position{};
};

inline constexpr const char* kRewardTitle = "获得奖励";
inline constexpr const char* kPreviewTitle = "预览奖励";

struct RewardRequest {
  std::string title = kRewardTitle;
  int iconsPerRow = 5;
  KeyState keyState = KeyState::Ready;
  Action onOk;  ///< before `onClose`; without one there is no key
  Action onClose;
  Vec2 position{};
};

struct HeroRequest {
  std::string title;
  std::vector<HeroId> heroes;
  std::string okCaption = "确定";
  std::string noChoiceTip;           ///< for OK while no hero is marked
  std::function<void(HeroId)> onOk;  ///< after `onClose`
  Action onClose;
};

/// The rule texts, `AllRuleOb`; each is a file of assets/texts/rules.
enum class RuleText {
  PlayerInfo,
  ChapterTasks,
  Arena,
  WorldBoss,
  Mines,
  Mountain,
  Chase,
  Awakening,
  WeeklyDuel
};

}  // namespace veyloran
