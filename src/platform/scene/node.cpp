// A node's place in the tree and its calls in time.
#include "platform/scene/node.h"

#include "platform/base/text.h"
#include "platform/scene/clip.h"
#include "platform/scene/flow.h"
#include "platform/scene/layout_attribute.h"
#include "platform/scene/stage.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/layouts.h"

namespace veyloran {
namespace {

// Wraps a plain function as a component, so that OnFrame calls are owned and updated like other
// components.
class FrameCall : public Component {
 public:
  explicit FrameCall(std::function<void(float)> call) : call_(std::move(call)) {}
  void Update(float seconds) override { call_(seconds); }

 private:
  std::function<void(float)> call_;
};

// The parameters are taken by value because the coroutine goes on after its caller has returned.
Routine Delayed(double seconds, Action action) {
  co_await Wait(seconds);
  action();
}

Routine Tweened(const Stage& stage, double seconds, std::function<void(float)> step, Action done) {
  // Stopping a hair before the end keeps rounding in the clock from costing an extra frame. The
  // final step after the loop then delivers exactly 1. With zero seconds the loop is skipped, so
  // nothing is divided by zero and the tween finishes without a pause.
  for (const double start = stage.time(); stage.time() - start < seconds - 1e-5;) {
    step(static_cast<float>((stage.time() - start) / seconds));
    co_await NextFrame();
  }
  step(1);
  if (done) done();
}

}  // namespace

Node::Node(Stage& stage) : stage_(stage) {}
Node::~Node() = default;

Node& Node::SetName(std::string name) {
  name_ = std::move(name);
  return *this;
}

std::string Node::Path() const {
  const std::string above = parent_ != nullptr ? parent_->Path() : "";
  return name_.empty() ? above : above + "/" + name_;
}

// Climbs to the nearest node that came from a layout, itself included, so that the message can
// name a place in a file. Without one it says "scene".
void Node::Fail(std::string_view fault) const {
  const Node* placed = this;
  while (placed->blueprint_ == nullptr && placed->parent_ != nullptr) placed = placed->parent_;
  throw LayoutError(fmt::format(
      "{}: {} {}", placed->blueprint_ != nullptr ? placed->blueprint_->where : "scene", Path(), fault));
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> nodes;
  for (const auto& child : children_) nodes.push_back(child.get());
  return nodes;
}

Node* Node::Find(std::string_view path) const {
  // Settles on the nearest match for the first name and looks for the rest only below it. If that
  // one lacks the rest, the result is null even when another node of the same name has it.
  if (const size_t slash = path.find('/'); slash != std::string_view::npos) {
    const Node* first = Find(path.substr(0, slash));
    return first != nullptr ? first->Find(path.substr(slash + 1)) : nullptr;
  }
  std::vector<const Node*> waiting;
  const Node* current = this;
  // Searches level by level, with waiting as the queue and next as its read position, so a
  // shallower match wins over a deeper one. A sealed child can itself be found by name, but is not
  // queued; a search that starts at a sealed node does look inside.
  for (size_t next = 0;; current = waiting[next++]) {
    for (const auto& child : current->children_) {
      if (child->name_ == path) return child.get();
    }
    for (const auto& child : current->children_) {
      if (!child->children_.empty() && !child->sealed_) waiting.push_back(child.get());
    }
    if (next == waiting.size()) return nullptr;
  }
}

Node& Node::Require(std::string_view path) const {
  Node* found = Find(path);
  if (found == nullptr) Fail(fmt::format("holds nothing named \"{}\"", path));
  return *found;
}

void Node::Write(std::string_view path, std::string_view text) const { Get<Label>(path).SetText(text); }
void Node::Bind(std::string_view path, Action action) const {
  Get<Button>(path).Unbind().OnClick(std::move(action));
}

Node& Node::Build(std::string_view layout) { return Layouts::Build(stage_.layouts().Load(layout), *this); }

Node& Node::BuildItem(std::string_view templateName) {
  // Climbs from this node, so a template of a nearer holder hides one of the same name further up.
  for (const Node* holder = this; holder != nullptr; holder = holder->parent_) {
    if (const Blueprint* item =
            holder->blueprint_ != nullptr ? holder->blueprint_->Template(templateName) : nullptr) {
      // Counted before the copy is added, so the first item is named "0".
      const int index = childCount();
      return Layouts::Build(*item, *this).SetName(std::to_string(index));
    }
  }
  Fail(fmt::format("has no template \"{}\"", templateName));
}

// The child must not belong to another parent; MoveTo detaches it first. A child given to a
// destroyed node is retired at once, so handles to it are empty as well.
Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  if (destroyed_) child->Retire();
  children_.push_back(std::move(child));
  ChildrenChanged();
  return *children_.back();
}

// Needs a parent, so it cannot be used on a root. The pointer is moved out before the erase, which
// would otherwise delete this node while its own method runs.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto own = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*own);
  siblings.erase(own);
  std::exchange(parent_, nullptr)->ChildrenChanged();
  return self;
}

void Node::MoveTo(Node& parent) { parent.Adopt(Detach()); }

// Retiring comes first, so handles are already empty when the stage takes over the object. Handing
// it over instead of deleting it lets a node destroy itself from its own callback. A second call
// does nothing.
void Node::Destroy() {
  if (destroyed_) return;
  Retire();
  stage_.Bury(Detach());
}

void Node::Clear() {
  // The list is emptied before the loop, so this node has no children while they are being
  // retired, and the layout is marked stale once at the end.
  for (auto& child : std::exchange(children_, {})) {
    child->Retire();
    child->parent_ = nullptr;
    stage_.Bury(std::move(child));
  }
  ChildrenChanged();
}

void Node::Retire() {
  destroyed_ = true;
  // Watch gives out weak references only, so dropping this one owner empties all handles to the
  // node.
  alive_.reset();
  for (const auto& child : children_) child->Retire();
}

// The token is made when first asked for. A destroyed node gets none, so a handle taken from it is
// empty from the start.
std::weak_ptr<void> Node::Watch() {
  if (!alive_ && !destroyed_) alive_ = std::make_shared<char>();
  return alive_;
}

Node& Node::SetActive(bool active) {
  // Besides saving work, this keeps the blueprint's clip from starting again on a node that is
  // already active.
  if (active == active_) return *this;
  active_ = active;
  BoundsChanged();
  if (active && blueprint_ != nullptr && blueprint_->clip != nullptr) clips().Play(*blueprint_->clip);
  return *this;
}

bool Node::shown() const { return active_ && !destroyed_ && (parent_ == nullptr || parent_->shown()); }

void Node::ShowOnly(int childIndex) {
  // An index that matches no child, such as -1, hides them all.
  for (int index = 0; index < childCount(); ++index) children_[index]->SetActive(index == childIndex);
}

void Node::After(double seconds, Action action) { Start(Delayed(seconds, std::move(action))); }
void Node::Start(Routine routine) { stage_.Start(*this, std::move(routine)); }
void Node::StopRoutines() { stage_.StopRoutines(*this); }

void Node::Tween(double seconds, std::function<void(float)> step, Action done) {
  Start(Tweened(stage_, seconds, std::move(step), std::move(done)));
}

void Node::OnFrame(std::function<void(float)> call) { Attach(std::make_unique<FrameCall>(std::move(call))); }

void Node::Attach(std::unique_ptr<Component> component) {
  // Each component is held by its own pointer, so the reference given to the stage stays valid
  // when the vector grows.
  stage_.Enrol(*this, *components_.emplace_back(std::move(component)));
}

// Makes the player on first use and keeps a plain pointer to it, while components_ owns it. Later
// clips go to the same player.
ClipPlayer& Node::clips() {
  if (clips_ == nullptr) {
    auto player = std::make_unique<ClipPlayer>(*this);
    clips_ = player.get();
    Attach(std::move(player));
  }
  return *clips_;
}

void Node::Play(std::string_view clip, Action ended) {
  clips().Play(stage_.layouts().LoadClip(clip), std::move(ended));
}

}  // namespace veyloran
