/*
 * Builds the brain dump dialog and runs its Next walk. The counter and the Next button follow each
 * change of text or caret, and Next turns the box's lines into one task dialog each. The header
 * note is positioned by hand through the event filter, because it is a child of the panel that no
 * layout holds. Next rewrites the box to the collected lines and hides the dialog. It shows the
 * reminder unless the NoBDReminder setting holds kDontShowAgain, calls the showTaskDialog hook
 * once per line and then accepts.
 */
#include "capture/ui/frmBrainDump.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "app/SettingsKeys.h"
#include "app/SettingsStore.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/Look.h"
#include "app/ui/PictureButton.h"
#include "capture/BrainDumpText.h"
#include "capture/ui/BrainDumpEdit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString kCaption = QStringLiteral(" Orvane");
// The stored value that suppresses the reminder; any other value, or none at all, lets the
// reminder show.
const QString kDontShowAgain = QStringLiteral("1");

QLabel* wrappedLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

QFont boldFont(QFont font) {
    font.setBold(true);
    return font;
}
} // namespace

// The widgets are built before connecting, because the connections need txtBrainDump, cmdOK and
// cmdCancel to exist.
frmBrainDump::frmBrainDump(AppContext& ctx, std::function<void()> showTaskDialog, QWidget* parent)
    : DialogBase(ctx, kHelpTopic, parent, DialogBase::Placement::ScreenCentre, HelpKeyModifiers::AnyButShift),
      m_ctx(ctx), m_showTaskDialog(std::move(showTaskDialog)) {
    setObjectName(QStringLiteral("frmBrainDump"));
    setWindowTitle(kCaption);
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildUi();
    connect(txtBrainDump, &QPlainTextEdit::textChanged, this, &frmBrainDump::textChanged);
    // Moving the caret to another line changes the remaining count without changing the text, so
    // caret moves refresh the counter on their own.
    connect(txtBrainDump, &QPlainTextEdit::cursorPositionChanged, this, &frmBrainDump::updateCounter);
    connect(cmdOK, &PictureButton::clicked, this, &frmBrainDump::next);
    connect(cmdCancel, &PictureButton::clicked, this, &QDialog::reject);
}

void frmBrainDump::buildUi() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    fraBrainDump = new FramedPanel(QStringLiteral("Brain Dump"), this);
    fraBrainDump->setObjectName(QStringLiteral("fraBrainDump"));
    outer->addWidget(fraBrainDump);
    QVBoxLayout* content = fraBrainDump->contentLayout();

    // "Clear your mind." sits at the right of the header band, placed whenever the panel resizes.
    m_headerNote = new QLabel(QStringLiteral("Clear your mind."), fraBrainDump);
    m_headerNote->setObjectName(QStringLiteral("lblClearYourMind"));
    m_headerNote->setFont(boldFont(m_headerNote->font()));
    QPalette headerPalette = m_headerNote->palette();
    headerPalette.setColor(QPalette::WindowText, palette().color(QPalette::Active, QPalette::HighlightedText));
    m_headerNote->setPalette(headerPalette);
    // With this filter, eventFilter can reposition the note on every Resize of the panel.
    fraBrainDump->installEventFilter(this);

    content->addWidget(wrappedLabel(
        QStringLiteral("This window provides a way to quickly get lots of tasks out of your head and into Orvane. "
                       "Just start typing and hit \"Enter\" to start each new task."),
        "lblIntro", fraBrainDump));
    content->addWidget(wrappedLabel(
        QStringLiteral("When you're done, click \"Next\" and you'll be prompted to select a project (as well as any "
                       "other information you want to add) for each task. "),
        "lblNext", fraBrainDump));

    auto* noteRow = new QHBoxLayout;
    auto* note = new QLabel(QStringLiteral("Note:"), fraBrainDump);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setFont(boldFont(note->font()));
    noteRow->addWidget(note);
    auto* limit = new QLabel(QStringLiteral("Each line (task) can be up to 80 characters long."), fraBrainDump);
    limit->setObjectName(QStringLiteral("lblLimit"));
    noteRow->addWidget(limit);
    noteRow->addStretch();
    auto* remaining = new QLabel(QStringLiteral("Characters Remaining in Line:"), fraBrainDump);
    remaining->setObjectName(QStringLiteral("lblRemaining"));
    noteRow->addWidget(remaining);
    lblNumChars = new QLabel(QStringLiteral("0"), fraBrainDump);
    lblNumChars->setObjectName(QStringLiteral("lblNumChars"));
    lblNumChars->setFont(boldFont(lblNumChars->font()));
    // Room for "-100" without the row moving as the number changes.
    lblNumChars->setMinimumWidth(lblNumChars->fontMetrics().horizontalAdvance(QStringLiteral("-0000")));
    lblNumChars->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    noteRow->addWidget(lblNumChars);
    content->addLayout(noteRow);

    txtBrainDump = new BrainDumpEdit(m_ctx.sounds, fraBrainDump);
    txtBrainDump->setObjectName(QStringLiteral("txtBrainDump"));
    txtBrainDump->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus to Next instead of inserting a tab character.
    txtBrainDump->setTabChangesFocus(true);
    txtBrainDump->document()->setDocumentMargin(5);
    QPalette textPalette = txtBrainDump->palette();
    textPalette.setColor(QPalette::Text, Look::kNavyText);
    txtBrainDump->setPalette(textPalette);
    txtBrainDump->installEventFilter(this);
    // Wide enough for a full line of 80 characters.
    const QFontMetrics metrics(txtBrainDump->font());
    txtBrainDump->setMinimumSize(metrics.horizontalAdvance(QString(kBrainDumpLineLimit, QLatin1Char('n'))) + 40,
                                 metrics.lineSpacing() * 14);
    content->addWidget(txtBrainDump, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new PictureButton(QStringLiteral("Next"), fraBrainDump);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setEnabled(false);
    cmdCancel = new PictureButton(QStringLiteral("Cancel"), fraBrainDump);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (PictureButton* b : {cmdOK, cmdCancel}) {
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }
    content->addLayout(buttons);
    setTabOrder(txtBrainDump, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtBrainDump->setFocus();
    // Fixing the size at the size hint once every widget is in place keeps the dialog from being
    // resized.
    setFixedSize(sizeHint());
}

bool frmBrainDump::eventFilter(QObject* watched, QEvent* event) {
    // The note sits 12 pixels in from the header's right edge and is centred vertically. For
    // example a header 30 high and a note 16 high put the note's top 7 below the header's top.
    if (watched == fraBrainDump && event->type() == QEvent::Resize) {
        const QRect header = fraBrainDump->headerRect();
        const QSize size = m_headerNote->sizeHint();
        m_headerNote->setGeometry(header.right() - 12 - size.width(),
                                  header.top() + (header.height() - size.height()) / 2, size.width(), size.height());
    } else if (watched == txtBrainDump && event->type() == QEvent::FocusIn) {
        updateCounter();
    }
    // Every event is passed on, so the filter never swallows the panel's resize or the box's
    // focus.
    return QDialog::eventFilter(watched, event);
}

void frmBrainDump::updateCounter() {
    // The counter follows the caret's line, not the last line. On a 30-character line it shows 50,
    // and on an 85-character pasted line it shows -5.
    const LineInfo info = UpdateLineInfo(txtBrainDump->toPlainText(), txtBrainDump->textCursor().position());
    lblNumChars->setText(QString::number(CharactersRemaining(info)));
}

void frmBrainDump::textChanged() {
    updateCounter();
    cmdOK->setEnabled(HasMoreThanBlanks(txtBrainDump->toPlainText()));
}

// The box is rewritten before the walk so that it shows only the captured lines. The comparison
// skips setPlainText when nothing changed, since setPlainText resets the caret and clears the undo
// history.
void frmBrainDump::next() {
    const QString text = txtBrainDump->toPlainText();
    const CollectedLines collected = CollectLines(text);
    if (collected.boxText != text)
        txtBrainDump->setPlainText(collected.boxText);
    // A text of line breaks only enables Next, because breaks are not blanks, yet it yields no
    // lines. The step above has already emptied the box, and the dialog stays open with a click.
    if (collected.lines.isEmpty()) {
        m_ctx.sounds->playClick();
        return;
    }
    // hide() keeps exec running, so the dialog lives on through the walk and accept() can end it
    // afterwards.
    hide();
    if (m_ctx.settings->read(Key::NoBDReminder) != kDontShowAgain) {
        frmBrainDumpReminder reminder(m_ctx, parentWidget());
        m_ctx.dialogs->exec(reminder);
    }
    // Each line opens the task dialog whether the one before was saved or cancelled.
    for (const QString& line : collected.lines) {
        // DialogMessage is overwritten on each pass, so the task dialog sees only the current line
        // behind the marker.
        m_ctx.DialogMessage = Marker::AddBD + line;
        if (m_showTaskDialog)
            m_showTaskDialog();
        // Lets pending events such as repaints run between one task dialog and the next.
        QCoreApplication::processEvents();
    }
    // Comes after the whole walk, so the exec in BrainDump returns only after the last task dialog
    // has closed.
    accept();
}

// Shares the brain dump's help topic. OK writes kDontShowAgain only when the box is ticked, and
// closing in any other way leaves the setting as it was.
frmBrainDumpReminder::frmBrainDumpReminder(AppContext& ctx, QWidget* parent)
    : DialogBase(ctx, frmBrainDump::kHelpTopic, parent, DialogBase::Placement::ScreenCentre,
                 HelpKeyModifiers::AnyButShift),
      m_ctx(ctx) {
    setObjectName(QStringLiteral("frmBrainDumpReminder"));
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    FramedPanel* panel = FillWithFramedText(
        this, QStringLiteral("Gather Project Information"),
        QStringLiteral("For each task you just typed, you now need to specify a project. Orvane will prompt you for "
                       "that information (and any other information you want to add) task-by-task until they've all "
                       "been added."),
        380, 10);
    auto* row = new QHBoxLayout;
    ckDontShow = new QCheckBox(QStringLiteral("Don't show this message again."), panel);
    ckDontShow->setObjectName(QStringLiteral("ckDontShow"));
    row->addWidget(ckDontShow);
    row->addStretch();
    cmdOK = new PictureButton(QStringLiteral("OK"), panel);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setMinimumWidth(90);
    cmdOK->setDefault(true);
    row->addWidget(cmdOK);
    panel->contentLayout()->addLayout(row);
    setFixedSize(sizeHint());
    connect(cmdOK, &PictureButton::clicked, this, [this] {
        if (ckDontShow->isChecked())
            m_ctx.settings->write(Key::NoBDReminder, kDontShowAgain);
        accept();
    });
}
