/*
 * Takes one digit as the day's guess once enough adverts have been watched.
 */
#include "economy/lottery/lottery_rules.h"

#include <algorithm>

namespace veyloran::economy {

int LotteryAdvertsOwed(const MainDataSave& data) {
  constexpr int kAdvertsForAGuess = 5;
  // Three adverts leave two owed; seven leave none rather than minus two.
  return std::max(kAdvertsForAGuess - data.MaxDAd, 0);
}

Outcome<> SendLotteryStart(Player& player, std::string_view typed) {
  MainDataSave& data = player.data;
  if (data.LotteryNum <= 0) return Refusal{"已竞猜"};
  if (LotteryAdvertsOwed(data) > 0) return Refusal{"观看次数不足"};
  // The size is tested first, so typed[0] is not read from empty input; 07 fails as two
  // characters.
  if (typed.size() != 1 || typed[0] < '0' || typed[0] > '9') return Refusal{"只需输入一位数字如：3"};
  --data.LotteryNum;
  data.LotteryOwn = typed[0] - '0';
  player.XMLFun.UpateM6({Main6::LotteryD});
  return {};
}

}  // namespace veyloran::economy
