#pragma once
// The balloons of the main window's toolbar, view buttons and "Tasks To Show" box: their titles and
// texts, and the shared count that puts the hint about turning them off on every fifth one.
#include <QString>

struct BalloonText {
    QString title;
    QString text; // lines separated by "\n"
};

// The balloon of a control by its name ("cmdNewTask", "cmdMode3", "cboWhichTasks"); an empty
// title for a control without one. The view buttons of the grouped-by-context and by-assignee
// views carry the user's words; the preview-pane button says what a click does now.
BalloonText BalloonFor(const QString& controlName, const QString& contextWord, const QString& assigneeWord,
                       bool previewPaneShown);

// The count of balloons shown, 0 to 4, shared by every control of the window.
class BalloonCounter {
public:
    // Counts one balloon and returns its text: every fifth one gets the hint lines.
    QString count(const QString& text);
    int value() const { return m_count; }

private:
    int m_count = 0;
};
