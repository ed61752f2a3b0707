/*
 * Loops one music track and plays short cached sounds through SDL_mixer, reading the files from
 * Assets. Until Open succeeds there is no mixer, and calls only record the wanted music and the
 * pause state. Open then starts the recorded music.
 */
#include "platform/media/audio.h"

#include <SDL_mixer.h>

#include <map>

#include "platform/base/log.h"
#include "platform/media/sdl.h"
#include "platform/scene/assets.h"

namespace veyloran {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 24;
constexpr int kMusicVolume = MIX_MAX_VOLUME * 3 / 5;

SDL_RWops* StreamOf(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

struct Audio::Mixer {
  // The order matters: channels stop before their chunks are freed, and music and chunks are freed
  // while the mixer is still open.
  ~Mixer() {
    Mix_HaltChannel(-1);
    music.reset();
    sounds.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::string musicBytes;  ///< the music streams from these
  SdlPointer<Mix_Music, Mix_FreeMusic> music;
  std::map<std::string, SdlPointer<Mix_Chunk, Mix_FreeChunk>> sounds;
};

Audio::Audio(const Assets& assets) : assets_(assets) {}
Audio::~Audio() = default;

void Audio::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    return LogInfo("playing without sound: {}", SDL_GetError());
  }
  mixer_ = std::make_unique<Mixer>();
  Mix_AllocateChannels(kChannels);
  Mix_VolumeMusic(kMusicVolume);
  // Passes a copy because PlayMusic assigns music_ first and then goes on reading the view it was
  // given.
  if (!music_.empty()) PlayMusic(std::string(music_));
}

bool Audio::CanPlay(const std::string& file) const {
  if (assets_.Has(file)) return mixer_ != nullptr;
  LogError("no package holds {}", file);
  return false;
}

void Audio::PlayMusic(std::string_view id) {
  music_ = id;
  const std::string file = fmt::format("music/{}.ogg", id);
  if (!CanPlay(file)) return;
  // The old track streams from musicBytes, so it must be freed before they are replaced.
  mixer_->music.reset();
  auto bytes = assets_.Read(file);
  if (!bytes) return LogWarning("{}", bytes.error());
  mixer_->musicBytes = std::move(*bytes);
  mixer_->music.reset(Mix_LoadMUSType_RW(StreamOf(mixer_->musicBytes), MUS_OGG, 1));
  if (mixer_->music) Mix_PlayMusic(mixer_->music.get(), -1);
  // A newly started track plays at once, so one chosen during a pause has to be held here.
  SetPaused(paused_);
}

void Audio::PlaySound(std::string_view id) {
  const std::string file = fmt::format("sounds/{}.ogg", id);
  if (!CanPlay(file) || paused_) return;
  // The entry exists before loading, so a file that fails leaves a null pointer and is not read
  // again.
  const auto [sound, isNew] = mixer_->sounds.try_emplace(file);
  if (isNew) {
    const auto bytes = assets_.Read(file);
    if (!bytes) return LogWarning("{}", bytes.error());
    // Unlike music, a sound is decoded in full here, so the local bytes may go afterwards.
    sound->second.reset(Mix_LoadWAV_RW(StreamOf(*bytes), 1));
  }
  if (sound->second) Mix_PlayChannel(-1, sound->second.get(), 0);
}

void Audio::SetPaused(bool paused) {
  paused_ = paused;
  if (!mixer_) return;
  if (!paused) return Mix_ResumeMusic();
  Mix_PauseMusic();
  Mix_HaltChannel(-1);
}

}  // namespace veyloran
