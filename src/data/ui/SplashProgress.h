#pragma once
// Shows the progress of a data file conversion on the splash window: the one showing at start-up,
// or a new one when the conversion happens later (opening an older file from the menu).
#include "data/Maintenance.h"

#include <QPointer>

#include "app/ui/frmSplash.h"

class SplashProgress : public UpgradeProgress {
public:
    explicit SplashProgress(frmSplash* showing = nullptr) : m_splash(showing) {}
    ~SplashProgress() override;
    void begin() override;
    void setCaption(const QString& caption) override;
    void setPercent(int percent) override;
    void end() override;

private:
    QPointer<frmSplash> m_splash;
    bool m_ownsSplash = false;
};
