/*
 * Drives the splash window as an UpgradeProgress. begin reuses a splash that is already showing,
 * or shows a new one that deletes itself on close; the paint calls reach whichever exists; end
 * closes only the window that begin made.
 */
#include "data/ui/SplashProgress.h"

#include "app/ui/frmSplash.h"

#include <QCoreApplication>

SplashProgress::~SplashProgress() { end(); }

void SplashProgress::begin() {
    // A splash that was passed in and is showing is not owned, so end leaves it open.
    if (m_splash && m_splash->isVisible())
        return;
    m_splash = new frmSplash;
    m_splash->setAttribute(Qt::WA_DeleteOnClose);
    m_ownsSplash = true;
    m_splash->show();
    // Before the conversion's transaction: the window gets mapped and painted once.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SplashProgress::setCaption(const QString& caption) {
    if (m_splash)
        m_splash->paintCaption(caption);
}

void SplashProgress::setPercent(int percent) {
    if (m_splash)
        m_splash->paintPercent(percent);
}

void SplashProgress::end() {
    if (m_ownsSplash && m_splash)
        m_splash->close();
    m_ownsSplash = false;
}
