#include "shell/ui/MainKeys.h"

#include "app/AppContext.h"
#include "app/ui/PictureButton.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/ViewButtons.h"
#include "views/ui/SelectionTint.h"
#include "views/ui/TaskGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>

namespace {
// The keys that mean nothing to a text box and so reach the dispatcher from one: the function keys,
// Ctrl+Shift+A and P, Ctrl+R and U. Enter, Insert, Delete, F2 and the rest stay the text box's.
bool PassesFromTextEntry(int key, Qt::KeyboardModifiers modifiers) {
    modifiers &= ~Qt::KeypadModifier;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return key != Qt::Key_F2;
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return key == Qt::Key_A || key == Qt::Key_P;
    if (modifiers == Qt::ControlModifier)
        return key == Qt::Key_R || key == Qt::Key_U;
    return false;
}

// A key of the dispatcher runs its command when the command is enabled, and is taken either way.
bool TriggerIfEnabled(QAction* command) {
    if (command->isEnabled())
        command->trigger();
    return true;
}
} // namespace

MainKeys::MainKeys(AppContext& ctx, Parts parts) : QObject(&parts.window), m_ctx(ctx), m_parts(parts) {
    setTabOrder();
    TintSelectionWhileUnfocused(&m_parts.projectList);
    // The grids pass their keys on through their key-down event; every other control that Tab
    // reaches has its key presses looked at here first. Key presses, not key releases: a release
    // carries the modifiers still held then, and Ctrl+Shift+A let go of Ctrl first would be lost.
    for (TaskGrid* grid : {m_parts.grids.project, m_parts.grids.grouped, m_parts.grids.ungrouped}) {
        m_grids << grid->view();
        connect(grid, &TaskGrid::keyDown, this, [this](int key, Qt::KeyboardModifiers modifiers, bool* handled) {
            // A key the grid's own view took already (a group toggled by an arrow) stays taken.
            if (!*handled)
                *handled = HandleMainKey(key, modifiers, KeySource::Grid);
        });
    }
    for (QWidget* w : m_parts.window.findChildren<QWidget*>()) {
        if (w->focusPolicy() & Qt::TabFocus)
            w->installEventFilter(this);
    }
}

void MainKeys::setTabOrder() {
    // Left to right along the toolbar, down the view buttons, then the work area: the project list,
    // the grids (one shows at a time) and the preview pane's notes box after them.
    MainToolbar* t = &m_parts.toolbar;
    QList<QWidget*> order = {t->cmdNewProject, t->cmdEditProject, t->cmdDeleteProject, t->cmdNewTask, t->cmdEditTask,
                             t->cmdDeleteTask, t->cmdMoveUp,      t->cmdMoveDown,      t->cmdSearch,  t->cmdAlarms,
                             t->cboWhichTasks, t->cmdPrint,       t->cmdPreviewPane};
    for (PictureButton* b : m_parts.viewButtons.buttons())
        order << b;
    order << &m_parts.projectList << m_parts.grids.project << m_parts.grids.grouped << m_parts.grids.ungrouped;
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainKeys::moveFocus(bool forward) {
    QWidget* from = QApplication::focusWidget();
    if (!from)
        return;
    for (QWidget* w = from;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == from)
            return;
        if (w->window() == &m_parts.window && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
            !w->focusProxy()) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

MainKeys::KeySource MainKeys::sourceOf(QObject* control) const {
    if (m_grids.contains(control))
        return KeySource::Grid;
    if (control == &m_parts.projectList)
        return KeySource::ProjectList;
    if (qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QLineEdit*>(control) ||
        qobject_cast<QComboBox*>(control))
        return KeySource::TextEntry;
    return KeySource::Button;
}

bool MainKeys::enterKey() {
    TaskGrid* grid = GridOfView(m_parts.grids, m_ctx.viewMode);
    QAction* edit = m_parts.menus.mnuEditTask;
    if (!grid || grid->editingAllowed() || !edit->isEnabled())
        return false;
    edit->trigger();
    return true;
}

bool MainKeys::HandleMainKey(int key, Qt::KeyboardModifiers modifiers, KeySource source) {
    // Typing in a text box keeps every key that means something there.
    if (source == KeySource::TextEntry && !PassesFromTextEntry(key, modifiers))
        return false;
    modifiers &= ~Qt::KeypadModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    MainMenus& m = m_parts.menus;
    // Enter with any of Shift, Ctrl and Alt opens the selected task.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && source != KeySource::Button)
        return enterKey();
    // The task keys: Insert adds, F2 opens the selected task, Delete deletes it; F2 in the
    // project list belongs to the project, not to a task.
    if (modifiers == Qt::NoModifier) {
        if (key == Qt::Key_Insert)
            return TriggerIfEnabled(m.mnuNewTask);
        if (key == Qt::Key_F2)
            return TriggerIfEnabled(source == KeySource::ProjectList ? m.mnuRenameProject : m.mnuEditTask);
        if (key == Qt::Key_Delete)
            return TriggerIfEnabled(m.mnuDeleteTask);
    }
    if (modifiers == Qt::ControlModifier) {
        if (key == Qt::Key_Insert)
            return TriggerIfEnabled(m.mnuNewProject);
        if (key == Qt::Key_Delete)
            return TriggerIfEnabled(m.mnuDeleteProject);
        QAction* entry = key == Qt::Key_R ? m.mnuArchiveProject : key == Qt::Key_U ? m.mnuUnarchiveProject : nullptr;
        if (entry) {
            if (entry->isEnabled() && entry->isVisible())
                entry->trigger();
            return true;
        }
    }
    if (key == Qt::Key_A && modifiers == ctrlShift)
        return TriggerIfEnabled(m_ctx.ShowingArchived ? m.mnuSwitchToActive : m.mnuSwitchToArchived);
    if (key == Qt::Key_P && modifiers == ctrlShift)
        return TriggerIfEnabled(m.mnuPreviewPane);
    return false;
}

bool MainKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl+Tab moves on from every control, before the control can take it as a character.
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && (key->modifiers() & Qt::ControlModifier)) {
        moveFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    }
    if (!m_grids.contains(watched) && HandleMainKey(key->key(), key->modifiers(), sourceOf(watched)))
        return true;
    return QObject::eventFilter(watched, event);
}
