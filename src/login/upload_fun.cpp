/*
 * Runs the upload as a chain of requests and replies. The key only asks; once the player agrees,
 * each part is sent on its own and its reply decides whether another follows, a tip ends the
 * upload or nothing is done.
 */
#include "login/upload_fun.h"

#include <fmt/format.h>

#include "hub/general_class.h"

namespace veyloran::login {

UploadFun::UploadFun(GeneralClass& hub) : GenClass(hub) {
  GenClass.uploadPressed.Connect([this] { Click(); });
}

void UploadFun::Click() {
  GenClass.STipsIShow({.text = fmt::format("可将数据上传保存, 每日可上传：{}次", GenClass.data.UpLoadN),
                       .onOk = [this] { SendUpLoad(); }});
}

// Also called again from `ReceiveUpLoad` for each further part, so a refusal can end an upload
// that has already begun.
void UploadFun::SendUpLoad() {
  const auto command = upload_.Next(GenClass.data);
  if (!command) return GenClass.TipsFS(command.refusal());
  // The ticket is bound into the callback, which lets `upload_` tell a reply to this part from one
  // that has been overtaken.
  GenClass.ServerSendR0("UpLoadFun", command->part, command->content,
                        std::bind_front(&UploadFun::ReceiveUpLoad, this, command->ticket));
}

void UploadFun::ReceiveUpLoad(int ticket, const ReplyFields& reply) {
  switch (upload_.Receive(ticket, reply, GenClass.data)) {
    case RecordUpload::Progress::Overtaken:
      return;
    case RecordUpload::Progress::Refused:
      return GenClass.TipsFS("失败");
    case RecordUpload::Progress::MoreToSend:
      return SendUpLoad();
    case RecordUpload::Progress::Complete:
      GenClass.TipsFS("上传成功");
      return GenClass.XMLFun.UpateM0({Main0::MainIn});
  }
}

}  // namespace veyloran::login
