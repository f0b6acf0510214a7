/*
 * Builds the report dialog's stack of option panels, one page per panel number: 0 next actions, 1
 * single project, 2 all tasks, 3 completed, 4 project list, 5 overdue. All controls are created in
 * the constructor and kept as members. showPanelFor enables and shows only the chosen report's
 * panel, and optionsFor later reads the controls back into one ReportOptions. Panels 0, 1, 2 and 5
 * each get their own optional-column boxes in m_columns, which setColumnWords and
 * setColumnDefaults update together.
 */
#include "reports/ui/ReportOptionPanels.h"

#include "app/ui/CaptionText.h"
#include "app/ui/DatePicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Vertical spacing in pixels between the rows of option buttons and check boxes.
constexpr int kOptionRowSpacing = 2;

// Gives each control of an array its own object name from the base name and position, such as
// optWhichTasks1_2 for the third button.
QString indexedName(const QString& name, int index) {
    return name + QLatin1Char('_') + QString::number(index);
}

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* note(const QString& text, QWidget* parent) {
    // Only the text is escaped, so the bold "Note:" stays markup while any "<" or "&" in the text
    // shows literally.
    auto* label = new QLabel(QStringLiteral("<b>Note:</b> ") + text.toHtmlEscaped(), parent);
    label->setWordWrap(true);
    return label;
}

// An array of option buttons in a titled box, the chosen one checked.
template <std::size_t N>
QGroupBox* optionBox(const QString& title, const QString& name, const QStringList& captions, int chosen,
                     std::array<QRadioButton*, N>& buttons, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(kOptionRowSpacing);
    for (std::size_t i = 0; i < N; ++i) {
        // captions must hold at least N entries; the buttons are children of the box.
        buttons[i] = new QRadioButton(captions.at(int(i)), box);
        buttons[i]->setObjectName(indexedName(name, int(i)));
        // A chosen index outside 0..N-1 leaves every button unchecked.
        buttons[i]->setChecked(int(i) == chosen);
        layout->addWidget(buttons[i]);
    }
    return box;
}

template <std::size_t N> int checkedIndex(const std::array<QRadioButton*, N>& buttons) {
    for (std::size_t i = 0; i < N; ++i) {
        if (buttons[i]->isChecked())
            return int(i);
    }
    // With no button checked, the first option (0) is reported.
    return 0;
}

// The page's layout is handed back through the out-parameter so each panel builder can add its
// rows to it.
QWidget* panelPage(QWidget* parent, QVBoxLayout** layout) {
    auto* page = new QWidget(parent);
    *layout = new QVBoxLayout(page);
    (*layout)->setContentsMargins(6, 6, 6, 6);
    return page;
}
} // namespace

// The order of this array fixes each panel's stack index, which must match OptionsPanelOf and the
// numbers passed to optionalColumnsBox. Every panel starts disabled until showPanelFor enables the
// chosen one.
ReportOptionPanels::ReportOptionPanels(const Clock& clock, QWidget* parent) : QStackedWidget(parent) {
    setObjectName(QStringLiteral("picReportOptions"));
    const std::array<QWidget*, 6> panels = {nextActionsPanel(),    singleProjectPanel(), allTasksPanel(),
                                            completedPanel(clock), projectListPanel(),   overduePanel()};
    for (int i = 0; i < int(panels.size()); ++i) {
        panels[i]->setObjectName(indexedName(QStringLiteral("picReportOptions"), i));
        panels[i]->setEnabled(false);
        addWidget(panels[i]);
    }
}

QWidget* ReportOptionPanels::optionalColumnsBox(int panel, QWidget* parent) {
    auto* box = new QGroupBox(QStringLiteral("Optional Columns"), parent);
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(kOptionRowSpacing);
    // The quoted context and assignee captions stand until setColumnWords replaces them with the
    // program's words.
    const QStringList captions{QStringLiteral("\"Context\""), QStringLiteral(" Importance"),
                               QStringLiteral(" Due Date"), QStringLiteral("\"Assignee\"")};
    const QString name = QStringLiteral("ckOptCol%1").arg(panel);
    for (int i = 0; i < 4; ++i) {
        // optionsFor treats this missing box as unticked for panel 5.
        if (panel == 5 && i == kOptDueDate)
            continue; // the overdue report always shows its due dates
        auto* check = new QCheckBox(captions.at(i), box);
        check->setObjectName(indexedName(name, i));
        // Every box starts ticked; setColumnDefaults later sets them from the current view.
        check->setChecked(true);
        layout->addWidget(check);
        // Stored by panel and column so optionsFor, setColumnWords, setColumnDefaults and
        // showPanelFor can reach it.
        m_columns[panel][i] = check;
    }
    layout->addStretch();
    return box;
}

QWidget* ReportOptionPanels::nextActionsPanel() {
    QVBoxLayout* layout = nullptr;
    QWidget* page = panelPage(this, &layout);
    layout->addWidget(heading(
        QStringLiteral("This report shows your highest priority (incomplete) tasks, grouped by project."), page));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Show top"), page));
    // The count lives only in this label's text and starts at 1; stepNextActionCount changes it
    // and optionsFor reads it back.
    lblNumNAs = new QLabel(QStringLiteral("1"), page);
    lblNumNAs->setObjectName(QStringLiteral("lblNumNAs"));
    lblNumNAs->setAlignment(Qt::AlignCenter);
    lblNumNAs->setMinimumWidth(20);
    lblNumNAs->setFrameShape(QFrame::StyledPanel);
    row->addWidget(lblNumNAs);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    cmdNumNAsUp = new QToolButton(page);
    cmdNumNAsUp->setObjectName(QStringLiteral("cmdNumNAsUp"));
    cmdNumNAsUp->setArrowType(Qt::UpArrow);
    cmdNumNAsUp->setAccessibleName(QStringLiteral("More tasks per project"));
    cmdNumNAsDown = new QToolButton(page);
    cmdNumNAsDown->setObjectName(QStringLiteral("cmdNumNAsDown"));
    cmdNumNAsDown->setArrowType(Qt::DownArrow);
    cmdNumNAsDown->setAccessibleName(QStringLiteral("Fewer tasks per project"));
    for (QToolButton* b : {cmdNumNAsUp, cmdNumNAsDown}) {
        // The two arrow buttons stack into a small up/down pair beside the label; StrongFocus lets
        // them take focus by tab and by click.
        b->setFixedSize(18, 11);
        b->setFocusPolicy(Qt::StrongFocus);
        arrows->addWidget(b);
    }
    row->addLayout(arrows);
    row->addWidget(new QLabel(QStringLiteral("Task(s) per project."), page));
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(optionalColumnsBox(0, page));
    layout->addStretch();
    connect(cmdNumNAsUp, &QToolButton::clicked, this, [this] { stepNextActionCount(1); });
    connect(cmdNumNAsDown, &QToolButton::clicked, this, [this] { stepNextActionCount(-1); });
    return page;
}

void ReportOptionPanels::stepNextActionCount(int step) {
    // Clamped to 1..3: Up at 3 and Down at 1 change nothing. A label text that is not a number
    // reads as 0, so Up then gives 1.
    const int n = std::clamp(lblNumNAs->text().toInt() + step, 1, 3);
    lblNumNAs->setText(QString::number(n));
}

QWidget* ReportOptionPanels::singleProjectPanel() {
    QVBoxLayout* layout = nullptr;
    QWidget* page = panelPage(this, &layout);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Project:"), page);
    cboWhichProject = new QComboBox(page);
    cboWhichProject->setObjectName(QStringLiteral("cboWhichProject"));
    label->setBuddy(cboWhichProject);
    row->addWidget(label);
    row->addWidget(cboWhichProject, 1);
    layout->addLayout(row);
    auto* boxes = new QHBoxLayout;
    // The single-project panel starts on All Tasks (2); optionsFor turns the checked index into a
    // TasksToShow value.
    boxes->addWidget(
        optionBox(QStringLiteral("Tasks to Show"), QStringLiteral("optWhichTasks1"),
                  {QStringLiteral("Incomplete Tasks"), QStringLiteral("Completed Tasks"), QStringLiteral("All Tasks")},
                  2, optWhichTasks1, page),
        0, Qt::AlignTop);
    boxes->addWidget(optionalColumnsBox(1, page));
    layout->addLayout(boxes);
    layout->addWidget(note(QStringLiteral("This report is sorted first by completion status, then by task order "
                                          "(from Project View.)"),
                           page));
    layout->addStretch();
    return page;
}

QWidget* ReportOptionPanels::allTasksPanel() {
    QVBoxLayout* layout = nullptr;
    QWidget* page = panelPage(this, &layout);
    // Empty until showPanelFor puts the chosen report's list text in it.
    lblGroupName = heading(QString(), page);
    lblGroupName->setObjectName(QStringLiteral("lblGroupName"));
    layout->addWidget(lblGroupName);
    auto* boxes = new QHBoxLayout;
    // The all-tasks panel starts on Incomplete Tasks (0), unlike the single-project panel.
    boxes->addWidget(
        optionBox(QStringLiteral("Tasks to Show"), QStringLiteral("optWhichTasks2"),
                  {QStringLiteral("Incomplete Tasks"), QStringLiteral("Completed Tasks"), QStringLiteral("All Tasks")},
                  0, optWhichTasks2, page),
        0, Qt::AlignTop);
    boxes->addWidget(optionalColumnsBox(2, page));
    layout->addLayout(boxes);
    layout->addWidget(note(QStringLiteral("This report does NOT include tasks from archived projects."), page));
    layout->addStretch();
    return page;
}

QWidget* ReportOptionPanels::completedPanel(const Clock& clock) {
    QVBoxLayout* layout = nullptr;
    QWidget* page = panelPage(this, &layout);
    layout->addWidget(heading(QStringLiteral("Completed Tasks Report"), page));
    layout->addWidget(new QLabel(QStringLiteral("Show Tasks Completed Between:"), page));
    auto* dates = new QHBoxLayout;
    dtpCompletedFromDate = new DatePicker(clock, page);
    dtpCompletedFromDate->setObjectName(QStringLiteral("dtpCompletedFromDate"));
    dtpCompletedToDate = new DatePicker(clock, page);
    dtpCompletedToDate->setObjectName(QStringLiteral("dtpCompletedToDate"));
    dates->addWidget(dtpCompletedFromDate);
    dates->addWidget(new QLabel(QStringLiteral("and"), page));
    dates->addWidget(dtpCompletedToDate);
    dates->addStretch();
    // Neither picker may be left without a date.
    for (DatePicker* picker : {dtpCompletedFromDate, dtpCompletedToDate})
        picker->setUnsetAllowed(false);
    layout->addLayout(dates);
    // Untitled box; grouping by completion date (0) is checked first.
    layout->addWidget(optionBox(QString(), QStringLiteral("optSortBy"),
                                {QStringLiteral("Group by Completion Date"), QStringLiteral("Group by Project")}, 0,
                                optSortBy, page));
    ckIncludeArchive3 = new QCheckBox(QStringLiteral("Include Tasks From Archived Projects"), page);
    ckIncludeArchive3->setObjectName(QStringLiteral("ckIncludeArchive3"));
    ckIncludeArchive3->setChecked(true);
    // Starts ticked and disabled, as sortByClicked sets it for grouping by completion date; only
    // choosing Group by Project enables it.
    ckIncludeArchive3->setEnabled(false);
    layout->addWidget(ckIncludeArchive3);
    layout->addStretch();
    // clicked fires only on user action, not when setChecked changes a button, so only a click
    // re-applies the archive rule.
    for (QRadioButton* b : optSortBy)
        connect(b, &QRadioButton::clicked, this, &ReportOptionPanels::sortByClicked);
    return page;
}

void ReportOptionPanels::sortByClicked() {
    // Grouped by completion date the archived projects always count; grouped by project it is a choice.
    const bool byProject = optSortBy[1]->isChecked();
    // Every click re-ticks the box, so switching to grouping by project starts with archived tasks
    // included.
    ckIncludeArchive3->setChecked(true);
    ckIncludeArchive3->setEnabled(byProject);
}

QWidget* ReportOptionPanels::projectListPanel() {
    QVBoxLayout* layout = nullptr;
    QWidget* page = panelPage(this, &layout);
    layout->addWidget(heading(QStringLiteral("Project List (Detailed)"), page));
    auto* boxes = new QHBoxLayout;
    // The checked index becomes a ProjectsToShow value in optionsFor; Active Projects (0) is
    // checked first.
    boxes->addWidget(optionBox(QStringLiteral("Projects to Show"), QStringLiteral("optWhichProjects"),
                               {QStringLiteral("Active Projects"), QStringLiteral("Archived Projects"),
                                QStringLiteral("All Projects")},
                               0, optWhichProjects, page),
                     0, Qt::AlignTop);
    boxes->addWidget(optionBox(QStringLiteral("Sort Order"), QStringLiteral("optProjectSortOrder"),
                               {QStringLiteral("Like Project View"), QStringLiteral("Alphabetical")}, 0,
                               optProjectSortOrder, page),
                     0, Qt::AlignTop);
    boxes->addStretch();
    layout->addLayout(boxes);
    layout->addWidget(note(QStringLiteral("Active projects (white background) will always be listed before archived "
                                          "projects (gray background)"),
                           page));
    layout->addStretch();
    return page;
}

QWidget* ReportOptionPanels::overduePanel() {
    QVBoxLayout* layout = nullptr;
    QWidget* page = panelPage(this, &layout);
    layout->addWidget(heading(QStringLiteral("Overdue Tasks Report"), page));
    auto* boxes = new QHBoxLayout;
    // By Due Date (1) is checked first; optionsFor reads only whether Alphabetical (0) is checked.
    boxes->addWidget(optionBox(QStringLiteral("Sort Order"), QStringLiteral("optOverdueSortOrder"),
                               {QStringLiteral("Alphabetical"), QStringLiteral("by Due Date")}, 1, optOverdueSortOrder,
                               page),
                     0, Qt::AlignTop);
    boxes->addWidget(optionalColumnsBox(5, page));
    layout->addLayout(boxes);
    ckIncludeArchive5 = new QCheckBox(QStringLiteral("Include Tasks From Archived Projects"), page);
    ckIncludeArchive5->setObjectName(QStringLiteral("ckIncludeArchive5"));
    // Hidden and never ticked here, yet optionsFor reads it for panel 5, so the overdue report
    // gets includeArchived as this box holds it, unchecked by default.
    ckIncludeArchive5->setVisible(false);
    layout->addWidget(ckIncludeArchive5);
    layout->addWidget(new QLabel(QStringLiteral("<b>Note:</b> This report is grouped by project."), page));
    layout->addStretch();
    return page;
}

void ReportOptionPanels::setColumnWords(const QString& contextWord, const QString& assigneeWord) {
    // A caption's "&" would mark an access key: the word shows as typed.
    const auto quoted = [](QString word) { return QLatin1Char('"') + AsCaption(word) + QLatin1Char('"'); };
    // Each panel's boxes are renamed alike; a panel without a context or assignee box is skipped.
    for (const auto& group : m_columns) {
        if (QCheckBox* context = group[kOptContext])
            context->setText(quoted(contextWord));
        if (QCheckBox* assignee = group[kOptAssignee])
            assignee->setText(quoted(assigneeWord));
    }
}

void ReportOptionPanels::setColumnDefaults(const OptionalColumns& ticked) {
    for (const auto& group : m_columns) {
        for (int i = 0; i < 4; ++i) {
            // Skips missing boxes, such as the overdue panel's due date, so its tick in ticked is
            // ignored there.
            if (group[i])
                group[i]->setChecked(ticked[i]);
        }
    }
}

void ReportOptionPanels::showPanelFor(ReportKind kind, const QString& listText) {
    const int panel = OptionsPanelOf(kind);
    // Only the chosen panel is enabled, so only its controls take input.
    for (int i = 0; i < count(); ++i)
        widget(i)->setEnabled(i == panel);
    setCurrentIndex(panel);
    // The rest applies only to the reports isAllTasksReport accepts, which use panel 2.
    if (!isAllTasksReport(kind))
        return;
    lblGroupName->setText(listText);
    // The report's own grouping field is the group's title, never a column.
    const int grouped = GroupedOptionalColumn(kind);
    // Every call sets all four boxes, so switching reports shows again a box hidden before.
    // Example: ByImportance gives grouped 1 and hides the Importance box; a kind with grouped -1
    // shows all four.
    for (int i = 0; i < 4; ++i)
        m_columns[2][i]->setVisible(i != grouped);
}

ReportOptions ReportOptionPanels::optionsFor(ReportKind kind) const {
    // Every field is read from its control whatever the kind, so fields of other panels carry
    // those controls' current values.
    ReportOptions o;
    o.kind = kind;
    const int panel = OptionsPanelOf(kind);
    // For panels 3 and 4 the columns keep ReportOptions' default of all four ticked.
    if (panel == 0 || panel == 1 || panel == 2 || panel == 5) {
        for (int i = 0; i < 4; ++i)
            o.columns[i] = m_columns[panel][i] && m_columns[panel][i]->isChecked();
    }
    o.projectName = cboWhichProject->currentText();
    // Every panel but 1 reads the all-tasks buttons.
    o.tasksToShow = static_cast<TasksToShow>(panel == 1 ? checkedIndex(optWhichTasks1) : checkedIndex(optWhichTasks2));
    // Clamped again, so the result stays within 1..3.
    o.nextActionCount = std::clamp(lblNumNAs->text().toInt(), 1, 3);
    // An unset picker gives a null QDate.
    o.completedFrom = dtpCompletedFromDate->date().value_or(QDate());
    o.completedTo = dtpCompletedToDate->date().value_or(QDate());
    o.groupByProject = optSortBy[1]->isChecked();
    // The overdue panel reads its hidden box; every other kind reads the completed panel's box.
    o.includeArchived = panel == 5 ? ckIncludeArchive5->isChecked() : ckIncludeArchive3->isChecked();
    o.projects = static_cast<ProjectsToShow>(checkedIndex(optWhichProjects));
    // alphabetical is true when Alphabetical (1) is chosen; for the overdue sort, Alphabetical is
    // button 0 instead.
    o.alphabetical = optProjectSortOrder[1]->isChecked();
    o.overdueAlphabetical = optOverdueSortOrder[0]->isChecked();
    return o;
}
