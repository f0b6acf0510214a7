/*
 * Builds and lays out the preview pane. It has labels for the task's name, project, importance,
 * context, due date and assignee, plus the notes frame with its box and status line, all placed in
 * twips converted to pixels. UpdatePreviewPane fills them from the grid's current row and hands
 * the notes to PreviewNotes. The saved hook of PreviewNotes, notesSaved, writes the notes and any
 * new TaskID back into the grid row. applyWidths sets the widths again on each resize,
 * LayOutPreviewNotes sets the notes' heights, and settleUnsavedNotes keeps asking the user until
 * every unsaved change is saved or discarded, or the user cancels.
 */
#include "views/ui/PreviewPane.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/TextLength.h"
#include "app/ui/Look.h"
#include "views/PreviewText.h"
#include "views/ui/PreviewNotes.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/TaskMarksUi.h"
#include "views/ui/frmUnsavedNotes.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace PreviewText;

namespace {

using Look::kFontFamily;
const QColor kDescriptionColor(0, 38, 115); // dark blue
const QColor kLabelColor(45, 45, 45);
constexpr int kLabelHeight = 18;
constexpr int kDescriptionHeight = 28;
const QString kNotesTitle = QStringLiteral("Task Notes:");
// The status line takes this height out of the box while shown; it is also the least height the
// box is given.
constexpr int kNotesStatusHeight = 46; // pixels under the notes box while its text is not saved

// The notes box: plain text whose typing and pasting stop at kMaxTypedNotes characters. Text
// assigned by the program may be longer.
class NotesBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QString text = event->text();
        // Ctrl or Meta combinations are shortcuts rather than typed text, so the limit never
        // blocks them.
        const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
        const bool inserts = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                             (!command && !text.isEmpty() && text.at(0).isPrint());
        // A key that would insert is dropped when room is below its text length, counted as at
        // least one; with room 0, a letter or Enter is swallowed, while Backspace and the arrows
        // pass.
        if (inserts && room() < qMax<qsizetype>(text.size(), 1)) {
            // Accepting the event keeps it from going on to the parent widget.
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    void insertFromMimeData(const QMimeData* source) override {
        // Non-text data is left to the base class unchanged.
        if (!source->hasText()) {
            QPlainTextEdit::insertFromMimeData(source);
            return;
        }
        const QString text = source->text();
        const qsizetype allowed = room();
        if (text.size() <= allowed) {
            QPlainTextEdit::insertFromMimeData(source);
            return;
        }
        QMimeData shorter;
        // Pasted text longer than the room is cut with CutToLength; if nothing is left, the paste
        // is dropped.
        shorter.setText(CutToLength(text, allowed));
        if (!shorter.text().isEmpty())
            QPlainTextEdit::insertFromMimeData(&shorter);
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        const qsizetype allowed = room();
        if (event->commitString().size() <= allowed) {
            QPlainTextEdit::inputMethodEvent(event);
            return;
        }
        // The preedit text and its attributes pass unchanged; only the committed string is cut, at
        // the same replacement range.
        QInputMethodEvent shorter(event->preeditString(), event->attributes());
        shorter.setCommitString(CutToLength(event->commitString(), allowed), event->replacementStart(),
                                event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&shorter);
    }

private:
    // Characters that may still be added in place of the selection.
    qsizetype room() const {
        // The document counts one character more than its text: the closing paragraph mark.
        const qsizetype length = document()->characterCount() - 1; // without the closing paragraph mark
        // Selected characters are replaced, so they add to the room; with a limit of 100, 98
        // characters and 3 selected, room is 5. It goes negative when assigned text is longer than
        // the limit.
        return kMaxTypedNotes - length + textCursor().selectedText().size();
    }
};

} // namespace

PreviewPane::PreviewPane(AppContext& ctx, QWidget* parent) : QFrame(parent), m_ctx(ctx) {
    setObjectName(QStringLiteral("picPreviewPane"));
    setFrameShape(QFrame::StyledPanel);
    // The style sheet finds widgets by object name, so a renamed widget loses its look.
    setStyleSheet(
        QStringLiteral("#picPreviewPane { background-color: %1; border: 1px solid %2; }"
                       "#Line1 { background-color: rgb(192, 192, 192); border: none; }"
                       "#framePreviewTaskNotes { border: 1px solid %2; border-radius: 4px; margin-top: 8px; }"
                       "#framePreviewTaskNotes::title { subcontrol-origin: margin; subcontrol-position: top left; "
                       "left: 8px; padding: 0 4px; color: rgb(70, 70, 70); }"
                       "#txtPreviewTaskNotes { background-color: white; border: 1px solid rgb(190, 190, 180); }")
            .arg(Look::kPanelBody.name(), Look::kPanelBorder.name()));

    lblPreviewTaskName = makeLabel("lblPreviewTaskName");
    QFont descriptionFont(kFontFamily);
    // The name label is the only large, bold, dark blue text; fitDescription measures with this
    // font.
    descriptionFont.setPointSizeF(14.25);
    descriptionFont.setBold(true);
    lblPreviewTaskName->setFont(descriptionFont);
    QPalette descriptionPalette = lblPreviewTaskName->palette();
    descriptionPalette.setColor(QPalette::WindowText, kDescriptionColor);
    lblPreviewTaskName->setPalette(descriptionPalette);

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::NoFrame);
    // The rule, the labels and the notes frame start hidden; UpdatePreviewPane shows them for a
    // task row.
    Line1->hide();

    lblPreviewProjectName = makeLabel("lblPreviewProjectName");
    lblPreviewTaskImportance = makeLabel("lblPreviewTaskImportance");
    lblPreviewTaskContext = makeLabel("lblPreviewTaskContext");
    lblPreviewTaskDueDate = makeLabel("lblPreviewTaskDueDate");
    lblPreviewTaskAssignee = makeLabel("lblPreviewTaskAssignee");

    framePreviewTaskNotes = new QGroupBox(kNotesTitle, this);
    framePreviewTaskNotes->setObjectName(QStringLiteral("framePreviewTaskNotes"));
    QFont titleFont(kFontFamily, 9);
    titleFont.setBold(true);
    framePreviewTaskNotes->setFont(titleFont);
    // Each child sends its events through eventFilter, so a double click anywhere in the pane asks
    // for editing.
    framePreviewTaskNotes->installEventFilter(this);
    framePreviewTaskNotes->hide();

    txtPreviewTaskNotes = new NotesBox(framePreviewTaskNotes);
    txtPreviewTaskNotes->setObjectName(QStringLiteral("txtPreviewTaskNotes"));
    txtPreviewTaskNotes->setFont(QFont(kFontFamily, 9));
    txtPreviewTaskNotes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtPreviewTaskNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtPreviewTaskNotes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtPreviewTaskNotes->setTabChangesFocus(true);
    txtPreviewTaskNotes->installEventFilter(this);
    // The viewport gets the filter too, because the mouse events of a QPlainTextEdit reach its
    // viewport and not the editor itself.
    txtPreviewTaskNotes->viewport()->installEventFilter(this);
    txtPreviewTaskNotes->move(TwipsToPixels(kNotesBoxLeft), TwipsToPixels(kNotesBoxTop));

    picNotesStatus = new QWidget(framePreviewTaskNotes);
    picNotesStatus->setObjectName(QStringLiteral("picNotesStatus"));
    auto* statusLayout = new QHBoxLayout(picNotesStatus);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    lblNotesStatus = new QLabel(picNotesStatus);
    lblNotesStatus->setObjectName(QStringLiteral("lblNotesStatus"));
    lblNotesStatus->setTextFormat(Qt::PlainText);
    lblNotesStatus->setWordWrap(true);
    lblNotesStatus->setFont(QFont(kFontFamily, 8));
    QPalette statusPalette = lblNotesStatus->palette();
    statusPalette.setColor(QPalette::WindowText, QColor(160, 30, 30));
    lblNotesStatus->setPalette(statusPalette);
    statusLayout->addWidget(lblNotesStatus, 1);
    // The choices never take the focus: typing goes on in the box.
    const auto choice = [&](const char* name, const QString& text) {
        auto* button = new QPushButton(text, picNotesStatus);
        button->setObjectName(QString::fromLatin1(name));
        // Buttons without focus leave the caret in the box, so typing goes on while the choice
        // shows.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(QFont(kFontFamily, 8));
        statusLayout->addWidget(button);
        return button;
    };
    cmdNotesKeepMine = choice("cmdNotesKeepMine", QStringLiteral("Keep Mine"));
    cmdNotesKeepTheirs = choice("cmdNotesKeepTheirs", QStringLiteral("Keep Theirs"));
    // Showing or hiding the status line lays the notes out again, so the box shrinks or grows by
    // its height.
    picNotesStatus->installEventFilter(this);
    // PreviewNotes sets the frame title, the status text and which parts show; the pane only
    // places them.
    m_notes = new PreviewNotes(ctx,
                               {framePreviewTaskNotes, txtPreviewTaskNotes, picNotesStatus, lblNotesStatus,
                                cmdNotesKeepMine, cmdNotesKeepTheirs},
                               this);
    // Each save that reaches the file comes back here so the grid row follows it.
    m_notes->setSavedHook([this](const QString& file, TaskId oldId, TaskId newId, const QString& notes) {
        notesSaved(file, oldId, newId, notes);
    });

    // The narrowest notes frame until the pane is wide enough to size it.
    const Widths narrowest = PaneWidths(2501 + 2 * kLabelLeft);
    // Until the pane is wide enough, the frame takes the widths PaneWidths gives for this narrow
    // pane and 600 twips of height; the box is 315 twips shorter.
    framePreviewTaskNotes->setGeometry(TwipsToPixels(kNotesFrameLeft), TwipsToPixels(kNotesTop),
                                       TwipsToPixels(narrowest.frameWidth), TwipsToPixels(600));
    txtPreviewTaskNotes->resize(TwipsToPixels(narrowest.boxWidth), TwipsToPixels(600 - 315));
    applyWidths();
}

QLabel* PreviewPane::makeLabel(const char* name) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text keeps a task's text from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(QFont(kFontFamily, 9));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kLabelColor);
    label->setPalette(palette);
    // Labels pass their double clicks on through the pane's event filter.
    label->installEventFilter(this);
    label->hide();
    return label;
}

std::optional<TaskId> PreviewPane::previewedTaskId() const {
    return m_previewedTask;
}

void PreviewPane::followNewTaskIds(const TaskIdMap& newIds) {
    // Only for the file the ids were given in.
    if (!m_previewedFile.isEmpty() && m_previewedFile != m_ctx.DataFilePath)
        return;
    // The previewed task follows its new TaskID so that later saves and notesSaved still match it;
    // notes of another file are left alone.
    if (m_previewedTask && newIds.contains(*m_previewedTask))
        m_previewedTask = newIds.value(*m_previewedTask);
    m_notes->followNewTaskIds(newIds, m_ctx.DataFilePath);
}

bool PreviewPane::hasUnsavedNotes() const {
    return m_notes->hasUnsaved();
}

bool PreviewPane::settleUnsavedNotes() {
    // saveAll makes one waiting try of every change. While some remain, the dialog asks: SaveAgain
    // loops to another saveAll, Discard drops them all and lets the caller go on, and Cancel
    // returns false so the caller stops.
    while (!m_notes->saveAll()) {
        frmUnsavedNotes ask(m_notes->unsavedCount(), m_notes->unsavedReason(), window());
        m_ctx.dialogs->exec(ask);
        switch (ask.choice()) {
        case frmUnsavedNotes::Choice::SaveAgain:
            continue;
        case frmUnsavedNotes::Choice::Discard:
            m_notes->discardAll();
            return true;
        case frmUnsavedNotes::Choice::Cancel:
            return false;
        }
    }
    return true;
}

void PreviewPane::UpdatePreviewPane(TaskGrid* grid) {
    m_grid = grid;
    const int row = grid ? grid->currentRow() : 0;
    // With no grid, row is 0 and the pane clears before grid is dereferenced; a remembered row of
    // 0 clears too.
    if (m_rememberedRow == 0 || row == 0 || grid->isGroupRow(row)) {
        ClearPreviewPane();
        return;
    }
    const TaskRow shown = grid->taskRowAt(row);
    // The task and the file are recorded before the notes are shown, so a later save can be
    // matched to both.
    m_previewedTask = shown.id;
    m_previewedFile = m_ctx.DataFilePath;

    // m_showingTask lets LayOutPreviewNotes and resizeEvent tell a task preview from a cleared
    // pane.
    m_showingTask = true;
    for (QWidget* w : {static_cast<QWidget*>(lblPreviewTaskName), static_cast<QWidget*>(Line1),
                       static_cast<QWidget*>(lblPreviewProjectName), static_cast<QWidget*>(lblPreviewTaskContext),
                       static_cast<QWidget*>(lblPreviewTaskDueDate)})
        w->show();
    // The labels first go to their fixed tops and the frame to kNotesTop; once it is known which
    // labels are hidden, they move up.
    lblPreviewTaskImportance->move(TwipsToPixels(kLabelLeft), TwipsToPixels(kImportanceTop));
    lblPreviewTaskContext->move(TwipsToPixels(kLabelLeft), TwipsToPixels(kContextTop));
    lblPreviewTaskDueDate->move(TwipsToPixels(kLabelLeft), TwipsToPixels(kDueDateTop));
    lblPreviewTaskAssignee->move(TwipsToPixels(kLabelLeft), TwipsToPixels(kAssigneeTop));
    placeNotesFrame(kNotesTop);

    // The full name is kept so that fitDescription can cut it again on each resize.
    m_fullDescription = shown.name;
    fitDescription();
    lblPreviewProjectName->setText(ProjectText(shown.projectName));

    // An empty text hides its label, which ClosedGapTops then takes into account.
    const auto setLabel = [](QLabel* label, const QString& text) {
        label->setText(text);
        label->setVisible(!text.isEmpty());
    };
    setLabel(lblPreviewTaskImportance, ImportanceText(shown.importance));
    setLabel(lblPreviewTaskContext, CaptionedText(m_ctx.ContextColName, shown.context));
    setLabel(lblPreviewTaskAssignee, CaptionedText(m_ctx.AssigneeColName, shown.assignee));
    setLabel(lblPreviewTaskDueDate, DueDateText(shown.due));

    // Showing the notes writes nothing. A change of this task that is not saved yet stays in the box.
    NotesTask task;
    task.taskId = m_previewedTask.value_or(TaskId()).value();
    task.projectName = shown.projectName;
    task.taskName = shown.name;
    task.shownNotes = shown.notes;
    // show keeps an unsaved change of this same task in the box and sets aside one of another
    // task.
    m_notes->show(m_previewedFile, task);
    txtPreviewTaskNotes->show();

    // ClosedGapTops is told which labels are hidden and returns the tops for context, due date,
    // assignee and notes; importance stays at its place.
    const Tops tops = ClosedGapTops(lblPreviewTaskImportance->isHidden(), lblPreviewTaskContext->isHidden(),
                                    lblPreviewTaskDueDate->isHidden(), lblPreviewTaskAssignee->isHidden());
    lblPreviewTaskContext->move(TwipsToPixels(kLabelLeft), TwipsToPixels(tops.context));
    lblPreviewTaskDueDate->move(TwipsToPixels(kLabelLeft), TwipsToPixels(tops.dueDate));
    lblPreviewTaskAssignee->move(TwipsToPixels(kLabelLeft), TwipsToPixels(tops.assignee));
    placeNotesFrame(tops.notes);
}

void PreviewPane::ClearPreviewPane() {
    m_showingTask = false;
    // Clearing only hides; the notes' unsaved changes stay with PreviewNotes, which keeps trying
    // them.
    for (QWidget* w : {static_cast<QWidget*>(lblPreviewTaskName), static_cast<QWidget*>(Line1),
                       static_cast<QWidget*>(lblPreviewProjectName), static_cast<QWidget*>(lblPreviewTaskImportance),
                       static_cast<QWidget*>(lblPreviewTaskContext), static_cast<QWidget*>(lblPreviewTaskDueDate),
                       static_cast<QWidget*>(lblPreviewTaskAssignee), static_cast<QWidget*>(framePreviewTaskNotes)})
        w->hide();
}

void PreviewPane::LayOutPreviewNotes(TaskGrid* currentGrid) {
    m_grid = currentGrid;
    // A cleared pane keeps its notes hidden, so stale notes never show under a group row.
    const bool hasRow = m_showingTask && currentGrid && currentGrid->currentRow() > 0;
    // LayOutNotes works in twips: the pane height and the frame top are scaled by kTwipsPerPixel,
    // and hasRow lets it hide the notes.
    const NotesLayout layout =
        LayOutNotes(height() * kTwipsPerPixel, framePreviewTaskNotes->y() * kTwipsPerPixel, hasRow);
    if (!layout.visible) {
        framePreviewTaskNotes->hide();
        return;
    }
    framePreviewTaskNotes->resize(framePreviewTaskNotes->width(), TwipsToPixels(layout.frameHeight));
    // A negative box height leaves the box as tall as it was.
    if (layout.boxHeight >= 0) {
        const int status = picNotesStatus->isHidden() ? 0 : kNotesStatusHeight;
        // The status line's height comes out of the box while it shows, but the box keeps at least
        // kNotesStatusHeight pixels.
        txtPreviewTaskNotes->resize(txtPreviewTaskNotes->width(),
                                    qMax(TwipsToPixels(layout.boxHeight) - status, kNotesStatusHeight));
    }
    placeNotesStatus();
    framePreviewTaskNotes->show();
}

void PreviewPane::placeNotesStatus() {
    // The status line sits 2 pixels under the box, as wide as the box, and 4 pixels shorter than
    // the room kept for it.
    picNotesStatus->setGeometry(txtPreviewTaskNotes->x(), txtPreviewTaskNotes->geometry().bottom() + 2,
                                txtPreviewTaskNotes->width(), kNotesStatusHeight - 4);
}

void PreviewPane::placeNotesFrame(int topTwips) {
    framePreviewTaskNotes->move(TwipsToPixels(kNotesFrameLeft), TwipsToPixels(topTwips));
    // Moving the frame changes the room below it, so its heights are worked out again.
    LayOutPreviewNotes(m_grid);
}

void PreviewPane::applyWidths() {
    const Widths widths = PaneWidths(width() * kTwipsPerPixel);
    // A width at or below zero is clamped, so a very narrow pane gets no negative geometry.
    const int labelWidth = qMax(TwipsToPixels(widths.labelWidth), 0);
    lblPreviewTaskName->setGeometry(TwipsToPixels(kLabelLeft), TwipsToPixels(kDescriptionTop), labelWidth,
                                    kDescriptionHeight);
    for (QLabel* label : {lblPreviewProjectName, lblPreviewTaskImportance, lblPreviewTaskContext, lblPreviewTaskDueDate,
                          lblPreviewTaskAssignee})
        label->resize(labelWidth, kLabelHeight);
    lblPreviewProjectName->move(TwipsToPixels(kLabelLeft), TwipsToPixels(kProjectTop));
    // The frame and box widths change only when PaneWidths sets them; otherwise the last ones
    // stay.
    if (widths.notesWidthsSet) {
        framePreviewTaskNotes->resize(TwipsToPixels(widths.frameWidth), framePreviewTaskNotes->height());
        txtPreviewTaskNotes->resize(TwipsToPixels(widths.boxWidth), txtPreviewTaskNotes->height());
        placeNotesStatus();
    }
    // Heights are laid out again after the widths, since the status line is placed from the box's
    // new width.
    LayOutPreviewNotes(m_grid);
    // The rule runs from the label margin to ruleRight and is clamped at zero width.
    Line1->setGeometry(TwipsToPixels(kLabelLeft), TwipsToPixels(kRuleTop),
                       qMax(TwipsToPixels(widths.ruleRight) - TwipsToPixels(kLabelLeft), 0), 1);
}

void PreviewPane::fitDescription() {
    const QFontMetrics metrics(lblPreviewTaskName->font());
    // FitWithEllipsis works in twips, so both the label width and each pixel advance are scaled by
    // kTwipsPerPixel.
    lblPreviewTaskName->setText(
        FitWithEllipsis(m_fullDescription, lblPreviewTaskName->width() * kTwipsPerPixel,
                        [&metrics](const QString& text) { return metrics.horizontalAdvance(text) * kTwipsPerPixel; }));
}

void PreviewPane::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    applyWidths();
    // The description is cut again only while a task shows; a cleared pane keeps its hidden text.
    if (m_showingTask)
        fitDescription();
}

void PreviewPane::notesSaved(const QString& file, TaskId oldId, TaskId newId, const QString& notes) {
    // The previewed TaskID is updated before the file check, so a renumbered task stays matched
    // even when no grid row is updated.
    if (m_previewedTask == oldId)
        m_previewedTask = newId;
    // A change saved late into the file the user has since left has no row in the grids.
    if (file != m_ctx.DataFilePath || !m_grid)
        return;
    // The row of the task written: the current row, or (saved late, as another task is shown) its own.
    TaskGrid* grid = m_grid;
    // With no current row the grid is not touched.
    const int current = grid->currentRow();
    if (current <= 0)
        return;
    // The current row is tried first; otherwise rowOf finds the task's own row, as when a
    // set-aside change is saved while another task is shown.
    const std::optional<int> row = grid->taskAt(current) == oldId ? current : grid->rowOf(oldId);
    if (!row)
        return;
    // A new TaskID is written into the row first, so the row keeps matching the task.
    if (newId != oldId)
        grid->setTaskId(*row, newId);
    // The notes column takes the text as the box shows it, and the notes icon follows whether it
    // holds notes.
    grid->setValue(*row, QStringLiteral("TaskNotes"), notes);
    SetNotesIcon(grid, *row, HasNotes(notes));
}

void PreviewPane::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click on the pane itself asks for editing after the frame's own handling.
    QFrame::mouseDoubleClickEvent(event);
    Q_EMIT editRequested();
}

bool PreviewPane::eventFilter(QObject* watched, QEvent* event) {
    // A double click in any filtered child asks for editing as well.
    if (event->type() == QEvent::MouseButtonDblClick) {
        Q_EMIT editRequested();
        // The notes box still selects the word under the mouse; elsewhere the double click ends here.
        return watched != txtPreviewTaskNotes->viewport();
    }
    // Showing or hiding the status line changes how much height the box gets.
    if (watched == picNotesStatus && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        LayOutPreviewNotes(m_grid);
    // Only the box's own key releases are passed on, without auto-repeats.
    if (event->type() == QEvent::KeyRelease && watched == txtPreviewTaskNotes) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // No marker in DialogMessage: the key dispatcher knows a key from the notes box by its source,
        // and a marker left here would linger until some later key in a grid.
        if (!key->isAutoRepeat())
            Q_EMIT keyReleased(key->key(), key->modifiers());
    }
    // Every event goes on to the frame's default filter unless it was stopped above.
    return QFrame::eventFilter(watched, event);
}
