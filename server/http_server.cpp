#include "server/http_server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <limits>
#include <list>
#include <mutex>
#include <numeric>
#include <thread>

#include "platform/base/log.h"
#include "server/places.h"
#include "server/socket_facts.h"

namespace veyloran::server {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using SteadyClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// The request line and the header lines, with their line breaks and the empty line after them.
constexpr size_t kHeadLimit = 64 * 1024;
/// The header lines that a head may have after its request line.
constexpr size_t kMostFields = 100;
constexpr size_t kBodyLimit = 1 << 20;
/// Bodies larger than this share one budget, from their head until their reply is sent.
constexpr size_t kSmallBody = 64 * 1024;
constexpr size_t kBodyBudget = 64 << 20;
/// What a connection reads at once beyond its head, at most.
constexpr size_t kReadAhead = 4096;
/// Open at once, whatever the file limit: each may hold a whole head.
constexpr size_t kMostConnections = 1024;
/// Descriptors left to the rest of the process, whatever crowd the server has.
constexpr size_t kSpareDescriptors = 64;
/// What the commands open for a moment: the outbox to append to, the database's temporary files.
constexpr size_t kPassingDescriptors = 4;
/// What a reply may wait for each of its writes.
constexpr milliseconds kWriteLimit{5000};
/// How long a connection is read on after its reply, for its peer to see the reply before the close.
constexpr milliseconds kLinger{1000};
/// What a reply holds in memory at once.
constexpr size_t kBlock = 64 * 1024;
/// A crowd of connections that, once it has mostly left, has its freed memory handed back.
constexpr size_t kCrowd = 16;
/// How long accepting pauses when the process has no descriptor left.
constexpr milliseconds kOutOfDescriptorsPause{50};
/// The most newcomers that are given room at once.
constexpr size_t kRoomAtOnce = 32;

std::string_view View(beast::string_view text) { return {text.data(), text.size()}; }

/// The path of a request target, its escapes decoded; nothing when an escape is malformed.
std::optional<std::string> DecodedPath(std::string_view target) {
  target = target.substr(0, target.find('?'));
  std::string path;
  path.reserve(target.size());
  for (size_t at = 0; at < target.size(); ++at) {
    if (target[at] != '%') {
      path += target[at];
      continue;
    }
    unsigned value = 0;
    if (at + 2 >= target.size()) return std::nullopt;
    for (const char digit : target.substr(at + 1, 2)) {
      const int nibble = std::isdigit(static_cast<unsigned char>(digit))    ? digit - '0'
                         : std::isxdigit(static_cast<unsigned char>(digit)) ? (digit | 0x20) - 'a' + 10
                                                                            : -1;
      if (nibble < 0) return std::nullopt;
      value = value * 16 + nibble;
    }
    path += static_cast<char>(value);
    at += 2;
  }
  return path;
}

/// How many descriptors this process has open now.
size_t OpenDescriptors() {
  std::error_code failed;
  size_t count = 0;
  for (auto entry = std::filesystem::directory_iterator("/proc/self/fd", failed);
       !failed && entry != std::filesystem::directory_iterator(); entry.increment(failed)) {
    ++count;
  }
  // Less the one that lists them.
  return count > 0 ? count - 1 : 0;
}

/// How many connections and open files the server may hold at once, besides what the process holds now.
size_t DescriptorBudget() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kMostConnections;
  const size_t taken = OpenDescriptors() + kPassingDescriptors + kSpareDescriptors;
  const size_t left = limit.rlim_cur > taken ? limit.rlim_cur - taken : 0;
  return std::clamp<size_t>(left, 1, kMostConnections);
}

std::string Head(const HttpReply& reply, std::uint64_t length) {
  std::string head = fmt::format("HTTP/1.1 {} {}\r\n", reply.status,
                                 View(http::obsolete_reason(http::int_to_status(reply.status))));
  for (const auto& [name, value] : reply.headers) head += fmt::format("{}: {}\r\n", name, value);
  if (!reply.contentType.empty()) head += fmt::format("Content-Type: {}\r\n", reply.contentType);
  head += fmt::format("Content-Length: {}\r\nConnection: close\r\n\r\n", length);
  return head;
}

HttpReply Refusal(int status) { return {.status = status}; }

/// Threads that run jobs in turn, where the thread that went idle last takes the next job. A light load so
/// keeps to a thread or two: what a thread frees of another's small allocations stays in its allocator cache,
/// and fewer threads keep less of it.
template <typename Job>
class LastIdleFirst {
 public:
  explicit LastIdleFirst(size_t count) {
    for (size_t thread = 0; thread < count; ++thread) threads_.emplace_back([this] { Serve(); });
  }
  ~LastIdleFirst() { Stop(); }

  void Post(Job job) {
    const std::scoped_lock lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(job));
    if (idle_.empty()) return;
    idle_.back()->woken = true;
    idle_.back()->wake.notify_one();
    idle_.pop_back();
  }

  /// Drops the jobs not begun and waits for those under way.
  void Stop() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
      queue_.clear();
      for (Idle* idle : idle_) {
        idle->woken = true;
        idle->wake.notify_one();
      }
      idle_.clear();
    }
    for (std::thread& thread : threads_) {
      if (thread.joinable()) thread.join();
    }
  }

 private:
  struct Idle {
    std::condition_variable wake;
    bool woken = false;
  };

  void Serve() {
    Idle self;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      if (queue_.empty()) {
        self.woken = false;
        idle_.push_back(&self);
        self.wake.wait(lock, [&] { return self.woken; });
        continue;
      }
      // The queue keeps its room.
      Job job = std::move(queue_.front());
      queue_.erase(queue_.begin());
      lock.unlock();
      job();
      job = Job();
      lock.lock();
    }
  }

  std::mutex mutex_;
  bool stopping_ = false;
  std::vector<Job> queue_;
  std::vector<Idle*> idle_;
  std::vector<std::thread> threads_;
};

/// A descriptor of this process, closed when it goes.
struct Descriptor {
  explicit Descriptor(int opened) : value(opened) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (value >= 0) close(value);
  }
  const int value;
};

/// The link in /proc by which this process reaches what `descriptor` names.
std::string DescriptorLink(int descriptor) { return "/proc/self/fd/" + std::to_string(descriptor); }

/// Where what `descriptor` names really is: its path from the root with every link resolved, as it is now;
/// empty when that cannot be told.
std::string RealPlace(int descriptor) {
  std::array<char, PATH_MAX> place;
  const ssize_t length = readlink(DescriptorLink(descriptor).c_str(), place.data(), place.size());
  if (length <= 0 || static_cast<size_t>(length) == place.size() || place[0] != '/') return {};
  return std::string(place.data(), length);
}

}  // namespace

std::string_view HttpRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (beast::iequals(beast::string_view(key.data(), key.size()),
                       beast::string_view(name.data(), name.size()))) {
      return value;
    }
  }
  return {};
}

std::optional<FilePart> FilePart::Open(const char* folder, const char* name) {
  // Each is first taken by a descriptor that only names it, which opens nothing; what is then opened to be
  // read is what the descriptor names, so that nothing can change between the checks and the reading.
  const Descriptor served(open(folder, O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (served.value < 0) return std::nullopt;
  const Descriptor named(openat(served.value, name, O_PATH | O_CLOEXEC));
  struct stat status {};
  if (named.value < 0 || fstat(named.value, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  std::string within = RealPlace(served.value);
  if (within.empty()) return std::nullopt;
  if (!within.ends_with('/')) within += '/';
  if (!RealPlace(named.value).starts_with(within)) return std::nullopt;
  const int descriptor = open(DescriptorLink(named.value).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return std::nullopt;
  FilePart file(descriptor, 0);
  file.size_ = file.length_ = static_cast<std::uint64_t>(status.st_size);
  return file;
}

FilePart::~FilePart() {
  if (descriptor_ >= 0) close(descriptor_);
}

size_t FilePart::ReadNext(std::string& block) {
  const size_t wanted = std::min<std::uint64_t>(block.size(), length_);
  ssize_t count;
  do count = pread(descriptor_, block.data(), wanted, static_cast<off_t>(offset_));
  while (count < 0 && errno == EINTR);
  if (count <= 0) return 0;
  offset_ += count;
  length_ -= count;
  return static_cast<size_t>(count);
}

class HttpServer::Engine {
 public:
  explicit Engine(Options options) : options_(std::move(options)), commands_(options_.commandThreads) {}

  ~Engine();

  std::optional<int> Listen(const std::string& host, int port) {
    beast::error_code failed;
    tcp::resolver resolver(io_);
    const auto found = resolver.resolve(host, std::to_string(port), failed);
    if (failed || found.empty()) return std::nullopt;
    const tcp::endpoint endpoint = *found.begin();
    acceptor_.open(endpoint.protocol(), failed);
    if (!failed) acceptor_.set_option(net::socket_base::reuse_address(true), failed);
    if (!failed) acceptor_.bind(endpoint, failed);
    // Newcomers wait there while no place is free, and a short one would drop the connections of a burst,
    // to be tried again a second later.
    if (!failed) acceptor_.listen(socket_facts::DeepestBacklog(), failed);
    if (failed) return std::nullopt;
    // Once the server holds all it needs of its own.
    budget_ = DescriptorBudget();
    const int bound = acceptor_.local_endpoint().port();
    Accept();
    thread_ = std::thread([this] { io_.run(); });
    return bound;
  }

 private:
  class Connection;
  using Connections = std::list<std::shared_ptr<Connection>>;
  using Kind = places::Kind;
  /// A step of a call: the first runs its handler.
  struct Command {
    std::shared_ptr<Connection> connection;
    std::function<void()> step;
    void operator()() const;
  };

  /// Once the requests that wait have what places they may, lets a newcomer in when it has a place, or one
  /// gives way to it; else waits, as the newcomer does in the backlog, until a place is freed or a slow
  /// sender passes its grace.
  void Accept();
  void Admit(tcp::socket socket);
  /// Lets in at once, up to a few, those that wait in the backlog while they have places and no request read
  /// whole waits: each accept otherwise waits for every reply under way to take its next step, and a crowd
  /// of downloads would hold the backlog, and a newcomer behind it, for seconds.
  void AdmitWaitingNewcomers();
  /// Soon, once: serves the requests that wait for a place, and then lets newcomers in again.
  void LookForRoom();
  void OnLook();
  /// Gives the requests read whole that wait the places of their kind, where they may have them.
  void ServeWaiting();
  /// Soon, once, looks again for a download to give way to one that waits, when none could: a download
  /// whose peer keeps up may fall behind with nothing else to tell of it.
  void LookAgainForDownloads();
  /// Closes the one that gives way to a request of `kind`, or those that give way to `wanted` newcomers when
  /// it is none; whether there was one.
  bool MakeRoom(Kind kind, size_t wanted = 1);
  /// What is known of each open connection, in the order they arrived.
  std::vector<places::Occupant> Occupants(SteadyClock::time_point now);
  places::Held Held() const {
    return {.budget = budget_, .inUse = InUse(), .calls = callPlaces_, .downloads = downloadPlaces_};
  }
  size_t InUse() const { return open_.size() + (accepting_ ? 1 : 0) + filesOpen_; }
  size_t& PlacesOf(Kind kind) { return kind == Kind::kCall ? callPlaces_ : downloadPlaces_; }
  /// Hands back what a crowd's heads and replies took, once most of it has left: the allocator would keep it.
  void AfterClose();

  const Options options_;
  size_t budget_ = 0;
  net::io_context io_{1};
  net::executor_work_guard<net::io_context::executor_type> work_ = net::make_work_guard(io_);
  tcp::acceptor acceptor_{io_};
  net::steady_timer pause_{io_};
  /// When accepting waits for a slow sender to pass its grace.
  net::steady_timer look_{io_};
  /// When a download that waits for a place looks again for one to give way.
  net::steady_timer downloadsLook_{io_};
  bool downloadsLookSet_ = false;
  LastIdleFirst<Command> commands_;
  /// In the order they arrived. Only the reading thread touches these.
  Connections open_;
  /// Those whose request is read whole and waits for a place of its kind, in the order they were read.
  std::deque<std::shared_ptr<Connection>> waiting_;
  /// Whether a newcomer is being let in, and whether newcomers wait for a place meanwhile.
  bool accepting_ = false;
  bool paused_ = false;
  bool lookPosted_ = false;
  size_t filesOpen_ = 0;
  size_t callPlaces_ = 0;
  /// Two a download: its socket and its file.
  size_t downloadPlaces_ = 0;
  /// What the bodies over `kSmallBody` that are under way declare, in all.
  size_t bodiesUnderWay_ = 0;
  /// The most connections open at once since memory was last handed back.
  size_t mostOpen_ = 0;
  bool stopping_ = false;
  /// Where every connection drops what it receives beyond its request.
  std::array<char, kReadAhead> dropped_{};
  std::thread thread_;
};

class HttpServer::Engine::Connection final : public Asker, public std::enable_shared_from_this<Connection> {
 public:
  /// While it waits, its request is read whole and waits for a place of its kind.
  enum class Stage { kReading, kWaiting, kServing, kLingering, kClosed };

  Connection(Engine& engine, tcp::socket socket)
      : engine_(engine),
        stream_(std::move(socket)),
        arrival_(SteadyClock::now()),
        connected_(
            places::Connected(arrival_, socket_facts::SinceLastReceived(stream_.socket().native_handle()))) {}

  Stage stage() const { return stage_; }
  bool IsCall() const { return route_ && route_->call; }
  /// What the places are chosen by.
  places::Occupant Facts(SteadyClock::time_point now) {
    places::Occupant facts{.stage = stage_ == Stage::kReading     ? places::Stage::kReading
                                    : stage_ == Stage::kLingering ? places::Stage::kLingering
                                                                  : places::Stage::kRead,
                           .kind = kind_,
                           .connected = connected_,
                           .accepted = arrival_};
    if (facts.stage == places::Stage::kReading && now >= places::GraceEnd(facts)) facts.unread = HasUnread();
    if (kind_ == Kind::kDownload) {
      facts.movedPerSecond = MovedPerSecond(now);
      facts.keptUp = !socket_facts::HasUnsent(stream_.socket().native_handle());
    }
    return facts;
  }
  /// What a download has moved in the last second, or as if for a second when it began less than one ago.
  std::uint64_t MovedPerSecond(SteadyClock::time_point now) {
    const auto age = std::clamp<milliseconds>(std::chrono::duration_cast<milliseconds>(now - downloadStart_),
                                              milliseconds(100), milliseconds(1000));
    return pace_.InLastSecond(now) * 1000 / age.count();
  }

  /// Takes the places of its request's kind and serves it, or else stays where it is; whether it could.
  bool Serve() {
    if (route_->download) return Download();
    if (!TakePlaces(Kind::kCall)) return false;
    stage_ = Stage::kServing;
    // It waits for its turn from now on.
    turn_ = std::make_shared<Turn>();
    if (!dropping_) WatchPeer();
    engine_.commands_.Post({shared_from_this(), {}});
    return true;
  }

  /// A step of its call, on a command thread.
  void RunStep(const std::function<void()>& step) {
    if (!turn_->Take()) return;
    try {
      if (step) return step();
      route_->call(request_, shared_from_this());
    } catch (const std::exception& error) {
      LogError("the stand-in failed on {}: {}", route_->pathPrefix, error.what());
      Answer(Refusal(500));
    }
    // Its later steps keep what they need of it.
    net::post(engine_.io_, [self = shared_from_this()] { self->request_ = HttpRequest(); });
  }

  const std::shared_ptr<Turn>& turn() const override { return turn_; }

  void Resume(std::function<void()> step) override {
    engine_.commands_.Post({shared_from_this(), std::move(step)});
  }

  void Answer(HttpReply reply) override {
    if (answered_.exchange(true)) return;
    net::post(engine_.io_, [self = shared_from_this(), reply = std::move(reply)]() mutable {
      self->Reply(std::move(reply));
    });
  }

  void Start(Connections::iterator place) {
    place_ = place;
    beast::error_code ignored;
    stream_.socket().set_option(tcp::no_delay(true), ignored);
    stream_.expires_at(arrival_ + engine_.options_.requestDeadline);
    parser_.emplace();
    parser_->header_limit(kHeadLimit);
    parser_->body_limit(kBodyLimit);
    ReadHead();
  }

  /// Ends its call too, if it waits: the peer has left, or its place goes to another.
  void Close() {
    if (stage_ == Stage::kClosed) return;
    stage_ = Stage::kClosed;
    turn_->End();
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.close();
    ReleaseFile();
    ReleasePlaces();
    // The last owner may be the list.
    const auto self = shared_from_this();
    engine_.open_.erase(place_);
    engine_.AfterClose();
    engine_.LookForRoom();
  }

 private:
  /// What a download has moved, a quarter of a second at a time.
  class Pace {
   public:
    void Moved(SteadyClock::time_point now, size_t bytes) { Slot(now) += bytes; }
    std::uint64_t InLastSecond(SteadyClock::time_point now) {
      Slot(now);
      return std::accumulate(bytes_.begin(), bytes_.end(), std::uint64_t{0});
    }

   private:
    static constexpr milliseconds kQuarter{250};
    std::uint64_t& Slot(SteadyClock::time_point now) {
      const auto quarter = now.time_since_epoch() / kQuarter;
      // Those that have passed since are empty.
      for (auto passed = std::min<std::int64_t>(quarter - latest_, 4); passed > 0; --passed) {
        bytes_[(quarter - passed + 1) % 4] = 0;
      }
      latest_ = std::max(latest_, quarter);
      return bytes_[quarter % 4];
    }
    std::array<std::uint64_t, 4> bytes_{};
    std::int64_t latest_ = 0;
  };

  /// Reads what arrives as it is, until the head has ended: the parser is given a head only whole and within
  /// its bounds, so that no more of one is ever held than its bytes, and no more fields than the bound.
  void ReadHead() {
    // As much as the buffer has room for, and at least a little, so that a long head takes few reads.
    const size_t room = std::min(std::max(kReadAhead, buffer_.capacity() - buffer_.size()),
                                 buffer_.max_size() - buffer_.size());
    stream_.async_read_some(buffer_.prepare(room),
                            [self = shared_from_this()](beast::error_code error, size_t read) {
                              if (self->stage_ != Stage::kReading) return;
                              self->buffer_.commit(read);
                              // The peer left, or the deadline passed, with its head unfinished.
                              if (error) return self->Close();
                              self->OnHeadBytes();
                            });
  }

  /// Counts the lines of the head that have arrived, from where it had got to.
  void OnHeadBytes() {
    const auto received = buffer_.cdata();
    const std::string_view head(static_cast<const char*>(received.data()),
                                std::min(received.size(), kHeadLimit));
    for (size_t end; (end = head.find('\n', headScanned_)) != head.npos;) {
      // A bare line feed is malformed, whatever follows it.
      if (end == 0 || head[end - 1] != '\r') return Reply(Refusal(400));
      const bool empty = end == lineStart_ + 1;
      headScanned_ = lineStart_ = end + 1;
      if (empty) return ParseHead(lineStart_);
      if (++headLines_ > kMostFields + 1) return Reply(Refusal(431));
    }
    headScanned_ = head.size();
    if (head.size() == kHeadLimit) return Reply(Refusal(headLines_ > 0 ? 431 : 414));
    ReadHead();
  }

  /// Gives the parser the head, whole, of `length` bytes.
  void ParseHead(size_t length) {
    beast::error_code error;
    buffer_.consume(parser_->put(net::buffer(buffer_.cdata().data(), length), error));
    OnHead(error);
  }

  void OnHead(beast::error_code error) {
    if (error) return Fail(error);
    const auto& head = parser_->get();
    // Only a declared length is read, whatever the method: a chunked, compressed or unannounced body could be
    // any size. A download that declares none has none.
    if ((head.method() != http::verb::get && !parser_->content_length()) ||
        head.count(http::field::transfer_encoding) > 0 || head.count(http::field::content_encoding) > 0) {
      return Reply(Refusal(411));
    }
    if (const std::uint64_t length = parser_->content_length().value_or(0);
        length > kSmallBody && length <= kBodyLimit) {
      if (engine_.bodiesUnderWay_ + length > kBodyBudget) return Reply(Refusal(503));
      budgeted_ = length;
      engine_.bodiesUnderWay_ += budgeted_;
    }
    if (parser_->is_done()) return Dispatch();
    if (beast::iequals(head[http::field::expect], "100-continue")) {
      continueLine_ = "HTTP/1.1 100 Continue\r\n\r\n";
      return net::async_write(stream_, net::buffer(continueLine_),
                              [self = shared_from_this()](beast::error_code error, size_t) {
                                if (self->stage_ != Stage::kReading) return;
                                if (error) return self->Close();
                                self->ReadBody();
                              });
    }
    ReadBody();
  }

  void ReadBody() {
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code error, size_t) {
                       if (self->stage_ != Stage::kReading) return;
                       if (error) return self->Fail(error);
                       self->Dispatch();
                     });
  }

  /// What a request that could not be read gets.
  void Fail(beast::error_code error) {
    if (error == http::error::body_limit) return Reply(Refusal(413));
    // Anything else that the parser found wrong is malformed; the peer's leaving or the deadline is not.
    const bool malformed = error.category() == make_error_code(http::error::bad_target).category() &&
                           error != http::error::end_of_stream && error != http::error::partial_message;
    if (malformed) return Reply(Refusal(400));
    Close();
  }

  void Dispatch() {
    auto message = parser_->release();
    parser_.reset();
    buffer_ = beast::flat_buffer();
    const auto path = DecodedPath(View(message.target()));
    if (!path) return Reply(Refusal(400));
    HttpRequest request{.method = std::string(message.method_string()), .path = *path};
    for (const auto& field : message) request.headers.emplace_back(field.name_string(), field.value());
    request.body = std::move(message.body());

    const auto route = std::ranges::find_if(engine_.options_.routes, [&](const Route& candidate) {
      return candidate.method == request.method && request.path.starts_with(candidate.pathPrefix);
    });
    if (route == engine_.options_.routes.end()) return Reply(Refusal(404));
    // The request stays here, to be freed by the thread that made it.
    request_ = std::move(request);
    route_ = &*route;
    if (Serve()) return;
    // Read whole, it is not closed to make room: it waits, holding the place it has, until its peer leaves.
    stage_ = Stage::kWaiting;
    if (!dropping_) WatchPeer();
    engine_.waiting_.push_back(shared_from_this());
  }

  /// Whether it could take its places; the file is opened again when it could not.
  bool Download() {
    HttpReply reply;
    try {
      reply = route_->download(request_);
    } catch (const std::exception& error) {
      LogError("the stand-in failed on {}: {}", request_.path, error.what());
      reply = Refusal(500);
    }
    if (reply.file) {
      if (!TakePlaces(Kind::kDownload)) {
        engine_.LookAgainForDownloads();
        return false;
      }
      file_ = std::move(reply.file);
      ++engine_.filesOpen_;
    }
    request_ = HttpRequest();
    Reply(std::move(reply));
    return true;
  }

  /// Takes the places of a call or a download, once those that may have given way; whether it could.
  bool TakePlaces(Kind kind) {
    while (!places::Fits(engine_.Held(), kind)) {
      if (!engine_.MakeRoom(kind)) return false;
    }
    kind_ = kind;
    engine_.PlacesOf(kind) += places::PlacesEach(kind);
    if (kind == Kind::kDownload) downloadStart_ = SteadyClock::now();
    return true;
  }

  void ReleasePlaces() {
    if (budgeted_ > 0) engine_.bodiesUnderWay_ -= std::exchange(budgeted_, 0);
    if (kind_ == Kind::kNone) return;
    engine_.PlacesOf(kind_) -= places::PlacesEach(kind_);
    kind_ = Kind::kNone;
  }

  /// Whether bytes that its peer sent wait unread, in the socket or before the parser.
  bool HasUnread() {
    if (socket_facts::HasUnread(stream_.socket().native_handle())) return true;
    // Once the head is parsed, what the buffer holds is body that the parser has not taken yet.
    return parser_ && parser_->is_header_done() && buffer_.size() > 0;
  }

  /// Reads on while its call waits or runs, to learn when the peer leaves: the call is then ended, and so is
  /// whatever of it waits. What arrives is dropped, and so is all that follows the reply.
  void WatchPeer() {
    // No deadline while the call goes on; its reply has its own.
    stream_.expires_never();
    Drop();
  }

  void Drop() {
    if (stage_ == Stage::kLingering) stream_.expires_at(lingerEnd_);
    dropping_ = true;
    stream_.async_read_some(net::buffer(engine_.dropped_),
                            [self = shared_from_this()](beast::error_code error, size_t) {
                              self->dropping_ = false;
                              self->OnDropped(error);
                            });
  }

  void OnDropped(beast::error_code error) {
    if (stage_ == Stage::kClosed) return;
    // The read that watched a call's peer was ended to linger with a deadline.
    if (!error || (stage_ == Stage::kLingering && error == net::error::operation_aborted)) return Drop();
    // A peer that leaves while its reply is written learns of it from the writes.
    if (stage_ == Stage::kServing && replying_) return;
    Close();
  }

  void Reply(HttpReply reply) {
    if (stage_ == Stage::kClosed) return;
    stage_ = Stage::kServing;
    replying_ = true;
    head_ = Head(reply, file_ ? file_->length() : reply.body.size());
    body_ = std::move(reply.body);
    stream_.expires_after(kWriteLimit);
    const std::string_view first = std::string_view(body_).substr(0, kBlock);
    bodySent_ = first.size();
    const std::array<net::const_buffer, 2> pieces{net::buffer(head_),
                                                  net::buffer(first.data(), first.size())};
    net::async_write(stream_, pieces, [self = shared_from_this()](beast::error_code error, size_t) {
      self->OnWritten(error);
    });
  }

  void OnWritten(beast::error_code error) {
    if (stage_ != Stage::kServing) return;
    if (error) return Close();
    head_ = std::string();
    std::string_view piece;
    if (file_ && file_->length() > 0) {
      block_.resize(kBlock);
      const size_t read = file_->ReadNext(block_);
      if (read == 0) return Close();
      piece = std::string_view(block_).substr(0, read);
      pace_.Moved(SteadyClock::now(), read);
    } else if (!file_) {
      piece = std::string_view(body_).substr(bodySent_, kBlock);
      bodySent_ += piece.size();
    }
    if (piece.empty()) return Linger();
    stream_.expires_after(kWriteLimit);
    net::async_write(
        stream_, net::buffer(piece.data(), piece.size()),
        [self = shared_from_this()](beast::error_code error, size_t) { self->OnWritten(error); });
  }

  /// Reads on until the peer closes or for a while, so that closing does not discard the reply.
  void Linger() {
    ReleaseFile();
    ReleasePlaces();
    // It may give way to another now.
    engine_.LookForRoom();
    body_ = std::string();
    block_ = std::string();
    buffer_ = beast::flat_buffer();
    parser_.reset();
    stage_ = Stage::kLingering;
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    lingerEnd_ = SteadyClock::now() + kLinger;
    // A read that watches a call's peer has no deadline: it ends, and the next has one.
    if (dropping_) {
      stream_.socket().cancel(ignored);
      return;
    }
    Drop();
  }

  void ReleaseFile() {
    if (!file_) return;
    file_.reset();
    --engine_.filesOpen_;
  }

  Engine& engine_;
  beast::tcp_stream stream_;
  const SteadyClock::time_point arrival_;
  /// When it connected at the latest, before it waited in the backlog.
  const SteadyClock::time_point connected_;
  Stage stage_ = Stage::kReading;
  Kind kind_ = Kind::kNone;
  Connections::iterator place_;
  std::shared_ptr<Turn> turn_ = std::make_shared<Turn>();
  /// What of the bodies' budget its body holds.
  size_t budgeted_ = 0;
  /// Until its call's first step has run.
  HttpRequest request_;
  const Route* route_ = nullptr;
  std::atomic<bool> answered_ = false;
  beast::flat_buffer buffer_{kHeadLimit + kReadAhead};
  /// How far the head that arrives has been looked at, where its last line begins, and how many have ended.
  size_t headScanned_ = 0;
  size_t lineStart_ = 0;
  size_t headLines_ = 0;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::string continueLine_;
  bool replying_ = false;
  /// Whether a read that drops what arrives is under way.
  bool dropping_ = false;
  SteadyClock::time_point lingerEnd_;
  std::string head_;
  std::string body_;
  size_t bodySent_ = 0;
  std::optional<FilePart> file_;
  std::string block_;
  SteadyClock::time_point downloadStart_;
  Pace pace_;
};

HttpServer::Engine::~Engine() {
  std::promise<void> closed;
  net::post(io_, [&] {
    stopping_ = true;
    beast::error_code ignored;
    acceptor_.close(ignored);
    pause_.cancel();
    look_.cancel();
    downloadsLook_.cancel();
    waiting_.clear();
    while (!open_.empty()) open_.front()->Close();
    closed.set_value();
  });
  if (thread_.joinable()) closed.get_future().wait();
  // Commands under way finish; those not begun are dropped.
  commands_.Stop();
  work_.reset();
  if (thread_.joinable()) thread_.join();
}

void HttpServer::Engine::Command::operator()() const { connection->RunStep(step); }

void HttpServer::Engine::Accept() {
  if (stopping_ || accepting_) return;
  paused_ = false;
  // Requests read whole come before newcomers.
  ServeWaiting();
  // Those that wait in the backlog are given room at once, up to a few: each look at the places is long.
  const size_t newcomers =
      std::clamp<size_t>(socket_facts::InBacklog(acceptor_.native_handle()), 1, kRoomAtOnce);
  if (!places::MayLetIn(Held()) && !MakeRoom(Kind::kNone, newcomers)) {
    paused_ = true;
    const auto now = SteadyClock::now();
    if (const auto next = places::NextLook(Occupants(now), now)) {
      look_.expires_at(*next);
      look_.async_wait([this](beast::error_code waited) {
        if (!waited) LookForRoom();
      });
    }
    return;
  }
  accepting_ = true;
  acceptor_.async_accept([this](beast::error_code error, tcp::socket socket) {
    accepting_ = false;
    if (stopping_ || error == net::error::operation_aborted) return;
    if (!error) {
      Admit(std::move(socket));
      AdmitWaitingNewcomers();
      return Accept();
    }
    // Out of descriptors: the connection stays in the backlog until one is free.
    if (error == net::error::no_descriptors || error.value() == ENFILE) MakeRoom(Kind::kNone);
    pause_.expires_after(kOutOfDescriptorsPause);
    pause_.async_wait([this](beast::error_code waited) {
      if (!waited && !stopping_) Accept();
    });
  });
}

void HttpServer::Engine::Admit(tcp::socket socket) {
  open_.push_back(std::make_shared<Connection>(*this, std::move(socket)));
  open_.back()->Start(std::prev(open_.end()));
  mostOpen_ = std::max(mostOpen_, open_.size());
}

void HttpServer::Engine::AdmitWaitingNewcomers() {
  beast::error_code failed;
  acceptor_.non_blocking(true, failed);
  for (size_t admitted = 1; !failed && admitted < kRoomAtOnce && waiting_.empty() && places::MayLetIn(Held());
       ++admitted) {
    tcp::socket socket(io_);
    acceptor_.accept(socket, failed);
    // None waits, or the process is out of descriptors: the next accept tells.
    if (failed) break;
    Admit(std::move(socket));
  }
}

void HttpServer::Engine::LookForRoom() {
  if (lookPosted_ || stopping_) return;
  lookPosted_ = true;
  net::post(io_, [this] { OnLook(); });
}

void HttpServer::Engine::OnLook() {
  lookPosted_ = false;
  if (stopping_) return;
  if (!paused_) return ServeWaiting();
  look_.cancel();
  Accept();
}

void HttpServer::Engine::ServeWaiting() {
  // Each kind in the order they were read. Once one of a kind has no place, nor anyone to give way, the
  // rest of its kind wait too.
  bool callsFit = true;
  bool downloadsFit = true;
  for (auto waiting = waiting_.begin(); waiting != waiting_.end();) {
    const std::shared_ptr<Connection> connection = *waiting;
    bool& kindFits = connection->IsCall() ? callsFit : downloadsFit;
    if (connection->stage() != Connection::Stage::kWaiting) {
      waiting = waiting_.erase(waiting);
    } else if (kindFits && connection->Serve()) {
      waiting = waiting_.erase(waiting);
    } else {
      kindFits = false;
      ++waiting;
    }
  }
}

void HttpServer::Engine::LookAgainForDownloads() {
  if (downloadsLookSet_ || stopping_) return;
  downloadsLookSet_ = true;
  downloadsLook_.expires_after(places::kDownloadsLookAgain);
  downloadsLook_.async_wait([this](beast::error_code waited) {
    downloadsLookSet_ = false;
    if (!waited) LookForRoom();
  });
}

void HttpServer::Engine::AfterClose() {
  if (mostOpen_ < kCrowd || open_.size() > mostOpen_ / 4 || stopping_) return;
  mostOpen_ = open_.size();
  malloc_trim(0);
}

std::vector<places::Occupant> HttpServer::Engine::Occupants(SteadyClock::time_point now) {
  std::vector<places::Occupant> facts;
  facts.reserve(open_.size());
  for (const auto& connection : open_) facts.push_back(connection->Facts(now));
  return facts;
}

bool HttpServer::Engine::MakeRoom(Kind kind, size_t wanted) {
  const auto now = SteadyClock::now();
  auto giving = places::WhoGiveWay(Occupants(now), Held(), kind, now, wanted);
  std::ranges::sort(giving);
  std::vector<std::shared_ptr<Connection>> closing;
  auto connection = open_.begin();
  for (size_t at = 0; closing.size() < giving.size(); ++at, ++connection) {
    if (at == giving[closing.size()]) closing.push_back(*connection);
  }
  for (const auto& giver : closing) giver->Close();
  return !closing.empty();
}

HttpServer::HttpServer(Options options) : engine_(std::make_unique<Engine>(std::move(options))) {}

HttpServer::~HttpServer() = default;

std::optional<int> HttpServer::Listen(const std::string& host, int port) {
  return engine_->Listen(host, port);
}

}  // namespace veyloran::server
