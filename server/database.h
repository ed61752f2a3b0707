#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>
#include <string_view>

#include "platform/base/files.h"

namespace veyloran::server {

/// The stand-in's storage. Statements are literals and values are always bound; a failure throws.
///
/// Another process may read the file meanwhile, as a backup or the sqlite3 shell does: with a write-ahead log
/// its reads hold up no write. A write of another process holds one up for at most `kBusyLimit`.
class Database {
 public:
  static constexpr int kBusyLimit = 5000;  ///< Milliseconds.

  explicit Database(const Path& file) : sqlite_(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
    sqlite_.setBusyTimeout(kBusyLimit);
    // SQLite gives the log and its index the permissions of the database.
    sqlite_.exec("PRAGMA journal_mode = WAL");
  }

  /// Step through the rows with `executeStep()`.
  template <typename... Values>
  SQLite::Statement Query(const char* sql, const Values&... values) {
    SQLite::Statement statement(sqlite_, sql);
    [[maybe_unused]] int index = 0;
    (Bind(statement, ++index, values), ...);
    return statement;
  }

  /// Whether the query finds a row.
  template <typename... Values>
  bool Any(const char* sql, const Values&... values) {
    return Query(sql, values...).executeStep();
  }

  /// Gives the number of rows changed.
  template <typename... Values>
  int Run(const char* sql, const Values&... values) {
    return Query(sql, values...).exec();
  }

  void RunScript(const char* sql) { sqlite_.exec(sql); }
  /// Rolls back unless it is committed. It can write from the start, so that no other writer comes in
  /// between its reads and its writes.
  SQLite::Transaction Begin() { return SQLite::Transaction(sqlite_, SQLite::TransactionBehavior::IMMEDIATE); }

 private:
  template <typename Value>
  static void Bind(SQLite::Statement& statement, int index, const Value& value) {
    statement.bind(index, value);
  }
  /// SQLite copies a text in any case, and takes it only from a std::string.
  static void Bind(SQLite::Statement& statement, int index, std::string_view text) {
    statement.bind(index, std::string(text));
  }

  SQLite::Database sqlite_;
};

}  // namespace veyloran::server
