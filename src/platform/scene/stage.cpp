/*
 * Drives one scene frame by frame: scaled time goes first to the components of shown nodes and
 * then to the waiting routines. An entry whose owner handle is empty counts as finished; it is
 * skipped at once but erased only after both loops, so callbacks can start or stop things while
 * the loops run.
 */
#include "platform/scene/stage.h"

#include "platform/media/fonts.h"
#include "platform/platform.h"
#include "platform/scene/draw_list.h"
#include "platform/ui/layouts.h"
#include "platform/ui/pointer.h"

namespace veyloran {

Stage::Stage(Platform& platform)
    : platform_(platform),
      random_(platform.seeds.Bits()),
      layouts_(std::make_unique<Layouts>(platform.assets)),
      pointer_(std::make_unique<Pointer>(*this)),
      root_(std::make_unique<Node>(*this)) {
  root_->SetSize(kScreenSize);
}

Stage::~Stage() = default;

void Stage::Update(double realSeconds) {
  const double seconds = realSeconds * timeScale;
  time_ += seconds;
  ++frame_;
  // What is attached during the frame is first called in the next.
  for (size_t i = 0, count = components_.size(); i < count; ++i) {
    // Looked up by index, since an Update that enrols a component may move the vector's storage.
    const Node* owner = components_[i].owner.get();
    if (owner != nullptr && owner->shown()) components_[i].component->Update(static_cast<float>(seconds));
  }
  for (Running& running : routines_) {
    // A routine started during this frame has already run to its first pause, so its waiting time
    // begins with the next frame.
    if (!running.owner || running.startFrame == frame_) continue;
    if (running.routine.Advance(seconds)) running.owner = {};
  }
  routines_.remove_if([](const Running& running) { return !running.owner; });
  std::erase_if(components_, [](const Enrolled& enrolled) { return !enrolled.owner; });
  destroyed_.clear();
}

void Stage::Draw(DrawList& list, Vec2 pixels) {
  platform_.fonts.BeginFrame();
  root_->Draw(list, list.Begin(pixels));
}

int Stage::pendingRoutines() const {
  return static_cast<int>(
      std::ranges::count_if(routines_, [](const Running& running) { return !!running.owner; }));
}

void Stage::Start(Node& owner, Routine routine) {
  // The entry joins the list before the routine runs. List elements do not move, so the reference
  // holds even if the routine starts others.
  Running& running = routines_.emplace_back(Running{owner, std::move(routine), frame_});
  if (running.owner && running.routine.Begin()) running.owner = {};
}

void Stage::StopRoutines(const Node& owner) {
  for (Running& running : routines_) {
    // Only empties the handle, because a routine may stop itself while it is running; Update
    // destroys its frame later.
    if (running.owner.get() == &owner) running.owner = {};
  }
}

}  // namespace veyloran
