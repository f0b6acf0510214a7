#pragma once
// Texts and geometry of the preview pane below the task grids. Everything here is plain arithmetic
// and text, in twips (15 twips = 1 pixel), so the widget only converts and places.
#include "app/Twips.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>

namespace PreviewText {

// Default tops of the pane's controls.
inline constexpr int kDescriptionTop = 150;
inline constexpr int kRuleTop = 600;
inline constexpr int kProjectTop = 720;
inline constexpr int kImportanceTop = 1025;
inline constexpr int kContextTop = 1325;
inline constexpr int kDueDateTop = 1625;
inline constexpr int kAssigneeTop = 1925;
inline constexpr int kNotesTop = 2315;
// One label row: what the rows below a hidden label move up by.
inline constexpr int kRowStep = 300;
// Left edge of the labels and the rule; the labels are the pane's width less twice this.
inline constexpr int kLabelLeft = 240;
// The description must leave this much of its label free.
inline constexpr int kDescriptionMargin = 200;
// Longest notes text that typing or pasting can produce.
inline constexpr int kMaxTypedNotes = 20000;

// "1 - High" -> "Importance:  High" (likewise Medium, Low); any other value gives "" (label hidden).
QString ImportanceText(const QString& importance);
// caption & ":  " & value, or "" (label hidden) when the value is null or blank.
QString CaptionedText(const QString& caption, const QString& value);
QString ProjectText(const QString& project);
// The due date of a grid cell: a date, a date-time or a stored date string. Invalid for an empty
// cell and for the no-date value.
QDate DueDate(const QVariant& cell);
// "Due Date:  " & the date in the locale's short format, or "" (label hidden).
QString DueDateText(const QVariant& cell);
// What the notes box shows for a TaskNotes value: the text trimmed, empty for null.
QString NotesBoxText(const QVariant& notes);
// What is stored for the notes box's text: the text itself, or a single blank when it is blank.
QString StoredNotes(const QString& boxText);
// Whether a notes text earns the notes icon.
bool HasNotes(const QString& notes);

// While width(text) + kDescriptionMargin exceeds maxWidth, drops the last two characters and
// appends "…", so a shortened text ends in exactly one "…". Characters are whole graphemes, so an
// emoji or an accented letter is never cut in half.
QString FitWithEllipsis(const QString& text, int maxWidth, const std::function<int(const QString&)>& width);

// Tops of the labels below the project and of the notes frame once the gaps of the hidden labels
// are closed: each moves up one row for every hidden label above it.
struct Tops {
    int importance = kImportanceTop;
    int context = kContextTop;
    int dueDate = kDueDateTop;
    int assignee = kAssigneeTop;
    int notes = kNotesTop;
};
Tops ClosedGapTops(bool importanceHidden, bool contextHidden, bool dueDateHidden, bool assigneeHidden);

// Height of the notes frame and its box for a pane height and frame top.
struct NotesLayout {
    bool visible = false;
    int frameHeight = 0;
    int boxHeight = -1; // -1: the box keeps its height
};
NotesLayout LayOutNotes(int paneHeight, int frameTop, bool gridHasCurrentRow);

// Widths of the pane's controls for a pane width.
struct Widths {
    int labelWidth = 0;
    bool notesWidthsSet = false; // false: the notes frame and box keep their widths
    int frameWidth = 0;
    int boxWidth = 0;
    int ruleRight = 0; // x where the rule ends
};
Widths PaneWidths(int paneWidth);
// Left edges of the notes frame (in the pane) and of the box (in the frame), and the box's top.
inline constexpr int kNotesFrameLeft = kLabelLeft - 30;
inline constexpr int kNotesBoxLeft = 60;
inline constexpr int kNotesBoxTop = 240;

} // namespace PreviewText
