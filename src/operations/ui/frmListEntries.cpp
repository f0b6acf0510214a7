/*
 * Keeps one list's entries in a fixed-size window, the list kind choosing every text it shows. The
 * constructor builds the widgets and fills the list from ListStore. Add, rename and delete ask for
 * a name through NameDialog and write through ListStore first; a refused duplicate or a failed
 * write is reported and leaves the screen as it was. Dragging an entry stores the whole new order.
 * Each time the window becomes active again the list is refilled from the file, so selecting an
 * entry by name waits on a short single-shot timer that runs after that refill.
 */
#include "operations/ui/frmListEntries.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/ui/CaptionText.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/PictureButton.h"
#include "data/DataFailures.h"
#include "operations/ui/ListDragOrder.h"
#include "operations/ui/NameDialog.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The closing sentence of every failed-write message, passed to ReportWriteFailure.
const QString kNotChanged = QStringLiteral("The list was not changed.");

// The list's word comes from the context's column names, so the window's texts follow them.
QString wordOf(const AppContext& ctx, ListKind kind) {
    return kind == ListKind::Contexts ? ctx.ContextColName : ctx.AssigneeColName;
}
} // namespace

frmListEntries::frmListEntries(AppContext& ctx, ListKind kind, std::function<void()> changed, QWidget* parent)
    : DialogBase(ctx, kHelpTopic, parent, DialogBase::Placement::ScreenCentre), m_ctx(ctx), m_kind(kind),
      m_texts(TextsOfList(kind, wordOf(ctx, kind))), m_changed(std::move(changed)) {
    buildUi();
    // Needs the list and the Rename and Delete buttons that buildUi has just made.
    refill();
}

void frmListEntries::buildUi() {
    setObjectName(m_texts.windowName);
    setWindowTitle(m_texts.caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The frame carries the sentence; the list's own label names the list.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* panel = new FramedPanel(AsCaption(m_texts.frameText), this);
    panel->setObjectName(QStringLiteral("fraPanel"));
    outer->addWidget(panel);
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    // Wide enough for the frame's caption, which is bold.
    QFont bold = panel->font();
    bold.setBold(true);
    panel->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(m_texts.frameText) + 40);

    // The label's access key takes a letter of the list word that the buttons leave free.
    QString keys = QStringLiteral("ARDO");
    // "ARDO" are the access letters of Add, Rename, Delete and OK.
    auto* label = new QLabel(AsCaptionWithAccessKey(m_texts.listLabel, keys), panel);
    label->setObjectName(QStringLiteral("lblList"));
    list = new QListWidget(panel);
    list->setObjectName(m_texts.listName);
    list->setMinimumHeight(170);
    label->setBuddy(list);
    // The two row numbers are not used: reorder stores the whole list in its order after the drop.
    new ListDragOrder(list, [this](int, int) { return reorder(); });

    auto* side = new QVBoxLayout;
    const auto button = [&](const char* name, const QString& text) {
        auto* b = new PictureButton(text, panel);
        b->setObjectName(QString::fromLatin1(name));
        // Only OK is the default button, so Enter goes to OK.
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        side->addWidget(b);
        return b;
    };
    cmdAdd = button("cmdAdd", QStringLiteral("&Add"));
    cmdRename = button("cmdRename", QStringLiteral("&Rename"));
    cmdDelete = button("cmdDelete", QStringLiteral("&Delete"));
    side->addStretch();
    cmdOK = button("cmdOK", QStringLiteral("&OK"));
    cmdOK->setDefault(true);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(label);
    left->addWidget(list);
    body->addLayout(left, 1);
    body->addLayout(side);
    panel->contentLayout()->addLayout(body);
    lblTip = new QLabel(QStringLiteral("Drag the list items into the order you want them to show up in the dropdown."),
                        panel);
    lblTip->setObjectName(QStringLiteral("lblTip"));
    lblTip->setWordWrap(true);
    panel->contentLayout()->addWidget(lblTip);

    tmrHack = new QTimer(this);
    tmrHack->setObjectName(QStringLiteral("tmrHack"));
    tmrHack->setInterval(50);
    tmrHack->setSingleShot(true);
    // Selects the first exact match only; when the name is not in the list, the refill's selection
    // of the first row stays.
    connect(tmrHack, &QTimer::timeout, this, [this] {
        const QList<QListWidgetItem*> found = list->findItems(m_selectLater, Qt::MatchExactly);
        if (!found.isEmpty())
            list->setCurrentItem(found.first());
    });

    connect(cmdAdd, &PictureButton::clicked, this, &frmListEntries::add);
    connect(cmdRename, &PictureButton::clicked, this, &frmListEntries::rename);
    connect(cmdDelete, &PictureButton::clicked, this, &frmListEntries::remove);
    connect(list, &QListWidget::itemDoubleClicked, this, &frmListEntries::rename);
    // OK runs `changed` before closing, so additions and new orders also reach the grids.
    connect(cmdOK, &PictureButton::clicked, this, [this] {
        m_changed();
        accept();
    });
    setTabOrder(list, cmdAdd);
    setTabOrder(cmdAdd, cmdRename);
    setTabOrder(cmdRename, cmdDelete);
    setTabOrder(cmdDelete, cmdOK);
    // The size is taken after every widget is in place and then fixed.
    setFixedSize(sizeHint());
}

// An empty file list leaves no current row, with Rename and Delete disabled.
void frmListEntries::refill() {
    list->clear();
    list->addItems(ListStore(m_ctx).names(m_kind));
    const bool any = list->count() > 0;
    cmdRename->setEnabled(any);
    cmdDelete->setEnabled(any);
    if (any)
        list->setCurrentRow(0);
}

QString frmListEntries::askName(bool edit, const QString& start) {
    NameDialog::Texts t;
    t.windowName = m_texts.nameWindow;
    t.caption = edit ? m_texts.editCaption : m_texts.addCaption;
    t.frameText = edit ? m_texts.editFrameText : m_texts.addFrameText;
    t.boxName = m_texts.nameBox;
    t.blankName = m_texts.blankName;
    t.refusedChars = QStringLiteral("&");
    t.helpTopic = kHelpTopic;
    NameDialog dialog(m_ctx, t, start, this);
    m_ctx.dialogs->exec(dialog);
    // The name window leaves AppContext::DialogMessage empty behind it.
    m_ctx.DialogMessage.clear();
    return dialog.name();
}

// A second call within the 50 ms restarts the timer and only the later name is selected.
void frmListEntries::selectLater(const QString& name) {
    m_selectLater = name;
    tmrHack->start();
}

void frmListEntries::add() {
    const QString name = askName(false, QString());
    if (name.isEmpty())
        return;
    const QString trimmed = name.trimmed();
    // The store gets the name as typed; the list shows and selects it trimmed, so " Home " is
    // written and "Home" is shown.
    const WriteResult added = ListStore(m_ctx).add(m_kind, name);
    if (ListStore::IsTwinRefused(added)) {
        m_ctx.messages->information(m_texts.duplicate(name));
    } else if (ReportWriteFailure(m_ctx, added, kNotChanged)) {
        // The entry is appended, not refilled; the file's order shows at the next refill.
        list->addItem(trimmed);
        cmdRename->setEnabled(true);
        cmdDelete->setEnabled(true);
    }
    // Runs after a refusal or failure too, so a duplicate's existing entry ends up selected.
    selectLater(trimmed);
}

void frmListEntries::rename() {
    // The question is asked before the selection is checked, so it also appears when nothing is
    // selected.
    if (!m_ctx.messages->question(m_texts.renameQuestion(), QStringLiteral("Continue?")))
        return;
    QListWidgetItem* item = list->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString oldName = item->text();
    const QString newName = askName(true, oldName);
    // Cancelling, or confirming the old name unchanged, writes nothing.
    if (newName.isEmpty() || newName == oldName)
        return;
    const WriteResult renamed = ListStore(m_ctx).rename(m_kind, oldName, newName);
    if (ListStore::IsTwinRefused(renamed)) {
        m_ctx.messages->information(m_texts.duplicate(newName));
        return;
    }
    if (!ReportWriteFailure(m_ctx, renamed, kNotChanged))
        return;
    // Refilled from the file, for the renamed entry keeps its place there; `changed` lets the
    // grids follow the new name.
    refill();
    m_changed();
    selectLater(newName.trimmed());
}

void frmListEntries::remove() {
    QListWidgetItem* item = list->currentItem();
    // A current item that is not selected is not deleted.
    if (list->count() == 0 || !item || !item->isSelected())
        return;
    const QString name = item->text();
    if (!m_ctx.messages->question(m_texts.deleteQuestion(name), m_texts.deleteTitle))
        return;
    if (!ReportWriteFailure(m_ctx, ListStore(m_ctx).remove(m_kind, name), kNotChanged))
        return;
    // The row goes only after the write succeeded, and the first row becomes current.
    delete list->takeItem(list->row(item));
    m_changed();
    const bool any = list->count() > 0;
    if (any)
        list->setCurrentRow(0);
    cmdRename->setEnabled(any);
    cmdDelete->setEnabled(any);
}

bool frmListEntries::reorder() {
    // ListEntries reads the names in the order the list now shows.
    return ReportWriteFailure(m_ctx, ListStore(m_ctx).reorder(m_kind, ListEntries(list)), kNotChanged);
}

void frmListEntries::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Back from a name window or another program: the list as the file holds it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refill();
}
