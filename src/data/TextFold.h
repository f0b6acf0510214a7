#pragma once
// Comparing names without regard to letter case in every alphabet. SQLite's NOCASE and LIKE fold
// only A to Z; statements compare orv_fold(a) = orv_fold(b) instead.
//
// orv_fold(text) is an SQL function of the program's own connections, not of the data file: the
// schema never uses it, so a data file still opens in any SQLite tool.
//
// Folding is Unicode simple case folding (QString::toCaseFolded), one letter to one letter:
// "ÄRGER" matches "ärger" and "ΣΊΣΥΦΟΣ" matches "Σίσυφος" (final sigma folds like sigma), but
// "ß" does not match "SS", and a letter with a combining accent does not match the same letter
// written precomposed.
#include <QString>
#include <QStringView>

class QSqlDatabase;

// The folded form of a text, as orv_fold gives it.
QString FoldText(const QString& text);

// Whether `text` matches the LIKE pattern with letter case folded in every alphabet, as FoldText
// folds it: "%" stands for any run of characters (none included) and "_" for exactly one. There is
// no escape character, so "%" and "_" in a pattern always act as wildcards. Characters are Unicode
// code points, so "_" matches one letter outside the Basic Multilingual Plane as well.
//
// orv_like(text, pattern) is the same test as an SQL function of the program's connections, added
// by AddTextFold. It gives Null when either value is Null, as LIKE does.
bool LikeFolded(QStringView text, QStringView pattern);

// Makes orv_fold and orv_like available on an open connection; DataSession does it for every connection it
// opens. False when the connection is not an open SQLite one.
bool AddTextFold(QSqlDatabase& db);
