#pragma once
// The tips of the tip-of-the-day window: one tip per line of the tips file, numbered from 1 in file
// order, and the stepping through them that remembers the last tip shown in the "LastTip" setting.
#include <QString>
#include <QStringList>

class SettingsStore;

// The file the tips are read from; it lives beside the program.
inline const QString kTipsFileName = QStringLiteral("ORVATIPS.TXT");

// The text shown instead of a tip when the tips file is missing.
QString MissingTipsFileText();

class TipNavigation {
public:
    explicit TipNavigation(SettingsStore& settings);

    // Reads every line of the file as one tip. Returns false (and holds no tips) when the file is
    // missing, cannot be read or holds no line at all.
    bool load(const QString& path);
    void setTips(const QStringList& tips);

    bool hasTips() const { return !m_tips.isEmpty(); }
    int count() const { return static_cast<int>(m_tips.size()); }
    const QStringList& tips() const { return m_tips; }

    // The number of the tip shown (1 to count), 0 before the first step or without tips.
    int current() const { return m_current; }
    // The text to show: the current tip, or the missing-file text when there are no tips.
    QString currentText() const;

    // One step forwards or backwards from the tip stored in "LastTip", which is updated. Without
    // tips nothing changes and nothing is written. Return the number of the tip now current.
    int next();
    int previous();

private:
    int step(int delta);

    SettingsStore& m_settings;
    QStringList m_tips;
    int m_current = 0;
};
