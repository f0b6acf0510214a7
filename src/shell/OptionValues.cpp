/*
 * Reads the options window's values from the settings store and holds small helpers for its
 * controls: blank column words, the next-actions up-down step and the numbered quotations.
 * startAtLogIn is not read, so it keeps its false default.
 */
#include "shell/OptionValues.h"

#include "app/SettingsStore.h"

#include <algorithm>
#include <iterator>

OptionValues ReadOptionValues(const SettingsStore& s) {
    OptionValues v;
    // Each field takes what the store returns for its key.
    v.exitToTray = s.read(Key::ExitToTray);
    v.minToTray = s.read(Key::MinToTray);
    v.toolTips = s.read(Key::ToolTips);
    v.tipOfTheDay = s.read(Key::TipOfTheDay);
    v.followTasks = s.read(Key::FollowTasks);
    v.showPopupInfo = s.read(Key::ShowPopupInfo);
    v.overdueRed = s.read(Key::OverdueRed);
    v.inCellEditing = s.read(Key::InCellEditing);
    v.crossOut = s.read(Key::CrossOut);
    v.use24HourFormat = s.read(Key::Use24HourFormat);
    v.naNum = s.read(Key::NANum);
    v.contextColName = s.read(Key::ContextColName);
    v.assigneeColName = s.read(Key::AssigneeColName);
    return v;
}

QString ColumnWordOrDefault(const QString& typed, const QString& defaultWord) {
    // A word that is not blank is returned as typed, untrimmed: " Home " stays " Home ", while "
    // " gives the default.
    return typed.trimmed().isEmpty() ? defaultWord : typed;
}

int StepNextActionCount(int count, bool up) {
    // Kept within the key's own minimum and maximum; with a maximum of 3, stepping up from 3 gives
    // 3.
    return std::clamp(count + (up ? 1 : -1), Key::NANum.minimum, Key::NANum.maximum);
}

namespace {
struct Quote {
    const char* words;
    const char* author;
};
const Quote kQuotes[kQuotationCount] = {
    {"Lost time is never found again.", "Benjamin Franklin"},
    {"The key is not to prioritize what's on your schedule, but to schedule your priorities.", "Stephen Covey"},
    {"Until we can manage time, we can manage nothing else.", "Peter Drucker"},
    {"Time is what we want most, but what we use worst.", "William Penn"},
    {"Do not wait; the time will never be just right.", "Napoleon Hill"},
    {"Well begun is half done.", "Aristotle"},
    {"It is not enough to be busy. The question is: what are we busy about?", "Henry David Thoreau"},
    {"Nothing is particularly hard if you divide it into small jobs.", "Henry Ford"},
    {"The way to get started is to quit talking and begin doing.", "Walt Disney"},
    {"You will never find time for anything. If you want time you must make it.", "Charles Buxton"},
    {"Never leave that till tomorrow which you can do today.", "Benjamin Franklin"},
    {"Your mind is for having ideas, not holding them.", "David Allen"},
    {"Efficiency is doing things right; effectiveness is doing the right things.", "Peter Drucker"},
    {"Dost thou love life? Then do not squander time, for that's the stuff life is made of.", "Benjamin Franklin"},
    {"Procrastination is the thief of time.", "Edward Young"},
    {"Determine never to be idle. No person will have occasion to complain of the want of time who never "
     "loses any.",
     "Thomas Jefferson"},
    {"Action is the foundational key to all success.", "Pablo Picasso"},
    {"The secret of getting ahead is getting started.", "Mark Twain"},
    {"Ordinary people think merely of spending time. Great people think of using it.", "Arthur Schopenhauer"},
    {"What may be done at any time will be done at no time.", "Scottish proverb"},
};
static_assert(std::size(kQuotes) == kQuotationCount);
} // namespace

QString Quotation(int number) {
    // Numbers outside 1 to kQuotationCount are clamped before the 0-based index is taken: 0 gives
    // the first quotation and 25 the last.
    const Quote& q = kQuotes[std::clamp(number, 1, kQuotationCount) - 1];
    return QString::fromUtf8(q.words) + QStringLiteral("\n\n- ") + QString::fromUtf8(q.author);
}
