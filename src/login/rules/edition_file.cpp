/*
 * Keeps the last notice and an optional edition number in one XML file, and judges each version
 * reply against the clock. ReceiveLogin5 writes the raw notice text, which StoredNotice splits
 * into a title and entries when asked, so a stored notice can be shown without a new reply.
 */
#include "login/rules/edition_file.h"

#include <ranges>

#include "platform/base/text.h"

namespace veyloran::login {
namespace {

enum VersionField { kStatus = 0, kEdition = 2, kUpdateFrom, kNoticeNumber, kNoticeContent, kUpdateAddress };

XmlElement EmptyFile() {
  XmlElement root{.name = "EditionFile1", .attributes = {{"name", "GameE"}}};
  for (const char* name : {"Edition", "NoticeNum", "NoticeCont"}) root.Append(name, std::string(kNone));
  return root;
}

}  // namespace

EditionFile::EditionFile(const Path& dataFolder) : file_(dataFolder, "GameEdition.xml", EmptyFile()) {}

std::optional<int> EditionFile::Edition() {
  const std::string& text = file_["Edition"].text;
  // "-1" would parse as a number, so it has to be caught first.
  return text == kNone ? std::nullopt : ParseInt(text);
}

// "News|Hello￥all_40|Bye" gives the title "News" and one entry, "Hello" and "all" on two lines
// with height 40; "Bye" has no height.
std::optional<Notice> EditionFile::StoredNotice() {
  const std::string& content = file_["NoticeCont"].text;
  if (content == kNone) return std::nullopt;
  const auto pieces = Split(content, "|");
  Notice notice{std::string(pieces.front())};
  for (const std::string_view entry : pieces | std::views::drop(1)) {
    const auto fields = Split(entry, "_");
    const auto height = fields.size() > 1 ? ParseFloat(fields[1]) : std::nullopt;
    if (height && *height >= 0) notice.entries.push_back({ReplaceAll(fields[0], "￥", "\n"), *height});
  }
  return notice;
}

VersionVerdict EditionFile::ReceiveLogin5(const ReplyFields& reply, DateTime now) {
  if (reply.Text(kStatus) == "-7") return VersionVerdict::GameClosed;
  const auto updateFrom = DateTime::Parse(reply.Text(kUpdateFrom));
  // Seven fields are needed. The test comes before the notice is stored, so a garbled reply cannot
  // replace a good one.
  if (!updateFrom || reply.size() <= kUpdateAddress) return VersionVerdict::Garbled;
  if (reply.Text(kNoticeNumber) != file_["NoticeNum"].text) {
    file_["NoticeNum"].text = reply.Text(kNoticeNumber);
    file_["NoticeCont"].text = reply.Text(kNoticeContent);
    static_cast<void>(file_.Save());  // the next reply brings the notice again
  }
  // Until the update moment an older edition still passes; from that very moment on it is
  // outdated.
  const bool current = reply.Text(kStatus) == reply.Text(kEdition) || *updateFrom > now;
  return current ? VersionVerdict::Current : VersionVerdict::Outdated;
}

}  // namespace veyloran::login
