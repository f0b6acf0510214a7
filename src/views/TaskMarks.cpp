#include "views/TaskMarks.h"

#include "app/TextLength.h"
#include "data/DateStrings.h"
#include "data/NotesText.h"

#include <QLocale>
#include <QStringList>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
constexpr int kWrapWidth = 60;
constexpr int kMaxPopupLines = 15;

// Text after the last line break of the text built so far.
qsizetype currentLineLength(const QString& text) {
    const qsizetype at = text.lastIndexOf(kCrLf);
    return at < 0 ? text.size() : text.size() - (at + kCrLf.size());
}

// One notes line longer than the wrap width, rebuilt word by word.
QString wrapLongLine(const QString& line) {
    const QStringList words = line.split(QLatin1Char(' '));
    QString out;
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString word = words.at(i);
        if (word.size() > kWrapWidth) {
            while (word.size() > kWrapWidth) {
                const QString part = CutToLength(word, kWrapWidth);
                out += part + kCrLf;
                word.remove(0, part.size());
            }
            // The rest of a cut word stands like a short word, but the line's last word gets no
            // blank after it.
            out += word;
            if (i + 1 == words.size())
                break;
            out += QLatin1Char(' ');
        } else {
            out += word + QLatin1Char(' ');
        }
        if (currentLineLength(out) > kWrapWidth)
            out += kCrLf;
    }
    if (out.endsWith(kCrLf))
        out.chop(kCrLf.size());
    return out;
}

// A trimmed date string: a whole day number, optionally followed by either decimal separator and
// the digits of the time of day.
// A day number, optionally followed by "." or "," and the fraction's digits.
bool looksLikeDateString(const QString& trimmed) {
    int i = trimmed.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int digitsFrom = i;
    while (i < trimmed.size() && trimmed.at(i).isDigit())
        ++i;
    if (i == digitsFrom)
        return false;
    if (i < trimmed.size() && (trimmed.at(i) == QLatin1Char('.') || trimmed.at(i) == QLatin1Char(','))) {
        ++i;
        while (i < trimmed.size() && trimmed.at(i).isDigit())
            ++i;
    }
    return i == trimmed.size();
}

QString englishWeekday(int dayOfWeek) {
    static const char* const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? QString::fromLatin1(names[dayOfWeek - 1]) : QString();
}
} // namespace

QString WrapNotesForPopup(QString notes) {
    // Lines end in CR LF in the data file; a lone LF or CR (from editors of this platform) ends a
    // line as well.
    QStringList lines = NotesForEditing(notes).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.size() > kWrapWidth)
            line = wrapLongLine(line);
    }
    QString text = lines.join(kCrLf);
    if (text.startsWith(kCrLf))
        text.remove(0, kCrLf.size());

    const QStringList shown = text.split(kCrLf);
    if (shown.size() <= kMaxPopupLines)
        return text;
    QString cut;
    for (int i = 0; i < kMaxPopupLines; ++i)
        cut += shown.at(i) + kCrLf;
    return cut + QStringLiteral("--------") + kCrLf + QStringLiteral("[more]");
}

QString ReminderBalloonText(const QString& alarmDateTimeString, QDate today, bool use24Hour) {
    const QDateTime when = DecodeDateString(alarmDateTimeString);
    // AM and PM are written as such whatever the user's language, like the rest of the text.
    const QString time =
        QLocale::c().toString(when.time(), use24Hour ? QStringLiteral("h:mm") : QStringLiteral("h:mm AP"));
    const QDate day = when.date();
    if (day == today)
        return time + QStringLiteral(" Today");
    if (day == today.addDays(1))
        return time + QStringLiteral(" Tomorrow");
    return time + QStringLiteral(" on ") + QLocale().toString(day, QLocale::ShortFormat) + QStringLiteral(" (") +
           englishWeekday(day.dayOfWeek()) + QLatin1Char(')');
}

bool IsTrueValue(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return false;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok && number != 0;
    }
    default: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        return ok ? number != 0 : value.toBool();
    }
    }
}

bool IsOverdue(bool completed, const QString& dueText, QDate today) {
    if (completed)
        return false;
    const QString trimmed = dueText.trimmed();
    if (trimmed.isEmpty() || !looksLikeDateString(trimmed) || IsNoDateString(trimmed))
        return false;
    const QDateTime due = DecodeDateString(trimmed);
    return due.isValid() && !IsNoDate(due) && due.date() < today;
}

bool IsOverdueValue(bool completed, const QVariant& dueValue, QDate today) {
    if (completed || dueValue.isNull() || !dueValue.isValid())
        return false;
    switch (dueValue.metaType().id()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        const QDate due = dueValue.toDate();
        return due.isValid() && due != DateFromDayNumber(kNoDateDay) && due < today;
    }
    default:
        return IsOverdue(completed, dueValue.toString(), today);
    }
}

bool HoldsDueDate(const QVariant& dueValue) {
    if (dueValue.isNull() || !dueValue.isValid())
        return false;
    switch (dueValue.metaType().id()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return dueValue.toDate().isValid();
    default: {
        const QString trimmed = dueValue.toString().trimmed();
        return !trimmed.isEmpty() && looksLikeDateString(trimmed) && DecodeDateString(trimmed).isValid();
    }
    }
}

QVariant DueDateCellValue(const QString& dueText) {
    const QString trimmed = dueText.trimmed();
    if (trimmed.isEmpty() || IsNoDateString(trimmed))
        return {};
    if (!looksLikeDateString(trimmed))
        return dueText;
    const QDate due = DecodeDateOnly(trimmed);
    if (!due.isValid())
        return dueText;
    // A fraction too small to make a second still means "no date".
    if (due == DateFromDayNumber(kNoDateDay) && IsNoDate(DecodeDateString(trimmed)))
        return {};
    return due;
}

QString DueDateStringFromCell(const QVariant& cellValue) {
    if (cellValue.isNull() || !cellValue.isValid())
        return NoDateString();
    switch (cellValue.metaType().id()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        const QDate date = cellValue.toDate();
        return date.isValid() ? EncodeDateString(date) : NoDateString();
    }
    default: {
        const QString text = cellValue.toString();
        return text.trimmed().isEmpty() ? NoDateString() : text;
    }
    }
}

HoverDecision DecideHover(const HoverInput& in) {
    if (in.row == 0 || in.col == 0)
        return {HoverAction::Hide, false};
    if (in.row != in.lastHoveredRow || (!in.hasReminderIcon && !in.hasNotesIcon))
        return {HoverAction::Hide, true};
    if (!in.showPopupInfo)
        return {HoverAction::Nothing, false};

    const bool zone1 = in.x < in.cellLeft + 19 && in.y < in.cellTop + 17;
    const bool zone2 = in.cellLeft + 21 < in.x && in.x < in.cellLeft + 40;
    // Outside both icon places the balloon goes; every way on from here then either shows it
    // again or stops.
    const HoverAction outside = zone1 || zone2 ? HoverAction::Nothing : HoverAction::Hide;

    if (in.hasReminderIcon || !in.hasNotesIcon) {
        if (in.hasReminderIcon && zone1)
            return {HoverAction::ShowReminder, true};
        if (!in.hasNotesIcon || !zone2)
            return {HoverAction::Hide, false};
        return {HoverAction::ShowNotes, true};
    }
    if (zone1)
        return {HoverAction::ShowNotes, true};
    return {outside, false};
}
