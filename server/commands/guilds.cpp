// All that the backend knows of guilds is their names.
#include "platform/base/text.h"
#include "server/command.h"

namespace veyloran::server {
namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS guilds (name TEXT PRIMARY KEY);";

constexpr int kMostGuilds = 100;
constexpr int kLongestName = 6;

std::string CreateGuild(const Call& call) {
  const std::string_view name = call.content[0];
  // A character takes at most four bytes: a longer name is refused before it is measured.
  if (Trim(name).empty() || name.size() > 4 * kLongestName || TextLength(name) > kLongestName) return "-1";
  if (call.db.Any("SELECT 1 FROM guilds WHERE name = ?", name)) return "1#-1";
  if (call.db.Any("SELECT 1 FROM guilds LIMIT 1 OFFSET ?", kMostGuilds - 1)) return "1#-2";
  call.db.Run("INSERT INTO guilds (name) VALUES (?)", name);
  return "1#0_0*-200";
}

std::string JoinGuild(const Call& call) { return call.db.Any("SELECT 1 FROM guilds") ? "1#1" : "1#-1"; }

}  // namespace

Family GuildCommands() {
  return {kSchema, {{"AllFun", "UnionFun", "0", 1, CreateGuild}, {"AllFun", "UnionFun", "1", 1, JoinGuild}}};
}

}  // namespace veyloran::server
