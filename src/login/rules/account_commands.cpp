#include "login/rules/account_commands.h"

#include <algorithm>

#include "login/rules/slot_file.h"
#include "platform/base/text.h"
#include "record/account_forms.h"

namespace veyloran::login {
namespace {

using enum AccountCommand;

constexpr Minutes kSmsInterval{1};
constexpr size_t kLoginReplyFields = 6;

constexpr std::string_view kWrongPassword = "用户名和密码不正确";
constexpr std::string_view kPhoneOrCodeMissing = "手机号或验证码不得为空";
constexpr std::string_view kBadCredential = "用户名或密码 只能数字英文或长度不对";
constexpr std::string_view kCodeFailed = "验证码失败";

struct ResultCode {
  AccountCommand command;
  int code;
  std::string_view tip;
  bool isSuccess = false;
};

constexpr ResultCode kResultCodes[] = {
    {LogIn, 0, "登录成功", true},
    {LogIn, 101, kWrongPassword},
    {Register, 1, "注册成功", true},
    {Register, 202, "账号已经被使用"},
    {Register, 209, "手机号已被绑定"},
    {Register, -5, kPhoneOrCodeMissing},
    {Register, -2, kBadCredential},
    {Register, -1, kCodeFailed},
    {ChangePassword, 3, "密码修改成功", true},
    {ChangePassword, 101, "用户名或手机号不正确"},
    {ChangePassword, -5, kPhoneOrCodeMissing},
    {ChangePassword, -2, kBadCredential},
    {ChangePassword, -1, kCodeFailed},
    {BindIdentity, 2, "身份证绑定成功", true},
    {BindIdentity, 101, kWrongPassword},
    {BindIdentity, -4, "已经绑定身份证"},
    {BindIdentity, -3, "身份证格式错误"},
    {BindIdentity, -2, kBadCredential},
};

AccountAnswer AnswerToSmsCode(const std::string& destination) {
  if (destination == "-1") return {false, "短信发送失败 每日每个手机最多10封"};
  return {true, "验证码已发送至: " + destination};
}

}  // namespace

bool IsNull(std::string_view text) { return !text.empty() && text.find(' ') == std::string_view::npos; }

Outcome<std::string> AccountContent(AccountCommand mode, const AccountInputs& inputs) {
  if (!IsCredential(inputs.account) || !IsCredential(inputs.password))
    return Refusal{"请输入8到15位的数字,英文"};
  std::string credentials = inputs.account + "=" + inputs.password;
  if (mode == LogIn) return credentials;
  if (!IsNull(inputs.phone)) return Refusal{std::string(kPhoneOrCodeMissing)};
  if (!CheckPhone(inputs.phone)) return Refusal{"手机号格式不正确"};
  if (mode == ChangePassword) return fmt::format("{}={}={}", credentials, inputs.phone, inputs.smsCode);
  if (inputs.confirmation != inputs.password) return Refusal{"输入的俩次密码不相同"};
  return fmt::format("{}={}", credentials, inputs.phone);
}

Outcome<> RequestSmsCode(std::string_view phone, DateTime now, DateTime& MessageTime) {
  if (!IsNull(phone)) return Refusal{"手机号不得为空"};
  if (MessageTime > now) {
    // The whole seconds left: 12.5 s reads as 12. A full minute, left only to a press in the same
    // millisecond, reads as its last second.
    const Seconds left = std::min(WholeSeconds(MessageTime - now), kSmsInterval - Seconds(1));
    return Refusal{fmt::format("短信需要间隔: {}秒", left.count())};
  }
  MessageTime = now + kSmsInterval;
  return {};
}

std::optional<LoginReply> ParseLoginReply(const ReplyFields& reply) {
  if (reply.Number(0) != 0 || reply.size() < kLoginReplyFields || !reply.Has(1)) return std::nullopt;
  LoginReply login{.TempId = reply.Text(1),
                   .identityBound = reply.Text(2) != "-1",
                   .slotCount = reply.Number(4, 0, SlotFile::kMostSlots)};
  if (const int last = reply.Number(3, -1, SlotFile::kMostSlots); last >= 0) login.lastSlot = last;
  if (reply.Has(5)) login.ownSlots = reply.Nested(5, ",").Numbers(0, SlotFile::kMostSlots);
  if (!reply.sound()) return std::nullopt;
  std::ranges::sort(login.ownSlots);
  return login;
}

AccountAnswer AnswerTo(AccountCommand command, const ReplyFields& reply) {
  if (command == SmsCode) return AnswerToSmsCode(reply.Text(0));
  const auto code = ParseInt(reply.Text(0));
  for (const ResultCode& known : kResultCodes) {
    if (known.command != command || known.code != code) continue;
    if (command == LogIn && known.isSuccess && !ParseLoginReply(reply)) break;
    return {known.isSuccess, std::string(known.tip)};
  }
  return {};
}

}  // namespace veyloran::login
