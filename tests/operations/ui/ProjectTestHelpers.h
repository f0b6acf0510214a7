#pragma once
// For the project and list window tests: typing or pasting a name into the name windows, and
// reading the data file's projects.
#include "DataFixtures.h"
#include "DialogAnswers.h"
#include "app/ui/PictureButton.h"
#include "operations/ui/NameDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

// Puts a name into the box as a user would: typed, or pasted (the only way to "&" and "'" in a
// project name), over what the box held.
inline void PutName(QLineEdit* box, const QString& name, bool paste) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    if (paste) {
        QApplication::clipboard()->setText(name);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        for (const QChar c : name) {
            if (c.unicode() < 128)
                QTest::keyClick(box, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Answers the next name window (of any kind) with this name and OK.
inline void AnswerName(FakeDialogs& dialogs, const QString& name, bool paste = false) {
    answerDialog<NameDialog>(dialogs, [name, paste](NameDialog* w) {
        PutName(w->txtName, name, paste);
        QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    });
}

// The names of tblProjects as stored, in key order, of one list.
inline QStringList StoredProjects(const QString& path, bool archived) {
    QStringList names;
    for (const QVariant& v : QueryColumn(path,
                                         QStringLiteral("SELECT ProjectName FROM tblProjects WHERE Archived = ? "
                                                        "ORDER BY ProjectID"),
                                         {archived ? -1 : 0}))
        names << v.toString();
    return names;
}

inline int TasksOf(const QString& path, const QString& project) {
    return QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE ProjectName = ? COLLATE BINARY"),
                      {project})
        .toInt();
}
