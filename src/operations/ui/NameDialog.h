#pragma once
// The small modal windows that ask for one name: a project's (frmAddEditProject) or a context's or
// assignee's (frmAddEditContext, frmAddEditAssignee). One text box, OK and Cancel. OK with a name
// that is blank after trimming shows the window's message and empties the box; otherwise the name
// as typed is the result, also left in DialogMessage. Cancel, Esc and the close box leave an empty
// result.
#include "app/ui/DialogBase.h"
#include <QString>

struct AppContext;
class FramedPanel;
class PictureButton;
class QLineEdit;

class NameDialog : public DialogBase {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 25;

    struct Texts {
        QString windowName;   // the window's object name
        QString caption;      // the window's title
        QString frameText;    // the framed panel's caption
        QString boxName;      // the text box's object name
        QString blankName;    // the message for a blank name
        QString refusedChars; // characters the box refuses as they are typed
        bool beepOnRefusal = false;
        int helpTopic = 0;
    };
    NameDialog(AppContext& ctx, const Texts& texts, const QString& startName, QWidget* parent = nullptr);

    // The name as typed when OK closed the window; empty otherwise.
    QString name() const { return m_name; }

    FramedPanel* fraPanel = nullptr;
    QLineEdit* txtName = nullptr;
    PictureButton* cmdOK = nullptr;
    PictureButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ok();

    AppContext& m_ctx;
    Texts m_texts;
    QString m_name;
};
