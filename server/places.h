#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// Who gives up a place of the server when a newcomer needs one, and whether a newcomer is let in meanwhile.
/// The places, connections and open files, are bounded, and calls and downloads each keep a quarter of them.
/// Only a peer that is slow itself gives way: a connection that lingers after its reply, one still short of
/// its request a while after it connected while the server has read all that it sent, or, for downloads,
/// the slowest of those whose peer does not keep up. A request read whole never gives way: it waits for its
/// kind's place, holding the one it has. Newcomers leave a place free for a download's file. With no one to
/// give way, no newcomer is let in: it waits in the listen backlog.
///
/// It decides from plain facts about each connection and from the time it is given, and reads no clock.
namespace veyloran::server::places {

using TimePoint = std::chrono::steady_clock::time_point;

/// How long a connection may take to send its whole request before it counts as slow.
inline constexpr std::chrono::milliseconds kGrace{1000};
/// How long after it is let in a connection has for the server to read what it sent meanwhile, however long
/// it waited in the backlog.
inline constexpr std::chrono::milliseconds kFirstRead{250};
/// How soon to look again at a slow sender whose bytes have arrived but are not read yet.
inline constexpr std::chrono::milliseconds kUnreadLookAgain{100};
/// How soon a download that waits for a place, with no download to give way, looks again: one whose peer
/// kept up may have fallen behind since.
inline constexpr std::chrono::milliseconds kDownloadsLookAgain{100};

/// What a place is taken for: a connection is of no kind while it reads its request, while its request
/// waits for a place of its kind, and while it lingers after its reply.
enum class Kind { kNone, kCall, kDownload };

enum class Stage {
  /// Still short of its whole request.
  kReading,
  /// Its request is read whole: it waits for a place of its kind, or is served.
  kRead,
  /// Its reply has been sent.
  kLingering,
};

/// What is known of a connection.
struct Occupant {
  Stage stage = Stage::kReading;
  Kind kind = Kind::kNone;
  /// When it connected, or later: a newcomer may have waited in the backlog.
  TimePoint connected;
  /// When it was let in.
  TimePoint accepted;
  /// Whether bytes that it sent wait unread, in its socket or before the parser. It need only be told for a
  /// connection that reads past its grace.
  bool unread = false;
  /// What a download has moved in the last second.
  std::uint64_t movedPerSecond = 0;
  /// Whether a download's peer keeps up: all that it has been sent so far has gone out to it, none waits for
  /// room at its end. It may have moved little, as one just begun or one whose small file is all sent, but
  /// its peer is not slow, and so it does not give way.
  bool keptUp = false;
};

/// The places held.
struct Held {
  size_t budget = 0;
  /// Connections, a newcomer being let in, and open files.
  size_t inUse = 0;
  /// The places of calls under way, one each.
  size_t calls = 0;
  /// The places of downloads under way, two each: the socket and the file.
  size_t downloads = 0;
};

/// The places that one of `kind` holds.
size_t PlacesEach(Kind kind);
/// The most places that one kind may hold: the other keeps a quarter.
size_t KindLimit(size_t budget);

/// Whether a request of `kind`, read whole on a connection that holds its place, may take the places of its
/// kind, and a download's file one more, without anyone giving way.
bool Fits(const Held& held, Kind kind);
/// Whether a newcomer may be let in without anyone giving way. It leaves a place free for a download's file,
/// where there is room for a download at all: with every other place held by requests read whole, which never
/// give way, one download can still begin, and the rest follow as it ends or gives way.
bool MayLetIn(const Held& held);

/// When a connection let in at `accepted` connected, at the latest, from how long before the system last
/// received bytes on it, or had its connection when it has sent none. The system tells it to some
/// milliseconds only, so a wait in the backlog shorter than that counts as none: among those let in at once,
/// the first let in is the first to pass its grace.
TimePoint Connected(TimePoint accepted, std::chrono::milliseconds sinceLastReceived);
/// When the grace of one that reads its request ends: a second after it connected, and not before the server
/// has had a while to read what it sent.
TimePoint GraceEnd(const Occupant& occupant);
/// Whether `occupant` is still short of its request past its grace, with nothing of it left unread.
bool IsSlowSender(const Occupant& occupant, TimePoint now);

/// Which of `open` give way, one each, to a request of `kind` read whole, or to `wanted` newcomers when
/// `kind` is none, in this order: for a download whose kind holds its share, the slowest download alone;
/// otherwise those that linger after their reply, then the slow senders, each the one let in first,
/// then the slowest downloads, while downloads hold more than their quarter or the one that asks is a
/// download. A download whose peer keeps up never gives way. None when none may: a call whose kind holds its
/// share waits for a call to end.
std::vector<size_t> WhoGiveWay(std::span<const Occupant> open, const Held& held, Kind kind, TimePoint now,
                               size_t wanted = 1);

/// When one of `open` may next become a slow sender, and so give way: as the next passes its grace, or soon
/// when a slow sender's bytes wait unread. Nothing when none of them reads its request.
std::optional<TimePoint> NextLook(std::span<const Occupant> open, TimePoint now);

}  // namespace veyloran::server::places
