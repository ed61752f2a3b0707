/*
 * Builds local mails and converts mails to and from comma-separated text.
 */
#include "record/mail.h"

#include "record/field_reader.h"

namespace veyloran {

Mail Mail::Local(std::string title, std::string content, PropList attachments, DateTime now) {
  // The time of day is dropped: a mail made at 23:00 on the 1st expires as the 4th begins, after
  // two days and an hour.
  return {std::move(title), std::move(content), std::move(attachments), now.Date() + Days(3)};
}

Mail Mail::DailyLogin(DateTime now) {
  return Local("召唤卡", "每日登录奖励:", {{props::kEpicSummonCard, 1}, {props::kLegendSummonCard, 1}}, now);
}

std::optional<Mail> Mail::Parse(std::string_view text) {
  FieldReader fields(text, ",");
  return fields.Finish(Mail{std::string(fields.Text()), std::string(fields.Text()),
                            PropList::ParseLenient(fields.Text()), fields.Value<DateTime>()});
}

std::string Mail::ToString() const {
  return fmt::format("{},{},{},{}", title, content, attachments.ToString(), expiry.ToString());
}

}  // namespace veyloran
