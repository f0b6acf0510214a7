// The main window with the keyboard alone: the focus lands on the new view's grid after every
// switch, the grids open their pop-ups from the Menu key and Shift+F10, and every menu entry has an
// access key of its own.
#include "MainWindowEnv.h"
#include "operations/ui/ProjectListPopup.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/TrayController.h"
#include "views/ui/GroupedView.h"
#include "views/ui/ViewGrid.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// The letter a caption marks as its access key (lower case), or nothing.
QChar accessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toLower();
    }
    return {};
}

// The entries a user sees in a menu, by object name.
QStringList shownEntries(const QMenu* menu) {
    QStringList names;
    for (const QAction* a : menu->actions()) {
        if (a->isVisible() && !a->isSeparator())
            names << a->objectName();
    }
    return names;
}

// Every entry of the menu the user sees has an access key, and no two share one. The recent-files
// entries show their paths as they are.
void verifyAccessKeys(const QMenu* menu) {
    QString seen;
    for (const QAction* a : menu->actions()) {
        if (!a->isVisible() || a->isSeparator() || a->objectName().startsWith(u"mnuMRU"_s))
            continue;
        const QChar key = accessKey(a->text());
        QVERIFY2(!key.isNull(), qPrintable(menu->objectName() + u": "_s + a->text()));
        QVERIFY2(!seen.contains(key), qPrintable(menu->objectName() + u": "_s + a->text()));
        seen += key;
    }
}

QMenu* keyPopup(TaskGrid* grid) {
    return grid->findChild<QMenu*>(u"mnuGridKeyPopup"_s, Qt::FindDirectChildrenOnly);
}
} // namespace

class TestKeyboardAccess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Ctrl+F1 to Ctrl+F8 in turn: each time the keys that follow go to the new view's grid; Down,
    // Down moves the current row there and runs no command.
    void focusIsOnTheGridAfterEverySwitch() {
        WindowEnv env;
        const std::pair<Qt::Key, int> steps[] = {{Qt::Key_F2, 1}, {Qt::Key_F8, 7}, {Qt::Key_F3, 2}, {Qt::Key_F1, 0},
                                                 {Qt::Key_F4, 3}, {Qt::Key_F8, 7}, {Qt::Key_F2, 1}};
        for (const auto& [key, mode] : steps) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : env.window.get(), key, Qt::ControlModifier);
            QCOMPARE(toInt(env.ctx.viewMode), mode);
            env.settle();
            TaskGrid* grid = GridOfView(*env.areas(), env.ctx.viewMode);
            QTRY_COMPARE(QApplication::focusWidget(), grid->view());
            QVERIFY(grid->rowCount() >= 4);
            const int before = grid->currentRow();
            QTest::keyClick(grid->view(), Qt::Key_Down);
            QTest::keyClick(grid->view(), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), grid->view());
            QVERIFY2(grid->currentRow() != before, qPrintable(QString::number(mode)));
        }
        QCOMPARE(env.recordedDialogs.shown, QStringList());
        QCOMPARE(env.messages.shown.size(), 0);
    }

    // The Menu key and Shift+F10 open one pop-up at the current cell: the entries of the row's
    // menu, then those of the header menu.
    void menuKeyOpensTheGridsPopUp_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("shiftF10");
        QTest::addColumn<QStringList>("entries");
        const QStringList task{u"mnuPopupNewTask"_s, u"mnuPopupEditTask"_s, u"mnuPopupDeleteTask"_s};
        const QStringList groups{u"mnuExpandAll"_s, u"mnuCollapseAll"_s};
        QTest::newRow("project view, Menu") << 0 << false << task + QStringList{u"mnuResetColumns"_s};
        QTest::newRow("next actions, Shift+F10") << 1 << true << task + groups + QStringList{u"mnuResetColumns"_s};
        QTest::newRow("by importance, Menu")
            << 4 << false << task + groups + QStringList{u"mnuResetColumns"_s, u"mnuClearSort"_s};
        QTest::newRow("ungrouped, Shift+F10")
            << 7 << true << task + QStringList{u"mnuResetColumns"_s, u"mnuClearSort"_s};
    }
    void menuKeyOpensTheGridsPopUp() {
        QFETCH(int, mode);
        QFETCH(bool, shiftF10);
        QFETCH(QStringList, entries);
        WindowEnv env;
        env.window->SwitchView(mode);
        env.settle();
        TaskGrid* grid = GridOfView(*env.areas(), env.ctx.viewMode);
        QVERIFY(grid->currentRow() > 0);
        if (shiftF10)
            QTest::keyClick(grid->view(), Qt::Key_F10, Qt::ShiftModifier);
        else
            QTest::keyClick(grid->view(), Qt::Key_Menu);
        QMenu* menu = keyPopup(grid);
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(shownEntries(menu), entries);
        verifyAccessKeys(menu);
        // Under the current row, at its cell.
        const QRect row = grid->cellRect(grid->currentRow(), u"TaskName"_s);
        QVERIFY(qAbs(menu->pos().y() - row.bottom()) <= 2);
        QVERIFY(menu->pos().x() >= grid->mapToGlobal(QPoint(0, 0)).x());
        QVERIFY(menu->pos().x() < grid->mapToGlobal(QPoint(grid->width(), 0)).x());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }

    // From the keyboard alone: Menu, then "C" collapses every group of the grouped view.
    void collapseAllFromTheKeyboard() {
        WindowEnv env;
        env.window->SwitchView(2);
        TaskGrid* grid = env.areas()->grdNA;
        QTest::keyClick(grid->view(), Qt::Key_Menu);
        QMenu* menu = keyPopup(grid);
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_C);
        QTRY_VERIFY(!menu->isVisible());
        int hidden = 0;
        for (int row = 1; row <= grid->rowCount(); ++row) {
            QCOMPARE(grid->isRowHidden(row), !grid->isGroupRow(row));
            hidden += grid->isRowHidden(row) ? 1 : 0;
        }
        QVERIFY(hidden > 0);
    }

    // The menus of the main window, with the default column words and with words whose letters the
    // other entries already use, in the active and the archived project list.
    void everyMenuEntryHasItsOwnAccessKey_data() {
        QTest::addColumn<QString>("contextWord");
        QTest::addColumn<QString>("assigneeWord");
        QTest::newRow("default words") << u"Context"_s << u"Assignee"_s;
        QTest::newRow("other words") << u"Where"_s << u"Who"_s;
        QTest::newRow("taken letters") << u"Dash"_s << u"Spain"_s;
    }
    void everyMenuEntryHasItsOwnAccessKey() {
        QFETCH(QString, contextWord);
        QFETCH(QString, assigneeWord);
        WindowEnv env;
        // As the options window gives the menus new words.
        env.window->menus().setColumnWords(contextWord, assigneeWord);
        QMenuBar* bar = env.window->menuBar();
        const auto verifyAll = [&] {
            QString titles;
            for (QAction* title : bar->actions()) {
                const QChar key = accessKey(title->text());
                QVERIFY(!key.isNull() && !titles.contains(key));
                titles += key;
                verifyAccessKeys(title->menu());
            }
            verifyAccessKeys(env.window->tray()->menu());
            verifyAccessKeys(env.window->groupedView()->taskPopup().menu);
            verifyAccessKeys(env.window->groupedView()->columnPopup().menu);
            verifyAccessKeys(env.window->projectListPopup()->menu);
        };
        verifyAll();
        QVERIFY(env.window->menus().mnuViewMode[3]->text().contains(contextWord.mid(1)));
        QVERIFY(env.window->menus().mnuEditAssignees->text().contains(assigneeWord.mid(1)));
        env.window->viewSwitcher()->SwitchToArchivedList();
        env.window->projectListPopup()->prepare();
        verifyAll();
    }
};

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboardaccess.moc"
