/*
 * Builds the two start-up questions about the data file in the framed panel look. framedQuestion
 * fills a dialog with a framed text and a centred row of named buttons, and removes its close box;
 * both question classes are built through it. The sample-data question writes its answer at once:
 * Yes goes through KeepSampleData and No through DiscardSampleData, and each result is passed to
 * ReportWriteFailure. The not-found question hands its choice back only through the context's
 * StartupMarker and exitChosen(), since every one of its buttons accepts the dialog.
 */
#include "data/ui/DataFileDialogs.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/PictureButton.h"
#include "data/DataFailures.h"
#include "data/DataFileLifecycle.h"
#include "data/SampleData.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// A framed panel with a text and a row of buttons, filling the dialog.
FramedPanel* framedQuestion(QDialog* dialog, const QString& heading, const QString& text,
                            const QList<PictureButton*>& buttons) {
    FramedPanel* panel = FillWithFramedText(dialog, heading, text, 400, 12);
    // The stretches on both sides centre the buttons in the panel.
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (PictureButton* b : buttons) {
        // The row is not yet in any widget when the buttons are added, so they are made children
        // of the panel here.
        b->setParent(panel);
        b->setMinimumWidth(110);
        row->addWidget(b);
    }
    row->addStretch();
    panel->contentLayout()->addLayout(row);
    // No close box: the window is answered with its buttons.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    return panel;
}

PictureButton* button(const char* name, const QString& caption) {
    auto* b = new PictureButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
} // namespace

frmSampleData::frmSampleData(AppContext& ctx, QWidget* parent) : DataFileQuestion(ctx, parent), m_ctx(ctx) {
    setObjectName(QStringLiteral("frmSampleData"));
    setWindowTitle(QStringLiteral(" Orvane"));
    PictureButton* yes = button("cmdYes", QStringLiteral("Yes"));
    PictureButton* no = button("cmdNo", QStringLiteral("No"));
    framedQuestion(this, QStringLiteral("Include Sample Data?"),
                   QStringLiteral("Would you like sample data included with the new data file?"), {yes, no});
    // Enter answers Yes.
    yes->setDefault(true);
    connect(yes, &PictureButton::clicked, this, [this] {
        m_answered = true;
        ReportWriteFailure(m_ctx, KeepSampleData(m_ctx),
                           QStringLiteral("The sample tasks keep the dates they were made with."));
        accept();
    });
    connect(no, &PictureButton::clicked, this, [this] {
        // This must be set before reject(), because the override below drops every reject while
        // m_answered is false; without it, No would leave the window open.
        m_answered = true;
        ReportWriteFailure(m_ctx, DiscardSampleData(m_ctx), kSampleDataKept);
        reject();
    });
}

void frmSampleData::reject() {
    // The question must be answered with one of its buttons; the No button answers before this.
    if (m_answered)
        DataFileQuestion::reject();
}

frmDataFileNotFound::frmDataFileNotFound(AppContext& ctx, QWidget* parent, Reason reason)
    : DataFileQuestion(ctx, parent), m_ctx(ctx) {
    setObjectName(QStringLiteral("frmDataFileNotFound"));
    PictureButton* browse = button("cmdBrowse", QStringLiteral("Browse for Data File"));
    PictureButton* useDefault = button("cmdDefault", QStringLiteral("Open Default Data File"));
    if (reason == NotFound) {
        setWindowTitle(QStringLiteral(" Data file not found..."));
        framedQuestion(this, QStringLiteral("Data file not found..."),
                       QStringLiteral("The last data file that was open cannot be found. Do you want to browse for "
                                      "another data file to open or revert to the default data file?"),
                       {browse, useDefault});
    } else {
        setWindowTitle(QStringLiteral(" Data file cannot be used..."));
        PictureButton* exit = button("cmdExit", QStringLiteral("Exit"));
        framedQuestion(this, QStringLiteral("Data file cannot be used..."),
                       QStringLiteral("Orvane cannot use this data file. Do you want to browse for another data file "
                                      "to open, try the default data file again, or exit Orvane?"),
                       {browse, useDefault, exit});
        // Exit also accepts, so the caller tells it apart by exitChosen() and the cleared
        // StartupMarker, not by the dialog's result.
        connect(exit, &PictureButton::clicked, this, [this] {
            m_exitChosen = true;
            m_ctx.StartupMarker.clear();
            accept();
        });
    }
    connect(browse, &PictureButton::clicked, this, [this] {
        // Browse and the default file differ only in the marker they leave in the context, which
        // the caller reads after exec.
        m_ctx.StartupMarker = Marker::StartupOpen;
        accept();
    });
    connect(useDefault, &PictureButton::clicked, this, [this] {
        m_ctx.StartupMarker = Marker::StartupNew;
        accept();
    });
}

void frmDataFileNotFound::showEvent(QShowEvent* event) {
    DataFileQuestion::showEvent(event);
    // The base class is called first, so the window is shown before the beep; with no sounds
    // service the beep is skipped.
    if (m_ctx.sounds)
        m_ctx.sounds->beep();
}
