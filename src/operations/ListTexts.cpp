/*
 * Builds the object names and the texts for the list windows of contexts or assignees from one
 * kind flag and the list's caption c. The two kinds share the caption-based texts and differ in
 * wording elsewhere. The three member functions assemble the duplicate-name, rename and delete
 * messages from the stored parts.
 */
#include "operations/ListTexts.h"

ListTexts TextsOfList(ListKind kind, const QString& c) {
    ListTexts t;
    const bool contexts = kind == ListKind::Contexts;
    t.windowName = contexts ? QStringLiteral("frmContexts") : QStringLiteral("frmAssignees");
    t.listName = contexts ? QStringLiteral("dListContexts") : QStringLiteral("dListAssignees");
    t.nameWindow = contexts ? QStringLiteral("frmAddEditContext") : QStringLiteral("frmAddEditAssignee");
    t.nameBox = contexts ? QStringLiteral("txtContextName") : QStringLiteral("txtAssigneeName");
    // With c = "Context" this gives ` Add/Remove "Context" Entries`.
    t.caption = QStringLiteral(" Add/Remove \"") + c + QStringLiteral("\" Entries");
    t.frameText =
        QStringLiteral("Use this dialog to add, rename, or delete items from the \"") + c + QStringLiteral("\" list.");
    t.listLabel = c + QLatin1Char(':');
    t.addCaption = QStringLiteral(" Add New \"") + c + QStringLiteral("\" Entry.");
    t.editCaption = QStringLiteral(" Edit \"") + c + QStringLiteral("\" Entry.");
    t.addFrameText = QStringLiteral("Enter the name of the new entry.");
    // Contexts reuse the add text for editing; assignees get their own.
    t.editFrameText = contexts ? t.addFrameText : QStringLiteral("Enter the new name of the entry.");
    t.blankName = contexts ? QStringLiteral("Please enter a context name (can't be blank or all spaces.)")
                           : QStringLiteral("Please enter a name for this entry (can't be blank or all spaces.)");
    t.deleteTitle = contexts ? QStringLiteral("Delete Context?") : QStringLiteral("Delete Entry?");
    t.duplicateStart = contexts ? QStringLiteral("There's already a context named \"")
                                : QStringLiteral("There's already an entry called \"");
    t.renameFirstLine = contexts
                            ? QStringLiteral("If you change the name of a context, all tasks that use that context")
                            : QStringLiteral("If you change the name of an entry, all tasks that use that name");
    t.deleteFirstPart =
        contexts ? QStringLiteral("If any tasks are using the context \"%1\", their context information will be")
                 : QStringLiteral("If any tasks are using the value \"%1\", that information will be");
    t.deleteSecondLine =
        contexts ? QStringLiteral("deleted when you delete the context (but the task themselves will remain.)")
                 : QStringLiteral("deleted when you delete this entry (but the tasks themselves will remain.)");
    return t;
}

QString ListTexts::duplicate(const QString& name) const {
    // With name "Home" for contexts, this gives `There's already a context named "Home." Please
    // select another name.`
    return duplicateStart + name + QStringLiteral(".\" Please select another name.");
}

QString ListTexts::renameQuestion() const {
    // The rename question is two lines of warning, then a blank line, then the question.
    return renameFirstLine + QStringLiteral("\nwill reflect the new name instead of the old name.\n\n") +
           QStringLiteral("Are you sure you want to proceed?");
}

QString ListTexts::deleteQuestion(const QString& name) const {
    // The name goes in last, so that a "%" in it is never taken for a place of its own.
    QString first = deleteFirstPart;
    // Every "%1" is replaced; e.g. with "Home" the first line reads `If any tasks are using the
    // context "Home", their context information will be`.
    first.replace(QStringLiteral("%1"), name);
    return first + QLatin1Char('\n') + deleteSecondLine + QStringLiteral("\n\nAre you sure you want to continue?");
}
