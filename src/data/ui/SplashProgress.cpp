#include "data/ui/SplashProgress.h"

#include "app/ui/frmSplash.h"

SplashProgress::~SplashProgress() { end(); }

void SplashProgress::begin() {
    if (m_splash && m_splash->isVisible())
        return;
    m_splash = new frmSplash;
    m_splash->setAttribute(Qt::WA_DeleteOnClose);
    m_ownsSplash = true;
    m_splash->show();
}

void SplashProgress::setCaption(const QString& caption) {
    if (m_splash)
        m_splash->setCaption(caption);
}

void SplashProgress::setPercent(int percent) {
    if (m_splash)
        m_splash->setPercent(percent);
}

void SplashProgress::end() {
    if (m_ownsSplash && m_splash)
        m_splash->close();
    m_ownsSplash = false;
}
