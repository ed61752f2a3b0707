#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace veyloran {

struct XmlElement;

enum class Ease { Smooth, Linear, In, Out, Step };

/// Bends `t`, from 0 to 1.
float Eased(Ease ease, float t);

/// An animation of a node and its named descendants, with timed events.
struct Clip {
  enum class Property { X, Y, Turn, Scale, ScaleX, ScaleY, Alpha, Blend };
  struct Key {
    float time;
    float value;
  };
  struct Track {
    std::string node;  ///< empty for the node that plays the clip
    Property property;
    Ease ease;
    std::vector<Key> keys;

    float At(float time) const;
  };
  struct Event {
    float time;
    std::string name;
  };

  /// Reads a `<clip>`; a fault is a `LayoutError`.
  static Clip Parse(const XmlElement& element, std::string_view file);

  float length = 0;
  bool loops = false;
  std::vector<Track> tracks;
  std::vector<Event> events;  ///< in order of time
};

/// Plays one clip at a time on a node's poses. Each event fires exactly once a pass, however long the frame.
/// A clip that has ended leaves its last pose until the next is played.
class ClipPlayer : public Component {
 public:
  using Listener = std::function<void(const std::string& event)>;

  explicit ClipPlayer(Node& owner) : owner_(owner) {}

  /// The clip must outlive its playing. A clip that is replaced or stopped reports nothing more.
  void Play(const Clip& clip, Action ended = {}, Listener listener = {});
  /// Puts everything that the clip moved back to rest.
  void Stop();
  bool playing() const { return playing_; }
  void Update(float seconds) override;

 private:
  void Apply() const;

  Node& owner_;
  const Clip* clip_ = nullptr;
  std::vector<Handle<>> targets_;
  Action ended_;
  Listener listener_;
  float time_ = 0;
  size_t nextEvent_ = 0;
  int plays_ = 0;  ///< tells whether a listener has started another clip
  bool playing_ = false;
};

}  // namespace veyloran
