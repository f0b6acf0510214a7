/*
 * Works out each toolbar control's x: the project buttons at fixed twips, the task controls at
 * fixed twip offsets from Picture2's left edge, and the four right-hand controls with a visibility
 * flag from whether their measured width fits before the toolbar's right reserve.
 */
#include "shell/ToolbarLayout.h"

#include "app/Twips.h"

#include <algorithm>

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
    // Picture2's x goes into twips so each offset adds in twips before one conversion:
    // picture2Left 100 gives base 3315 twips, and the label at 3315 + 3690 = 7005 twips is 467
    // pixels.
    const int baseTwips = picture2Left * kTwipsPerPixel + kTaskBaseTwips;
    const auto at = [baseTwips](int offsetTwips) { return TwipsToPixels(baseTwips + offsetTwips); };
    const int limit = toolbarWidth - TwipsToPixels(kRightReserveTwips);
    const auto place = [&](int offsetTwips, int width) {
        const int x = at(offsetTwips);
        // Strictly less: that label, 90 pixels wide, ends at 557 and is hidden in a 570-pixel
        // toolbar, whose limit is 557.
        return Place{x, x + width < limit};
    };

    Layout l;
    l.cmdNewProject = TwipsToPixels(1800);
    l.cmdEditProject = TwipsToPixels(2520);
    l.cmdDeleteProject = TwipsToPixels(3240);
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
