/*
 * Builds the preview pane's label texts and computes its control positions as plain values. The
 * label functions return an empty string when a label should be hidden. ClosedGapTops, LayOutNotes
 * and PaneWidths turn those hidden flags and the pane size into tops, heights and widths. The
 * widget then only has to place its controls with these values.
 */
#include "views/PreviewText.h"

#include "data/DateStrings.h"

#include <QDateTime>
#include <QLocale>
#include <QTextBoundaryFinder>

namespace PreviewText {

namespace {
const QString kEllipsis = QStringLiteral("\u2026");
// The two-blank separator is shared by all captioned labels, so "Project", "Due Date" and the
// caption texts line up in the same style.
const QString kColon = QStringLiteral(":  ");

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

// The text without its last `count` graphemes.
QString dropGraphemes(const QString& text, int count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // Starting from the end and stepping back one boundary per dropped grapheme keeps combined
    // characters whole.
    finder.toEnd();
    qsizetype cut = text.size();
    for (int i = 0; i < count && cut > 0; ++i)
        cut = finder.toPreviousBoundary();
    // toPreviousBoundary returns -1 once no boundary is left, so the cut is clamped to 0 and the
    // result is then empty.
    return text.left(qMax<qsizetype>(cut, 0));
}
} // namespace

QString ImportanceText(const QString& importance) {
    if (importance == QLatin1String("1 - High"))
        return QStringLiteral("Importance:  High");
    if (importance == QLatin1String("2 - Medium"))
        return QStringLiteral("Importance:  Medium");
    if (importance == QLatin1String("3 - Low"))
        return QStringLiteral("Importance:  Low");
    return QString();
}

QString CaptionedText(const QString& caption, const QString& value) {
    return isBlank(value) ? QString() : caption + kColon + value;
}

QString ProjectText(const QString& project) {
    return QStringLiteral("Project") + kColon + project;
}

QDate DueDate(const QVariant& cell) {
    QDateTime when;
    switch (cell.typeId()) {
    case QMetaType::QDate:
        // A plain date becomes midnight of that day, so all three kinds of cell go through the
        // same validity and no-date check below.
        when = QDateTime(cell.toDate(), QTime(0, 0));
        break;
    case QMetaType::QDateTime:
        when = cell.toDateTime();
        break;
    default: {
        // A stored date string; anything not starting with a day number is no date.
        const QString text = cell.toString().trimmed();
        if (text.isEmpty() || !text.at(0).isDigit() || IsNoDateString(text))
            return QDate();
        when = DecodeDateString(text);
        break;
    }
    }
    // A value that decodes to the no-date day counts as empty, just like text that cannot be
    // decoded.
    if (!when.isValid() || when.date().isNull() || DayNumber(when.date()) == kNoDateDay)
        return QDate();
    return when.date();
}

QString DueDateText(const QVariant& cell) {
    const QDate due = DueDate(cell);
    return due.isValid() ? QStringLiteral("Due Date") + kColon + QLocale().toString(due, QLocale::ShortFormat)
                         : QString();
}

QString NotesBoxText(const QVariant& notes) {
    return notes.isNull() ? QString() : notes.toString().trimmed();
}

QString StoredNotes(const QString& boxText) {
    return isBlank(boxText) ? QStringLiteral(" ") : boxText;
}

bool HasNotes(const QString& notes) {
    return !isBlank(notes);
}

QString FitWithEllipsis(const QString& text, int maxWidth, const std::function<int(const QString&)>& width) {
    QString fitted = text;
    // The first round drops two characters and adds "…". Later rounds drop the "…" and one more
    // character, for example "abcdef" becomes "abcd…" and then "abc…".
    while (!fitted.isEmpty() && width(fitted) + kDescriptionMargin > maxWidth) {
        const QString shorter = dropGraphemes(fitted, 2) + kEllipsis;
        // Once only "…" is left, dropping two graphemes and adding "…" gives "…" again, so the
        // loop would never end without this check.
        if (shorter == fitted)
            break; // nothing left to drop
        fitted = shorter;
    }
    return fitted;
}

Tops ClosedGapTops(bool importanceHidden, bool contextHidden, bool dueDateHidden, bool assigneeHidden) {
    // The shifts add up. With the importance and context labels hidden, the due date moves up two
    // rows, from 1625 to 1025, which is the importance label's default top.
    Tops tops;
    if (importanceHidden) {
        tops.context -= kRowStep;
        tops.dueDate -= kRowStep;
        tops.assignee -= kRowStep;
        tops.notes -= kRowStep;
    }
    if (contextHidden) {
        tops.dueDate -= kRowStep;
        tops.assignee -= kRowStep;
        tops.notes -= kRowStep;
    }
    if (dueDateHidden) {
        tops.assignee -= kRowStep;
        tops.notes -= kRowStep;
    }
    if (assigneeHidden)
        tops.notes -= kRowStep;
    return tops;
}

NotesLayout LayOutNotes(int paneHeight, int frameTop, bool gridHasCurrentRow) {
    NotesLayout layout;
    // The notes need more than 360 twips between the frame top and the pane's bottom. With
    // paneHeight 3000 and frameTop 2315, the frame is 445 high and the box is 130 high.
    if (paneHeight - frameTop - 120 <= 240 || !gridHasCurrentRow)
        return layout;
    layout.visible = true;
    layout.frameHeight = paneHeight - frameTop - 240;
    if (layout.frameHeight > 315)
        layout.boxHeight = layout.frameHeight - 315;
    return layout;
}

Widths PaneWidths(int paneWidth) {
    Widths widths;
    widths.labelWidth = paneWidth - 2 * kLabelLeft;
    // For a narrower pane the notes frame and box keep their widths. With paneWidth 3000 the label
    // is 2520, the frame 2580 and the box 2460, and the rule ends at 2760.
    if (widths.labelWidth >= 2501) {
        widths.notesWidthsSet = true;
        widths.frameWidth = widths.labelWidth + 60;
        widths.boxWidth = widths.frameWidth - 2 * kNotesBoxLeft;
    }
    widths.ruleRight = widths.labelWidth + kLabelLeft;
    return widths;
}

} // namespace PreviewText
