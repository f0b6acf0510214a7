#pragma once
// The search's result window: the tasks that match the criteria, each of which opens in the task
// dialog (Open Task, the pop-up menu, a double click). The buttons wake half a second after the
// window opened, so that a key still held from the query window does not act here.
#include "data/SearchStore.h"

#include "app/ui/DialogBase.h"
#include <functional>

struct AppContext;
class PictureButton;
class QLabel;
class QMenu;
class QAction;
class QTimer;
class TaskGrid;

class frmSearchResults : public DialogBase {
    Q_OBJECT
public:
    static constexpr int kEnableDelayMs = 500;
    static constexpr int kMinimumWidth = 860;

    // `editTaskCommand` is the main window's edit command, which opens the task that DialogMessage
    // names with "Open:" and returns when the task dialog has closed.
    frmSearchResults(AppContext& ctx, const SearchCriteria& criteria, std::function<void()> editTaskCommand,
                     QWidget* parent = nullptr);

    // Fills the grid with the tasks that match the criteria and marks their rows.
    void RunSearch();
    // Reads the current row's task from the data file again after the task dialog closed. A task
    // that is gone from the file leaves the results.
    void RefreshResultRow();
    // Wakes the buttons (the timer calls it half a second after loading).
    void EnableResultButtons();

    TaskGrid* grdSearchResults = nullptr;
    QLabel* txtNoData = nullptr;
    PictureButton* cmdOpenTask = nullptr;
    PictureButton* cmdNewSearch = nullptr;
    PictureButton* cmdDone = nullptr;
    QMenu* mnuPopup = nullptr;
    QAction* mnuOpenTask = nullptr;
    QTimer* tmrEnableOpen = nullptr;

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void setUpGrid();
    // As wide as the fitted columns need, within the screen.
    void fitWidthToColumns();
    void openTask(int row);
    void removeGoneRow(int row);
    void showNoData(bool none);
    void finish(const QString& message);

    AppContext& m_ctx;
    SearchCriteria m_criteria;
    std::function<void()> m_editTaskCommand;
};
