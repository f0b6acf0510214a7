#pragma once
// The brain dump's text box: typing stops at 80 characters a line, whether the text comes from a
// key, a dead key or an input method; a refused character sounds the beep. Enter, Backspace and
// everything that is not typing (pasting, dropping, deleting) always pass, so a pasted line may
// be longer.
#include <QPlainTextEdit>

class Sounds;

class BrainDumpEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit BrainDumpEdit(Sounds* sounds, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Whether `typed`, put in place of [from, to), keeps the lines it touches within the limit;
    // beeps when it does not.
    bool admits(int from, int to, const QString& typed);

    Sounds* m_sounds;
};
