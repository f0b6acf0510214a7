/*
 * Picks the Incomplete choice, without the box's signals, only when the box has no choice yet.
 */
#include "views/ui/TasksToShowBox.h"

#include "data/Task.h"

#include <QComboBox>
#include <QSignalBlocker>

bool ChooseIncompleteWhenNone(QComboBox& whichTasks) {
    if (whichTasks.currentIndex() >= 0)
        return false;
    const QSignalBlocker block(&whichTasks);
    whichTasks.setCurrentIndex(kShowIncomplete);
    return true;
}
