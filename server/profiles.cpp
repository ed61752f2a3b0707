#include "server/profiles.h"

#include <algorithm>

#include "platform/base/text.h"
#include "record/saved_record.h"
#include "server/commands/uploads.h"
#include "server/secrets.h"

namespace veyloran::server {
namespace {

/// Positions in the first group of the record string.
enum HeaderField { kOwnId = 1, kName = 2, kVip = 8, kFrame = 11, kPortrait = 12 };
constexpr std::size_t kLongestText = 16;

/// An upload may hold anything.
std::string Harmless(std::string_view uploaded) {
  // A character takes at most four bytes: what follows them is not decoded.
  std::string text = EncodeUtf8(DecodeUtf8(uploaded.substr(0, 4 * kLongestText)).substr(0, kLongestText));
  for (const auto& [separator, wide] : {std::pair{",", "，"}, {"_", "＿"}, {"#", "＃"}})
    text = ReplaceAll(text, separator, wide);
  return text;
}

/// The fields of the record string's first group, "&" between them, as far as the portrait: an upload may
/// hold many more, and is not read beyond it.
std::vector<std::string_view> HeaderFields(std::string_view record) {
  std::vector<std::string_view> fields;
  for (;;) {
    const size_t end = record.find_first_of("&$");
    fields.push_back(record.substr(0, end));
    if (fields.size() > kPortrait || end == std::string_view::npos || record[end] == '$') return fields;
    record.remove_prefix(end + 1);
  }
}

/// A hero id has two fields: a text of more is not split to find that out.
std::optional<HeroId> Portrait(std::string_view field) {
  return std::ranges::count(field, '_') == 1 ? HeroId::Parse(field) : std::nullopt;
}

Profile Invented(AccountId account) { return {.ownId = "0ZRW0", .name = fmt::format("侠客{:04}", account)}; }

/// As the text of a part 0 presents its account.
Profile ProfileIn(AccountId account, std::string_view record) {
  const auto header = HeaderFields(record);
  if (header.size() <= kPortrait) return Invented(account);
  return {.ownId = Harmless(header[kOwnId]),
          .name = Harmless(header[kName]),
          .vip = std::clamp(ParseInt(header[kVip]).value_or(0), 0, kTopVip),
          .frame = std::clamp(ParseInt(header[kFrame]).value_or(0), 0, kFrameCount - 1),
          .portrait = Portrait(header[kPortrait]).value_or(HeroId{})};
}

Profile Keep(Database& db, AccountId account, const Profile& profile) {
  db.Run("INSERT OR REPLACE INTO upload_profiles VALUES (?, ?, ?, ?, ?, ?, ?)", account, profile.ownId,
         profile.name, profile.vip, profile.frame, profile.portrait.group, profile.portrait.index);
  return profile;
}

}  // namespace

Profile ProfileOf(Database& db, AccountId account) {
  auto row = db.Query(
      "SELECT own_id, name, vip, frame, portrait_group, portrait_index FROM upload_profiles "
      "WHERE account = ?",
      account);
  if (row.executeStep()) {
    return {.ownId = row.getColumn(0).getString(),
            .name = row.getColumn(1).getString(),
            .vip = row.getColumn(2).getInt(),
            .frame = row.getColumn(3).getInt(),
            .portrait = {row.getColumn(4).getInt(), row.getColumn(5).getInt()}};
  }
  // A database made before profiles were kept reads an account's latest part once.
  const auto upload = LatestUpload(db, account, 0);
  return upload ? Keep(db, account, ProfileIn(account, upload->text)) : Invented(account);
}

void KeepProfile(Database& db, AccountId account, std::string_view record) {
  Keep(db, account, ProfileIn(account, record));
}

std::uint64_t SeedOf(std::string_view text) { return std::stoull(Digest(text).substr(0, 16), nullptr, 16); }

}  // namespace veyloran::server
