/*
 * Shows or hides a per-grid notice label for a failed read. The label is a direct child of the
 * grid, found again by its object name. It is created on first need together with a NoticePlacer
 * that resizes it whenever the grid resizes. After that it is only hidden and shown, never
 * deleted.
 */
#include "views/ui/ViewReadNotice.h"

#include "views/ui/TaskGrid.h"

#include <QEvent>
#include <QLabel>

const char* const kViewNotReadName = "lblViewNotRead";

namespace {
// Keeps the notice across the grid's width, below its header row.
class NoticePlacer : public QObject {
public:
    // The placer is the notice's child, so it goes with the label. It filters the grid's events to
    // catch resizes.
    NoticePlacer(QLabel* notice, TaskGrid* grid) : QObject(notice), m_notice(notice), m_grid(grid) {
        grid->installEventFilter(this);
        place();
    }
    void place() {
        const int top = 28;
        // The label starts 8 pixels in and is 16 narrower than the grid, leaving 8 on each side. A
        // grid narrower than 16 gives width 0, and the height is at least 40.
        m_notice->setGeometry(8, top, qMax(m_grid->width() - 16, 0), qMax(m_notice->sizeHint().height(), 40));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_grid && event->type() == QEvent::Resize)
            place();
        // The event is not consumed, so the grid still handles its own resize.
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel* m_notice;
    TaskGrid* m_grid;
};

QLabel* noticeOf(const TaskGrid* grid) {
    return grid->findChild<QLabel*>(QLatin1String(kViewNotReadName), Qt::FindDirectChildrenOnly);
}
} // namespace

QString ViewNotReadText() {
    return QStringLiteral("[The data file is in use by another program, so these tasks could not be read. "
                          "Try again in a moment.]");
}

void SetViewNotRead(TaskGrid* grid, bool notRead) {
    QLabel* notice = noticeOf(grid);
    if (!notRead) {
        if (notice)
            notice->hide();
        return;
    }
    // The label is created only once per grid. Later calls reuse it.
    if (!notice) {
        notice = new QLabel(ViewNotReadText(), grid);
        notice->setObjectName(QLatin1String(kViewNotReadName));
        notice->setAlignment(Qt::AlignCenter);
        notice->setWordWrap(true);
        notice->setAutoFillBackground(true);
        notice->setBackgroundRole(QPalette::Base);
        new NoticePlacer(notice, grid);
    }
    notice->show();
    // Raised so it stays above the grid's other children.
    notice->raise();
}

bool IsViewNotRead(const TaskGrid* grid) {
    const QLabel* notice = noticeOf(grid);
    return notice && !notice->isHidden();
}
