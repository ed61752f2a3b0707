/*
 * Overwrites a record in memory and saves nothing: props, mails and counters are emptied, and
 * progress and claim marks get fixed values.
 */
#include "support/settled_player.h"

namespace veyloran {

void SettleEverything(MainDataSave& data) {
  data.AllPropN = {};
  data.Mails.clear();
  data.MineralChall = data.UnBossChallengeNum = data.HangUpFree = data.CastleChallNum = data.AllPgdChallNum =
      0;
  data.PKpkNum = data.TTSFreeNum = data.RouletteNowTime = data.ExGiftBuyNum = 0;
  data.ExperChallNum = {};
  data.EDAP4BuyNum = {};
  data.IsWish = 1;
  data.TTSChallCheck = 15;
  data.AdvenCheckpoint = 300;
  data.CaveCheck1 = 13;
  // Copied once, so a maximum that changes after this call is not followed.
  data.BreeWNextCV = data.MaxCombateValue();
  data.Consecration.fill(true);
  data.ArtifactRole[0] = HeroId{0, 0};
  data.VipReward1[0] = data.VipReward2[0] = data.LGPage1Receive[0] = data.EDAP1Receive[0] = true;
  data.GFPReceive[0][0] = true;
}

}  // namespace veyloran
