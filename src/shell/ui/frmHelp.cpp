/*
 * Runs a help window over local HTML pages in a QTextBrowser, with Contents, Back and Forward
 * buttons that follow the browser's history. The window does not delete itself on close, so
 * closing only hides it, and its page and history survive for the next showing. Links are handled
 * here rather than by the browser: local and relative ones load in the window, and others go to
 * the desktop service. belongTo and eventFilter keep the window attached to a live owner, passing
 * it to the active modal window, or to none, when that owner hides.
 */
#include "shell/ui/frmHelp.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/ui/PictureButton.h"
#include "shell/HelpTopics.h"
#include "shell/ui/ProgramFiles.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

frmHelp::frmHelp(AppContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), m_ctx(ctx) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Orvane Help"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The contents page's path is worked out once and reused by every Contents click.
    m_contentsPath = ProgramFiles::sharePath(HelpTopics::pagePath(HelpTopics::kContents));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* bar = new QHBoxLayout;
    cmdContents = new PictureButton(QStringLiteral("&Contents"), this);
    cmdContents->setObjectName(QStringLiteral("cmdContents"));
    cmdBack = new PictureButton(QStringLiteral("&Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdForward = new PictureButton(QStringLiteral("&Forward"), this);
    cmdForward->setObjectName(QStringLiteral("cmdForward"));
    bar->addWidget(cmdContents);
    bar->addWidget(cmdBack);
    bar->addWidget(cmdForward);
    bar->addStretch(1);
    layout->addLayout(bar);

    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    // With this off, the browser only emits anchorClicked, so every link takes the path in the
    // lambda below.
    txtHelp->setOpenLinks(false);
    layout->addWidget(txtHelp, 1);
    cmdBack->setEnabled(false);
    cmdForward->setEnabled(false);

    connect(cmdContents, &QPushButton::clicked, this, [this] { showPage(m_contentsPath); });
    connect(cmdBack, &QPushButton::clicked, txtHelp, &QTextBrowser::backward);
    connect(cmdForward, &QPushButton::clicked, txtHelp, &QTextBrowser::forward);
    connect(txtHelp, &QTextBrowser::sourceChanged, this, &frmHelp::updateTitle);
    // Back and Forward are enabled only while the history has somewhere to go; both start
    // disabled.
    connect(txtHelp, &QTextBrowser::backwardAvailable, cmdBack, &QWidget::setEnabled);
    connect(txtHelp, &QTextBrowser::forwardAvailable, cmdForward, &QWidget::setEnabled);
    connect(txtHelp, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // Relative links resolve against the page shown: a link to tasks.html on a page in /help/
        // loads /help/tasks.html. Other addresses need m_ctx.desktop, and without it nothing
        // opens.
        if (url.isLocalFile() || url.isRelative())
            showPage(txtHelp->source().resolved(url).toLocalFile());
        else if (m_ctx.desktop)
            m_ctx.desktop->openUrl(url.toString());
    });
    resize(720, 560);
}

void frmHelp::showPage(const QString& filePath) {
    if (!QFileInfo::exists(filePath)) {
        txtHelp->setHtml(QStringLiteral("<h2>Help page not found</h2><p>Orvane looked for its help pages in "
                                        "<code>%1</code>. Installing Orvane again puts them back.</p>")
                             .arg(QFileInfo(filePath).absolutePath().toHtmlEscaped()));
        // The title is set here directly, because this message page has no file of its own.
        updateTitle();
        return;
    }
    txtHelp->setSource(QUrl::fromLocalFile(filePath));
}

void frmHelp::updateTitle() {
    const QString page = txtHelp->documentTitle();
    setWindowTitle(page.isEmpty() ? QStringLiteral("Orvane Help") : QStringLiteral("Orvane Help - ") + page);
}

void frmHelp::belongTo(QWidget* owner) {
    // An owner that is this window or one of its children would make the window its own ancestor,
    // so the window stands alone instead.
    if (owner == this || isAncestorOf(owner))
        owner = nullptr;
    if (parentWidget() == owner)
        return;
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    const QRect where = geometry();
    const bool shown = isVisible();
    setParent(owner, windowFlags()); // hides the window
    // A window that was never shown has no place of its own yet: the window manager gives it
    // one when it first shows (keeping the unplaced 0,0 would put its title bar off the screen).
    if (shown)
        setGeometry(where);
    if (owner)
        owner->installEventFilter(this);
    if (shown)
        show();
}

bool frmHelp::eventFilter(QObject* watched, QEvent* event) {
    // The owner closing (also on its way to being deleted, which would take its child windows
    // along): the help window moves on before that.
    if (watched == parentWidget() && event->type() == QEvent::Hide && !parentWidget()->isVisible()) {
        // The active modal window takes the help window over, unless that modal window is the
        // owner that is closing.
        QWidget* next = QApplication::activeModalWidget();
        belongTo(next == watched ? nullptr : next);
    }
    return QWidget::eventFilter(watched, event);
}

QString frmHelp::pageShown() const {
    return txtHelp->source().toLocalFile();
}

void frmHelp::keyPressEvent(QKeyEvent* event) {
    // Escape without modifiers closes the window, and since it is not deleted on close, this only
    // hides it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
