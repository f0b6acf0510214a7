#pragma once
// The context list window (frmContexts) and the assignee list window (frmAssignees): one class,
// its texts by the list it keeps. Entries are added, renamed (also by a double click) and deleted,
// and dragged into the order the task dialog and the grids offer them. Every change is written to
// the data file first; one that fails changes nothing on screen.
#include "operations/ListTexts.h"

#include "app/ui/DialogBase.h"
#include <functional>

class FramedPanel;
class ListDragOrder;
class PictureButton;
class QLabel;
class QListWidget;
class QTimer;
struct AppContext;

class frmListEntries : public DialogBase {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 12;

    // `changed` runs after a rename or delete and on OK: the grids' drop-down lists and the current
    // view follow the list.
    frmListEntries(AppContext& ctx, ListKind kind, std::function<void()> changed, QWidget* parent = nullptr);

    QListWidget* list = nullptr; // dListContexts / dListAssignees
    PictureButton* cmdAdd = nullptr;
    PictureButton* cmdRename = nullptr;
    PictureButton* cmdDelete = nullptr;
    PictureButton* cmdOK = nullptr;
    QLabel* lblTip = nullptr;
    // Selects the entry named in m_selectLater, after the refill of a reactivation.
    QTimer* tmrHack = nullptr;

    void add();
    void rename();
    void remove();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildUi();
    // Fills the list from the data file, selects the first entry, enables Rename and Delete by it.
    void refill();
    // Opens the name window; the name as typed, empty when cancelled.
    QString askName(bool edit, const QString& start);
    void selectLater(const QString& name);
    // Stores the list's order after an entry was dragged; false when it could not be stored.
    bool reorder();

    AppContext& m_ctx;
    ListKind m_kind;
    ListTexts m_texts;
    std::function<void()> m_changed;
    QString m_selectLater;
};
