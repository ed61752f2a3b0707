#include "server/places.h"

#include <algorithm>

namespace veyloran::server::places {
namespace {

/// What the system's time since a connection last received bytes may be off by, at most.
constexpr std::chrono::milliseconds kCoarseWait{50};

/// How many downloads may give their places to one of `kind`: any to another download, and to anyone those
/// beyond the downloads' quarter.
size_t DownloadsThatMayGive(const Held& held, Kind kind) {
  const size_t each = PlacesEach(Kind::kDownload);
  if (kind == Kind::kDownload) return held.downloads / each;
  const size_t kept = held.budget / 4;
  return held.downloads >= kept + each ? (held.downloads - kept) / each : 0;
}

/// Adds to `giving` those of `open` that `may` takes, in the order that `before` puts them, until it holds
/// `wanted`.
template <typename May, typename Before>
void AddFirst(std::span<const Occupant> open, const May& may, const Before& before, size_t wanted,
              std::vector<size_t>& giving) {
  if (giving.size() >= wanted) return;
  std::vector<size_t> taken;
  for (size_t at = 0; at < open.size(); ++at) {
    if (may(open[at])) taken.push_back(at);
  }
  const auto count = static_cast<std::ptrdiff_t>(std::min(taken.size(), wanted - giving.size()));
  std::ranges::partial_sort(taken, taken.begin() + count,
                            [&](size_t one, size_t other) { return before(open[one], open[other]); });
  giving.insert(giving.end(), taken.begin(), taken.begin() + count);
}

/// The backlog lets them in in the order they connected, which the system tells only to a few milliseconds.
bool ConnectedBefore(const Occupant& one, const Occupant& other) { return one.accepted < other.accepted; }

bool Slower(const Occupant& one, const Occupant& other) { return one.movedPerSecond < other.movedPerSecond; }

/// A download whose peer keeps up has moved little only for want of bytes to move.
bool IsHeldBackDownload(const Occupant& occupant) {
  return occupant.kind == Kind::kDownload && !occupant.keptUp;
}

}  // namespace

size_t PlacesEach(Kind kind) { return kind == Kind::kDownload ? 2 : kind == Kind::kCall ? 1 : 0; }

size_t KindLimit(size_t budget) { return budget - budget / 4; }

bool Fits(const Held& held, Kind kind) {
  const size_t placesOfKind = kind == Kind::kCall ? held.calls : held.downloads;
  const size_t file = kind == Kind::kDownload ? 1 : 0;
  return placesOfKind + PlacesEach(kind) <= KindLimit(held.budget) && held.inUse + file <= held.budget;
}

bool MayLetIn(const Held& held) {
  // A download takes a socket and a file.
  const size_t fileKept = held.budget >= PlacesEach(Kind::kDownload) ? 1 : 0;
  return held.inUse + 1 + fileKept <= held.budget;
}

TimePoint Connected(TimePoint accepted, std::chrono::milliseconds sinceLastReceived) {
  return sinceLastReceived > kCoarseWait ? accepted - sinceLastReceived : accepted;
}

TimePoint GraceEnd(const Occupant& occupant) {
  return std::max(occupant.connected + kGrace, occupant.accepted + kFirstRead);
}

bool IsSlowSender(const Occupant& occupant, TimePoint now) {
  return occupant.stage == Stage::kReading && now >= GraceEnd(occupant) && !occupant.unread;
}

std::vector<size_t> WhoGiveWay(std::span<const Occupant> open, const Held& held, Kind kind, TimePoint now,
                               size_t wanted) {
  if (kind != Kind::kNone) wanted = 1;
  std::vector<size_t> giving;
  if (kind == Kind::kCall && held.calls + PlacesEach(kind) > KindLimit(held.budget)) return giving;
  if (kind == Kind::kDownload && held.downloads + PlacesEach(kind) > KindLimit(held.budget)) {
    AddFirst(open, IsHeldBackDownload, Slower, 1, giving);
    return giving;
  }
  AddFirst(
      open, [](const Occupant& occupant) { return occupant.stage == Stage::kLingering; }, ConnectedBefore,
      wanted, giving);
  AddFirst(
      open, [&](const Occupant& occupant) { return IsSlowSender(occupant, now); }, ConnectedBefore, wanted,
      giving);
  AddFirst(open, IsHeldBackDownload, Slower,
           std::min(wanted, giving.size() + DownloadsThatMayGive(held, kind)), giving);
  return giving;
}

std::optional<TimePoint> NextLook(std::span<const Occupant> open, TimePoint now) {
  std::optional<TimePoint> next;
  for (const Occupant& occupant : open) {
    if (occupant.stage != Stage::kReading) continue;
    const TimePoint graceEnds = GraceEnd(occupant);
    const TimePoint look = graceEnds > now ? graceEnds : occupant.unread ? now + kUnreadLookAgain : now;
    // One that is slow already gives way at once, and needs no other look.
    if (look > now && (!next || look < *next)) next = look;
  }
  return next;
}

}  // namespace veyloran::server::places
