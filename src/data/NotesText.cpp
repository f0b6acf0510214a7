/*
 * Converts note line breaks: NotesForEditing turns every break into "\n", NotesForStoring builds
 * on it to write "\r\n", and SameNotes compares trimmed notes after NotesForEditing.
 */
#include "data/NotesText.h"

QString NotesForEditing(const QString& stored) {
    QString text = stored;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString NotesForStoring(const QString& edited) {
    // Normalizing first keeps an existing "\r\n" from becoming "\r\r\n".
    QString text = NotesForEditing(edited);
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

bool SameNotes(const QString& stored, const QString& other) {
    return NotesForEditing(stored.trimmed()) == NotesForEditing(other.trimmed());
}
