#pragma once
// The balloon tool tips of the main window's toolbar buttons, view buttons and "Tasks To Show" box,
// while "ToolTips" is on. One balloon serves them all; their shared count puts the hint about
// turning them off on every fifth. The balloon closes when the mouse leaves its control (onto any
// background, label or other control), when the box opens or its choice changes.
#include "shell/BalloonTexts.h"

#include <QObject>

class BalloonTip;
class MainToolbar;
class ViewButtons;
class QWidget;
struct AppContext;

class ToolbarBalloons : public QObject {
    Q_OBJECT
public:
    ToolbarBalloons(AppContext& ctx, MainToolbar& toolbar, ViewButtons& viewButtons, QObject* parent);

    BalloonTip* balloon() const { return m_balloon; }
    const BalloonCounter& counter() const { return m_counter; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFor(QWidget* control);

    AppContext& m_ctx;
    MainToolbar& m_toolbar;
    BalloonTip* m_balloon = nullptr;
    BalloonCounter m_counter;
    bool m_inTasksToShow = false; // the mouse is over the box
};
