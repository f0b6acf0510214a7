#pragma once
// The main window on a small data file for the tests of editing and completing tasks in the grids,
// with the helpers that act on the grids' cells and editors as a person does.
//
//   Alpha:  Call Bob (open, @Phone, "2 - Medium", Dana, a reminder), Buy milk (open, @Errands),
//           Old chore (completed in 2007), Pay rent (open, @Home)
//   Beta:   Write report (open, @Office, due in six days)
//   Old (archived): Archived task (open)
#include "MainWindowEnv.h"
#include "app/SettingsKeys.h"
#include "data/DataQueries.h"
#include "data/DataSession.h"
#include "data/TaskStore.h"
#include "operations/TaskForm.h"
#include "operations/ui/GridEditing.h"
#include "views/ui/PreviewPane.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>

inline const QDate kToday(2026, 3, 14); // the fake clock's day
inline const QString kNoDate = TaskDate().toStored().toString();

inline void PrepareEditFixture(const QString& path) {
    QVERIFY(DeleteAllData(path).isOk());
    {
        DataSession session(path);
        QVERIFY(session.exec(QStringLiteral(
            "INSERT INTO tblContexts (ContextName) VALUES ('@Home'), ('@Phone'), ('@Errands'), ('@Office')")));
        QVERIFY(session.exec(QStringLiteral("INSERT INTO tblAssignees (AssigneeName) VALUES ('Dana'), ('Mike')")));
        QVERIFY(session.exec(QStringLiteral(
            "INSERT INTO tblProjects (ProjectName, Archived) VALUES ('Alpha', 0), ('Beta', 0), ('Old', -1)")));
    }
    AppContext ctx;
    ctx.DataFilePath = path;
    TaskStore store(ctx);
    const auto add = [&](const QString& name, const QString& project, const QString& context, bool completed,
                         const std::function<void(Task&)>& more = {}) {
        Task t;
        t.name = name;
        t.projectName = project;
        t.context = context;
        t.completed = completed;
        if (more)
            more(t);
        QVERIFY(store.insert(t).isOk());
    };
    add("Call Bob", "Alpha", "@Phone", false, [](Task& t) {
        t.importance = QStringLiteral("2 - Medium");
        t.assignee = QStringLiteral("Dana");
        t.alarmOn = true;
        t.alarmAt = TaskDate::at(QDateTime(kToday.addDays(2), QTime(10, 0)));
    });
    add("Buy milk", "Alpha", "@Errands", false);
    add("Old chore", "Alpha", "@Home", true, [](Task& t) { t.completedOn = DayDate(QDate(2007, 5, 1)); });
    add("Pay rent", "Alpha", "@Home", false);
    add("Write report", "Beta", "@Office", false, [](Task& t) { t.due = DayDate(kToday.addDays(6)); });
    add("Archived task", "Old", "@Home", false);
}

struct EditEnv : WindowEnv {
    explicit EditEnv(const std::function<void(SettingsStore&)>& settingsBefore = {})
        : WindowEnv(PrepareEditFixture, [&](SettingsStore& s) {
              s.writeText(QStringLiteral("SkipNAContextReminder"), QStringLiteral("1"));
              if (settingsBefore)
                  settingsBefore(s);
          }) {}

    void show(int mode) { window->SwitchView(mode); }
    TaskGrid* currentGrid() const {
        const ViewMode mode = ctx.viewMode;
        return mode == ViewMode::Project     ? areas()->grdSplitView
               : mode == ViewMode::Ungrouped ? areas()->grdAllTasksATUG
                                             : areas()->grdNA;
    }
    // The current grid's row of a task, 0 when it does not list it.
    int rowOf(const QString& name) const {
        TaskGrid* g = currentGrid();
        for (int r = 1; r <= g->rowCount(); ++r)
            if (!g->isGroupRow(r) && g->value(r, QStringLiteral("TaskName")).toString() == name)
                return r;
        return 0;
    }
    // The label of the group a grouped grid lists a row under.
    QString groupOf(int row) const {
        TaskGrid* g = areas()->grdNA;
        while (row > 0 && !g->isGroupRow(row))
            --row;
        return row > 0 ? g->value(row, QStringLiteral("RTC")).toString().mid(2) : QString();
    }
    int rowOfId(qint64 id) const {
        TaskGrid* g = currentGrid();
        for (int r = 1; r <= g->rowCount(); ++r)
            if (!g->isGroupRow(r) && g->value(r, QStringLiteral("TaskID")).toLongLong() == id)
                return r;
        return 0;
    }
    // Runs a statement on the data file behind the window's back.
    void change(const QString& sql) const {
        DataSession session(ctx.DataFilePath);
        QVERIFY(session.exec(sql));
    }
    qint64 taskId(const QString& name) const {
        return QueryValue(ctx.DataFilePath, QStringLiteral("SELECT TaskID FROM tblTasks WHERE TaskName = ?"), {name})
            .toLongLong();
    }
    QVariant stored(qint64 id, const QString& column) const {
        return QueryValue(ctx.DataFilePath, QStringLiteral("SELECT %1 FROM tblTasks WHERE TaskID = ?").arg(column),
                          {id});
    }
    QString previewTitle() const {
        return areas()->picPreviewPane->findChild<QLabel*>(QStringLiteral("lblPreviewTaskName"))->text();
    }
    void makeReadOnly() const {
        QVERIFY(QFile::setPermissions(ctx.DataFilePath, QFileDevice::ReadOwner | QFileDevice::ReadUser |
                                                            QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }

    // A cell's centre in its grid's viewport.
    static QPoint cellCenter(TaskGrid* grid, int row, const QString& key) {
        return grid->view()->viewport()->mapFromGlobal(grid->cellRect(row, key).center());
    }
    // As a person double-clicks: press, release, then the double click and its release.
    static void doubleClickCell(TaskGrid* grid, int row, const QString& key) {
        QWidget* viewport = grid->view()->viewport();
        const QPoint pos = cellCenter(grid, row, key);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, pos);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, pos);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, pos);
    }
    // The open cell editor of a kind (closed ones linger hidden until they are deleted).
    template <typename T> static T* editor(TaskGrid* grid) {
        for (T* w : grid->view()->viewport()->findChildren<T*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                return w;
        return nullptr;
    }
    static QWidget* openEditor(TaskGrid* grid) {
        if (QWidget* w = editor<QLineEdit>(grid))
            return w;
        if (QWidget* w = editor<QComboBox>(grid))
            return w;
        return editor<QDateEdit>(grid);
    }
    // Chooses an entry of a drop-down cell: with the keys (arrows, then Enter) or from its opened
    // list with the mouse.
    static void pick(QComboBox* combo, const QString& text, bool byMouse) {
        const int index = combo->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        if (!byMouse) {
            const Qt::Key key = index > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up;
            while (combo->currentIndex() != index && combo->currentIndex() >= -1) {
                const int was = combo->currentIndex();
                QTest::keyClick(combo, key);
                QVERIFY(combo->currentIndex() != was);
            }
            QTest::keyClick(combo, Qt::Key_Return);
            return;
        }
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* list = combo->view();
        QTRY_VERIFY(list->isVisible());
        // The pointer moves onto the entry (the list takes no release before it moved), then clicks.
        const QPoint at = list->visualRect(list->model()->index(index, 0)).center();
        QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }
};
