// Builds a data file from an SQL script: make_template SCRIPT OUTPUT.
// Statements are separated by ";" at the end of a line; "--" starts a comment line. The indexes
// and stored queries every data file has are added after the script.
#include "data/SchemaObjects.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <cstdio>

// Runs each script statement on a new SQLite file inside one transaction and counts failures
// instead of stopping, so every bad statement is reported. Any failure rolls the work back,
// deletes the output and exits 1; otherwise the file is committed, vacuumed and kept.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_template SCRIPT OUTPUT\n");
        return 2;
    }
    QFile script(QString::fromLocal8Bit(argv[1]));
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "make_template: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    // Removing the file first makes SQLite create a new file instead of adding to an old one.
    QFile::remove(output);
    int failures = 0;
    {
        // db and q live in this block, so no connection handle remains when removeDatabase runs
        // below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("template"));
        db.setDatabaseName(output);
        if (!db.open()) {
            std::fprintf(stderr, "make_template: cannot create %s\n", argv[2]);
            return 1;
        }
        QSqlQuery q(db);
        // The page size is set here, while the file is still empty.
        q.exec(QStringLiteral("PRAGMA page_size=4096"));
        db.transaction();
        QString statement;
        QTextStream in(&script);
        int lineNo = 0;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            ++lineNo;
            // A comment line is dropped even when it sits inside a multi-line statement.
            if (line.trimmed().startsWith(QLatin1String("--")))
                continue;
            statement += line + QLatin1Char('\n');
            // A ';' ends a statement only at the end of a line, and one in mid-line stays part of
            // the statement; lineNo then names the statement's last line.
            if (line.trimmed().endsWith(QLatin1Char(';'))) {
                if (!q.exec(statement)) {
                    std::fprintf(stderr, "make_template: line %d: %s\n", lineNo,
                                 qPrintable(q.lastError().text()));
                    ++failures;
                }
                statement.clear();
            }
        }
        if (!statement.trimmed().isEmpty()) {
            std::fprintf(stderr, "make_template: unterminated statement at the end\n");
            ++failures;
        }
        for (const char* extra : SchemaObjects::kStatements) {
            // After the first failure, the remaining schema statements are skipped.
            if (!failures && !q.exec(QString::fromLatin1(extra))) {
                std::fprintf(stderr, "make_template: %s\n", qPrintable(q.lastError().text()));
                ++failures;
            }
        }
        if (failures)
            db.rollback();
        else
            db.commit();
        // The query is released before VACUUM, which runs only after the commit, outside the
        // transaction.
        q.finish();
        if (!failures)
            q.exec(QStringLiteral("VACUUM"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("template"));
    if (failures) {
        QFile::remove(output);
        return 1;
    }
    return 0;
}
