#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <set>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/net/http.h"
#include "server/secrets.h"
#include "support/running_stand_in.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

/// While it lives, notes the statements of every database connection opened in the process that read a whole
/// table or index, sorted, or built an index of their own: what a missing index costs, growing with the rows
/// stored. It also counts what their programs do, which grows with the rows and bytes that they visit and not
/// with the machine's speed.
class StatementWatch {
 public:
  StatementWatch() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Watch)); }
  ~StatementWatch() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Watch)); }
  StatementWatch(const StatementWatch&) = delete;
  StatementWatch& operator=(const StatementWatch&) = delete;

  std::set<std::string> Take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(found_, {});
  }
  /// The steps of the programs since the last call.
  std::int64_t TakeSteps() { return steps_.exchange(0); }
  /// The pages of the database that they have asked for since the last call, held in memory or not.
  std::int64_t TakePages() { return pages_.exchange(0); }

 private:
  static int Watch(sqlite3* db, const char** /*error*/, const sqlite3_api_routines* /*routines*/) {
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &Note, nullptr);
    return SQLITE_OK;
  }
  static int Note(unsigned /*event*/, void* /*context*/, void* finished, void* /*nanoseconds*/) {
    auto* statement = static_cast<sqlite3_stmt*>(finished);
    steps_ += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 0);
    for (const int counter : {SQLITE_DBSTATUS_CACHE_HIT, SQLITE_DBSTATUS_CACHE_MISS}) {
      int pages = 0;
      int highest = 0;
      sqlite3_db_status(sqlite3_db_handle(statement), counter, &pages, &highest, 1);
      pages_ += pages;
    }
    for (const int counter :
         {SQLITE_STMTSTATUS_FULLSCAN_STEP, SQLITE_STMTSTATUS_SORT, SQLITE_STMTSTATUS_AUTOINDEX}) {
      if (sqlite3_stmt_status(statement, counter, 0) > 0) {
        const std::scoped_lock lock(mutex_);
        found_.insert(sqlite3_sql(statement));
      }
    }
    return 0;
  }

  static inline std::mutex mutex_;
  static inline std::set<std::string> found_;
  static inline std::atomic<std::int64_t> steps_ = 0;
  static inline std::atomic<std::int64_t> pages_ = 0;
};

class StandInTest : public testing::Test, protected RunningStandIn {
 protected:
  std::string Account(std::string_view command) { return Call("CreateUser", command); }

  std::string AskForCode() {
    EXPECT_EQ(Account("4=13800000000"), "13800000000");
    const std::string outbox = *ReadFile(dataFolder() / "sms-outbox.txt");
    return std::string(Words(outbox).back());
  }
  std::string ChangePassword(const std::string& code) {
    return Account("2=player0000=password2=13800000000=" + code);
  }

  /// Stores a part of `bytes` bytes in all, mostly in characters of three, and gives the reply.
  std::string Store(const std::string& playerId, int slot, int part, size_t bytes) {
    const std::string header = fmt::format("{}_0ZRW0_1_0", slot);
    const std::string adverts = part == 4 ? "3_0" : "";
    std::string text;
    while (header.size() + adverts.size() + text.size() + 3 <= bytes) text += "名";
    text.append(bytes - header.size() - adverts.size() - text.size(), 'x');
    return Call("AllFun", fmt::format("UpLoadFun={}={}={}={}{}{}", playerId, part, header, text,
                                      adverts.empty() ? "" : "=", adverts));
  }

  /// What each account stores, by the name of its player: bytes and slots. Each must be what its parts add
  /// up to.
  std::map<std::string, std::pair<std::int64_t, int>> Holdings() const {
    SQLite::Database db((dataFolder() / "backend.sqlite").string(), SQLite::OPEN_READONLY);
    SQLite::Statement rows(db, R"(
      SELECT name, counted.bytes, counted.slots, upload_totals.bytes, upload_totals.slots
      FROM (SELECT account, SUM(length(CAST(header AS BLOB)) + length(CAST(text AS BLOB)) +
              length(CAST(adverts AS BLOB))) AS bytes, COUNT(DISTINCT slot) AS slots
            FROM uploads GROUP BY account) AS counted
        JOIN accounts ON accounts.id = counted.account LEFT JOIN upload_totals USING (account))");
    std::map<std::string, std::pair<std::int64_t, int>> holdings;
    while (rows.executeStep()) {
      const std::string name = rows.getColumn(0).getString();
      holdings[name] = {rows.getColumn(1).getInt64(), rows.getColumn(2).getInt()};
      EXPECT_EQ(rows.getColumn(3).getInt64(), holdings[name].first) << name;
      EXPECT_EQ(rows.getColumn(4).getInt(), holdings[name].second) << name;
    }
    return holdings;
  }

  std::string Get(std::string_view path, const std::string& password) {
    const auto body = FetchBody({.url = JoinUrl(settings.Text("download.url"), path),
                                 .user = settings.Text("download.user"),
                                 .password = password,
                                 .timeLimit = 10s,
                                 .maxBodyBytes = 1000},
                                {});
    return body ? *body : body.error();
  }
};

TEST_F(StandInTest, AnswersAccountCommands) {
  const std::pair<const char*, const char*> exchanges[] = {
      {"0=zhangsan1=password1", "101"},
      {"1=short=password1=13800138000", "-2"},
      {"1=zhangsan1=pass'word1=13800138000", "-2"},
      {"1=zhangsan1=password1=", "-5"},
      {"1=zhangsan1=password1=12800138000", "-5"},
      {"1=zhangsan1=password1=1380013800", "-5"},
      {"1=zhangsan1=password1=138 0138 000", "-5"},
      {"1=zhangsan1=password1=13800138000", "1"},
      {"1=zhangsan1=password1=13900139000", "202"},
      {"1=lisi12345=password1=13800138000\t", "209"},
      {"0=zhangsan1=password2", "101"},
      {"0=zhangsan1=password1", "0#[0-9a-f]{32}#-1#-1#1#"},
      {"2=zhangsan1=password2=13800138000=", "-5"},
      {"2=zhangsan1=password2=13900139000=123456", "101"},
      {"2=zhangsan1=password2=13800138000=123456", "-1"},
      {"3=zhangsan1=password2=990101199003151237", "101"},
      {"3=zhangsan1=password1=990101199003151238", "-3"},
      {"3=zhangsan1=password1=990101199003151237", "2"},
      {"3=zhangsan1=password1=990101199003151237", "-4"},
      {"0=zhangsan1=password1", "0#[0-9a-f]{32}#1#-1#1#"},
      {"4=138\n000", "-1"},
      {"7=3", "3#-1"},
      {"0=zhangsan1", "-10"},
      {"0=zhangsan1=password1=", "-10"},
      {"", "-10"},
  };
  for (const auto& [command, reply] : exchanges)
    EXPECT_THAT(Account(command), MatchesRegex(reply)) << command;
}

TEST_F(StandInTest, ACodeChangesThePasswordOnceAndEndsEarlierLogins) {
  LogCapture log;
  const std::string playerId = NewPlayer();
  const std::string code = AskForCode();
  EXPECT_EQ(ChangePassword(code), "3");
  EXPECT_EQ(ChangePassword(code), "-1");
  EXPECT_EQ(Account("0=player0000=password1"), "101");
  EXPECT_THAT(Account("0=player0000=password2"), StartsWith("0#"));
  EXPECT_EQ(Call("AllFun", "UpLoadFun=" + playerId + "=0=0_0ZRW0_1_0=text"), "-11");

  EXPECT_TRUE(log.Take().empty());
  for (const char* file : {"backend.sqlite", "backend.sqlite-wal"}) {
    EXPECT_THAT(*ReadFile(dataFolder() / file), Not(HasSubstr("password2"))) << file;
  }
  for (const char* file : {"backend.sqlite", "backend.sqlite-wal", "backend.sqlite-shm", "sms-outbox.txt"}) {
    EXPECT_EQ(std::filesystem::status(dataFolder() / file).permissions(), std::filesystem::perms(0600));
  }
}

TEST_F(StandInTest, CodesLapseCannotBeGuessedAndAreRationed) {
  NewPlayer();
  const std::string stale = AskForCode();
  clock.Advance(10min);
  EXPECT_EQ(ChangePassword(stale), "-1");

  const std::string guessedAt = AskForCode();
  for (int guess = 0; guess < 5; ++guess) ChangePassword("wrong");
  EXPECT_EQ(ChangePassword(guessedAt), "-1");

  for (int sent = 2; sent < 10; ++sent) AskForCode();
  EXPECT_EQ(Account("4=13800000000"), "-1");
  clock.Advance(24h);
  EXPECT_EQ(ChangePassword(AskForCode()), "3");
}

TEST_F(StandInTest, SendsCodesOnlyToMobileNumbers) {
  const std::pair<const char*, const char*> exchanges[] = {
      {"abcdefgh", "-1"},
      {"1380013800", "-1"},
      {"12800138000", "-1"},
      {"138001380000", "-1"},
      {"13800138000 ", "13800138000"},
      {"19800138000", "19800138000"},
  };
  for (const auto& [phone, reply] : exchanges) EXPECT_EQ(Account(std::string("4=") + phone), reply) << phone;
}

TEST_F(StandInTest, AppendsEachCodeToTheOutbox) {
  const Path outbox = dataFolder() / "sms-outbox.txt";
  const std::string earlier = "2027/06/08 09:00:00 13800000000 111111";
  ASSERT_TRUE(WriteFileAtomically(outbox, earlier + "\n", FileAccess::OwnerOnly));
  // As someone would who watches it: what is posted later reaches the file that he opened.
  std::ifstream watched(outbox);
  EXPECT_EQ(Account("4=13800138000"), "13800138000");
  EXPECT_EQ(Account("4=13900139000"), "13900139000");
  std::vector<std::string> lines;
  for (std::string line; std::getline(watched, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], earlier);
  EXPECT_THAT(lines[1], MatchesRegex("2027/06/09 10:00:00 13800138000 [0-9]{6}"));
  EXPECT_THAT(lines[2], MatchesRegex("2027/06/09 10:00:00 13900139000 [0-9]{6}"));

  LogCapture log;
  ASSERT_TRUE(RemoveAll(outbox));
  ASSERT_TRUE(CreateFolder(outbox));
  EXPECT_EQ(Account("4=13700137000"), "-1");
  EXPECT_THAT(Join(log.Take(), "\n"), HasSubstr("sms-outbox.txt"));
}

TEST_F(StandInTest, GuessingAPasswordLocksTheAccountForLongerAndLonger) {
  NewPlayer(0);
  NewPlayer(1);
  const auto logIn = [&](int player, std::string_view password) {
    return Account(fmt::format("0=player{:04}={}", player, password));
  };
  const auto guess = [&](int from, int to) {
    for (int guess = from; guess < to; ++guess) EXPECT_EQ(logIn(0, "guessed" + std::to_string(guess)), "101");
  };
  guess(0, 2);
  EXPECT_THAT(logIn(0, "password1"), StartsWith("0#"));
  guess(0, 3);
  // Locked by the third: not even the right password is tried, whichever command brings it, and further
  // guesses do not count.
  EXPECT_EQ(logIn(0, "password1"), "101");
  EXPECT_EQ(Account("3=player0000=password1=990101199003151237"), "101");
  guess(3, 20);
  // Another account logs in as ever, in about a hash's time: within a second, or within five hashes taken
  // beside it on a machine so busy that they take longer.
  const auto hash = Timed([] { server::HashPassword("password1", "salt"); });
  const auto took = Timed([&] { EXPECT_THAT(logIn(1, "password1"), StartsWith("0#")); });
  EXPECT_LT(took, std::max<std::chrono::steady_clock::duration>(1s, 5 * hash));

  clock.Advance(2s);
  EXPECT_EQ(logIn(0, "guessed20"), "101");
  clock.Advance(3s);
  EXPECT_EQ(logIn(0, "password1"), "101");
  clock.Advance(1s);
  EXPECT_THAT(logIn(0, "password1"), StartsWith("0#"));
  // That forgave the wrong ones.
  EXPECT_EQ(logIn(0, "guessed21"), "101");
  EXPECT_THAT(logIn(0, "password1"), StartsWith("0#"));

  for (int guess = 0; guess < 10; ++guess) {
    logIn(0, "guessed22");
    clock.Advance(30s);
  }
  EXPECT_EQ(logIn(0, "guessed23"), "101");
  clock.Advance(29s);
  EXPECT_EQ(logIn(0, "password1"), "101");
  clock.Advance(1s);
  EXPECT_THAT(logIn(0, "password1"), StartsWith("0#"));
}

TEST_F(StandInTest, ALockLastsItsWholeLengthToTheMillisecond) {
  const auto logIn = [&](int player, std::string_view password) {
    return Account(fmt::format("0=player{:04}={}", player, password));
  };
  // The wrong passwords in a row, and the lock that the last of them starts.
  const std::pair<int, std::chrono::milliseconds> locks[] = {{3, 2s}, {4, 4s}, {7, 30s}};
  for (int player = 0; player < std::ssize(locks); ++player) {
    const auto [wrongOnes, length] = locks[player];
    NewPlayer(player);
    // Mid-second, where a lock kept to the second would end early.
    clock.Set(DateTime(2027, 6, 9, 11, player) + 600ms);
    for (int guess = 0; guess < wrongOnes; ++guess) {
      // Past any lock, so that the guess counts.
      if (guess >= 3) clock.Advance(31s);
      EXPECT_EQ(logIn(player, "guessed1"), "101");
    }
    clock.Advance(length - 1ms);
    EXPECT_EQ(logIn(player, "password1"), "101") << wrongOnes;
    clock.Advance(1ms);
    EXPECT_THAT(logIn(player, "password1"), StartsWith("0#")) << wrongOnes;
  }

  // As earlier versions kept it, to the second: it ends as that second starts.
  SQLite::Database db((dataFolder() / "backend.sqlite").string(), SQLite::OPEN_READWRITE);
  db.exec("INSERT INTO wrong_passwords VALUES (1, 3, '2027/06/09 12:00:02')");
  clock.Set(DateTime(2027, 6, 9, 12, 0, 1) + 999ms);
  EXPECT_EQ(logIn(0, "password1"), "101");
  clock.Advance(1ms);
  EXPECT_THAT(logIn(0, "password1"), StartsWith("0#"));
}

TEST_F(StandInTest, LooksUpThroughIndexesOnly) {
  StatementWatch watch;
  // A Friday before the duel closes, so that its commands store what they take.
  clock.Set(DateTime(2027, 6, 11, 18));
  Restart();
  (void)watch.Take();
  // Rows enough in each table that reading a whole one would show: several accounts, each with more player
  // ids than it keeps, and the uploads, chat lines and duel entries of each.
  std::vector<std::string> ids;
  for (int player = 0; player < 3; ++player) {
    NewPlayer(player);
    std::string login;
    for (int again = 0; again < 8; ++again) login = Account(fmt::format("0=player{:04}=password1", player));
    ids.emplace_back(Split(login, "#").at(1));
  }
  // Guilds are left out: a new name is checked against all of them, at most a hundred.
  const std::tuple<const char*, std::string, const char*> playerCalls[] = {
      {"AllFun", "UpLoadFun={}=0=1_1ZRW0_1_0=text", "1"},
      {"AllFun", "UpLoadFun={}=0=3_3ZRW0_1_0=text", "1"},
      {"AllFun", "UpLoadFun={}=4=3_3ZRW0_1_0=text=3_0", "1"},
      {"AllFun", "PM0_MBC={}=5=0=hello=-1", "1#0#"},
      {"AllRead2", "{}=3=0=-1", "1#0#"},
      {"AllRead2", "{}=4=0=-1", "1#0#"},
      {"AllRead", "{}=8=0", "1#0#"},
      {"AllRead", "{}=10=0=0", "1#0#"},
      {"AllFun", "WeeklyPKFun={}=3=1", "1#"},
      {"AllFun", "WeeklyPKFun={}=5=12=0_0*-1*-1*-1*-1*-1", "1#"},
      {"AllFun", "Update_WeeklyPK2={}=0=" + settings.Text("backend.duel_guard"), "1#"},
  };
  for (const auto& [function, command, reply] : playerCalls) {
    for (const std::string& id : ids) {
      const std::string sent = fmt::format(fmt::runtime(command), id);
      EXPECT_THAT(Call(function, sent), StartsWith(reply)) << sent;
    }
  }
  const std::string code = AskForCode();
  const std::pair<std::string, const char*> accountCalls[] = {
      {"0=player0000=password1", "0#"},
      {"0=player0001=guessed1", "101"},
      {"1=player0003=password1=13800000003", "1"},
      {"1=player0004=password1=13800000001", "209"},
      {"3=player0000=password1=990101199003151237", "2"},
      {"4=13800000002", "13800000002"},
      {"2=player0000=password2=13800000000=" + code, "3"},
      {"7=0", "0#"},
  };
  for (const auto& [command, reply] : accountCalls)
    EXPECT_THAT(Account(command), StartsWith(reply)) << command;
  EXPECT_THAT(watch.Take(), testing::IsEmpty());
}

TEST_F(StandInTest, ALoginTakesAsLongWhetherTheAccountExistsOrIsLocked) {
  NewPlayer(0);
  NewPlayer(1);
  for (int guess = 0; guess < 3; ++guess) Account(fmt::format("0=player0001=guessed{}", guess));
  // The right password forgives the wrong one each round.
  const std::pair<std::string_view, const char*> logins[] = {
      {"player0000=password1", "0#"},
      {"player0000=guessed0", "101"},
      {"player0001=password1", "101"},
      {"player9999=password1", "101"},
  };
  // What a login to a locked account or to none takes against a hash of the same round, as what the machine
  // gives may change from one moment to the next: the quickest of a hash taken here and the two logins that
  // try a password, since either may take longer now and then, a hash here when its thread is given less, a
  // login when its write waits.
  std::vector<double> shares[std::size(logins)];
  for (int round = 0; round < 5; ++round) {
    std::chrono::steady_clock::duration took[std::size(logins)];
    const auto hash = Timed([] { server::HashPassword("password1", "salt"); });
    for (size_t login = 0; login < std::size(logins); ++login) {
      took[login] = Timed([&] {
        EXPECT_THAT(Account(fmt::format("0={}", logins[login].first)), StartsWith(logins[login].second));
      });
    }
    const auto aHash = std::min({hash, took[0], took[1]});
    for (size_t login = 2; login < std::size(logins); ++login) {
      shares[login].push_back(std::chrono::duration<double>(took[login]) / aHash);
    }
  }
  for (size_t login = 2; login < std::size(logins); ++login) {
    std::ranges::nth_element(shares[login], shares[login].begin() + 2);
    EXPECT_GT(shares[login][2], 0.5) << logins[login].first;
  }
}

TEST_F(StandInTest, UploadsBelongToAnAccountAndSurviveARestart) {
  const std::string upload = "UpLoadFun=" + NewPlayer(0);
  NewPlayer(1);
  EXPECT_EQ(Call("AllFun", upload + "=0=3_3ZRW0_1_0=text"), "1");
  EXPECT_EQ(Call("AllFun", upload + "=0=1_1ZRW0_1_0=text"), "1");
  EXPECT_EQ(Call("AllFun", upload + "=4=1_1ZRW0_1_0=text=3_0"), "1");
  EXPECT_EQ(Call("AllFun", upload + "=4=1_1ZRW0_1_0=text"), "-10");
  EXPECT_EQ(Call("AllFun", upload + "=1=../x_1ZRW0_1_0=text"), "0");
  EXPECT_EQ(Call("AllFun", "UpLoadFun=guest=0=0_0ZRW0_1_0=text"), "-11");
  Restart();
  EXPECT_THAT(Account("0=player0000=password1"), EndsWith("#-1#1#4#1,3"));
  EXPECT_THAT(Account("0=player0001=password1"), EndsWith("#-1#-1#1#"));
}

TEST_F(StandInTest, BoundsWhatAnAccountCanStore) {
  const std::string upload = "UpLoadFun=" + NewPlayer();
  const auto store = [&](int slot, size_t length) {
    return Call("AllFun", fmt::format("{}=0={}_0ZRW0_1_0={}", upload, slot, std::string(length, 'x')));
  };
  EXPECT_EQ(store(0, 250'000), "1");
  EXPECT_EQ(store(0, 270'000), "0");
  for (int slot = 1; slot < 100; ++slot) ASSERT_EQ(store(slot, 10), "1") << slot;
  EXPECT_EQ(store(100, 10), "0");
  EXPECT_EQ(store(999, 10), "0");
  EXPECT_EQ(store(42, 20), "1");
  EXPECT_THAT(Account("0=player0000=password1"),
              EndsWith("#-1#42#100#" + Join(std::views::iota(0, 100), ",")));
}

TEST_F(StandInTest, BoundsWhatAnAccountStoresInAll) {
  const std::string upload = "UpLoadFun=" + NewPlayer();
  constexpr size_t kFullPart = 256 * 1024;
  // Of `bytes` bytes, mostly in characters of three.
  const auto store = [&](int slot, int part, size_t bytes) {
    const std::string header = fmt::format("{}_0ZRW0_1_0", slot);
    std::string text;
    while (header.size() + text.size() + 3 <= bytes) text += "名";
    text.append(bytes - header.size() - text.size(), 'x');
    return Call("AllFun", fmt::format("{}={}={}={}", upload, part, header, text));
  };
  // 32 MiB.
  for (int part = 0; part < 128; ++part) ASSERT_EQ(store(part / 4, part % 4, kFullPart), "1") << part;
  EXPECT_EQ(store(32, 0, 20), "0");
  EXPECT_EQ(store(0, 0, kFullPart), "1");
  EXPECT_EQ(store(0, 0, kFullPart - 100), "1");
  EXPECT_EQ(store(32, 0, 101), "0");
  EXPECT_EQ(store(32, 0, 100), "1");
  EXPECT_EQ(store(0, 0, kFullPart - 99), "0");
  EXPECT_THAT(Account("0=player0000=password1"), EndsWith("#32#33#" + Join(std::views::iota(0, 33), ",")));
}

constexpr size_t kFullPart = 256 * 1024;
constexpr std::int64_t kMostStored = 32 * 1024 * 1024;

TEST_F(StandInTest, KeepsWhatEachAccountStoresAsPartsComeAndAreReplaced) {
  const std::string ids[] = {NewPlayer(0), NewPlayer(1), NewPlayer(2)};
  // 31 MiB for the first account, 99 slots for the second.
  for (int part = 0; part < 124; ++part) ASSERT_EQ(Store(ids[0], part / 4, part % 4, kFullPart), "1") << part;
  for (int slot = 0; slot < 99; ++slot) ASSERT_EQ(Store(ids[1], slot, slot % 5, 20), "1") << slot;
  EXPECT_EQ(Holdings().at("player0000"), std::pair(124 * std::int64_t{kFullPart}, 31));
  EXPECT_EQ(Holdings().at("player0001"), std::pair(std::int64_t{99 * 20}, 99));
  struct Step {
    int player;
    int slot;
    int part;
    size_t bytes;
    const char* reply;
    std::int64_t bytesAfter;
    int slotsAfter;
  };
  constexpr std::int64_t kFull = kFullPart;
  const Step steps[] = {
      {0, 31, 0, kFullPart, "1", 125 * kFull, 32},
      {0, 31, 1, kFullPart, "1", 126 * kFull, 32},
      {0, 31, 2, kFullPart, "1", 127 * kFull, 32},
      {0, 31, 3, kFullPart - 100, "1", kMostStored - 100, 32},
      // The bound, to the byte.
      {0, 32, 4, 101, "0", kMostStored - 100, 32},
      {0, 32, 4, 100, "1", kMostStored, 33},
      // A part that replaces one counts at its new size.
      {0, 32, 4, 100, "1", kMostStored, 33},
      {0, 0, 0, kFullPart, "1", kMostStored, 33},
      {0, 0, 0, kFullPart + 1, "0", kMostStored, 33},
      {0, 0, 0, 12, "1", kMostStored - kFull + 12, 33},
      {0, 5, 4, kFull - 12, "1", kMostStored, 33},
      {0, 0, 0, 13, "0", kMostStored, 33},
      {0, 33, 0, 12, "0", kMostStored, 33},
      // The hundredth slot, and the slots already held.
      {1, 99, 0, 20, "1", 100 * 20, 100},
      {1, 100, 0, 20, "0", 100 * 20, 100},
      {1, 99, 4, 30, "1", 100 * 20 + 30, 100},
      {1, 3, 3, 40, "1", 100 * 20 + 30 + 20, 100},
      // Slots from 1000 on.
      {2, 1000, 0, 20, "0", 0, 0},
      {2, 999, 0, 20, "1", 20, 1},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(Store(ids[step.player], step.slot, step.part, step.bytes), step.reply)
        << step.player << " " << step.slot << " " << step.part << " " << step.bytes;
    const auto holdings = Holdings();
    const auto held = holdings.find(fmt::format("player{:04}", step.player));
    EXPECT_EQ(held == holdings.end() ? std::pair(std::int64_t{0}, 0) : held->second,
              std::pair(step.bytesAfter, step.slotsAfter))
        << step.player << " " << step.slot << " " << step.part << " " << step.bytes;
  }
}

TEST_F(StandInTest, ADatabaseMadeBeforeCountsWhatItStoresAndShowsWhoUploadedIt) {
  const std::string ids[] = {NewPlayer(0), NewPlayer(1)};
  EXPECT_EQ(Store(ids[1], 7, 4, 50), "1");
  {
    // As the version before kept them: the parts alone, and more of them than it counted.
    SQLite::Database db((dataFolder() / "backend.sqlite").string(), SQLite::OPEN_READWRITE);
    db.exec(
        "DROP TRIGGER upload_counted; DROP TRIGGER upload_uncounted; DROP TABLE upload_sizes; "
        "DROP TABLE upload_totals; DROP TABLE upload_profiles");
    SQLite::Statement insert(
        db,
        "INSERT OR REPLACE INTO uploads (account, slot, part, header, text, adverts, time) "
        "SELECT id, ?, ?, ?, ?, '', '2027/06/09 10:00:00' FROM accounts WHERE name = ?");
    // 32 MiB but 50 bytes, in 100 slots; and one more slot for the other account, with a record of 43 bytes.
    for (int part = 0; part < 129; ++part) {
      const bool other = part == 128;
      const int slot = other ? 8 : part % 100;
      const std::string header = fmt::format("{}_0ZRW0_1_0", slot);
      const size_t bytes = part == 127 ? kFullPart - 50 : kFullPart;
      insert.bind(1, slot);
      insert.bind(2, other ? 0 : part / 100);
      insert.bind(3, header);
      insert.bind(4, other ? "0&OLD0&old&0&0&0&0&0&0&0&0&0&0_3" : std::string(bytes - header.size(), 'x'));
      insert.bind(5, other ? "player0001" : "player0000");
      insert.exec();
      insert.reset();
    }
  }
  Restart();
  EXPECT_EQ(Holdings().at("player0000"), std::pair(kMostStored - 50, 100));
  EXPECT_EQ(Holdings().at("player0001"), std::pair(std::int64_t{93}, 2));
  const auto duelIds = [&] { return Call("AllRead", ids[1] + "=8=1"); };
  EXPECT_THAT(duelIds(), HasSubstr("OLD0"));
  EXPECT_EQ(Store(ids[0], 100, 0, 20), "0");
  EXPECT_EQ(Store(ids[0], 50, 2, 51), "0");
  EXPECT_EQ(Store(ids[0], 50, 2, 50), "1");
  EXPECT_EQ(Store(ids[1], 9, 0, 20), "1");
  // Counted once: a later start adds nothing.
  Restart();
  EXPECT_EQ(Holdings().at("player0000"), std::pair(kMostStored, 100));
  EXPECT_EQ(Holdings().at("player0001"), std::pair(std::int64_t{113}, 3));
  EXPECT_THAT(duelIds(), AllOf(HasSubstr("0ZRW0"), Not(HasSubstr("OLD0"))));
}

TEST_F(StandInTest, AnUploadToAFullAccountCostsNoMoreThanToOneThatHoldsAPart) {
  StatementWatch watch;
  Restart();
  const std::string full = NewPlayer(0);
  const std::string empty = NewPlayer(1);
  EXPECT_EQ(Store(empty, 1, 0, 100), "1");
  for (int part = 0; part < 128; ++part) {
    ASSERT_EQ(Store(full, 1 + part / 4, part % 4, part == 127 ? kFullPart - 1000 : kFullPart), "1") << part;
  }
  // The steps of the database's programs for a tiny part, stored and then replaced.
  const auto steps = [&](const std::string& id) {
    std::vector<std::int64_t> taken;
    (void)watch.TakeSteps();
    for (int again = 0; again < 2; ++again) {
      EXPECT_EQ(Store(id, 0, 4, 100), "1");
      taken.push_back(watch.TakeSteps());
    }
    return taken;
  };
  const auto toEmpty = steps(empty);
  const auto toFull = steps(full);
  for (size_t again = 0; again < toEmpty.size(); ++again) {
    EXPECT_GT(toEmpty[again], 0);
    EXPECT_LE(toFull[again], toEmpty[again]) << again;
  }
}

TEST_F(StandInTest, ReadsOfAnAccountCostNoMoreWhenItsLatestPartIsLarge) {
  StatementWatch watch;
  Restart();
  const std::string large = NewPlayer(0);
  const std::string small = NewPlayer(1);
  // So that the rows of each have another's beside them.
  NewPlayer(2);
  const auto record = [](std::string_view name, size_t padding) {
    return fmt::format("0&{0}&{0}&0&0&0&0&0&0&0&0&0&0_3${1}", name, std::string(padding, 'x'));
  };
  const std::string header = "0_0ZRW0_1_0";
  ASSERT_EQ(Call("AllFun", fmt::format("UpLoadFun={}=0={}={}", large, header, record("large", 250'000))),
            "1");
  ASSERT_EQ(Call("AllFun", fmt::format("UpLoadFun={}=0={}={}", small, header, record("small", 0))), "1");
  // Where "{0}" stands for the player id and "{1}" for the player's number; each reply but a login's shows
  // the asker's name or own id.
  const std::pair<const char*, const char*> reads[] = {
      {"CreateUser", "0=player{1:04}=password1"},
      {"AllFun", "PM0_MBC={0}=5=0=hello=-1"},
      {"AllRead2", "{0}=3=0=-1"},
      {"AllRead", "{0}=8=1"},
  };
  for (const auto& [function, read] : reads) {
    // The pages and steps of what the database does for it.
    std::pair<std::int64_t, std::int64_t> costs[2];
    for (int player = 0; player < 2; ++player) {
      (void)watch.TakeSteps();
      (void)watch.TakePages();
      const std::string reply =
          Call(function, fmt::format(fmt::runtime(read), player == 0 ? large : small, player));
      const std::string who = player == 0 ? "large" : "small";
      EXPECT_THAT(reply, function == std::string_view("CreateUser")
                             ? testing::Matcher<std::string>(StartsWith("0#"))
                             : HasSubstr(who))
          << read;
      costs[player] = {watch.TakePages(), watch.TakeSteps()};
    }
    EXPECT_LE(costs[0].first, costs[1].first) << read << ": pages";
    EXPECT_LE(costs[0].second, costs[1].second) << read << ": steps";
  }
}

TEST_F(StandInTest, RefusesStrangersAndOversizedCalls) {
  EXPECT_EQ(Call("Nothing", "0"), "status 404");
  EXPECT_THAT(Account("7=" + std::string(2 << 20, '0')), Not(StartsWith("0#")));
  settings.Set("backend.rest_key0", settings.Text("backend.rest_key1"));
  EXPECT_EQ(Account("7=0"), "status 401");
}

TEST_F(StandInTest, ServesOnlyItsFolderAndOnlyToItsAccount) {
  ASSERT_TRUE(WriteFileAtomically(servedFolder() / "BB0.text", "1.7"));
  const std::string& password = settings.Text("download.password");
  EXPECT_EQ(Get("ABCs/BB0.text", password), "1.7");
  EXPECT_EQ(Get("ABCs/BB0.text", "wrong"), "status 401");
  EXPECT_EQ(Get("ABCs/cj0", password), "status 404");
  EXPECT_EQ(Get("ABCs/../data/backend.sqlite", password), "status 404");
}

}  // namespace
}  // namespace veyloran
