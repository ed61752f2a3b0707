#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

#include <string>

#include "platform/base/files.h"

namespace veyloran::server {

/// The stand-in's storage. Statements are literals and values are always bound; a failure throws.
class Database {
 public:
  explicit Database(const Path& file)
      : sqlite_(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {}

  /// Step through the rows with `executeStep()`.
  template <typename... Values>
  SQLite::Statement Query(const char* sql, const Values&... values) {
    SQLite::Statement statement(sqlite_, sql);
    if constexpr (sizeof...(values) > 0) SQLite::bind(statement, values...);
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
  /// Rolls back unless it is committed.
  SQLite::Transaction Begin() { return SQLite::Transaction(sqlite_); }

 private:
  SQLite::Database sqlite_;
};

}  // namespace veyloran::server
