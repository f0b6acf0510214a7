/*
 * Runs the task dialog in three modes: adding a task, adding a brain-dump task captured as one
 * line, and editing a stored task. The mode comes from DialogMessage at construction. initialise
 * reads any existing task first, then fills the boxes from the stores or from the main window's
 * TaskDialogView. offerListEntries then adds "New Project..." and "Edit List..." wherever the view
 * offers a window for them. Choosing one of those entries runs its window and refills the box, but
 * merely browsing a closed box does not. OK checks the project, writes through TaskStore (insert
 * or rewrite), hands the result to reloadAfterSave and closes; every exit empties DialogMessage.
 */
#include "operations/ui/frmAddEditTask.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "app/SettingsKeys.h"
#include "app/SettingsStore.h"
#include "app/TextLength.h"
#include "app/ui/CaptionText.h"
#include "app/ui/DatePicker.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/LengthLimit.h"
#include "app/ui/Look.h"
#include "app/ui/PictureButton.h"
#include "app/ui/SelectAllOnFocus.h"
#include "data/DataFailures.h"
#include "data/TaskStore.h"
#include "operations/ui/TaskDialogBoxes.h"
#include "views/GridColumns.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kAddCaption = QStringLiteral(" Add New Task");
const QString kBrainDumpCaption = QStringLiteral(" Add New (Brain Dump) Task");
const QString kEditCaption = QStringLiteral(" Edit Task");
const QString kNewFrame = QStringLiteral("New Task Details");
const QString kEditFrame = QStringLiteral("Edit Task Details");
const QString kNoTask = QStringLiteral("Error 305cr - Please contact Velmora Technical Support.");
const QString kNoTaskOnSave = QStringLiteral("Error 531 - Please contact Velmora.");
const QString kSelectProject = QStringLiteral("Please select a project to save this task under.");
const QString kNeedsName = QStringLiteral("Task must have a description (name).");
const QString kNotSaved = QStringLiteral("The task was not saved.");
const QString kCancelBrainDump =
    QStringLiteral("If you cancel out of this dialog, this brain dump task won't be added to your task list. "
                   "Are you sure you want to cancel?");
const QString kCancelBrainDumpTitle = QStringLiteral("Are you sure?");
const QStringList kImportances{QString(), QStringLiteral("1 - High"), QStringLiteral("2 - Medium"),
                               QStringLiteral("3 - Low")};
const QTime kDefaultReminderTime(8, 0);

// The buddy lets the label's access key move focus to its field.
QLabel* fieldLabel(const QString& text, const QString& name, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}
} // namespace

// The steps run in a fixed order. The widgets exist before the signals are joined, and the boxes
// are filled before the list entries go in. The blank-entry choice comes last, so it sees the
// final lists. initialise may set m_refused and return early, which leaves the boxes unfilled.
frmAddEditTask::frmAddEditTask(AppContext& ctx, const TaskDialogView& view,
                               std::function<void(const SavedTask&)> reloadAfterSave, QWidget* parent)
    : DialogBase(ctx, kHelpTopic, parent), m_ctx(ctx), m_view(view), m_reloadAfterSave(std::move(reloadAfterSave)) {
    setObjectName(QStringLiteral("frmAddEditTask"));
    setWindowTitle(kAddCaption);
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    setModal(true);
    // Resizable for long notes, but a modal window that could be minimised would leave the main
    // window blocked behind nothing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildUi();
    connect(ckReminder, &QCheckBox::toggled, this, &frmAddEditTask::showReminder);
    connect(txtNotes, &QPlainTextEdit::textChanged, this, &frmAddEditTask::limitNotes);
    connect(cmdTimeStamp, &PictureButton::clicked, this, &frmAddEditTask::insertTimeStamp);
    connect(cmdSave, &PictureButton::clicked, this, &frmAddEditTask::save);
    connect(cmdCancel, &PictureButton::clicked, this, &frmAddEditTask::reject);
    for (QComboBox* box : {cboProject, cboContext, cboAssignee}) {
        box->installEventFilter(this);
        // activated is acted on only outside eventFilter's browsing. While m_browsing is set, a
        // key or wheel step onto "New Project..." or "Edit List..." just changes the shown entry.
        connect(box, &QComboBox::activated, this, [this, box](int index) {
            if (!m_browsing)
                entryChosen(box, index);
        });
    }
    initialise();
    offerListEntries();
    // A box left without a choice shows its blank entry instead, which looks the same and saves the
    // same empty text; the arrow keys then move on from the blank entry to the first real one.
    for (QComboBox* box : {cboImportance, cboContext, cboAssignee}) {
        // The check on item 0 leaves unselected any box whose first entry is not blank.
        if (box->currentIndex() < 0 && box->count() > 0 && box->itemText(0).isEmpty())
            box->setCurrentIndex(0);
    }
}

void frmAddEditTask::buildUi() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    fraTask = new FramedPanel(kNewFrame, this);
    fraTask->setObjectName(QStringLiteral("fraTask"));
    fraTask->setBodyColor(Look::kPanelBody);
    outer->addWidget(fraTask);

    txtTaskName = new QLineEdit(fraTask);
    txtTaskName->setObjectName(QStringLiteral("txtTaskName"));
    LimitLength(txtTaskName, kTaskNameMaxLength);
    SelectAllOnFocus(txtTaskName);
    cboProject = new QComboBox(fraTask);
    cboProject->setObjectName(QStringLiteral("cboProject"));
    cboImportance = new QComboBox(fraTask);
    cboImportance->setObjectName(QStringLiteral("cboImportance"));
    FillBox(cboImportance, kImportances);
    cboContext = new QComboBox(fraTask);
    cboContext->setObjectName(QStringLiteral("cboContext"));
    cboAssignee = new QComboBox(fraTask);
    cboAssignee->setObjectName(QStringLiteral("cboAssignee"));
    dtpDueDate = new DatePicker(*m_ctx.clock, fraTask);
    dtpDueDate->setObjectName(QStringLiteral("dtpDueDate"));
    ckReminder = new QCheckBox(QStringLiteral("&Reminder:"), fraTask);
    ckReminder->setObjectName(QStringLiteral("ckReminder"));
    dtpReminderDate = new DatePicker(*m_ctx.clock, fraTask);
    dtpReminderDate->setObjectName(QStringLiteral("dtpReminderDate"));
    dtpReminderDate->setUnsetAllowed(false);
    dtpReminderTime = new QTimeEdit(fraTask);
    dtpReminderTime->setObjectName(QStringLiteral("dtpReminderTime"));
    // Without settings, the 12-hour format is used. The same setting decides the time stamp's
    // format in insertTimeStamp.
    dtpReminderTime->setDisplayFormat(m_ctx.settings && m_ctx.settings->read(Key::Use24HourFormat)
                                          ? QStringLiteral("H:mm")
                                          : QStringLiteral("h:mm AP"));
    txtNotes = new QPlainTextEdit(fraTask);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the notes instead of typing a tab, so the tab order below carries on to the
    // buttons.
    txtNotes->setTabChangesFocus(true);
    txtNotes->installEventFilter(this);
    cmdTimeStamp = new PictureButton(QStringLiteral("Insert Date/&Time Stamp"), fraTask);
    cmdTimeStamp->setObjectName(QStringLiteral("cmdTimeStamp"));
    cmdTimeStamp->setAutoDefault(false);
    ckCompleted = new QCheckBox(QStringLiteral("Co&mpleted"), fraTask);
    ckCompleted->setObjectName(QStringLiteral("ckCompleted"));
    for (QCheckBox* box : {ckReminder, ckCompleted}) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, Look::kPanelBody);
        box->setPalette(palette);
    }

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->setVerticalSpacing(8);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    fields->addWidget(fieldLabel(QStringLiteral("&Description:"), QStringLiteral("lblTaskName"), txtTaskName, fraTask),
                      0, 0, right);
    fields->addWidget(txtTaskName, 0, 1, 1, 3);
    fields->addWidget(fieldLabel(QStringLiteral("&Project:"), QStringLiteral("lblProject"), cboProject, fraTask), 1, 0,
                      right);
    fields->addWidget(cboProject, 1, 1);
    fields->addWidget(
        fieldLabel(QStringLiteral("&Importance:"), QStringLiteral("lblImportance"), cboImportance, fraTask), 1, 2,
        right);
    fields->addWidget(cboImportance, 1, 3);
    // The access keys: fixed ones above and below, and the first free letter of the two column
    // words the user may have chosen.
    QString taken = QStringLiteral("DPIURNTMOE");
    // `taken` lists the access keys that the fixed captions already use: Description, Project,
    // Importance, dUe, Reminder, Notes, Time stamp, coMpleted, OK and cancEl. The context and
    // assignee captions each get a letter outside these.
    lblContext = fieldLabel(AsCaptionWithAccessKey(m_ctx.ContextColName + QLatin1Char(':'), taken),
                            QStringLiteral("lblContext"), cboContext, fraTask);
    fields->addWidget(lblContext, 2, 0, right);
    fields->addWidget(cboContext, 2, 1);
    lblAssignee = fieldLabel(AsCaptionWithAccessKey(m_ctx.AssigneeColName + QLatin1Char(':'), taken),
                             QStringLiteral("lblAssignee"), cboAssignee, fraTask);
    fields->addWidget(lblAssignee, 2, 2, right);
    fields->addWidget(cboAssignee, 2, 3);
    fields->addWidget(
        fieldLabel(QStringLiteral("D&ue Date:"), QStringLiteral("lblDueDate"), dtpDueDate->checkBox(), fraTask), 3, 0,
        right);
    fields->addWidget(dtpDueDate, 3, 1);
    // The reminder's date and time come and go with its check box; the layout keeps their room.
    for (QWidget* w : {static_cast<QWidget*>(dtpReminderDate), static_cast<QWidget*>(dtpReminderTime)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    auto* reminderRow = new QHBoxLayout;
    reminderRow->setSpacing(4);
    reminderRow->addWidget(dtpReminderDate, 1);
    reminderRow->addWidget(dtpReminderTime);
    fields->addWidget(ckReminder, 3, 2, right);
    fields->addLayout(reminderRow, 3, 3);
    fields->addWidget(fieldLabel(QStringLiteral("&Notes:"), QStringLiteral("lblNotes"), txtNotes, fraTask), 4, 0,
                      Qt::AlignRight | Qt::AlignTop);
    fields->addWidget(txtNotes, 4, 1, 1, 3);
    fields->setRowStretch(4, 1);
    fraTask->contentLayout()->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(cmdTimeStamp);
    buttons->addSpacing(12);
    buttons->addWidget(ckCompleted);
    buttons->addStretch();
    cmdSave = new PictureButton(QStringLiteral("&OK"), fraTask);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setDefault(true);
    cmdCancel = new PictureButton(QStringLiteral("Canc&el"), fraTask);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    for (PictureButton* b : {cmdSave, cmdCancel}) {
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }
    fraTask->contentLayout()->addSpacing(6);
    fraTask->contentLayout()->addLayout(buttons);

    // Tab moves through these widgets in this order. The date pickers are chained through their
    // check box and date edit.
    QWidget* order[] = {txtTaskName,
                        cboProject,
                        cboImportance,
                        cboContext,
                        cboAssignee,
                        dtpDueDate->checkBox(),
                        dtpDueDate->dateEdit(),
                        ckReminder,
                        dtpReminderDate->dateEdit(),
                        dtpReminderTime,
                        txtNotes,
                        cmdTimeStamp,
                        ckCompleted,
                        cmdSave,
                        cmdCancel};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    resize(620, 420);
}

// ---- Initialisation ------------------------------------------------------------------------------

void frmAddEditTask::initialise() {
    // DialogMessage holds Marker::Add, Marker::AddBD followed by the captured line, Marker::Edit,
    // or a TaskID written in digits.
    const QString message = m_ctx.DialogMessage;
    m_brainDump = m_saving = m_notesUsed = false;
    // An existing task is read first: the one on the current row ("Edit") or the one named by its
    // TaskID. Its TaskID is taken now, so that a reload while the dialog is open cannot change
    // which task is saved.
    if (message != Marker::Add && !message.startsWith(Marker::AddBD)) {
        m_mode = message;
        bool isNumber = false;
        const qint64 id = message.toLongLong(&isNumber);
        // "Edit" takes the view's current task, and any other text that parses as a number is a
        // TaskID. Anything else leaves m_taskId unset and no task is read.
        if (message == Marker::Edit && m_view.currentTaskId)
            m_taskId = m_view.currentTaskId;
        else if (isNumber)
            m_taskId = TaskId(id);
        if (m_taskId) {
            // The busy-file warning is given here only when a data read failure had already been
            // shown before this lookup. m_refused then ends initialisation with every box
            // unfilled.
            const bool toldBefore = m_ctx.DataReadFailureShown;
            TaskStore::Lookup found = TaskStore(m_ctx).lookUp(*m_taskId);
            if (found.unread) {
                // A busy file says nothing about the task: opened without it, the dialog would
                // save a blank task in its place.
                if (toldBefore)
                    m_ctx.messages->warning(DataFileInUseText(m_ctx.DataFilePath));
                m_refused = true;
                return;
            }
            m_read = std::move(found.task);
        }
    }
    LoadContextList(m_ctx, cboContext);
    LoadAssigneeList(m_ctx, cboAssignee);

    if (message.startsWith(Marker::AddBD)) {
        m_mode = Marker::Add;
        initialiseNew(kBrainDumpCaption);
        // TaskFromCapturedLine splits the text after the AddBD marker into the task's name and its
        // notes.
        const CapturedTask captured = TaskFromCapturedLine(message.mid(Marker::AddBD.size()));
        txtTaskName->setText(captured.name);
        txtNotes->setPlainText(NotesForEditing(captured.notes));
        // In the project view, the box lists the main window's shown projects with none chosen,
        // and only there does Cancel ask first (m_brainDump). Elsewhere the box lists the active
        // projects. m_dropDownOnShow opens the list once the window is active.
        if (m_ctx.viewMode == ViewMode::Project) {
            m_brainDump = true;
            fillProjectFromList(false);
        } else {
            LoadActiveProjectList(m_ctx, cboProject);
        }
        m_dropDownOnShow = true;
        return;
    }
    if (message == Marker::Add) {
        m_mode = Marker::Add;
        initialiseNew(kAddCaption);
        // In the project view, the list's selected row is chosen by index. Elsewhere the current
        // project is matched by name, ignoring letter case, and none is chosen when it is not
        // among the active projects.
        if (m_ctx.viewMode == ViewMode::Project) {
            fillProjectFromList(true);
        } else {
            LoadActiveProjectList(m_ctx, cboProject);
            SelectEntry(cboProject, m_view.currentProjectName);
        }
        txtTaskName->setFocus();
        return;
    }

    const std::optional<Task>& task = m_read;
    // Two cases end here: a TaskID that names no task, and "Edit" without a current task. The
    // dialog then opens blank, and saving it only warns and closes.
    if (!task) {
        m_ctx.messages->warning(kNoTask);
        LoadActiveProjectList(m_ctx, cboProject);
        clearReminder();
        return;
    }
    setWindowTitle(kEditCaption);
    fraTask->setCaption(kEditFrame);
    // The project box has three sources. "Edit" in the project view takes the shown list with its
    // selected row. A TaskID opened while search results are open takes every project, archived
    // ones too. The rest take the active projects and select the task's project by name.
    if (message == Marker::Edit && m_ctx.viewMode == ViewMode::Project)
        fillProjectFromList(true);
    else if (message != Marker::Edit && m_view.searchResultsOpen) {
        m_projectSource = ProjectSource::All;
        LoadAllProjectList(m_ctx, cboProject);
    } else
        LoadActiveProjectList(m_ctx, cboProject);
    if (message != Marker::Edit || m_ctx.viewMode != ViewMode::Project)
        SelectEntry(cboProject, task->projectName);
    fillFromTask(*task, message == Marker::Edit);
    // m_shownReminder keeps the reminder as first shown, so form() can tell whether the user
    // changed it.
    m_shownReminder = reminderShown();
    txtTaskName->setFocus();
}

void frmAddEditTask::offerListEntries() {
    const TaskDialogListWindows& w = m_view.listWindows;
    // Inserting before the selected entry keeps it selected.
    if (w.newProject)
        cboProject->insertItem(0, kNewProjectEntry);
    // The empty entry stays at index 0 of the context and assignee boxes, and "Edit List..." goes
    // to index 1 after it. listChosen and chosenText look for it there.
    if (w.editContexts)
        cboContext->insertItem(1, kEditListEntry);
    if (w.editAssignees)
        cboAssignee->insertItem(1, kEditListEntry);
}

void frmAddEditTask::entryChosen(QComboBox* box, int index) {
    if (box == cboProject)
        projectChosen(index);
    else
        listChosen(box, index);
}

void frmAddEditTask::projectChosen(int index) {
    const TaskDialogListWindows& w = m_view.listWindows;
    // Acts only when the window is offered and row 0 still holds "New Project...".
    if (!w.newProject || index != 0 || cboProject->itemText(0) != kNewProjectEntry)
        return;
    // The new-project window is opened again each time it returns true; the loop ends when it
    // returns false.
    while (w.newProject()) {
    }
    // The box is refilled with the active projects, whatever it listed before, and nothing is
    // chosen.
    refillProjectBox(ProjectSource::Active);
    // A project added, or the name window cancelled: the user picks the project now.
    if (m_ctx.DialogMessage.isEmpty())
        DropDownProjectList(cboProject);
    if (w.projectsChanged)
        w.projectsChanged();
    cboProject->setFocus(Qt::OtherFocusReason);
}

void frmAddEditTask::listChosen(QComboBox* box, int index) {
    const bool contexts = box == cboContext;
    const std::function<void()>& window = contexts ? m_view.listWindows.editContexts : m_view.listWindows.editAssignees;
    // Acts only for "Edit List..." at index 1, and only when its window is offered. After the
    // window, the list is reloaded from the store and the entry is put back at 1. The selection is
    // then taken from the current row's task as it is stored now. It stays empty when there is no
    // such task or its value is not listed.
    if (!window || index != 1 || box->itemText(1) != kEditListEntry)
        return;
    window();
    if (contexts)
        LoadContextList(m_ctx, box);
    else
        LoadAssigneeList(m_ctx, box);
    box->insertItem(1, kEditListEntry);
    box->setCurrentIndex(-1);
    // The entry of the current row's task, as the list now holds it.
    if (m_view.currentTaskId) {
        if (const std::optional<Task> task = TaskStore(m_ctx).task(*m_view.currentTaskId))
            SelectEntry(box, contexts ? task->context : task->assignee);
    }
}

void frmAddEditTask::initialiseNew(const QString& caption) {
    setWindowTitle(caption);
    fraTask->setCaption(kNewFrame);
    // No due date is set; today is only the date the picker shows.
    dtpDueDate->setDate(std::nullopt);
    dtpDueDate->setShownDate(m_ctx.clock->today());
    clearReminder();
    // No importance is chosen here; the constructor then picks the blank entry.
    cboImportance->setCurrentIndex(-1);
}

// Unchecks and hides the reminder, leaving it at today and 8:00 for when it is checked.
void frmAddEditTask::clearReminder() {
    ckReminder->setChecked(false);
    dtpReminderDate->setShownDate(m_ctx.clock->today());
    dtpReminderTime->setTime(kDefaultReminderTime);
    showReminder(false);
}

void frmAddEditTask::showReminder(bool on) {
    dtpReminderDate->setVisible(on);
    dtpReminderTime->setVisible(on);
}

void frmAddEditTask::fillProjectFromList(bool selectListed) {
    // The box is filled from the view's shown list rather than the store. m_projectSource is set
    // to ShownList, so a refill after a missing project reloads the same kind of list. The list's
    // index is used only when it falls within the box.
    m_projectSource = ProjectSource::ShownList;
    FillBox(cboProject, m_view.projectList);
    if (selectListed && m_view.projectListIndex >= 0 && m_view.projectListIndex < cboProject->count())
        cboProject->setCurrentIndex(m_view.projectListIndex);
}

void frmAddEditTask::refillProjectBox(ProjectSource source) {
    if (source == ProjectSource::ShownList)
        LoadShownProjectList(m_ctx, cboProject);
    else if (source == ProjectSource::All)
        LoadAllProjectList(m_ctx, cboProject);
    else
        LoadActiveProjectList(m_ctx, cboProject);
    // "New Project..." returns to row 0 when offered, and nothing is selected, so the user must
    // choose again.
    if (m_view.listWindows.newProject)
        cboProject->insertItem(0, kNewProjectEntry);
    cboProject->setCurrentIndex(-1);
}

void frmAddEditTask::fillFromTask(const Task& task, bool trimNotes) {
    // A reminder is shown only when it is on and its time is set; otherwise it is cleared as for a
    // new task.
    const bool reminder = task.alarmOn && task.alarmAt.isSet();
    if (reminder) {
        ckReminder->setChecked(true);
        dtpReminderDate->setShownDate(task.alarmAt.dateTime().date());
        dtpReminderTime->setTime(task.alarmAt.dateTime().time());
        showReminder(true);
    } else {
        clearReminder();
    }
    txtTaskName->setText(task.name);
    // A stored value that its list does not hold (other letter case, an older file) is kept.
    SelectOrAddEntry(cboImportance, task.importance);
    SelectOrAddEntry(cboContext, task.context);
    SelectOrAddEntry(cboAssignee, task.assignee);
    dtpDueDate->setShownDate(m_ctx.clock->today());
    dtpDueDate->setDate(task.due.isSet() ? std::optional<QDate>(task.due.dateTime().date()) : std::nullopt);
    const QString notes = NotesForEditing(task.notes);
    txtNotes->setPlainText(trimNotes ? notes.trimmed() : notes);
    ckCompleted->setChecked(task.completed);
}

// ---- Keys, focus, closing ------------------------------------------------------------------------

bool frmAddEditTask::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtNotes)
            m_notesUsed = true;
    }
    // Keys and the wheel on a closed drop-down browse its entries: they open no window.
    auto* box = qobject_cast<QComboBox*>(watched);
    // The event is handed to the box here with m_browsing set, so any activated signal it emits is
    // ignored. The flag also stops this branch from running again inside that call. The box's
    // answer is returned, so a handled event is not delivered twice. Events for an open list pass
    // through unchanged.
    if (box && (event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel) && !box->view()->isVisible() &&
        !m_browsing) {
        m_browsing = true;
        const bool handled = static_cast<QObject*>(box)->event(event);
        m_browsing = false;
        return handled;
    }
    return QDialog::eventFilter(watched, event);
}

void frmAddEditTask::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The project list opens once the window is active: opened earlier, it would not hold the
    // keyboard and its Enter would reach the window's OK.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_dropDownOnShow) {
        m_dropDownOnShow = false;
        // Deferred to the event loop, so the list opens only after the activation change has
        // finished.
        QTimer::singleShot(0, this, [this] { DropDownProjectList(cboProject); });
    }
}

void frmAddEditTask::keyPressEvent(QKeyEvent* event) {
    // Enter in an open drop-down list chooses its entry and never also saves the task.
    auto* box = qobject_cast<QComboBox*>(focusWidget());
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && box && box->view()->isVisible()) {
        const QModelIndex chosen = box->view()->currentIndex();
        box->hidePopup();
        event->accept();
        if (chosen.isValid()) {
            // The highlighted row becomes the box's entry and is acted on at once, so Enter on
            // "New Project..." or "Edit List..." opens its window.
            box->setCurrentIndex(chosen.row());
            entryChosen(box, chosen.row());
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAddEditTask::reject() {
    // Esc, the close box and Cancel all come here. A brain-dump task opened in the project view
    // asks before closing, unless m_saving is set.
    if (m_brainDump && !m_saving && !m_ctx.messages->question(kCancelBrainDump, kCancelBrainDumpTitle))
        return;
    close(QDialog::Rejected);
}

// Every exit, saved or cancelled, empties DialogMessage before the dialog ends.
void frmAddEditTask::close(int result) {
    m_ctx.DialogMessage.clear();
    done(result);
}

// ---- Notes ---------------------------------------------------------------------------------------

void frmAddEditTask::limitNotes() {
    // Runs after every change to the notes. Example: a paste leaves the text 3 characters over the
    // limit with the caret at 100. The three characters before the caret (positions 97 to 100) are
    // removed, with the start moved by WholeCharacterBoundary. With the caret at 2, only 2
    // characters can go this way, so the text is cut to the limit instead.
    const int excess = int(txtNotes->toPlainText().size()) - kTaskNotesMaxLength;
    if (excess <= 0)
        return;
    // What went over the limit is the text just typed or pasted before the caret.
    QTextCursor cursor = txtNotes->textCursor();
    const int end = cursor.position();
    cursor.setPosition(int(WholeCharacterBoundary(txtNotes->toPlainText(), qMax(0, end - excess))));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (txtNotes->toPlainText().size() > kTaskNotesMaxLength) { // the caret sat too near the start
        const QString text = CutToLength(txtNotes->toPlainText(), kTaskNotesMaxLength);
        txtNotes->setPlainText(text);
    }
}

void frmAddEditTask::insertTimeStamp() {
    const bool use24Hour = m_ctx.settings && m_ctx.settings->read(Key::Use24HourFormat);
    // InsertTimeStamp gets the text, the caret, whether the notes have had focus yet, and the
    // stamp; it returns the new text and caret. setPlainText moves the caret, so it is put back
    // afterwards, clamped to the text's length.
    const StampedNotes stamped = InsertTimeStamp(txtNotes->toPlainText(), txtNotes->textCursor().position(),
                                                 m_notesUsed, TimeStampText(m_ctx.clock->now(), use24Hour));
    txtNotes->setPlainText(stamped.text);
    txtNotes->setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = txtNotes->textCursor();
    cursor.setPosition(qMin(stamped.caret, int(txtNotes->toPlainText().size())));
    txtNotes->setTextCursor(cursor);
}

// ---- Saving --------------------------------------------------------------------------------------

std::tuple<bool, QDate, QTime> frmAddEditTask::reminderShown() const {
    // An unchecked reminder compares equal whatever its hidden pickers hold.
    if (!ckReminder->isChecked())
        return {false, QDate(), QTime()};
    return {true, dtpReminderDate->dateEdit()->date(), dtpReminderTime->time()};
}

QString frmAddEditTask::chosenText(const QComboBox* box) const {
    // "Edit List..." shown by browsing the closed box is a command, never a value.
    const bool offered = box == cboContext ? bool(m_view.listWindows.editContexts)
                                           : box == cboAssignee && bool(m_view.listWindows.editAssignees);
    if (offered && box->currentIndex() == 1 && box->itemText(1) == kEditListEntry)
        return QString();
    return SelectedText(box);
}

TaskForm frmAddEditTask::form() const {
    TaskForm f;
    f.name = txtTaskName->text();
    // The project uses SelectedText directly, because save has already refused both no project and
    // "New Project...".
    f.projectName = SelectedText(cboProject);
    f.importance = SelectedText(cboImportance);
    f.context = chosenText(cboContext);
    f.assignee = chosenText(cboAssignee);
    f.due = dtpDueDate->date();
    f.reminder = ckReminder->isChecked();
    f.reminderDate = dtpReminderDate->dateEdit()->date();
    f.reminderTime = dtpReminderTime->time();
    // reminderChanged is true for every new task. For an edited task it is true only when the
    // check box, date or time differs from what initialise showed. Example: a task opened with a
    // reminder at 8:00 and saved untouched gives false.
    f.reminderChanged = !m_read || reminderShown() != m_shownReminder;
    f.notes = txtNotes->toPlainText();
    f.completed = ckCompleted->isChecked();
    return f;
}

void frmAddEditTask::save() {
    // While m_saving is set, reject asks nothing about a brain-dump task; every failed path below
    // clears it again.
    m_saving = true;
    // When the entry is offered, index 0 is "New Project...", which names no project.
    const bool newProjectChosen = m_view.listWindows.newProject && cboProject->currentIndex() == 0;
    if (cboProject->currentIndex() < 0 || newProjectChosen) {
        m_ctx.messages->information(kSelectProject);
        m_saving = false;
        DropDownProjectList(cboProject);
        return;
    }
    // m_mode is Add for both adding modes; "Edit" and TaskID openings rewrite the stored task.
    const bool saved = m_mode == Marker::Add ? insertNewTask() : saveEditedTask();
    if (!saved) {
        m_saving = false; // a later Cancel of a brain-dump task still asks
        return;
    }
    close(QDialog::Accepted);
}

bool frmAddEditTask::insertNewTask() {
    // A name of only spaces counts as blank, and the box is emptied so the user starts over.
    if (txtTaskName->text().trimmed().isEmpty()) {
        m_ctx.messages->information(kNeedsName);
        txtTaskName->clear();
        txtTaskName->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const TaskForm shown = form();
    const WriteResult result = TaskStore(m_ctx).insert(NewTaskFromForm(shown, m_ctx.clock->today()));
    // On a failed write the dialog stays open with the user's input, and a vanished project
    // refills the box.
    if (!ReportWriteFailure(m_ctx, result, kNotSaved)) {
        offerProjectsAgainIfGone(result, shown.projectName);
        return false;
    }
    if (m_reloadAfterSave)
        m_reloadAfterSave({TaskId(result.insertedId()), true, shown.completed});
    return true;
}

bool frmAddEditTask::saveEditedTask() {
    if (!m_read) {
        // The dialog opened without a task: there is nothing to write to.
        m_ctx.messages->warning(kNoTaskOnSave);
        // Returns true, so save closes the dialog after the warning.
        return true;
    }
    // The task is written as it is stored now (a reminder snoozed meanwhile stays snoozed), and
    // found again when another window gave it a new TaskID. A busy file, or a task no longer
    // there, keeps the dialog open with the input.
    const TaskForm shown = form();
    const QDate today = m_ctx.clock->today();
    qint64 written = 0;
    const WriteResult result = TaskStore(m_ctx).rewrite(
        *m_read, [&](const Task& stored) { return EditedTaskFromForm(stored, shown, today); }, &written);
    if (!ReportWriteFailure(m_ctx, result, kNotSaved)) {
        offerProjectsAgainIfGone(result, shown.projectName);
        return false;
    }
    m_taskId = TaskId(written);
    // The last flag is true only when this edit marks a previously open task completed.
    if (m_reloadAfterSave)
        m_reloadAfterSave({TaskId(written), false, shown.completed && !m_read->completed});
    return true;
}

void frmAddEditTask::offerProjectsAgainIfGone(const WriteResult& result, const QString& projectName) {
    // Only a failure that TaskStore::IsMissingProject ties to the chosen project refills the box;
    // other failures leave it as it was.
    if (!TaskStore::IsMissingProject(result, projectName))
        return;
    // The box offered a project that is gone: it lists the projects as they are now, and so does
    // the main window, whose list the box was filled from.
    if (m_view.reloadProjects)
        m_view.reloadProjects();
    // The box is refilled from the same kind of list that m_projectSource recorded, and its list
    // is opened for a new choice.
    refillProjectBox(m_projectSource);
    DropDownProjectList(cboProject);
}
