/*
 * Converts names between the single-"&" form that tasks and lists carry and the trimmed,
 * doubled-"&" form kept in the name tables. ReadShownNames runs a statement through the shared
 * read and turns its first column back into the shown form.
 */
#include "data/Names.h"

#include "data/DataSession.h"
#include "data/SharedRead.h"

QString ToStoredName(const QString& shown) {
    QString stored = shown.trimmed();
    stored.replace(QLatin1Char('&'), QLatin1String("&&"));
    return stored;
}

QString ToShownName(const QString& stored) {
    QString shown = stored;
    shown.replace(QLatin1String("&&"), QLatin1String("&"));
    return shown;
}

QStringList ReadShownNames(AppContext& ctx, const QString& sql) {
    QStringList names;
    PopQuery(ctx, sql, {}, [&](QSqlQuery& q) {
        while (q.next())
            names << ToShownName(q.value(0).toString()).trimmed();
    });
    return names;
}
