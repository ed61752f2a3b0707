#pragma once

#include <list>
#include <memory>
#include <vector>

#include "platform/base/random.h"
#include "platform/scene/node.h"

namespace veyloran {

class Layouts;
class Pointer;
struct Platform;

/// One scene's tree with its time, its layouts and its pointer. Everything on it ends with it.
class Stage {
 public:
  explicit Stage(Platform& platform);
  ~Stage();

  Platform& platform() const { return platform_; }
  Node& root() const { return *root_; }
  Layouts& layouts() const { return *layouts_; }
  Pointer& pointer() const { return *pointer_; }
  /// Dice for sparks and petals; no rule draws from them.
  Random& random() { return random_; }

  /// Seconds of game time since the stage was made.
  double time() const { return time_; }
  /// Seconds of game time a real second. The wall clock does not follow it.
  float timeScale = 1;

  /// One frame: per-frame calls, then routines and delayed calls, then the destroyed nodes are freed.
  void Update(double realSeconds);
  void Draw(DrawList& list, Vec2 pixels);
  /// Routines and delayed calls that are still to run.
  int pendingRoutines() const;

 private:
  friend class Node;

  struct Enrolled {
    Handle<> owner;
    Component* component;
  };
  struct Running {
    Handle<> owner;  ///< emptied when the routine ends or is stopped
    Routine routine;
    std::uint64_t startFrame;
  };

  void Enrol(Node& owner, Component& component) { components_.push_back({owner, &component}); }
  void Start(Node& owner, Routine routine);
  void StopRoutines(const Node& owner);
  void Bury(std::unique_ptr<Node> node) { destroyed_.push_back(std::move(node)); }

  Platform& platform_;
  Random random_;
  double time_ = 0;
  std::uint64_t frame_ = 0;
  std::unique_ptr<Layouts> layouts_;
  std::unique_ptr<Pointer> pointer_;
  std::unique_ptr<Node> root_;
  std::vector<std::unique_ptr<Node>> destroyed_;
  std::vector<Enrolled> components_;
  std::list<Running> routines_;
};

}  // namespace veyloran
