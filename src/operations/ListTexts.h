#pragma once
// The texts of the two list windows (contexts and assignees) and their name windows. C is the
// user's word for the list ("ContextColName" or "AssigneeColName").
#include "data/ListStore.h"

#include <QString>

struct ListTexts {
    QString windowName;    // frmContexts / frmAssignees
    QString listName;      // dListContexts / dListAssignees
    QString nameWindow;    // frmAddEditContext / frmAddEditAssignee
    QString nameBox;       // txtContextName / txtAssigneeName
    QString caption;       // " Add/Remove \"C\" Entries"
    QString frameText;     // "Use this dialog to add, rename, or delete items from the \"C\" list."
    QString listLabel;     // "C:"
    QString addCaption;    // " Add New \"C\" Entry."
    QString editCaption;   // " Edit \"C\" Entry."
    QString addFrameText;  // of the name window in "Add"
    QString editFrameText; // of the name window in "Edit"
    QString blankName;     // the name window's message for a blank name
    QString deleteTitle;

    QString duplicate(const QString& name) const;
    QString renameQuestion() const;
    QString deleteQuestion(const QString& name) const;

    QString duplicateStart, renameFirstLine, deleteFirstPart, deleteSecondLine;
};

ListTexts TextsOfList(ListKind kind, const QString& columnWord);
