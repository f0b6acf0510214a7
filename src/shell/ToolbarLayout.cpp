#include "shell/ToolbarLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTwipsPerPixel = 15;

int Px(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

// Rectangles with negative sizes are made empty at the same place.
QRect Rect(int x, int y, int width, int height) {
    return QRect(x, y, std::max(0, width), std::max(0, height));
}

} // namespace

namespace ToolbarLayout {

namespace {

// Offsets of the task controls from b = Picture2's left + 1815 twips.
constexpr int kTaskBaseTwips = 1815;
constexpr int kEditTaskTwips = 645;
constexpr int kDeleteTaskTwips = 1290;
constexpr int kMoveTwips = 1920;
constexpr int kSearchTwips = 2430;
constexpr int kAlarmsTwips = 3060;
constexpr int kTasksToShowLabelTwips = 3690;
constexpr int kWhichTasksTwips = 3675;
constexpr int kPrintTwips = 5180;
constexpr int kPreviewPaneTwips = 5825;
constexpr int kRightReserveTwips = 195;

} // namespace

Layout LayOut(int picture2Left, int toolbarWidth, const HideableWidths& widths) {
    const int baseTwips = picture2Left * kTwipsPerPixel + kTaskBaseTwips;
    const auto at = [baseTwips](int offsetTwips) { return Px(baseTwips + offsetTwips); };
    const int limit = toolbarWidth - Px(kRightReserveTwips);
    const auto place = [&](int offsetTwips, int width) {
        const int x = at(offsetTwips);
        return Place{x, x + width < limit};
    };

    Layout l;
    l.cmdNewProject = Px(1800);
    l.cmdEditProject = Px(2520);
    l.cmdDeleteProject = Px(3240);
    l.cmdNewTask = at(0);
    l.cmdEditTask = at(kEditTaskTwips);
    l.cmdDeleteTask = at(kDeleteTaskTwips);
    l.cmdMoveUp = at(kMoveTwips);
    l.cmdMoveDown = at(kMoveTwips);
    l.cmdSearch = at(kSearchTwips);
    l.cmdAlarms = at(kAlarmsTwips);
    l.tasksToShowLabel = place(kTasksToShowLabelTwips, widths.tasksToShowLabel);
    l.cboWhichTasks = place(kWhichTasksTwips, widths.cboWhichTasks);
    l.cmdPrint = place(kPrintTwips, widths.cmdPrint);
    l.cmdPreviewPane = place(kPreviewPaneTwips, widths.cmdPreviewPane);
    return l;
}

} // namespace ToolbarLayout

namespace WorkAreaGeometry {

namespace {
constexpr int kLeftTwips = 1760;
constexpr int kTopTwips = 840;
constexpr int kRightOverhangTwips = 120;
constexpr int kHeaderHeightTwips = 285;
} // namespace

QRect WorkArea(QSize client, int statusBarHeight) {
    const int left = Px(kLeftTwips);
    const int top = Px(kTopTwips);
    return Rect(left, top, client.width() - left + Px(kRightOverhangTwips), client.height() - top - statusBarHeight);
}

PanelRects ProjectListPanel(QSize panel) {
    return {Rect(Px(-45), 0, panel.width() + Px(60), Px(kHeaderHeightTwips)),
            Rect(Px(90), Px(300), panel.width() - Px(120), panel.height() - Px(375))};
}

PanelRects ProjectGridPanel(QSize panel) {
    return {Rect(Px(-45), 0, panel.width() + Px(60), Px(kHeaderHeightTwips)),
            Rect(Px(-15), Px(kHeaderHeightTwips), panel.width() - Px(150), panel.height() - Px(345))};
}

PanelRects GridPanel(QSize panel) {
    const int gridTop = Px(kHeaderHeightTwips);
    return {Rect(0, 0, panel.width() - Px(60), Px(kHeaderHeightTwips)),
            Rect(0, gridTop, panel.width() - Px(165), panel.height() - gridTop - Px(75))};
}

QRect PreviewPane(int holder, QSize holderSize) {
    if (holder == 0)
        return Rect(Px(60), Px(60), holderSize.width() - Px(270), holderSize.height() - Px(210));
    return Rect(Px(60), Px(90), holderSize.width() - Px(270), holderSize.height() - Px(180));
}

} // namespace WorkAreaGeometry
