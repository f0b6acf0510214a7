#pragma once
// Notes in the data file end their lines in "\r\n" (the template and older files do); notes written
// by other programs may use "\n" or "\r". Every box that shows notes reads them through
// NotesForEditing, and the task dialog writes them back through NotesForStoring.
#include <QString>

// Every line break form ("\r\n", "\n", "\r") becomes "\n".
QString NotesForEditing(const QString& stored);
// Every line ends in "\r\n".
QString NotesForStoring(const QString& edited);
// Whether two stored notes read the same in a notes box: Null as empty, surrounding blanks and the
// line break forms set aside.
bool SameNotes(const QString& stored, const QString& other);
