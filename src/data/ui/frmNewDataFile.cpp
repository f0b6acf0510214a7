/*
 * Runs the dialog for a new data file: a name box, a read-only location box filled from
 * DefaultNewDataFileLocation and changed only through the folder browser, and Create and Cancel.
 * Create checks the name, builds the path with NewDataFilePath and hands it to CreateNewDataFile,
 * along with the sample-data question as a callback and the reload callable. Only a Created result
 * plays the pop sound, rebuilds the recent-files entries and closes the window. An event filter
 * keeps the keyboard focus off the location box.
 */
#include "data/ui/frmNewDataFile.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/LengthLimit.h"
#include "app/ui/PictureButton.h"
#include "app/ui/SelectAllOnFocus.h"
#include "data/DataFileLifecycle.h"
#include "data/FileNames.h"
#include "data/ui/DataFileDialogs.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The heading is also measured in buildUi to set the window's width.
const QString kHeading =
    QStringLiteral("Orvane will now create a new, blank data file. Choose what you want to call it "
                   "and where you want to store it.");
const QString kDefaultName = QStringLiteral("New Orvane Data File");
const QString kBrowseTitle = QStringLiteral("Select the folder in which to save the new data file.");
const QString kInvalidName = QStringLiteral("File name is not valid. Please type another name.");
constexpr int kDialogWidth = 520;
} // namespace

frmNewDataFile::frmNewDataFile(AppContext& ctx, std::function<void()> reloads, std::function<void()> rebuildRecentFiles,
                               QWidget* parent)
    : DialogBase(ctx, kHelpTopic, parent), m_ctx(ctx), m_reloads(std::move(reloads)),
      m_rebuildRecentFiles(std::move(rebuildRecentFiles)) {
    setObjectName(QStringLiteral("frmNewDataFile"));
    setWindowTitle(QStringLiteral(" New Data File"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    // A fixed-size window: a title bar with its close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    buildUi();
    // This runs after buildUi, which creates the box.
    txtDataFileLocation->setText(DefaultNewDataFileLocation());
    connect(cmdBrowseFolder, &PictureButton::clicked, this, &frmNewDataFile::browseFolder);
    connect(cmdCreate, &PictureButton::clicked, this, &frmNewDataFile::create);
    connect(cmdCancel, &PictureButton::clicked, this, &QDialog::reject);
}

void frmNewDataFile::buildUi() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* panel = new FramedPanel(kHeading, this);
    panel->setObjectName(QStringLiteral("fraNewDataFile"));
    outer->addWidget(panel);
    QVBoxLayout* content = panel->contentLayout();

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->setVerticalSpacing(10);
    fields->setColumnStretch(1, 1);

    auto* nameLabel = new QLabel(QStringLiteral("Data File Name:"), panel);
    nameLabel->setObjectName(QStringLiteral("lblDataFileName"));
    txtDataFileName = new QLineEdit(kDefaultName, panel);
    txtDataFileName->setObjectName(QStringLiteral("txtDataFileName"));
    // The limit is kMaxNameLength, 30 characters.
    LimitLength(txtDataFileName, kMaxNameLength);
    SelectAllOnFocus(txtDataFileName);
    nameLabel->setBuddy(txtDataFileName);

    auto* locationLabel = new QLabel(QStringLiteral("Data File Location:"), panel);
    locationLabel->setObjectName(QStringLiteral("lblDataFileLocation"));
    txtDataFileLocation = new QLineEdit(panel);
    txtDataFileLocation->setObjectName(QStringLiteral("txtDataFileLocation"));
    // The location is read-only and greyed, and it is watched by eventFilter so that it never
    // keeps the focus.
    txtDataFileLocation->setReadOnly(true);
    QPalette grey = txtDataFileLocation->palette();
    grey.setColor(QPalette::Base, QColor(232, 232, 232));
    txtDataFileLocation->setPalette(grey);
    txtDataFileLocation->installEventFilter(this);

    cmdBrowseFolder = new PictureButton(style()->standardIcon(QStyle::SP_DirOpenIcon, nullptr, this),
                                        QStringLiteral("&Browse..."), panel);
    cmdBrowseFolder->setObjectName(QStringLiteral("cmdBrowseFolder"));
    // Browse and Cancel do not become the default button when focused, so Enter keeps pressing
    // Create.
    cmdBrowseFolder->setAutoDefault(false);

    const Qt::Alignment labelAlign = Qt::AlignRight | Qt::AlignVCenter;
    fields->addWidget(nameLabel, 0, 0, labelAlign);
    // The name spans columns 1 and 2, while the location takes column 1 with the browse button in
    // column 2, so both boxes start at the same edge.
    fields->addWidget(txtDataFileName, 0, 1, 1, 2);
    fields->addWidget(locationLabel, 1, 0, labelAlign);
    fields->addWidget(txtDataFileLocation, 1, 1);
    fields->addWidget(cmdBrowseFolder, 1, 2);
    content->addLayout(fields);
    content->addSpacing(14);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    cmdCreate = new PictureButton(QStringLiteral("Create"), panel);
    cmdCreate->setObjectName(QStringLiteral("cmdCreate"));
    cmdCreate->setDefault(true);
    cmdCancel = new PictureButton(QStringLiteral("Cancel"), panel);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    for (PictureButton* b : {cmdCreate, cmdCancel}) {
        b->setMinimumWidth(100);
        buttons->addWidget(b);
    }
    content->addLayout(buttons);

    setTabOrder(txtDataFileName, txtDataFileLocation);
    setTabOrder(txtDataFileLocation, cmdBrowseFolder);
    setTabOrder(cmdBrowseFolder, cmdCreate);
    setTabOrder(cmdCreate, cmdCancel);

    // The panel's header shows its caption on one line: wide enough for all of it (the caption's
    // indent on both sides, the window's margins and a little air), at least the usual width.
    QFont headingFont = panel->font();
    headingFont.setBold(true);
    constexpr int kCaptionIndents = 2 * 12;
    constexpr int kWindowMargins = 2 * 10;
    // For example, a heading 600 pixels wide gives 600 + 24 + 20 + 8 = 652, which is used; one 450
    // pixels wide gives 502, so the 520 minimum wins.
    const int headingWidth =
        QFontMetrics(headingFont).horizontalAdvance(kHeading) + kCaptionIndents + kWindowMargins + 8;
    setFixedWidth(qMax(kDialogWidth, headingWidth));
    // The height comes from the size hint once the width is fixed, so the layout is measured at
    // its final width.
    setFixedHeight(sizeHint().height());
    txtDataFileName->setFocus();
}

bool frmNewDataFile::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // The cast holds because FocusIn events are always QFocusEvents.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (watched == txtDataFileLocation) {
            // The location is only ever chosen with the browse button; going backwards skips the box.
            if (reason == Qt::BacktabFocusReason)
                txtDataFileName->setFocus(Qt::BacktabFocusReason);
            else
                cmdBrowseFolder->setFocus(Qt::OtherFocusReason);
        }
    }
    // The focus event is not consumed here; the filter only redirects the focus.
    return QDialog::eventFilter(watched, event);
}

void frmNewDataFile::browseFolder() {
    // The dialog starts at NewDataFileBrowseStart of the current location; an empty result means
    // cancelled, and the location is kept.
    QString folder = m_ctx.fileDialogs->chooseFolder(kBrowseTitle, NewDataFileBrowseStart(txtDataFileLocation->text()));
    if (folder.isEmpty())
        return;
    // The location always ends with a slash, e.g. "/home/docs" becomes "/home/docs/".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    txtDataFileLocation->setText(folder);
}

void frmNewDataFile::askSampleData() {
    // This runs from inside CreateNewDataFile as its callback, modal over this window through the
    // dialogs seam.
    frmSampleData ask(m_ctx, this);
    m_ctx.dialogs->exec(ask);
}

void frmNewDataFile::create() {
    const QString name = txtDataFileName->text();
    // On an invalid name, nothing is created; the name is selected again for retyping.
    if (!IsValidFileName(name)) {
        m_ctx.messages->information(kInvalidName);
        txtDataFileName->setFocus(Qt::OtherFocusReason);
        txtDataFileName->selectAll();
        return;
    }
    const QString path = NewDataFilePath(txtDataFileLocation->text(), name);
    // The reload callable is passed on untouched, and CreateNewDataFile decides whether and when
    // to call it.
    const NewDataFileResult result = CreateNewDataFile(
        m_ctx, path, [this] { askSampleData(); }, m_reloads);
    if (result != NewDataFileResult::Created)
        return;              // kept the existing file or reported a failure: the window stays open
    m_ctx.sounds->playPop(); // the sound of every switch to another data file
    // The callable may be empty; when set, it runs before the window closes.
    if (m_rebuildRecentFiles)
        m_rebuildRecentFiles();
    accept();
}
