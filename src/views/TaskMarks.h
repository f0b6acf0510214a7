#pragma once
// How task rows are marked in the task grids, without any widget: the notes text of the hover
// balloon, the reminder text, the overdue rule, the due-date cell value, and the decision what a
// mouse move over a cell does to the balloon.
#include <QDate>
#include <QString>
#include <QVariant>

// The notes as the balloon shows them: lines joined with CR LF, long lines wrapped near 60
// characters, words longer than 60 characters cut in pieces of 60, at most 15 lines followed by
// "--------" and "[more]".
QString WrapNotesForPopup(QString notes);

// "5:30 PM Today", "17:30 Tomorrow", "9:05 AM on <short date> (Monday)".
QString ReminderBalloonText(const QString& alarmDateTimeString, QDate today, bool use24Hour);

// True for a stored Boolean that holds true: a Boolean, a non-zero number (-1 in the data file),
// or the text "True" or a non-zero number as text.
bool IsTrueValue(const QVariant& value);

// An open task whose due-date text is not blank, decodes to a date other than the no-date value
// and lies before today. A task due today is not overdue.
bool IsOverdue(bool completed, const QString& dueText, QDate today);
// The same for a due-date cell: a date (after DueDateCellValue), a date string, or empty.
bool IsOverdueValue(bool completed, const QVariant& dueValue, QDate today);

// Whether a due-date cell holds a date at all: a date, or a stored text that decodes to one (the
// no-date value included). Empty cells, blank texts and texts that are no date string hold none.
bool HoldsDueDate(const QVariant& dueValue);

// What the due-date cell holds for a stored due-date text: empty for a blank text or the no-date
// value (with or without its time fraction), else the decoded date. A text that is no date string
// is kept as it is.
QVariant DueDateCellValue(const QString& dueText);
// The stored form of a due-date cell's value: a date is encoded, empty is the no-date value, a text
// is returned as it is.
QString DueDateStringFromCell(const QVariant& cellValue);

enum class HoverAction { Hide, ShowReminder, ShowNotes, Nothing };

struct HoverInput {
    int row = 0;            // row under the mouse, 0 for none
    int col = 0;            // column under the mouse, 0 for none
    int lastHoveredRow = 0; // the row remembered by the previous moves
    bool hasReminderIcon = false;
    bool hasNotesIcon = false;
    bool showPopupInfo = true;
    int x = 0; // mouse position and the cell's top-left corner, in one coordinate system
    int y = 0;
    int cellLeft = 0;
    int cellTop = 0;
};

struct HoverDecision {
    HoverAction action = HoverAction::Nothing;
    bool rememberRow = false; // the caller remembers input.row as the last hovered row
};

// One mouse move over a task grid cell. The balloon shows only from the second move within the
// same row; the first icon place (x < left + 19, y < top + 17) shows the reminder, or the notes
// when the cell has only the notes icon; the second place (left + 21 < x < left + 40) the notes.
HoverDecision DecideHover(const HoverInput& input);
