/*
 * Works out the adverts still owed from a feature's own count in the record, and words refusals
 * and key captions from the result.
 */
#include "economy/common/advert_debt.h"

#include <fmt/format.h>

#include <algorithm>

namespace veyloran::economy {

// With 3 wanted and 5 watched, 0 is owed and not -2. `watched` must point to a field.
int AdvertDebt::AdNeedN(const MainDataSave& data) const { return std::max(0, wanted - data.*watched); }

Outcome<> AdvertDebt::Check(const MainDataSave& data) const {
  if (const int owed = AdNeedN(data); owed > 0) return Refusal{fmt::format("观看{}次广告即可领取", owed)};
  return {};
}

std::string AdvertDebt::Caption(const MainDataSave& data) const { return AdvertAmount(AdNeedN(data)); }

void AdvertDebt::AdReduce(Player& player) const {
  ++(player.data.*watched);
  player.XMLFun.UpateM6({group});
}

std::string AdvertAmount(int amount) { return fmt::format("&{}", amount); }

Outcome<int> AdvertsLeftToday(const MainDataSave& data) {
  // `>=` also covers a count above the limit, which `ShowAd2` can bring about.
  if (data.MaxDAd >= MainDataSave::MaxDayAd) return Refusal{"今日观看机会已结束"};
  return MainDataSave::MaxDayAd - data.MaxDAd;
}

}  // namespace veyloran::economy
