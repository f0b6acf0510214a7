/*
 * Shows a balloon with a task's reminder time or notes when the mouse rests on an icon in a task
 * grid cell. The constructor links the grid's cell mouse signals to handleMouseMove and
 * handleMouseLeave. handleMouseMove gathers the row, column, icons and cell corner into a
 * HoverInput, and DecideHover picks an action. For a shown balloon, showBalloon moves an invisible
 * anchor widget over the chosen icon place and points the balloon at it. m_lastRow carries the
 * last remembered row from one move to the next, and is updated only when the decision asks for
 * it.
 */
#include "views/ui/TaskHoverBalloon.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/SettingsStore.h"
#include "app/ui/BalloonTip.h"
#include "data/NotesText.h"
#include "views/TaskMarks.h"
#include "views/ui/GridIcons.h"
#include "views/ui/TaskGrid.h"

#include <QTableView>

namespace {
constexpr int kIconPlaceWidth = 20; // the icon places of a cell, from its left edge

// Checks both icon places, because an icon can sit in either place.
bool cellHasIcon(const TaskGrid* grid, int row, const QString& key, int icon) {
    return grid->icon(row, key, 0) == icon || grid->icon(row, key, 1) == icon;
}
} // namespace

// The object is the grid's child, so it goes when the grid goes. The anchor is a child of the
// viewport, so its geometry is in viewport coordinates. It ignores the mouse, so moves over the
// icon still reach the view and keep producing cell events.
TaskHoverBalloon::TaskHoverBalloon(AppContext& ctx, TaskGrid* grid) : QObject(grid), m_ctx(ctx), m_grid(grid) {
    setObjectName(QStringLiteral("TaskHoverBalloon"));
    m_balloon = new BalloonTip(grid);
    m_balloon->setObjectName(QStringLiteral("TaskHoverBalloonTip"));

    m_anchor = new QWidget(grid->view()->viewport());
    m_anchor->setObjectName(QStringLiteral("TaskHoverAnchor"));
    m_anchor->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_anchor->setFocusPolicy(Qt::NoFocus);
    m_anchor->hide();
    // When the balloon closes by itself, the anchor is hidden with it. The QPointer check covers
    // an anchor already destroyed along with the viewport.
    connect(m_balloon, &BalloonTip::closed, this, [this] {
        if (m_anchor)
            m_anchor->hide();
    });

    connect(grid, &TaskGrid::cellMouseMove, this, &TaskHoverBalloon::handleMouseMove);
    connect(grid, &TaskGrid::cellMouseLeave, this, &TaskHoverBalloon::handleMouseLeave);
}

// The balloon and the anchor belong to the grid and the viewport, not to this object, so they are
// deleted here. If their owners already destroyed them, the QPointers are null and the deletes do
// nothing.
TaskHoverBalloon::~TaskHoverBalloon() {
    delete m_balloon;
    delete m_anchor;
}

bool TaskHoverBalloon::isShowing() const {
    return m_balloon && m_balloon->isShowing();
}

void TaskHoverBalloon::hide() {
    if (m_balloon)
        m_balloon->closeBalloon();
    if (m_anchor)
        m_anchor->hide();
}

void TaskHoverBalloon::handleMouseLeave() {
    hide();
}

void TaskHoverBalloon::handleMouseMove(const QPoint& globalPos, int row, const QString& colKey) {
    if (!m_grid)
        return;
    HoverInput in;
    in.row = row;
    // An empty key means the mouse is off the cells, which gives column 0.
    in.col = colKey.isEmpty() ? 0 : m_grid->columnIndex(colKey);
    in.lastHoveredRow = m_lastRow;
    in.showPopupInfo = m_ctx.ShowPopupInfo;
    in.x = globalPos.x();
    in.y = globalPos.y();
    // Icon flags and the cell corner are filled only over a real cell. Off the cells they keep
    // HoverInput's defaults.
    if (in.row > 0 && in.col > 0) {
        in.hasReminderIcon = cellHasIcon(m_grid, row, colKey, kIconReminder);
        in.hasNotesIcon = cellHasIcon(m_grid, row, colKey, kIconNotes);
        const QRect cell = m_grid->cellRect(row, colKey);
        in.cellLeft = cell.left();
        in.cellTop = cell.top();
    }

    const HoverDecision decision = DecideHover(in);
    switch (decision.action) {
    case HoverAction::Hide:
        hide();
        break;
    case HoverAction::ShowReminder: {
        const QDate today = m_ctx.clock->today();
        // 12-hour format is used when there is no settings store.
        const bool use24Hour = m_ctx.settings && m_ctx.settings->read(Key::Use24HourFormat);
        const QString alarm = m_grid->value(row, QStringLiteral("AlarmDateTimeString")).toString();
        showBalloon(row, colKey, Place::First, QStringLiteral("Reminder:"),
                    ReminderBalloonText(alarm, today, use24Hour));
        break;
    }
    case HoverAction::ShowNotes: {
        // A lone notes icon stands in the first place.
        const Place place = in.hasReminderIcon ? Place::Second : Place::First;
        const QString notes = m_grid->value(row, QStringLiteral("TaskNotes")).toString();
        showBalloon(row, colKey, place, QStringLiteral("Notes:"), WrapNotesForPopup(notes));
        break;
    }
    case HoverAction::Nothing:
        break;
    }
    // Only some decisions remember the row, so m_lastRow can lag behind the row under the mouse.
    if (decision.rememberRow)
        m_lastRow = row;
}

void TaskHoverBalloon::showBalloon(int row, const QString& colKey, Place place, const QString& title,
                                   const QString& text) {
    if (!m_balloon || !m_anchor)
        return;
    QWidget* viewport = m_grid->view()->viewport();
    // The cell rectangle is in global coordinates; it is mapped into the viewport below. An empty
    // rectangle shows nothing.
    const QRect cell = m_grid->cellRect(row, colKey);
    if (cell.isEmpty())
        return;
    const QPoint topLeft = viewport->mapFromGlobal(cell.topLeft());
    // The anchor covers one 20-pixel icon place. For a cell whose corner maps to viewport (100,
    // 40) with height 18, the second place gives the anchor (120, 40, 20, 18).
    const int left = topLeft.x() + (place == Place::Second ? kIconPlaceWidth : 0);
    const QRect anchorRect(left, topLeft.y(), kIconPlaceWidth, cell.height());

    const QString shown = NotesForEditing(text);
    // Moves within the same icon arrive again and again. When nothing differs, the balloon is left
    // as it is instead of being shown anew on every move.
    if (m_balloon->isShowing() && m_balloon->control() == m_anchor && m_anchor->geometry() == anchorRect &&
        m_balloon->title() == title && m_balloon->text() == shown)
        return;
    m_anchor->setGeometry(anchorRect);
    m_anchor->show();
    m_balloon->showFor(m_anchor, title, shown);
}
