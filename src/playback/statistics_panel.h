#pragma once

#include "battle/battle_record.h"
#include "hub/panel.h"

namespace veyloran::playback {

/// Compares the damage or the healing of a battle's fighters, as its record gives them.
class StatisticsPanel : public Screen {
 public:
  explicit StatisticsPanel(Site site);

  void Load(const battle::BattleRecord& record);
  /// Opens on the damage page, its tab selected.
  void DataHTInShow();

 private:
  enum class Page { Damage, Healing };

  void DataProgShow(Page page);

  Page page_ = Page::Damage;
  battle::PerSeat<Node*> rows_;
  battle::BattleTotals totals_;
};

}  // namespace veyloran::playback
