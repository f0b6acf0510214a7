#include "capture/ui/BrainDumpEdit.h"

#include "app/Seams.h"
#include "capture/BrainDumpText.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCursor>

namespace {
// Whether a key would type its text into the box: what the text editor inserts for a key that is
// no shortcut. Ctrl and Ctrl+Shift chords never type; AltGr (Ctrl+Alt) does.
bool typesText(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    if (c.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}
} // namespace

BrainDumpEdit::BrainDumpEdit(Sounds* sounds, QWidget* parent) : QPlainTextEdit(parent), m_sounds(sounds) {}

bool BrainDumpEdit::admits(int from, int to, const QString& typed) {
    if (TypingFits(toPlainText(), from, to, typed))
        return true;
    if (m_sounds)
        m_sounds->beep();
    return false;
}

void BrainDumpEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool alwaysPasses = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Backspace;
    if (!alwaysPasses && typesText(event)) {
        const QTextCursor cursor = textCursor();
        // Typing over the selection, or in overwrite mode over the next character of the line.
        int to = cursor.selectionEnd();
        if (overwriteMode() && !cursor.hasSelection() && !cursor.atBlockEnd())
            ++to;
        if (!admits(cursor.selectionStart(), to, event->text())) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void BrainDumpEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (!commit.isEmpty()) {
        const QTextCursor cursor = textCursor();
        int from = cursor.selectionStart();
        int to = cursor.selectionEnd();
        if (event->replacementLength() > 0 || event->replacementStart() != 0) {
            from = cursor.position() + event->replacementStart();
            to = from + event->replacementLength();
        }
        if (!admits(from, to, commit)) {
            // The composition ends without its text.
            QInputMethodEvent refused(QString(), {});
            QPlainTextEdit::inputMethodEvent(&refused);
            event->accept();
            return;
        }
    }
    QPlainTextEdit::inputMethodEvent(event);
}
