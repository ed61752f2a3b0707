/*
 * Checks that RoleCardSort puts higher grades first and leaves equal ones in the roster's order,
 * not the order in which they were given.
 */
#include "battle/formation/formation_rules.h"
#include "support/test_player.h"

namespace veyloran::battle {
namespace {

TEST(FormationCards, StandByLevelAndEqualsInTheRostersOrder) {
  TestPlayer player;
  player.Give("8_1_0*1%8_0_8*1");
  player.data.Hero({0, 0}).Grade = 10;
  player.data.Hero({0, 8}).Grade = player.data.Hero({1, 0}).Grade = 30;
  EXPECT_EQ(RoleCardSort(player.data), (std::vector<HeroId>{{0, 8}, {1, 0}, {0, 0}}));
}

}  // namespace
}  // namespace veyloran::battle
