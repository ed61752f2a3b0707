#include "login/progress_fun.h"

#include <fmt/format.h>

#include "platform/platform.h"
#include "platform/ui/widgets.h"

namespace veyloran::login {
namespace {

constexpr double kHideDelay = 1;

}  // namespace

ProgressFun::ProgressFun(Node& startScreen)
    : layer_(startScreen.Get("download")),
      PrInter(startScreen.Get("PrInter")),
      ImagePr(PrInter.Get("marker")),
      SPosi(ImagePr.position().x),
      scenes_(startScreen.stage().platform().scenes) {
  PrInter.OnFrame([this](float) { Progress1(); });
}

void ProgressFun::Show(std::string_view status) {
  PrInter.StopRoutines();
  layer_.SetActive(true);
  PrInter.SetActive(true).Write("status", status);
}

void ProgressFun::Hide() {
  layer_.SetActive(false);
  PrInter.SetActive(false);
}

void ProgressFun::HideSoon() {
  PrInter.After(kHideDelay, [this] {
    if (!scenes_.loading()) Hide();
  });
}

void ProgressFun::Progress2(int now, int total) {
  if (total == 0) return;
  // The kilobytes are rounded down, so the last one may be short of the total.
  const bool done = now + 1 >= total;
  PrInter.Write("status", done ? "游戏资源下载完成" : "正在下载游戏资源");
  Draw(static_cast<float>(now) / static_cast<float>(total), fmt::format("{}KB / {}KB", now, total));
  if (done) HideSoon();
}

void ProgressFun::Progress0(SceneId scene) {
  PrInter.SetActive(true).Write("status", "正在进入仙境");
  Draw(0, "0%");
  scenes_.Load(scene);
  scenes_.Activate();
}

void ProgressFun::Progress1() {
  if (!scenes_.loading()) return;
  const float filled = scenes_.progress() + (1 - Scenes::kLoaded);
  Draw(filled, fmt::format("{:.2f} %", filled * 100));
}

void ProgressFun::Draw(float filled, std::string_view text) {
  filled = std::min(filled, 1.F);
  Bar& bar = PrInter.Get<Bar>("bar").SetProgress(filled, 1);
  ImagePr.SetPosition({SPosi + bar.size().x * filled, ImagePr.position().y});
  PrInter.Write("progress", text);
}

}  // namespace veyloran::login
