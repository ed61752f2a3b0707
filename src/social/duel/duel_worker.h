#pragma once

#include "hub/general_class.h"

namespace veyloran::social {

/// The text that answers a batch of work: groups joined by "&", their items by "!". The first fight among the
/// items is replaced by `record` and every later one by "-1"; each group repeats the items of those before
/// it.
std::string DuelPostText(std::string_view work, std::string record);

/// The weekly duel's service. It keeps the event window current and, in the fight hour, fetches pending
/// fights every 30 seconds and answers them. It computes no battle.
class WeeklyPKFunction1 {
 public:
  explicit WeeklyPKFunction1(GeneralClass& hub);

 private:
  /// Takes the day and the hour, and arms the tick.
  void StartOne();
  void SendWPKChall();
  void ReceiveWPKChall(const ReplyFields& reply);
  void Send(int type, std::string_view afterGuard);

  GeneralClass& hub_;
  Weekday Week = Weekday::Monday;
  int Hour = 0;
  bool IsOk = false;  ///< A fetch is out, or the worker rests until the next tick.
  DateTime NeedD;     ///< The next tick.
};

}  // namespace veyloran::social
