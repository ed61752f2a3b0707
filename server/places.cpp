#include "server/places.h"

#include <algorithm>
#include <numeric>

namespace veyloran::server::places {
namespace {

using std::chrono::milliseconds;

/// Whether a download may give its places to one of `kind`: to another download, or to anyone while
/// downloads hold more than their quarter.
bool DownloadMayGive(const Held& held, Kind kind) {
  return kind == Kind::kDownload || held.downloads >= held.budget / 4 + PlacesEach(Kind::kDownload);
}

/// The one of `open` that `better` puts first of those that `may` takes.
template <typename May, typename Better>
std::optional<size_t> First(std::span<const Occupant> open, const May& may, const Better& better) {
  std::optional<size_t> first;
  for (size_t at = 0; at < open.size(); ++at) {
    if (may(open[at]) && (!first || better(open[at], open[*first]))) first = at;
  }
  return first;
}

std::optional<size_t> SlowestDownload(std::span<const Occupant> open) {
  return First(
      open, [](const Occupant& occupant) { return occupant.kind == Kind::kDownload; },
      [](const Occupant& one, const Occupant& other) { return one.movedPerSecond < other.movedPerSecond; });
}

bool ConnectedBefore(const Occupant& one, const Occupant& other) { return one.arrival < other.arrival; }

}  // namespace

size_t PlacesEach(Kind kind) { return kind == Kind::kDownload ? 2 : kind == Kind::kCall ? 1 : 0; }

size_t KindLimit(size_t budget) { return budget - budget / 4; }

bool Fits(const Held& held, Kind kind) {
  const size_t placesOfKind = kind == Kind::kCall ? held.calls : held.downloads;
  const size_t file = kind == Kind::kDownload ? 1 : 0;
  return placesOfKind + PlacesEach(kind) <= KindLimit(held.budget) && held.inUse + file <= held.budget;
}

bool IsSlowSender(const Occupant& occupant, TimePoint now) {
  return occupant.stage == Stage::kReading && now - occupant.arrival >= kGrace && !occupant.unread;
}

std::optional<size_t> WhoGivesWay(std::span<const Occupant> open, const Held& held, Kind kind, TimePoint now) {
  if (kind == Kind::kCall && held.calls + PlacesEach(kind) > KindLimit(held.budget)) return std::nullopt;
  if (kind == Kind::kDownload && held.downloads + PlacesEach(kind) > KindLimit(held.budget)) {
    return SlowestDownload(open);
  }
  if (const auto lingering = First(
          open, [](const Occupant& occupant) { return occupant.stage == Stage::kLingering; }, ConnectedBefore)) {
    return lingering;
  }
  if (const auto slow = First(
          open, [&](const Occupant& occupant) { return IsSlowSender(occupant, now); }, ConnectedBefore)) {
    return slow;
  }
  if (DownloadMayGive(held, kind)) return SlowestDownload(open);
  return std::nullopt;
}

std::optional<TimePoint> NextLook(std::span<const Occupant> open, TimePoint now) {
  std::optional<TimePoint> next;
  for (const Occupant& occupant : open) {
    if (occupant.stage != Stage::kReading) continue;
    const TimePoint graceEnds = occupant.arrival + kGrace;
    const TimePoint look = graceEnds > now ? graceEnds : occupant.unread ? now + kUnreadLookAgain : now;
    // One that is slow already gives way at once, and needs no other look.
    if (look > now && (!next || look < *next)) next = look;
  }
  return next;
}

std::uint64_t Pace::InLastSecond(TimePoint now) {
  Slot(now);
  return std::accumulate(bytes_.begin(), bytes_.end(), std::uint64_t{0});
}

std::uint64_t Pace::PerSecond(TimePoint start, TimePoint now) {
  const auto age = std::clamp<milliseconds>(std::chrono::duration_cast<milliseconds>(now - start),
                                            milliseconds(100), milliseconds(1000));
  return InLastSecond(now) * 1000 / age.count();
}

std::uint64_t& Pace::Slot(TimePoint now) {
  static constexpr milliseconds kQuarter{250};
  const auto quarter = now.time_since_epoch() / kQuarter;
  // Those that have passed since are empty.
  for (auto passed = std::min<std::int64_t>(quarter - latest_, 4); passed > 0; --passed) {
    bytes_[(quarter - passed + 1) % 4] = 0;
  }
  latest_ = std::max(latest_, quarter);
  return bytes_[quarter % 4];
}

}  // namespace veyloran::server::places
