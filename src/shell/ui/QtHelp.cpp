#include "shell/ui/QtHelp.h"

#include "shell/HelpTopics.h"
#include "shell/ui/ProgramFiles.h"
#include "shell/ui/frmHelp.h"

#include <QApplication>

QtHelp::QtHelp(AppContext& ctx) : m_ctx(ctx) {}

frmHelp* QtHelp::window() const {
    return m_window;
}

QtHelp::~QtHelp() {
    delete m_window;
}

void QtHelp::showHelp(int topic) {
    // A modal window blocks every window but its own: the help window joins the one open now,
    // otherwise it stands alone.
    if (!m_window)
        m_window = new frmHelp(m_ctx);
    m_window->belongTo(QApplication::activeModalWidget());
    m_window->showPage(ProgramFiles::sharePath(HelpTopics::pagePath(topic)));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
