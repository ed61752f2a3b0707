#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace veyloran {

class Assets;

/// Music and sounds. Silent until it is opened, but a missing id is logged as an error all the same.
class Audio {
 public:
  explicit Audio(const Assets& assets);
  ~Audio();

  /// Without an audio device the game stays silent.
  void Open();
  /// Loops music/`id`.ogg from its beginning.
  void PlayMusic(std::string_view id);
  /// Plays sounds/`id`.ogg once.
  void PlaySound(std::string_view id);
  /// Holds the music and drops the sounds.
  void SetPaused(bool paused);

  const std::string& music() const { return music_; }
  bool paused() const { return paused_; }

 private:
  struct Mixer;
  /// Whether there is such a file and a device to play it on.
  bool CanPlay(const std::string& file) const;

  const Assets& assets_;
  std::unique_ptr<Mixer> mixer_;
  std::string music_;
  bool paused_ = false;
};

}  // namespace veyloran
