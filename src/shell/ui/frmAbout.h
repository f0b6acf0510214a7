#pragma once
// The about box: the version, who made Orvane, links to the maker's web site and support mail.
#include "app/ui/DialogBase.h"

class LinkLabel;
struct AppContext;

class frmAbout : public DialogBase {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 0;
    explicit frmAbout(AppContext& ctx, QWidget* parent = nullptr);

    // "Version " and major.minor followed directly by the revision: 1, 2 and 0 give "Version 1.20".
    static QString versionText(int major, int minor, int revision);

private:
    AppContext& m_ctx;
    LinkLabel* lblVLMWeb = nullptr;
    LinkLabel* lblVLMEmail = nullptr;
};
