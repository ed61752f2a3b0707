/*
 * Cuts the record string into five commands and counts the accepted ones. Next builds a command
 * without changing anything, and Receive moves the count on, so calling Next again after a refusal
 * gives the same part and ticket.
 */
#include "login/rules/record_upload.h"

#include <array>
#include <span>

#include "platform/base/text.h"
#include "record/save/record_string.h"

namespace veyloran::login {
namespace {

/// Each part carries the sections of the record string from its entry up to the next.
constexpr std::array<int, RecordUpload::kParts + 1> kFirstSection = {0, 6, 9, 11, 12, kRecordSectionCount};

// The record is taken by value, so the cap below stays out of the caller's record. Part 1 carries
// sections 6 to 8.
std::string AllInfor(SavedRecord record, int part) {
  record.ExGiftAdNum = MainDataSave::ExGiftMaxAd;  // the backend gets the cap in this place
  const auto sections = RecordSections(record);
  return Join(std::span(sections.begin() + kFirstSection[part], sections.begin() + kFirstSection[part + 1]),
              kRecordSectionSeparator);
}

}  // namespace

Outcome<RecordUpload::Command> RecordUpload::Next(const SavedRecord& record) const {
  if (record.UpLoadN <= 0) return Refusal{"今日上传次数已用完"};
  std::string content = fmt::format("{}_{}_{}_{}={}", record.ServerNum, record.OwnID, record.MainGrade,
                                    record.MainEX, AllInfor(record, AllNum()));
  if (AllNum() == kParts - 1) content += fmt::format("={}_{}", record.MaxDAd, record.MaxHAd);
  return Command{AllNum(), std::move(content), accepted_};
}

RecordUpload::Progress RecordUpload::Receive(int ticket, const ReplyFields& reply, SavedRecord& record) {
  // The count never restarts: the first part has ticket 0 in the first upload and 5 in the second.
  if (ticket != accepted_) return Progress::Overtaken;
  if (reply.Text(0) != "1") return Progress::Refused;
  ++accepted_;
  // The fifth acceptance takes the count from 4 to 5, and 5 % 5 is 0: the upload is complete.
  if (AllNum() != 0) return Progress::MoreToSend;
  --record.UpLoadN;
  return Progress::Complete;
}

}  // namespace veyloran::login
