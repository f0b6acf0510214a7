#pragma once
// The balloon that shows a task's reminder time or its notes while the mouse rests on the reminder
// or notes icon of its description cell. One object serves one task grid: it follows the grid's
// mouse moves over cells and hides the balloon when the mouse leaves a cell. From the second move
// within a row, the first icon place shows "Reminder:" (or "Notes:" for a lone notes icon) and the
// second place "Notes:". Nothing shows while the hover pop-ups are switched off.
#include <QObject>
#include <QPointer>

class BalloonTip;
class QPoint;
class QWidget;
class TaskGrid;
struct AppContext;

class TaskHoverBalloon : public QObject {
    Q_OBJECT
public:
    // Lives as long as the grid (it is the grid's child).
    TaskHoverBalloon(AppContext& ctx, TaskGrid* grid);
    ~TaskHoverBalloon() override;

    TaskGrid* grid() const { return m_grid; }
    BalloonTip* balloon() const { return m_balloon; }
    int lastHoveredRow() const { return m_lastRow; }
    bool isShowing() const;

public Q_SLOTS:
    // The grid's cell mouse move: global position, row and column key (0 and empty off the cells).
    void handleMouseMove(const QPoint& globalPos, int row, const QString& colKey);
    void handleMouseLeave();
    // Hides the balloon (mode switches, "Tasks To Show", the preview toggle, the title labels).
    void hide();

private:
    enum class Place { First, Second };
    void showBalloon(int row, const QString& colKey, Place place, const QString& title, const QString& text);

    AppContext& m_ctx;
    QPointer<TaskGrid> m_grid;
    QPointer<BalloonTip> m_balloon;
    // An invisible widget over the icon the balloon points at.
    QPointer<QWidget> m_anchor;
    int m_lastRow = 0;
};
