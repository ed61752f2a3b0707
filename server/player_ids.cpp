/*
 * Issues random player ids and finds the account behind one. The table holds only their digests,
 * so a lookup digests the id it is given and compares that.
 */
#include "server/player_ids.h"

#include "server/secrets.h"

namespace veyloran::server {
namespace {

constexpr int kPlayerIdBytes = 16;
constexpr int kIdsPerAccount = 8;

}  // namespace

std::string IssuePlayerId(Database& db, AccountId account) {
  std::string playerId = RandomToken(kPlayerIdBytes);
  db.Run("INSERT INTO player_ids (digest, account) VALUES (?, ?)", Digest(playerId), account);
  // Run after the insert, so that the new id counts among the 8 kept: a ninth pushes out the one
  // with the lowest rowid.
  db.Run(
      "DELETE FROM player_ids WHERE account = ?1 AND rowid NOT IN "
      "(SELECT rowid FROM player_ids WHERE account = ?1 ORDER BY rowid DESC LIMIT ?2)",
      account, kIdsPerAccount);
  return playerId;
}

std::optional<AccountId> AccountOfPlayerId(Database& db, std::string_view playerId) {
  auto row = db.Query("SELECT account FROM player_ids WHERE digest = ?", Digest(playerId));
  if (!row.executeStep()) return std::nullopt;
  return row.getColumn(0).getInt64();
}

void WithdrawPlayerIds(Database& db, AccountId account) {
  db.Run("DELETE FROM player_ids WHERE account = ?", account);
}

}  // namespace veyloran::server
