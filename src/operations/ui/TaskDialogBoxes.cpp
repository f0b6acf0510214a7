/*
 * Fills the task dialog's combo boxes from the project and list stores, and selects entries by
 * folded text. Every fill leaves no entry current, so callers select afterwards with SelectEntry
 * or SelectOrAddEntry. SelectedText then reads the choice back, giving an empty string while
 * nothing is chosen.
 */
#include "operations/ui/TaskDialogBoxes.h"

#include "app/AppContext.h"
#include "data/ListStore.h"
#include "data/ProjectStore.h"
#include "data/TextFold.h"

#include <QComboBox>

namespace {
QStringList projectNames(const QList<Project>& projects) {
    QStringList names;
    names.reserve(projects.size());
    for (const Project& p : projects)
        names << p.name;
    return names;
}

void loadList(AppContext& ctx, QComboBox* box, ListKind kind) {
    // List boxes get a leading empty entry so a blank value can be picked; project boxes do not.
    FillBox(box, QStringList{QString()} + ListStore(ctx).names(kind));
}
} // namespace

void FillBox(QComboBox* box, const QStringList& entries) {
    box->clear();
    box->addItems(entries);
    box->setCurrentIndex(-1);
}

void LoadActiveProjectList(AppContext& ctx, QComboBox* box) {
    FillBox(box, projectNames(ProjectStore(ctx).projects(false)));
}

void LoadShownProjectList(AppContext& ctx, QComboBox* box) {
    FillBox(box, projectNames(ProjectStore(ctx).projects(ctx.ShowingArchived)));
}

void LoadAllProjectList(AppContext& ctx, QComboBox* box) {
    const ProjectStore store(ctx);
    // Active project names come first, then archived ones, in the same box.
    FillBox(box, projectNames(store.projects(false)) + projectNames(store.projects(true)));
}

void LoadContextList(AppContext& ctx, QComboBox* box) {
    loadList(ctx, box, ListKind::Contexts);
}

void LoadAssigneeList(AppContext& ctx, QComboBox* box) {
    loadList(ctx, box, ListKind::Assignees);
}

void DropDownProjectList(QComboBox* box) {
    box->setFocus(Qt::OtherFocusReason);
    box->showPopup();
}

// Both sides are folded by FoldText, and the first entry that matches after folding wins. Empty
// text or no match clears the selection and returns false.
bool SelectEntry(QComboBox* box, const QString& text) {
    if (text.isEmpty()) {
        box->setCurrentIndex(-1);
        return false;
    }
    const QString wanted = FoldText(text);
    for (int i = 0; i < box->count(); ++i) {
        if (FoldText(box->itemText(i)) == wanted) {
            box->setCurrentIndex(i);
            return true;
        }
    }
    box->setCurrentIndex(-1);
    return false;
}

// Empty text ends with no selection. A text that matches no entry is appended and selected, so a
// name missing from the box still shows.
void SelectOrAddEntry(QComboBox* box, const QString& text) {
    if (SelectEntry(box, text) || text.isEmpty())
        return;
    box->addItem(text);
    box->setCurrentIndex(box->count() - 1);
}

// Index -1 gives an empty string, so text that Qt's currentText would return without a chosen
// entry is ignored.
QString SelectedText(const QComboBox* box) {
    return box->currentIndex() < 0 ? QString() : box->currentText();
}
