#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/geometry.h"
#include "platform/scene/routine.h"

namespace veyloran {

class LayoutAttribute;
class ClipPlayer;
class DrawList;
class Node;
class Stage;
struct Blueprint;
struct Flow;
struct Paint;

using Action = std::function<void()>;

/// A reference that is empty once its node has been destroyed.
template <typename T = Node>
class Handle {
 public:
  Handle() = default;
  Handle(T& node) : node_(&node), alive_(node.Watch()) {}

  T* get() const { return alive_.expired() ? nullptr : node_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return !alive_.expired(); }

 private:
  T* node_ = nullptr;
  std::weak_ptr<void> alive_;
};

/// What an animation adds to a node's own place and look.
struct Pose {
  Vec2 move{};
  float turn = 0;
  Vec2 scale{1, 1};
  float alpha = 1;
  float blend = 0;  ///< for the parts of a `Figure`
};

/// Behaviour attached to a node. It is called every frame while the node is shown, and ends with it.
class Component {
 public:
  virtual ~Component() = default;
  virtual void Update(float seconds) = 0;
};

/// A named thing in a scene's tree. Its position is its centre; later children are drawn over earlier ones.
class Node {
 public:
  explicit Node(Stage& stage);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  Stage& stage() const { return stage_; }
  const std::string& name() const { return name_; }
  Node& SetName(std::string name);
  /// The names from the root down, as in "/PagodaFunction/floors/3"; unnamed nodes are left out.
  std::string Path() const;

  // Finding. A path is names joined by "/", each the nearest descendant of the one before.

  Node* parent() const { return parent_; }
  std::vector<Node*> children() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  template <typename T = Node>
  T& Child(int index) const {
    return children_.at(index)->As<T>();
  }
  Node* Find(std::string_view path) const;
  /// A missing name or another kind of node is a `LayoutError`.
  template <typename T = Node>
  T& Get(std::string_view path) const {
    return Require(path).As<T>();
  }
  template <typename T>
  T& As() {
    if (auto* wanted = dynamic_cast<T*>(this)) return *wanted;
    Fail("is not the kind of control that the code expects");
  }

  /// Writes the label at `path`.
  void Write(std::string_view path, std::string_view text) const;
  void Write(std::string_view path, std::integral auto number) const { Write(path, std::to_string(number)); }
  /// Makes `action` what the key at `path` does, in place of whatever it did.
  void Bind(std::string_view path, Action action) const;

  // Making and destroying.

  /// Adds a layout, "pve/pagoda", or one of its templates, "pve/pagoda#floor".
  template <typename T = Node>
  T& Instantiate(std::string_view layout) {
    return Build(layout).As<T>();
  }
  /// Adds a copy of a `<template>` of this node or of an ancestor, named by its position.
  template <typename T = Node>
  T& AddItem(std::string_view templateName = {}) {
    return BuildItem(templateName).As<T>();
  }
  /// Replaces the children by one item for each value: `list.Fill<HeroCard>(heroes, [](HeroCard&, HeroId)
  /// {…})`.
  template <typename T = Node, typename Values, typename Draw>
  void Fill(Values&& values, Draw draw) {
    Clear();
    for (auto&& value : values) draw(AddItem<T>(), value);
  }
  /// Adds a bare node.
  template <typename T = Node>
  T& Add() {
    return static_cast<T&>(Adopt(std::make_unique<T>(stage_)));
  }
  Node& Adopt(std::unique_ptr<Node> child);
  /// Becomes the last child of another node.
  void MoveTo(Node& parent);
  /// Leaves the tree and cancels its calls at once; references to it hold until the end of the frame.
  void Destroy();
  /// Destroys every child.
  void Clear();
  std::weak_ptr<void> Watch();

  // Place and look. All of it passes on to the children.

  bool active() const { return active_; }
  Node& SetActive(bool active);
  /// Active, and so are all its ancestors.
  bool shown() const;
  /// Activates that child alone.
  void ShowOnly(int childIndex);

  Vec2 position() const;
  Node& SetPosition(Vec2 position);
  Vec2 size() const { return size_; }
  Node& SetSize(Vec2 size);
  Vec2 scale() const { return scale_; }
  /// A negative x mirrors.
  Node& SetScale(Vec2 scale);
  Node& SetScale(float scale) { return SetScale({scale, scale}); }
  float rotation() const { return rotation_; }
  /// Degrees, counter-clockwise.
  Node& SetRotation(float degrees);
  Node& SetAlpha(float alpha);
  Node& SetTint(Color tint);
  Node& SetGrey(bool grey);
  Node& SetAdditive(bool additive);
  /// Among siblings a higher order is drawn later and pressed first.
  Node& SetOrder(int order);
  /// Of a node with `flow="grid"`.
  Node& SetColumns(int columns);
  Pose pose;

  /// From this node's space to the screen's.
  Transform ToScreen() const;
  Vec2 ScreenPosition() const { return ToScreen().origin; }
  Vec2 FromScreen(Vec2 point) const { return ToScreen().Inverse()(point); }
  /// The part of the screen that it covers, less what its ancestors clip away.
  Rect VisibleBox() const;
  /// The box it takes up in its own space: its size, or else what its content needs.
  virtual Rect Bounds() const;

  // Time, in seconds of game time. Delayed calls and routines also run while the node is inactive.

  void After(double seconds, Action action);
  /// Runs the routine up to its first pause now, and on from there frame by frame.
  void Start(Routine routine);
  /// Calls `step` every frame with a number rising from 0 to exactly 1, then `done`.
  void Tween(double seconds, std::function<void(float)> step, Action done = {});
  /// Cancels this node's delayed calls, routines and tweens.
  void StopRoutines();
  /// Called every frame while the node is shown.
  void OnFrame(std::function<void(float seconds)> call);
  void Attach(std::unique_ptr<Component> component);
  /// Plays a clip, "common#pop", in place of the one that is playing.
  void Play(std::string_view clip, Action ended = {});
  ClipPlayer& clips();

  // For widgets and the stage.

  /// Takes an attribute of the layout; false when it knows no such attribute.
  virtual bool Set(const LayoutAttribute& attribute);
  /// Called when the layout has given it its attributes and children.
  virtual void Built() {}
  void Draw(DrawList& list, const Paint& inherited);
  /// The topmost node under a point of the parent's space that takes presses or blocks them.
  Node* HitTest(Vec2 point);
  /// Calls `visit` for this node and every active descendant, in drawing order.
  void VisitShown(const std::function<void(Node&)>& visit);
  [[noreturn]] void Fail(std::string_view fault) const;

 protected:
  enum class Mask { None, Box, Round };

  virtual void DrawSelf(DrawList& /*list*/, const Paint& /*paint*/) {}
  virtual void DrawOverChildren(DrawList& /*list*/, const Paint& /*paint*/) {}
  /// Whether a press at a point of its own space stops here.
  virtual bool Catches(Vec2 point) const { return blocks_ && Bounds().Contains(point); }
  /// How far the children are shifted, by scrolling.
  virtual Vec2 ChildShift() const { return {}; }
  /// To be called when `Bounds` has changed.
  void BoundsChanged();
  /// The box round the active children, with the flow's padding.
  Rect ContentBounds() const;

  bool blocks_ = false;
  Mask mask_ = Mask::None;
  float squash_ = 1;  ///< a pressed control is drawn smaller, but its hit area stays

 private:
  friend class Layouts;

  Node& Require(std::string_view path) const;
  Node& Build(std::string_view layout);
  Node& BuildItem(std::string_view templateName);
  std::unique_ptr<Node> Detach();
  void Retire();
  Transform ToParent() const;
  Rect BoundsInParent() const;
  /// Whether it may show within `view`, a box of its parent's space; cheap enough for long lists.
  bool MayShowIn(const Rect& view) const;
  void ChildrenChanged();
  void Arrange() const;
  const std::vector<Node*>& DrawingOrder();
  void DrawChildren(DrawList& list, const Paint& paint);
  Flow& flow();

  Stage& stage_;
  Node* parent_ = nullptr;
  const Blueprint* blueprint_ = nullptr;
  std::string name_;
  Vec2 position_{};
  Vec2 size_{};
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  float alpha_ = 1;
  Color tint_;
  int order_ = 0;
  bool active_ = true;
  bool grey_ = false;
  bool keepsColour_ = false;  ///< `grey="never"`: a grey ancestor leaves it in its own colours
  bool additive_ = false;
  bool sealed_ = false;  ///< searches from above do not look inside it
  bool destroyed_ = false;
  mutable bool arranged_ = false;
  mutable Rect content_;
  std::unique_ptr<Flow> flow_;
  std::shared_ptr<void> alive_;
  ClipPlayer* clips_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<Node*> drawingOrder_;  ///< empty when it must be sorted again
};

}  // namespace veyloran
