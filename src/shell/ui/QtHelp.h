#pragma once
// The help seam of the running program: each topic's page in the one help window. While a modal
// window is open the help window belongs to it (a modal window blocks every other); when that
// window closes, the help window stays open.
#include "app/Seams.h"

#include <QPointer>

class frmHelp;
class QWidget;
struct AppContext;

class QtHelp : public Help {
public:
    explicit QtHelp(AppContext& ctx);
    ~QtHelp() override;
    void showHelp(int topic) override;
    frmHelp* window() const;

private:
    AppContext& m_ctx;
    QPointer<frmHelp> m_window;
};
