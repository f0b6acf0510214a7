/*
 * Creates the toolbar's picture buttons and the "Tasks To Show" label and box, then moves them to
 * the positions ToolbarLayout::LayOut computes, and paints the background and dividers itself.
 * layOut reads the hideable controls' widths, so the constructor must size them first. layOut also
 * stores the task panel's x, which paintEvent reads.
 */
#include "shell/ui/MainToolbar.h"

#include "shell/ToolbarLayout.h"
#include "app/ui/PictureButton.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>

namespace {
// One full-size button slot in pixels; promote and demote each take half its height.
constexpr int kButtonWidth = 42;
constexpr int kButtonHeight = 42;
constexpr int kTop = 7;
} // namespace

MainToolbar::MainToolbar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picToolbar"));
    cmdNewProject = makeButton("cmdNewProject", "project_new", QStringLiteral("Add"));
    cmdEditProject = makeButton("cmdEditProject", "project_rename", QStringLiteral("Rename"));
    cmdDeleteProject = makeButton("cmdDeleteProject", "project_delete", QStringLiteral("Delete"));
    cmdNewTask = makeButton("cmdNewTask", "task_new", QStringLiteral("Add"));
    cmdEditTask = makeButton("cmdEditTask", "task_edit", QStringLiteral("Edit"));
    cmdDeleteTask = makeButton("cmdDeleteTask", "task_delete", QStringLiteral("Delete"));
    cmdMoveUp = makeButton("cmdMoveUp", "move_up", QString());
    cmdMoveDown = makeButton("cmdMoveDown", "move_down", QString());
    cmdSearch = makeButton("cmdSearch", "search", QStringLiteral("Find"));
    cmdAlarms = makeButton("cmdAlarms", "alarms", QStringLiteral("Alarms"));
    cmdPrint = makeButton("cmdPrint", "print", QStringLiteral("Print"));
    cmdPreviewPane = makeButton("cmdPreviewPane", "preview_pane", QStringLiteral("Preview"));
    cmdPreviewPane->setCheckable(true);
    // makeButton gave these two an empty caption, so their screen-reader names are set here.
    cmdMoveUp->setAccessibleName(QStringLiteral("Promote"));
    cmdMoveDown->setAccessibleName(QStringLiteral("Demote"));
    for (PictureButton* b : {cmdMoveUp, cmdMoveDown}) {
        b->setIconSize(QSize(18, 18));
        // 32 by 21 pixels, so the pair stacks inside one 42-pixel slot (see layOut).
        b->resize(kButtonWidth - 10, kButtonHeight / 2);
    }

    lblWhichTasks = new QLabel(QStringLiteral("Tasks To Show:"), this);
    lblWhichTasks->setObjectName(QStringLiteral("lblWhichTasks"));
    lblWhichTasks->adjustSize();
    cboWhichTasks = new QComboBox(this);
    cboWhichTasks->setObjectName(QStringLiteral("cboWhichTasks"));
    cboWhichTasks->addItems({QStringLiteral("Incomplete"), QStringLiteral("Completed"), QStringLiteral("All Tasks")});
    // Index -1 leaves the box showing no choice until an index is set.
    cboWhichTasks->setCurrentIndex(-1);
    cboWhichTasks->resize(100, cboWhichTasks->sizeHint().height());
    // 57 pixels is kTop 7, a 42-pixel button, and 8 below it.
    setFixedHeight(57);
}

// Icons load from the resource path :/icons/<icon>.svg; Tab-only focus means a mouse click does
// not move keyboard focus to the button.
PictureButton* MainToolbar::makeButton(const char* name, const char* icon, const QString& caption) {
    // Picture-only buttons: the toolbar is too tight for captions; the caption names the button for
    // screen readers.
    auto* b = new PictureButton(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))), QString(), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(caption);
    b->setIconSize(QSize(28, 28));
    b->setFocusPolicy(Qt::TabFocus);
    b->resize(kButtonWidth, kButtonHeight);
    return b;
}

// The twelve buttons in creation order; the label and box are not included.
QList<PictureButton*> MainToolbar::buttons() const {
    return {cmdNewProject, cmdEditProject, cmdDeleteProject, cmdNewTask, cmdEditTask, cmdDeleteTask, cmdMoveUp,
            cmdMoveDown,   cmdSearch,      cmdAlarms,        cmdPrint,   cmdPreviewPane};
}

// Passes the four hideable controls' current widths, the panel x and the toolbar width to
// ToolbarLayout::LayOut, then moves each control to its returned x; the last four also take the
// returned visibility.
void MainToolbar::layOut(int picture2Left) {
    m_picture2Left = picture2Left;
    ToolbarLayout::HideableWidths widths;
    widths.tasksToShowLabel = lblWhichTasks->width();
    widths.cboWhichTasks = cboWhichTasks->width();
    widths.cmdPrint = cmdPrint->width();
    widths.cmdPreviewPane = cmdPreviewPane->width();
    const ToolbarLayout::Layout l = ToolbarLayout::LayOut(picture2Left, width(), widths);
    cmdNewProject->move(l.cmdNewProject, kTop);
    cmdEditProject->move(l.cmdEditProject, kTop);
    cmdDeleteProject->move(l.cmdDeleteProject, kTop);
    cmdNewTask->move(l.cmdNewTask, kTop);
    cmdEditTask->move(l.cmdEditTask, kTop);
    cmdDeleteTask->move(l.cmdDeleteTask, kTop);
    cmdMoveUp->move(l.cmdMoveUp, kTop);
    // Demote sits half a button lower: promote spans y 7 to 28 and demote 28 to 49.
    cmdMoveDown->move(l.cmdMoveDown, kTop + kButtonHeight / 2);
    cmdSearch->move(l.cmdSearch, kTop);
    cmdAlarms->move(l.cmdAlarms, kTop);
    // The label sits above the box, both centred on the toolbar's height together.
    const int labelTop = (height() - lblWhichTasks->height() - cboWhichTasks->height() - 2) / 2;
    // With a 16-pixel label and a 22-pixel box, (57 - 16 - 22 - 2) / 2 = 8, so the label is at y 8
    // and the box at 8 + 16 + 2 = 26.
    lblWhichTasks->move(l.tasksToShowLabel.x, labelTop);
    lblWhichTasks->setVisible(l.tasksToShowLabel.visible);
    cboWhichTasks->move(l.cboWhichTasks.x, labelTop + lblWhichTasks->height() + 2);
    cboWhichTasks->setVisible(l.cboWhichTasks.visible);
    cmdPrint->move(l.cmdPrint.x, kTop);
    cmdPrint->setVisible(l.cmdPrint.visible);
    cmdPreviewPane->move(l.cmdPreviewPane.x, kTop);
    cmdPreviewPane->setVisible(l.cmdPreviewPane.visible);
}

// Fills a vertical gradient from slightly lighter to slightly darker than the window colour, then
// draws a darker line along the bottom pixel row.
void MainToolbar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor base = palette().color(QPalette::Window);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, base.lighter(106));
    g.setColorAt(1, base.darker(104));
    p.fillRect(rect(), g);
    p.setPen(base.darker(125));
    p.drawLine(0, height() - 1, width(), height() - 1);
    // Thin dividers between the project group, the task group and the rest.
    p.setPen(base.darker(115));
    const int x1 = cmdDeleteProject->geometry().right() + 6;
    p.drawLine(x1, 8, x1, height() - 9);
    // The second divider needs a positive panel x from layOut, and is drawn only when it lies more
    // than 4 pixels right of the first.
    if (m_picture2Left > 0) {
        const int x2 = cmdNewTask->x() - 6;
        if (x2 > x1 + 4)
            p.drawLine(x2, 8, x2, height() - 9);
    }
}
