/*
 * Reads animation clips from XML and plays them on nodes. Parse makes one track of timed keys from
 * each animated attribute, plus a list of events in order of time. Play looks up the tracks' nodes
 * and shows the first moment; each Update then moves the time on, writes the poses and calls the
 * listener for events that are due. Stop puts the poses back, and its play counter tells a running
 * Update that its clip was replaced.
 */
#include "platform/scene/clip.h"

#include "platform/base/text.h"
#include "platform/base/xml.h"
#include "platform/scene/layout_attribute.h"

namespace veyloran {
namespace {

LayoutAttribute Read(const XmlElement& element, std::string_view file, const std::string& key,
                     std::string_view fallback = {}) {
  return {key, std::string(element.Attribute(key).value_or(fallback)),
          fmt::format("{}:{}", file, element.line)};
}

std::vector<Clip::Key> ParseKeys(const LayoutAttribute& attribute) {
  constexpr std::string_view kExpected = "time:value pairs in order of time";
  std::vector<Clip::Key> keys;
  for (const std::string_view word : Words(attribute.text())) {
    const auto fields = Split(word, ":");
    const auto time = ParseFloat(fields.front());
    const auto value = ParseFloat(fields.back());
    // A lone "0.5" parses as both time and value, so the field count is what rejects it. Equal
    // times are allowed and make a jump. Fail must not return, as the next line dereferences both
    // numbers.
    if (fields.size() != 2 || !time || !value || (!keys.empty() && *time < keys.back().time))
      attribute.Fail(kExpected);
    keys.push_back({*time, *value});
  }
  if (keys.empty()) attribute.Fail(kExpected);
  return keys;
}

void SetProperty(Pose& pose, Clip::Property property, float value) {
  switch (property) {
    case Clip::Property::X:
      pose.move.x = value;
      break;
    case Clip::Property::Y:
      pose.move.y = value;
      break;
    case Clip::Property::Turn:
      pose.turn = value;
      break;
    case Clip::Property::Scale:
      pose.scale = {value, value};
      break;
    case Clip::Property::ScaleX:
      pose.scale.x = value;
      break;
    case Clip::Property::ScaleY:
      pose.scale.y = value;
      break;
    case Clip::Property::Alpha:
      pose.alpha = value;
      break;
    case Clip::Property::Blend:
      pose.blend = value;
      break;
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - (1 - t) * (1 - t);
    case Ease::Step:
      return t < 1 ? 0 : 1;
    case Ease::Linear:
      break;
  }
  return t;
}

// Before the first key and after the last, the value of that key holds. In between, `last.time` <=
// `time` < `next->time`, so the divisor is not 0 even where keys share a time. Smooth keys 0:0 and
// 2:10 at time 0.5 give t = 0.25, eased to 0.15625, and so 1.5625.
float Clip::Track::At(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return std::lerp(last.value, next->value, Eased(ease, (time - last.time) / (next->time - last.time)));
}

Clip Clip::Parse(const XmlElement& element, std::string_view file) {
  Clip clip{Read(element, file, "length", "0").Number(), Read(element, file, "loop", "false").Flag()};
  for (const XmlElement& child : element.children) {
    if (child.name == "event") {
      clip.events.push_back({Read(child, file, "at").Number(), Read(child, file, "name").text()});
      clip.length = std::max(clip.length, clip.events.back().time);
      continue;
    }
    // The choice is cast straight to the enum, so the names must stay in the order of its
    // enumerators; the same goes for the properties below.
    const auto ease = static_cast<Ease>(
        Read(child, file, "ease", "smooth").Choice({"smooth", "linear", "in", "out", "step"}));
    // Any other attribute is a property with a track of its own: x="0:0 1:5" and alpha="0:1 1:0"
    // on one element make two tracks with the same node and ease.
    for (const auto& [key, text] : child.attributes) {
      if (key == "node" || key == "ease") continue;
      const LayoutAttribute property("property", key, Read(child, file, key).where());
      clip.tracks.push_back({Read(child, file, "node").text(),
                             static_cast<Property>(property.Choice(
                                 {"x", "y", "turn", "scale", "scale-x", "scale-y", "alpha", "blend"})),
                             ease, ParseKeys(Read(child, file, key))});
      clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
    }
  }
  // Update takes the length off the time to loop, so with a length of 0 it would never finish.
  if (clip.loops && clip.length <= 0) Read(element, file, "length").Fail("a length, since the clip loops");
  // Update stops at the first event that is not yet due and so relies on this order. Events at the
  // same time stay in the order of the file.
  std::ranges::stable_sort(clip.events, {}, &Event::time);
  return clip;
}

// Keeps only the address of the clip, which must therefore outlive the play. There is one target
// per track, in the same order, as Apply pairs them by index.
void ClipPlayer::Play(const Clip& clip, Action ended, Listener listener) {
  Stop();
  clip_ = &clip;
  ended_ = std::move(ended);
  listener_ = std::move(listener);
  time_ = 0;
  nextEvent_ = 0;
  playing_ = true;
  for (const Clip::Track& track : clip.tracks)
    targets_.emplace_back(track.node.empty() ? owner_ : owner_.Get(track.node));
  Apply();
}

// Resets the poses but does not call the ended action.
void ClipPlayer::Stop() {
  for (const Handle<>& target : std::exchange(targets_, {})) {
    if (target) target->pose = {};
  }
  playing_ = false;
  ++plays_;
}

void ClipPlayer::Apply() const {
  for (size_t i = 0; i < targets_.size(); ++i) {
    if (targets_[i]) SetProperty(targets_[i]->pose, clip_->tracks[i].property, clip_->tracks[i].At(time_));
  }
}

void ClipPlayer::Update(float seconds) {
  if (!playing_) return;
  const Handle<> owner = owner_;
  const int play = plays_;
  // Each round finishes one pass of the clip. With length 1, time 0.9 and a step of 0.3, the first
  // round runs to 1.2 and fires the remaining events; the second starts again at 0.2 with the
  // first event. A long step goes through several rounds and skips no events.
  for (time_ += seconds;; time_ -= clip_->length, nextEvent_ = 0) {
    Apply();
    while (nextEvent_ < clip_->events.size() && clip_->events[nextEvent_].time <= time_) {
      const std::string& event = clip_->events[nextEvent_++].name;
      // Calls a copy, since a listener that starts another clip replaces `listener_` while it is
      // still running.
      if (const Listener listener = listener_) listener(event);
      if (plays_ != play || !owner) return;
    }
    if (time_ < clip_->length) return;
    if (!clip_->loops) break;
  }
  playing_ = false;
  // The action is taken out and `playing_` cleared before the call, so that it can start the next
  // clip without having its new state overwritten. The last pose stays until the next Play or
  // Stop.
  if (const Action ended = std::exchange(ended_, {})) ended();
}

}  // namespace veyloran
