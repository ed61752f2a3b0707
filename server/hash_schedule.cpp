#include "server/hash_schedule.h"

#include <algorithm>

namespace veyloran::server {

HashSchedule::HashSchedule(int threads, Clock::duration firstGuess)
    : hashTimes_(std::max(threads, 1), Average{.average = firstGuess}) {}

std::int64_t HashSchedule::Capacity() const {
  return std::max<std::int64_t>(1, threads() * kQueuedWork / HashTime(threads()));
}

HashSchedule::Admission HashSchedule::Admit(std::int64_t queued, std::int64_t awaited) const {
  const std::int64_t capacity = Capacity();
  if (queued < capacity) return {.dropEnded = false, .room = true};
  return {.dropEnded = true, .room = awaited < capacity};
}

HashSchedule::Clock::time_point HashSchedule::EndOfAHash(Clock::time_point now, std::int64_t ahead) const {
  // With a thread free, it begins at once, beside those ahead.
  if (ahead < threads()) return now + HashTime(static_cast<int>(ahead) + 1);
  // Else once all of those ahead but one fewer than the threads have ended, the threads ending as many as
  // they are in a hash's time.
  const Clock::duration hash = HashTime(threads());
  return now + (ahead - threads() + 1) * hash / threads() + hash;
}

void HashSchedule::Timed(int together, Clock::duration took) {
  // The mean of the first few, then a moving average.
  Average& times = hashTimes_.at(std::clamp(together, 1, threads()) - 1);
  times.timed = std::min(times.timed + 1, kAveragedHashes);
  times.average += (took - times.average) / times.timed;
}

}  // namespace veyloran::server
