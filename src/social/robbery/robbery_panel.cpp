/*
 * Draws the passes from the record and opens one shared pop-up for the pass that is clicked. A
 * begun or ended run reaches the map through the callback given to that pop-up, which redraws the
 * passes.
 */
#include "social/robbery/robbery_panel.h"

#include <fmt/format.h>

namespace veyloran::social {

RobberyFunction::RobberyFunction(Site site) : Panel(site) {
  for (int pass = 0; pass < kPassCount; ++pass)
    passes_.Child<Button>(pass).SetText(kPassNames[pass]).OnClick([this, pass] { Visit(pass); });
}

void RobberyFunction::StartState() {
  GenClass.CionPicture(props::kBun);
  DrawPasses();
}

void RobberyFunction::DrawPasses() {
  for (int pass = 0; pass < kPassCount; ++pass) PagodaState(pass);
}

void RobberyFunction::PagodaState(int pass) {
  const PassState state = PassStateAt(data, pass, GenClass.clock.Now());
  const bool locked = state == PassState::Locked;
  const auto run = RunOnPass(data, pass);
  auto& entry = passes_.Child<Button>(pass);
  entry.SetEnabled(!locked);
  entry.Get("gate").SetGrey(locked);
  entry.Get("lock").SetActive(locked);
  entry.Get("running").SetActive(state == PassState::Running);
  entry.Get("loot").SetActive(state == PassState::Finished);
  // The face is set for a finished run too, though its "running" node is then hidden.
  if (run)
    entry.Get<Image>("running/face")
        .SetPicture(LocalData::Face({run->guard, data.Hero(run->guard).InUeSkin}));

  auto& time = entry.Get<Countdown>("time");
  ColorChange(time, data.MainGrade, LocalData::RobberyGrade[pass]);
  // When time runs out the pass redraws itself, now as finished, which takes the other branch and
  // stops the countdown.
  if (state == PassState::Running) return time.Run(run->End(), "", [this, pass] { PagodaState(pass); });
  time.Stop(locked ? fmt::format("{}级开启", LocalData::RobberyGrade[pass]) : run ? "结束守道" : "可劫道");
}

void RobberyFunction::Visit(int pass) {
  // Built once and kept, so later visits only show another pass in it.
  if (!detail_)
    detail_.emplace(Site{GenClass, view.Instantiate("social/robbery-pass")}, [this] { DrawPasses(); });
  detail_->RobberyInterfaceShow(pass);
}

}  // namespace veyloran::social
