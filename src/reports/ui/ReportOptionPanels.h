#pragma once
// The six option panels of the report dialog, one above the other in one place: the chosen report's
// panel shows and is enabled, the others are disabled. Controls carry their names; the arrays of
// option buttons and check boxes carry their index after an underscore (optWhichTasks1_2,
// ckOptCol0_3).
#include "reports/ReportOptions.h"

#include <QStackedWidget>
#include <array>

class Clock;
class DatePicker;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QToolButton;

class ReportOptionPanels : public QStackedWidget {
    Q_OBJECT
public:
    // The date pickers start on today by the clock.
    explicit ReportOptionPanels(const Clock& clock, QWidget* parent = nullptr);

    // The check box captions of the context and assignee columns, each word in double quotation marks.
    void setColumnWords(const QString& contextWord, const QString& assigneeWord);
    // Ticks the optional columns of all four groups.
    void setColumnDefaults(const OptionalColumns& ticked);
    // Brings the report's panel to the top; the grouped all-task reports also show their list text
    // and hide the check box of their own grouping field.
    void showPanelFor(ReportKind kind, const QString& listText);
    // The options the panel of the report holds now.
    ReportOptions optionsFor(ReportKind kind) const;

    // Panel 0
    QLabel* lblNumNAs = nullptr;
    QToolButton* cmdNumNAsUp = nullptr;
    QToolButton* cmdNumNAsDown = nullptr;
    // Panel 1
    QComboBox* cboWhichProject = nullptr;
    std::array<QRadioButton*, 3> optWhichTasks1{};
    // Panel 2
    QLabel* lblGroupName = nullptr;
    std::array<QRadioButton*, 3> optWhichTasks2{};
    // Panel 3
    DatePicker* dtpCompletedFromDate = nullptr;
    DatePicker* dtpCompletedToDate = nullptr;
    std::array<QRadioButton*, 2> optSortBy{};
    QCheckBox* ckIncludeArchive3 = nullptr;
    // Panel 4
    std::array<QRadioButton*, 3> optWhichProjects{};
    std::array<QRadioButton*, 2> optProjectSortOrder{};
    // Panel 5
    std::array<QRadioButton*, 2> optOverdueSortOrder{};
    QCheckBox* ckIncludeArchive5 = nullptr;

private:
    QWidget* nextActionsPanel();
    QWidget* singleProjectPanel();
    QWidget* allTasksPanel();
    QWidget* completedPanel(const Clock& clock);
    QWidget* projectListPanel();
    QWidget* overduePanel();
    QWidget* optionalColumnsBox(int panel, QWidget* parent);
    void stepNextActionCount(int step);
    void sortByClicked();

    // ckOptCol0..ckOptCol5 by panel; null where a panel has no such box.
    std::array<std::array<QCheckBox*, 4>, 6> m_columns{};
};
