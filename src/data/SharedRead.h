#pragma once
// The user's own reads of the open data file: a read whose failure the user is told of (data/DataFailures)
// or that ends the program, as opposed to the quiet reads of the stores' own sessions.
#include "data/DataSession.h"

#include <QString>
#include <QVariantList>
#include <functional>

struct AppContext;

// The shared read-only query on the open data file. A missing file or a failing statement shows
// its message and ends the program through the context; the record set returned then is closed.
// A file that stays busy (another program holds a lock on it) is no failure of the file: the user is
// told that it is in use, the program goes on, and the record set returned is closed.
RecordSet PopRS(AppContext& ctx, const QString& sql, const QVariantList& values = {});
// The same shared query for bulk readers: `read` gets the active query before its first row.
// False when it could not run, after the same message (and end of the program) as PopRS.
bool PopQuery(AppContext& ctx, const QString& sql, const QVariantList& values,
              const std::function<void(QSqlQuery&)>& read);
