#include "platform/base/random.h"
#include "platform/base/text.h"
#include "record/built_in_rankings.h"
#include "server/profiles.h"

namespace veyloran::server {
namespace {

/// Bytes. No id that the stand-in hands out is longer: an own id has at most 16 characters, and the id of
/// another's chat line adds the account to it.
constexpr size_t kLongestId = 128;

/// Five heroes that follow from the id, and share a built-in rival's power between them.
std::string Card(const Call& call) {
  const std::string_view id = call.content[0];
  const auto index = ParseInt(call.content[1]);
  if (!index || id.empty() || id.size() > kLongestId || id.find_first_of("#*") != std::string_view::npos) {
    return "-1";
  }
  const std::vector<PlayerSummary> rivals = BuiltInRivals();
  const auto known = std::ranges::find(rivals, id, &PlayerSummary::id);
  const PlayerSummary player = known == rivals.end() ? PlayerSummary{} : *known;

  Random dice(SeedOf(id));
  auto heroes = kAllHeroes;
  dice.Shuffle(heroes);
  std::string card;
  for (int slot = 0; slot < kFormationSize; ++slot) {
    const int level = std::max(1, player.level - dice.Next(8));
    const HeroLook look{heroes[slot], dice.Next(kSkinCount)};
    const int stars = 1 + level / 15 + dice.Next(3);
    const auto power = static_cast<std::int64_t>(player.power * (12 - slot) / 50);
    card += fmt::format("{}_{}_{}_{}_{}*", look.ToString(), level, level / 12, stars, power);
  }
  return fmt::format("1#{}{}#{}", card, id, *index);
}

}  // namespace

Family CardCommands() { return {"", {{"AllRead", "", "1", 2, Card}}}; }

}  // namespace veyloran::server
