#pragma once
// The preferences the options window shows, read from and written to the settings store. The
// window remembers the values it loaded and writes back only those the user changed.
#include <QString>

class SettingsStore;

struct OptionValues {
    bool startAtLogIn = false;
    bool exitToTray = true;
    bool minToTray = false;
    bool toolTips = true;
    bool tipOfTheDay = true;
    bool followTasks = true;
    bool showPopupInfo = true;
    bool overdueRed = true;
    bool inCellEditing = true;
    bool crossOut = true;
    bool use24HourFormat = false;
    int naNum = 2; // 1 to 3
    QString contextColName = QStringLiteral("Context");
    QString assigneeColName = QStringLiteral("Assignee");
};

// Every option with its default where the store has none. Whether Orvane starts at log-in is not
// read here: the autostart entry itself says so (see frmOptions).
OptionValues ReadOptionValues(const SettingsStore& settings);

// The words for the two custom columns hold at most this many characters.
inline constexpr int kColumnWordMaxLength = 10;
// A custom column word as typed: empty or only spaces gives the default word.
QString ColumnWordOrDefault(const QString& typed, const QString& defaultWord);

// The next-actions count after one step of its up-down control, kept within 1 to 3.
int StepNextActionCount(int count, bool up);

// The quotations of the options window, numbered 1 to kQuotationCount: the words, two line breaks,
// "- " and the author.
inline constexpr int kQuotationCount = 20;
QString Quotation(int number);
