#include "login/identity_form.h"

#include "login/rules/identity.h"
#include "platform/platform.h"
#include "platform/ui/widgets.h"

namespace veyloran::login {
namespace {

constexpr std::string_view kNameInput = "name/input";
constexpr std::string_view kNumberInput = "number/input";

}  // namespace

IdentityForm::IdentityForm(Node& form, Node& minorsNotice, ActiveFalse& tips, SlotFile& file)
    : form_(form), IdTipsInfor(minorsNotice), tips_(tips), file_(file) {
  form_.Bind("submit", [this] { IdenSend(); });
  form_.Get<InputField>(kNumberInput).submitted.Connect([this] { IdenSend(); });
  IdTipsInfor.Bind("IdTipsKey", [this] { IdMinorColse(); });
}

DateTime IdentityForm::Now() const { return form_.stage().platform().clock.Now(); }

void IdentityForm::IdenInterShow() {
  if (const auto number = file_.ServerTakeXml2()) return IdMinorShow(*number);
  form_.SetActive(true);
}

void IdentityForm::IdenInterClose() {
  form_.SetActive(false);
  for (const std::string_view input : {kNameInput, kNumberInput}) form_.Get<InputField>(input).SetText("");
}

void IdentityForm::IdenSend() {
  const std::string name = form_.Get<InputField>(kNameInput).text();
  const std::string number = form_.Get<InputField>(kNumberInput).text();
  auto passed = CheckIdentity(name, number);
  if (passed) passed = file_.ServerSaveXml2(name, number);
  if (!passed) return tips_.TipsUpdate(passed.refusal());
  IdMinorShow(number);
  tips_.TipsUpdate("认证成功");
  IdenInterClose();
}

void IdentityForm::IdMinorShow(std::string_view number) {
  if (IdMinor(number, Now())) IdTipsInfor.SetActive(true);
}

void IdentityForm::IdMinorColse() {
  const auto allowed = CheckMinorHours(Now());
  if (!allowed) return tips_.TipsUpdate(allowed.refusal());
  IdTipsInfor.SetActive(false);
}

}  // namespace veyloran::login
