/*
 * Opens the game's window on SDL, feeds its events to the stage and shows the stage's drawing.
 * Poll passes each event through Deliver to the pointer or the focused field, then lets the input
 * method follow the focus. Present draws, paces the loop and returns the time step; SavePicture
 * draws the same way but writes the result to a file. Two measures meet here: drawing works in
 * output pixels, while the mouse and the input method work in window points.
 */
#include "platform/media/window.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "platform/media/renderer.h"
#include "platform/scene/stage.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer.h"

namespace veyloran {
namespace {

using Steady = std::chrono::steady_clock;

// Slightly less than a sixtieth of a second (16,667 microseconds), so on a 60 Hz screen vsync sets
// the pace and the sleep in Present adds nothing.
constexpr std::chrono::microseconds kFrameTime{16'600};
/// After a stall the game goes on from where it was, rather than leaping.
constexpr double kLongestFrame = 0.1;

std::optional<EditKey> EditKeyOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_BACKSPACE:
      return EditKey::Backspace;
    case SDLK_DELETE:
      return EditKey::Delete;
    case SDLK_LEFT:
      return EditKey::Left;
    case SDLK_RIGHT:
      return EditKey::Right;
    case SDLK_HOME:
      return EditKey::Home;
    case SDLK_END:
      return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return EditKey::Enter;
    case SDLK_TAB:
      return EditKey::Tab;
    case SDLK_v:
      // A plain v is no editing key; it arrives as text input instead.
      return (key.mod & KMOD_CTRL) != 0 ? std::optional(EditKey::Paste) : std::nullopt;
    default:
      return std::nullopt;
  }
}

// Call only once the video subsystem has started, as the driver has no name before that. The two
// drivers that show nothing count as a display only if the environment names them, which Open
// arranges for offscreen use.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return (driver != "offscreen" && driver != "dummy") || (asked != nullptr && driver == asked);
}

}  // namespace

std::string DesktopDevice::Clipboard() const {
  // SDL allocates the text, so it is copied into the result and released with SDL_free.
  const SdlPointer<char, SDL_free> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

struct Window::State {
  // The order matters: the renderer goes with its textures, then the window it draws to, and the
  // subsystem last. Left to the members' own destructors, the first two would be freed after SDL's
  // video had shut down.
  ~State() {
    renderer.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  Vec2 Pixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer->get(), &width, &height);
    // At least 1 by 1, so that nobody has to scale to an empty area.
    return {std::max(width, 1), std::max(height, 1)};
  }

  /// To the window's points, which the mouse is measured in; a dense screen has more pixels than points.
  Transform ScreenToPoints() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return ScreenToWindow({std::max(width, 1), std::max(height, 1)});
  }

  void Draw(Stage& stage) {
    stage.Draw(list, Pixels());
    renderer->Draw(list);
  }

  void Deliver(const SDL_Event& event, Pointer& pointer) const {
    // Undoes the letterboxing: from window points back to the stage's own coordinates.
    const auto at = [this](int x, int y) { return ScreenToPoints().Inverse()(Vec2{x, y}); };
    InputField* field = pointer.focus();
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) pointer.Press(at(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) pointer.Release(at(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION:
        pointer.Move(at(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEWHEEL:
        // Joins both wheel axes into one: a step to the right counts like a step down, since SDL's
        // y grows upwards and its x to the right.
        pointer.Wheel(event.wheel.preciseY - event.wheel.preciseX);
        break;
      case SDL_TEXTINPUT:
        if (field != nullptr) field->Insert(event.text.text);
        break;
      case SDL_TEXTEDITING:
        // Text still being composed in the input method, as opposed to the finished text above.
        if (field != nullptr) field->Compose(event.edit.text);
        break;
      case SDL_KEYDOWN:
        // Holding Escape goes back only once, whereas editing keys do repeat while held.
        if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) pointer.PressBackKey();
        if (const auto key = EditKeyOf(event.key.keysym); key && field != nullptr) field->Edit(*key);
        break;
      default:
        break;
    }
  }

  /// The input method listens only while a field has the focus, and shows its candidates beside it.
  void FollowFocus(const InputField* field) {
    if (field == nullptr) {
      if (SDL_IsTextInputActive() == SDL_TRUE) SDL_StopTextInput();
    } else if (SDL_IsTextInputActive() == SDL_FALSE || field != focused) {
      // From the field's own coordinates to the screen and on to window points, in which SDL
      // expects the rectangle.
      const Rect box = (ScreenToPoints() * field->ToScreen())(field->Bounds());
      SDL_Rect area{static_cast<int>(box.min.x), static_cast<int>(box.min.y), static_cast<int>(box.size().x),
                    static_cast<int>(box.size().y)};
      SDL_StartTextInput();
      SDL_SetTextInputRect(&area);
    }
    // Kept only for comparing with the next focus and never followed, so it does no harm if the
    // field is gone by then.
    focused = field;
  }

  SdlPointer<SDL_Window, SDL_DestroyWindow> window;
  std::optional<Renderer> renderer;
  DrawList list;
  // Starts when the window is opened, so the first Present measures from there.
  Steady::time_point lastFrame = Steady::now();
  const InputField* focused = nullptr;
};

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}
Window::~Window() = default;

Result<std::unique_ptr<Window>> Window::Open(const Options& options) {
  // SDL picks its driver during initialisation, so this has to come first.
  if (options.offscreen) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Lets the click that brings the window to the front count as a press too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // When offscreen, an interrupt ends the process in the usual way; otherwise SDL turns it into a
  // quit event, which Poll reports.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return Error{fmt::format("there is no display: {}", SDL_GetError())};
  // Made only after the subsystem has started, because its destructor stops it again. From here
  // on, every early return cleans up through it.
  auto state = std::make_unique<State>();
  if (!HasDisplay()) return Error{"there is no display to open a window on"};

  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  state->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(options.size.x), static_cast<int>(options.size.y),
                                       flags));
  if (!state->window) return Error{fmt::format("cannot open a window: {}", SDL_GetError())};
  state->renderer.emplace(
      SDL_CreateRenderer(state->window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // Also catches a renderer that could not be created.
  if (!state->renderer->usable()) return Error{fmt::format("cannot draw with OpenGL: {}", SDL_GetError())};
  return std::unique_ptr<Window>(new Window(std::move(state)));
}

bool Window::Poll(Stage& stage) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) return false;
    state_->Deliver(event, stage.pointer());
    // After each event rather than once at the end, since a press may move the focus before the
    // next event is delivered.
    state_->FollowFocus(stage.pointer().focus());
  }
  return true;
}

double Window::Present(Stage& stage) {
  // A minimised window is not drawn, but the wait below still applies, so the loop does not spin.
  if ((SDL_GetWindowFlags(state_->window.get()) & SDL_WINDOW_MINIMIZED) == 0) {
    state_->Draw(stage);
    SDL_RenderPresent(state_->renderer->get());
  }
  std::this_thread::sleep_until(state_->lastFrame + kFrameTime);  // where vsync has not waited already
  const Steady::time_point now = Steady::now();
  // A stall of 3 seconds is reported as 0.1.
  return std::min(std::chrono::duration<double>(now - std::exchange(state_->lastFrame, now)).count(),
                  kLongestFrame);
}

Result<> Window::SavePicture(Stage& stage, const Path& file) {
  // Read back without presenting first, because the contents of the back buffer are undefined
  // after a present.
  state_->Draw(stage);
  const Vec2 pixels = state_->Pixels();
  const Surface picture(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(pixels.x), static_cast<int>(pixels.y), 24, SDL_PIXELFORMAT_RGB24));
  // The checks run in order and stop at the first failure, so a null surface is never read.
  if (!picture ||
      SDL_RenderReadPixels(state_->renderer->get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels,
                           picture->pitch) != 0 ||
      IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    return Error{fmt::format("cannot save {}: {}", file.string(), SDL_GetError())};
  }
  return {};
}

}  // namespace veyloran
