/*
 * Shows the options dialog. buildUi lays out the check boxes, the next-actions counter, the two
 * column-word boxes and a clickable quotation. The constructor then loads the stored values,
 * replaces the log-in flag with whether the autostart entry exists, and shows them. m_loaded keeps
 * what was shown at opening; save compares the shown values with it, writes only the keys that
 * differ, and applies each change through the OptionEffects hooks and the viewChanged signal.
 * Cancel only rejects, and applyStartAtLogIn records in the store whether the autostart entry
 * really exists.
 */
#include "shell/ui/frmOptions.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "app/SettingsStore.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/LengthLimit.h"
#include "app/ui/PictureButton.h"
#include "app/ui/SelectAllOnFocus.h"
#include "app/ui/UpDownControl.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace {
// The autostart entry is named after the program file without its directory and last suffix; for
// example, /usr/bin/orvane.bin gives orvane.
QString ExeName(const QString& exePath) {
    return QFileInfo(exePath).completeBaseName();
}
} // namespace

// buildUi must run before showValues, because showValues fills the widgets that buildUi creates.
// m_exePath is fixed here and used for every autostart lookup.
frmOptions::frmOptions(AppContext& ctx, OptionEffects effects, QWidget* parent)
    : DialogBase(ctx, kHelpTopic, parent), m_ctx(ctx), m_effects(std::move(effects)),
      m_exePath(QCoreApplication::applicationFilePath()) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral(" Orvane - Options"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    buildUi();
    // m_loaded is the baseline that save compares the shown values against.
    m_loaded = ReadOptionValues(*ctx.settings);
    // Whether Orvane starts at log-in is what the autostart entry says, whatever the store holds.
    m_loaded.startAtLogIn = QFile::exists(AutoStartEntryPath(ExeName(m_exePath)));
    showValues(m_loaded);
    pickQuotation();
    // The dialog takes its layout's size hint and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void frmOptions::buildUi() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* panel = new FramedPanel(QStringLiteral("Orvane Options"), this);
    panel->setObjectName(QStringLiteral("fraOptions"));
    outer->addWidget(panel);
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));

    // Each box is parented to the panel and added to the layout it is given, so every caller gets
    // a box already placed in its group.
    const auto check = [panel](QLayout* into, const char* name, const QString& caption) {
        auto* box = new QCheckBox(caption, panel);
        box->setObjectName(QLatin1String(name));
        into->addWidget(box);
        return box;
    };
    const auto group = [panel](const QString& title, const char* name) {
        auto* box = new QGroupBox(title, panel);
        box->setObjectName(QLatin1String(name));
        return box;
    };

    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    auto* left = new QVBoxLayout;
    QGroupBox* general = group(QStringLiteral("General/System Stuff"), "fraGeneral");
    auto* g = new QVBoxLayout(general);
    ckStartWithWindows = check(g, "ckStartWithWindows", QStringLiteral("Start Automatically When I Log In"));
    ckExitToTray = check(g, "ckExitToTray", QStringLiteral("Exit to System Tray"));
    ckMinToTray = check(g, "ckMinToTray", QStringLiteral("Minimize to System Tray"));
    ckToolTips = check(g, "ckToolTips", QStringLiteral("Show Tool Tips"));
    ckTipOfTheDay = check(g, "ckTipOfTheDay", QStringLiteral("Show Tip of the Day at Startup"));
    left->addWidget(general);

    lblQuote = new QLabel(panel);
    lblQuote->setObjectName(QStringLiteral("lblQuote"));
    lblQuote->setWordWrap(true);
    // Plain text, so a quotation is never read as markup.
    lblQuote->setTextFormat(Qt::PlainText);
    lblQuote->setAlignment(Qt::AlignCenter);
    lblQuote->setCursor(Qt::PointingHandCursor);
    lblQuote->setMargin(8);
    // Reserves seven lines of the label's font for the quotation.
    lblQuote->setMinimumHeight(QFontMetrics(lblQuote->font()).lineSpacing() * 7);
    QFont quoteFont = lblQuote->font();
    quoteFont.setItalic(true);
    lblQuote->setFont(quoteFont);
    // Clicks on the label reach eventFilter, which draws a new quotation.
    lblQuote->installEventFilter(this);
    left->addWidget(lblQuote, 1);
    columns->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    // The doubled ampersand shows one literal ampersand instead of marking a shortcut letter.
    QGroupBox* tasks = group(QStringLiteral("Tasks && Views"), "fraTasks");
    auto* t = new QVBoxLayout(tasks);
    ckFollowTasks =
        check(t, "ckFollowTasks", QStringLiteral("In Project View, follow dragged tasks to their new projects"));
    ckShowPopupInfo =
        check(t, "ckShowPopupInfo", QStringLiteral("Show Popup info when hovering over alarm && note icons"));
    ckOverDueRed = check(t, "ckOverDueRed", QStringLiteral("Show overdue tasks in red"));
    ckInCellEditing = check(t, "ckInCellEditing", QStringLiteral("Enable in-cell editing"));
    ckOCrossOut = check(t, "ckOCrossOut", QStringLiteral("Use StrikeThrough font for completed tasks."));
    ckUse24HourFormat = check(t, "ckUse24HourFormat", QStringLiteral("Display times in 24-hour format."));
    auto* counter = new QHBoxLayout;
    ccrpUpDownNumNAs = new UpDownControl(panel);
    ccrpUpDownNumNAs->setObjectName(QStringLiteral("ccrpUpDownNumNAs"));
    lblNumNAs = new QLabel(panel);
    lblNumNAs->setObjectName(QStringLiteral("lblNumNAs"));
    counter->addWidget(ccrpUpDownNumNAs);
    counter->addWidget(lblNumNAs, 1);
    t->addLayout(counter);
    // Each step goes through StepNextActionCount starting from m_naNum, and showNextActionCount
    // then stores the result. The stepper therefore keeps no value of its own.
    connect(ccrpUpDownNumNAs, &UpDownControl::stepped, this,
            [this](bool up) { showNextActionCount(StepNextActionCount(m_naNum, up)); });
    right->addWidget(tasks);

    QGroupBox* names = group(QStringLiteral("Custom Field Names"), "fraCustomFields");
    auto* n = new QGridLayout(names);
    // Captures names and n by reference; both outlive the calls, because every call is made inside
    // this function.
    const auto wordBox = [&](int row, const char* name, const QString& caption) {
        auto* label = new QLabel(caption, names);
        auto* edit = new QLineEdit(names);
        edit->setObjectName(QLatin1String(name));
        LimitLength(edit, kColumnWordMaxLength);
        // Ten widths of W match the ten characters that the limit label announces.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 10);
        label->setBuddy(edit);
        SelectAllOnFocus(edit);
        n->addWidget(label, row, 0);
        n->addWidget(edit, row, 1);
        return edit;
    };
    txtContextColName = wordBox(0, "txtContextColName", QStringLiteral("Name of Custom Field #1:"));
    txtAssigneeColName = wordBox(1, "txtAssigneeColName", QStringLiteral("Name of Custom Field #2:"));
    auto* limit = new QLabel(QStringLiteral("(Limit 10 Char.)"), names);
    // The limit label spans both rows, so it stands beside both boxes.
    n->addWidget(limit, 0, 2, 2, 1);
    auto* explanation = new QLabel(
        QStringLiteral("By default, Orvane includes a \"Context\" field and an \"Assignees\" field.  Each is a "
                       "user-defined list of items that shows up as a drop-down field when editing tasks.  You can "
                       "use this dialog to change the name(s) of either or both of those fields.  For example, "
                       "instead of \"Assignees\", you might want a field called \"Estimated Time\"."),
        names);
    explanation->setWordWrap(true);
    n->addWidget(explanation, 2, 0, 1, 3);
    right->addWidget(names);
    columns->addLayout(right, 2);
    panel->contentLayout()->addLayout(columns);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* save = new PictureButton(QStringLiteral("Save"), panel);
    save->setObjectName(QStringLiteral("cmdSave"));
    // Enter saves. Cancel is kept from becoming the default button when it has focus.
    save->setDefault(true);
    auto* cancel = new PictureButton(QStringLiteral("Cancel"), panel);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAutoDefault(false);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    panel->contentLayout()->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &frmOptions::save);
    // Cancel only rejects, so nothing reaches the store.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The panel's width keeps the long explanation from standing tall.
    panel->setMinimumWidth(760);
}

// The count goes through showNextActionCount, so m_naNum and its label always agree.
void frmOptions::showValues(const OptionValues& v) {
    ckStartWithWindows->setChecked(v.startAtLogIn);
    ckExitToTray->setChecked(v.exitToTray);
    ckMinToTray->setChecked(v.minToTray);
    ckToolTips->setChecked(v.toolTips);
    ckTipOfTheDay->setChecked(v.tipOfTheDay);
    ckFollowTasks->setChecked(v.followTasks);
    ckShowPopupInfo->setChecked(v.showPopupInfo);
    ckOverDueRed->setChecked(v.overdueRed);
    ckInCellEditing->setChecked(v.inCellEditing);
    ckOCrossOut->setChecked(v.crossOut);
    ckUse24HourFormat->setChecked(v.use24HourFormat);
    showNextActionCount(v.naNum);
    txtContextColName->setText(v.contextColName);
    txtAssigneeColName->setText(v.assigneeColName);
}

// Takes the counter from m_naNum, not from the label text.
OptionValues frmOptions::shownValues() const {
    OptionValues v;
    v.startAtLogIn = ckStartWithWindows->isChecked();
    v.exitToTray = ckExitToTray->isChecked();
    v.minToTray = ckMinToTray->isChecked();
    v.toolTips = ckToolTips->isChecked();
    v.tipOfTheDay = ckTipOfTheDay->isChecked();
    v.followTasks = ckFollowTasks->isChecked();
    v.showPopupInfo = ckShowPopupInfo->isChecked();
    v.overdueRed = ckOverDueRed->isChecked();
    v.inCellEditing = ckInCellEditing->isChecked();
    v.crossOut = ckOCrossOut->isChecked();
    v.use24HourFormat = ckUse24HourFormat->isChecked();
    v.naNum = m_naNum;
    // The column words pass through ColumnWordOrDefault with each key's default, and save compares
    // that result, not the raw text, with m_loaded.
    v.contextColName = ColumnWordOrDefault(txtContextColName->text(), Key::ContextColName.defaultValue);
    v.assigneeColName = ColumnWordOrDefault(txtAssigneeColName->text(), Key::AssigneeColName.defaultValue);
    return v;
}

void frmOptions::showNextActionCount(int count) {
    m_naNum = count;
    lblNumNAs->setText(QStringLiteral("Show top  %1  Task(s) per group in Next Action Views").arg(count));
}

void frmOptions::pickQuotation() {
    // A click always shows another one.
    int next = m_quotation;
    // m_quotation is 1 before the constructor's first call, so draws repeat while they return 1.
    // The first quotation shown therefore lies between 2 and kQuotationCount.
    while (next == m_quotation)
        next = QRandomGenerator::global()->bounded(1, kQuotationCount + 1);
    m_quotation = next;
    lblQuote->setText(Quotation(m_quotation));
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblQuote && event->type() == QEvent::MouseButtonRelease)
        pickQuotation();
    // The release is passed on to QDialog::eventFilter, so the label still receives it.
    return QDialog::eventFilter(watched, event);
}

// The store gets whether the entry exists after the attempt, not the state that was asked for. A
// failed change thus leaves the stored flag matching the file.
void frmOptions::applyStartAtLogIn(bool on) {
    const QString name = ExeName(m_exePath);
    const bool done = on ? RegisterAutoStart(name, m_exePath) : UnregisterAutoStart(name);
    const bool real = QFile::exists(AutoStartEntryPath(name));
    m_ctx.settings->write(Key::StartWithWindows, real);
    // The warning names the entry's path and says whether it was to be written or removed.
    if (!done) {
        m_ctx.messages->warning(
            (on ? QStringLiteral("Orvane could not set itself to start when you log in.")
                : QStringLiteral("Orvane could not stop itself from starting when you log in.")) +
            QStringLiteral("\n\nThe start-up entry %1 could not be %2.")
                .arg(AutoStartEntryPath(name), on ? QStringLiteral("written") : QStringLiteral("removed")));
    }
}

// Compares each shown value with m_loaded in a fixed order, writes and applies only the values
// that differ, then accepts. Any hook may be empty, and call skips empty ones.
void frmOptions::save() {
    const OptionValues v = shownValues();
    const OptionValues& was = m_loaded;
    SettingsStore& s = *m_ctx.settings;
    const auto call = [](const auto& hook, auto... args) {
        if (hook)
            hook(args...);
    };
    // Writes a changed option; true when it changed.
    const auto changed = [&s](const auto& key, const auto& now, const auto& before) {
        if (now == before)
            return false;
        s.write(key, now);
        return true;
    };
    // The saved options show in the current view. The next-actions-by-context reminder does not pop
    // up for this reload; a reload that does not read the marker must not leave it behind.
    const auto reload = [&] {
        // The marker is set before the signal, so receivers of viewChanged can see it while the
        // signal runs.
        m_ctx.DialogMessage = Marker::NoNAContextReminder;
        Q_EMIT viewChanged();
        // The marker is cleared only if no receiver replaced it.
        if (m_ctx.DialogMessage == Marker::NoNAContextReminder)
            m_ctx.DialogMessage.clear();
    };
    // A changed column word: the captions that carry it and the current view follow.
    const auto columnWord = [&](const TextKey& key, const QString& now, const QString& before, QString& word) {
        if (!changed(key, now, before))
            return;
        // The word in AppContext is updated before the hook runs, because the hook is given both
        // words from AppContext.
        word = now;
        call(m_effects.setColumnWords, m_ctx.ContextColName, m_ctx.AssigneeColName);
        reload();
    };

    changed(Key::FollowTasks, v.followTasks, was.followTasks);
    // The log-in flag is not written here; applyStartAtLogIn writes the state the file system
    // shows. was.startAtLogIn came from the entry's existence, so this runs only when the user
    // toggled the box.
    if (v.startAtLogIn != was.startAtLogIn)
        applyStartAtLogIn(v.startAtLogIn);
    changed(Key::MinToTray, v.minToTray, was.minToTray);
    changed(Key::ExitToTray, v.exitToTray, was.exitToTray);
    // Tool tips, strike-through and popup info are also copied into AppContext for the running
    // window.
    if (changed(Key::ToolTips, v.toolTips, was.toolTips))
        m_ctx.ToolTips = v.toolTips;
    changed(Key::TipOfTheDay, v.tipOfTheDay, was.tipOfTheDay);
    if (changed(Key::CrossOut, v.crossOut, was.crossOut)) {
        m_ctx.CrossOut = v.crossOut;
        // Reloads only when the hook exists and reports that the current grid has rows.
        if (m_effects.currentGridHasRows && m_effects.currentGridHasRows())
            reload();
    }
    if (changed(Key::InCellEditing, v.inCellEditing, was.inCellEditing))
        call(m_effects.setInCellEditing, v.inCellEditing);
    if (changed(Key::ShowPopupInfo, v.showPopupInfo, was.showPopupInfo))
        m_ctx.ShowPopupInfo = v.showPopupInfo;
    // The count is saved whenever it changed, but the view reloads only when the current view mode
    // is a next-actions one.
    if (changed(Key::NANum, v.naNum, was.naNum) && isNextActions(m_ctx.viewMode))
        reload();
    // Saved only; nothing in the running window is changed here.
    changed(Key::Use24HourFormat, v.use24HourFormat, was.use24HourFormat);
    if (changed(Key::OverdueRed, v.overdueRed, was.overdueRed))
        call(m_effects.recolourOverdue, v.overdueRed);
    // The assignee word is handled first. When both words change, setColumnWords runs twice, the
    // first time with the new assignee word and the old context word, and the view reloads twice.
    columnWord(Key::AssigneeColName, v.assigneeColName, was.assigneeColName, m_ctx.AssigneeColName);
    columnWord(Key::ContextColName, v.contextColName, was.contextColName, m_ctx.ContextColName);
    // Accepting comes after all writes; the caller's exec then returns.
    accept();
}
