#pragma once
// The program's dialog. F1 asks the help seam for the dialog's topic (released anywhere in it, once
// ForwardHelpKeyToDialogs is installed), and a dialog placed in the middle of the screen goes there
// each time it is shown. A new dialog derives from this one instead of QDialog.
#include "app/ui/HelpKey.h"

#include <QDialog>

struct AppContext;

class DialogBase : public QDialog {
    Q_OBJECT
public:
    enum class Placement {
        OverOwner,    // where a dialog goes by default: centred over its owner's window
        ScreenCentre, // the middle of its screen's free area, wherever the owner is
    };

    int helpTopic() const { return m_helpTopic; }
    Placement placement() const { return m_placement; }

protected:
    DialogBase(const AppContext& ctx, int helpTopic, QWidget* parent, Placement placement = Placement::OverOwner,
               HelpKeyModifiers helpModifiers = HelpKeyModifiers::None);

    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const AppContext& m_helpContext;
    int m_helpTopic;
    Placement m_placement;
    HelpKeyModifiers m_helpModifiers;
};
