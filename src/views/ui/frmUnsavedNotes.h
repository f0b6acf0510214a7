#pragma once
// Asked on leaving the program while notes typed in the preview pane are not in the data file:
// "Save Again", "Discard" or "Cancel" (the close box and Esc are Cancel).
#include <QDialog>

class QLabel;
class QPushButton;

class frmUnsavedNotes : public QDialog {
    Q_OBJECT
public:
    enum class Choice { Cancel, SaveAgain, Discard };

    // `count` changes of notes are not saved, the first for `reason`.
    frmUnsavedNotes(int count, const QString& reason, QWidget* parent = nullptr);
    Choice choice() const { return m_choice; }

    QLabel* lblUnsavedNotes = nullptr;
    QPushButton* cmdSaveAgain = nullptr;
    QPushButton* cmdDiscard = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    Choice m_choice = Choice::Cancel;
};
