#include "login/account_form.h"

#include <array>

#include "platform/base/text.h"
#include "platform/platform.h"
#include "platform/ui/widgets.h"

namespace veyloran::login {
namespace {

using enum AccountCommand;

struct ModeTexts {
  std::string_view title;
  std::string_view submit;
  std::string_view password;
};

constexpr std::array<ModeTexts, 3> kModeTexts = {{
    {"账号登录", "登录", "密码输入"},
    {"账号注册", "注册", "密码输入"},
    {"修改密码", "修改", "输入修改密码"},
}};

// The list of remembered accounts hangs from the account input, and is as long as its entries need.
constexpr size_t kRememberedInView = 3;
constexpr float kRememberedPitch = 40.5F;
constexpr float kRememberedMargin = 22;

}  // namespace

AccountForm::AccountForm(Node& view, ActiveFalse& tips, LoginLink& link, RememberedAccounts& accounts)
    : view_(view), tips_(tips), link_(link), accounts_(accounts) {
  view_.Get<KeyParent>("KeyAcc").OnSelect([this](int) { AccInterSwitch(); });
  view_.Bind("close", [this] { AccInterClose(); });
  view_.Bind("submit", [this] { AccSend(); });
  view_.Bind("send-code", [this] { AccSend2(); });
  for (const char* row : {"account", "password", "confirmation", "phone", "code"}) {
    Input(row).submitted.Connect([this] { AccSend(); });
  }
  Input("account").changed.Connect([this] { AllAccShowCondition(); });
  AccInterSwitch();
  FillRemembered();
}

AccountCommand AccountForm::mode() const { return AccountCommand{view_.Get<KeyParent>("KeyAcc").UseNum()}; }

InputField& AccountForm::Input(std::string_view row) const { return view_.Get(row).Get<InputField>("input"); }

void AccountForm::JumpLogin() {
  view_.Get<KeyParent>("KeyAcc").Select(static_cast<int>(LogIn));
  AccInterSwitch();
}

void AccountForm::AccInterSwitch() {
  const ModeTexts& texts = kModeTexts[static_cast<size_t>(mode())];
  view_.Write("title", texts.title);
  view_.Write("submit/label", texts.submit);
  view_.Write("password/caption", texts.password);
  view_.Get("crest").SetActive(mode() == LogIn);
  view_.Get("confirmation").SetActive(mode() == Register);
  view_.Get("phone").SetActive(mode() != LogIn);
  view_.Get("code").SetActive(mode() == ChangePassword);
}

void AccountForm::AutomaticLogin() {
  if (Input("account").text().empty() || Input("password").text().empty()) return;
  view_.Write("submit/label", "自动");
  AccSend();
}

void AccountForm::AccSend() {
  const AccountInputs inputs{Input("account").text(), Input("password").text(), Input("confirmation").text(),
                             Input("phone").text(), Input("code").text()};
  const auto content = AccountContent(mode(), inputs);
  if (!content) return tips_.TipsUpdate(content.refusal());
  if (mode() != LogIn) return Send(mode(), *content);
  link_.ServerSendR0(
      LogIn, *content,
      std::bind_front(&AccountForm::ReceiveLogin0, this, Credentials{inputs.account, inputs.password}));
}

void AccountForm::AccSend2() {
  const std::string phone = Input("phone").text();
  const auto allowed = RequestSmsCode(phone, view_.stage().platform().clock.Now(), MessageTime);
  if (!allowed) return tips_.TipsUpdate(allowed.refusal());
  Send(SmsCode, phone);
}

void AccountForm::Send(AccountCommand command, std::string_view content) {
  link_.ServerSendR0(command, content, [this, command](const ReplyFields& reply) {
    const AccountAnswer answer = AnswerTo(command, reply);
    if (answer.succeeded && command != SmsCode) accountChanged();
    tips_.TipsUpdate(answer.tip);
  });
}

void AccountForm::ReceiveLogin0(const Credentials& sent, const ReplyFields& reply) {
  tips_.TipsUpdate(AnswerTo(LogIn, reply).tip);
  const auto login = ParseLoginReply(reply);
  if (!login) return;
  if (const auto remembered = accounts_.AccSaveXml(sent); !remembered) tips_.TipsUpdate(remembered.refusal());
  AccInterClose();
  loggedIn(*login);
}

void AccountForm::FillRemembered() {
  if (ReceiveNum2 >= accounts_.AccountAll().size()) return;
  const Credentials& picked = accounts_.AccountAll()[ReceiveNum2];
  Input("account").SetText(picked.Account);
  Input("password").SetText(picked.Password);
  view_.Get("remembered").SetActive(false);
}

void AccountForm::AllAccShowCondition() {
  const auto& remembered = accounts_.AccountAll();
  Node& list =
      view_.Get("remembered").SetActive(TextLength(Input("account").text()) == 1 && !remembered.empty());
  for (size_t position = list.childCount(); position < remembered.size(); ++position) {
    list.AddItem<Button>().SetText(remembered[position].Account).OnClick([this, position] {
      ReceiveNum2 = position;
      FillRemembered();
    });
  }
  const float rows = static_cast<float>(std::min(remembered.size(), kRememberedInView));
  const float height = rows * kRememberedPitch + kRememberedMargin;
  list.SetPosition(list.position() + Vec2{0, (list.size().y - height) / 2}).SetSize({list.size().x, height});
}

}  // namespace veyloran::login
