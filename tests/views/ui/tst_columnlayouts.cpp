// Column layouts that last: the order and widths the user gives the columns of the three task
// grids come back after a reload and a restart, keep their proportions when the grid widens, and
// "Reset Columns" brings back the first layout.
#include "MainWindowEnv.h"
#include "app/SettingsStore.h"
#include "views/ui/GridColumnLayout.h"
#include "views/ui/GroupedView.h"
#include "views/ui/UngroupedView.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QtTest>

namespace {
QHeaderView* header(TaskGrid* grid) {
    return grid->view()->horizontalHeader();
}

// Drags a column's header onto the middle of another's.
void moveColumn(TaskGrid* grid, const QString& key, const QString& ontoKey) {
    QHeaderView* h = header(grid);
    const auto middle = [&](const QString& k) {
        const int section = grid->columnIndex(k) - 1;
        return QPoint(h->sectionViewportPosition(section) + h->sectionSize(section) / 2, h->height() / 2);
    };
    const QPoint from = middle(key);
    const QPoint to = middle(ontoKey);
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(h->viewport(), from + (to - from) * step / 4);
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, to);
}

// The shown columns, left to right.
QStringList shownOrder(TaskGrid* grid) {
    QStringList keys;
    QHeaderView* h = header(grid);
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        if (!h->isSectionHidden(logical))
            keys << grid->columnKey(logical + 1);
    }
    return keys;
}

// "Reset Columns" through the header's menu, as the user does it.
void chooseResetColumns(TaskGrid* grid, int mode) {
    QHeaderView* h = header(grid);
    QTest::mouseClick(h->viewport(), Qt::RightButton, {}, QPoint(10, h->height() / 2));
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QCOMPARE(menu->objectName(), mode == 0 ? QStringLiteral("mnuColumnPopup") : QStringLiteral("mnuColumnPopup2"));
    QAction* reset = menu->findChild<QAction*>(QStringLiteral("mnuResetColumns"));
    QVERIFY(reset);
    if (QAction* clearSort = menu->findChild<QAction*>(QStringLiteral("mnuClearSort")))
        QCOMPARE(clearSort->isVisible(), mode != 1 && mode != 9);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(reset).center());
    QTRY_VERIFY(!menu->isVisible());
}

struct LayoutEnv : WindowEnv {
    explicit LayoutEnv(int mode)
        : WindowEnv({}, [mode](SettingsStore& s) {
              s.writeInt(QStringLiteral("Mode"), mode);
              s.writeBool(QStringLiteral("TipOfTheDay"), false);
          }) {}
    TaskGrid* gridOf(int mode) const {
        return mode == 0 ? areas()->grdSplitView : mode == 7 ? areas()->grdAllTasksATUG : areas()->grdNA;
    }
    // Closes the window and starts it again on the same settings and data file.
    void restart() {
        window.reset();
        window = std::make_unique<frmMain>(ctx);
        window->load(nullptr);
        window->show();
        ctx.FirstActivation = true;
        window->firstActivation();
        settle();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
};
} // namespace

class TestColumnLayouts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void orderAndWidthsLastAcrossARestart_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("project view") << 0;
        QTest::newRow("all tasks by context") << 3;
        QTest::newRow("next actions by project") << 1;
        QTest::newRow("ungrouped") << 7;
    }
    void orderAndWidthsLastAcrossARestart() {
        QFETCH(int, mode);
        LayoutEnv env(mode);
        TaskGrid* grid = env.gridOf(mode);
        QTRY_VERIFY(grid->isVisible());
        const QString importance = QStringLiteral("TaskImportance");
        const QString assignee = QStringLiteral("TaskAssignee");
        const QStringList created = shownOrder(grid);
        moveColumn(grid, importance, assignee);
        const QStringList order = shownOrder(grid);
        QVERIFY(order != created);
        DragColumnEdge(grid, assignee, 30);
        const int width = grid->columnWidth(assignee);

        env.restart();
        grid = env.gridOf(mode);
        QTRY_VERIFY(grid->isVisible());
        QCOMPARE(shownOrder(grid), order);
        QVERIFY2(qAbs(grid->columnWidth(assignee) - width) <= 1,
                 qPrintable(QStringLiteral("%1 -> %2").arg(width).arg(grid->columnWidth(assignee))));
    }

    // A wider grid widens every column in proportion, and the columns that filled it still do.
    void wideningKeepsProportions() {
        LayoutEnv env(0);
        TaskGrid* grid = env.grid();
        QTRY_VERIFY(grid->isVisible());
        const QStringList keys{"TaskCompleted",  "TaskName",          "TaskContext",
                               "TaskImportance", "TaskDueDateString", "TaskAssignee"};
        const auto widths = [&] {
            QList<double> w;
            for (const QString& k : keys)
                w << grid->columnWidth(k);
            return w;
        };
        const QList<double> before = widths();
        const double room = grid->columnRoom();
        env.window->resize(env.window->width() + 300, env.window->height());
        QTRY_VERIFY(grid->columnRoom() > room + 100);
        const double scale = (grid->columnRoom() - 1 - 28) / (room - 1 - 28);
        const QList<double> after = widths();
        // Both sides are whole pixels: each may be off its exact share by less than one.
        for (qsizetype i = 0; i < keys.size(); ++i)
            QVERIFY2(qAbs(after.at(i) - before.at(i) * scale) < 1.0 + scale,
                     qPrintable(keys.at(i) + QStringLiteral(" %1 -> %2, room %3 -> %4")
                                                 .arg(before.at(i))
                                                 .arg(after.at(i))
                                                 .arg(room)
                                                 .arg(grid->columnRoom())));
        QCOMPARE(grid->columnWidth(QStringLiteral("Order")), 28);
        QCOMPARE(header(grid)->length(), grid->columnRoom() - 1);
    }

    // Stored widths naming a column that is gone, or with a share that cannot be read, are applied
    // for the other columns; a share written with "," reads as well. The `#` column takes no share.
    void storedWidthsWithStaleKeys() {
        LayoutEnv env(0);
        env.settings->writeText(QStringLiteral("grdSplitView_ColWidths"),
                                QStringLiteral("Gone¤0.3¤Order¤0.5¤TaskContext¤0,25¤TaskImportance¤abc"));
        env.restart();
        TaskGrid* grid = env.grid();
        QTRY_VERIFY(grid->isVisible());
        const double base = grid->columnRoom() - 1 - 28;
        QVERIFY(qAbs(grid->columnWidth(QStringLiteral("TaskContext")) - 0.25 * base) <= 1.0);
        QCOMPARE(grid->columnWidth(QStringLiteral("Order")), 28);
    }

    // The `#` column widened by hand returns to 28 pixels, the description taking the difference,
    // and stays so after a restart.
    void orderColumnReturnsAt28() {
        LayoutEnv env(0);
        TaskGrid* grid = env.grid();
        QTRY_VERIFY(grid->isVisible());
        const int description = grid->columnWidth(QStringLiteral("TaskName"));
        DragColumnEdge(grid, QStringLiteral("Order"), 40);
        QCOMPARE(grid->columnWidth(QStringLiteral("Order")), 28);
        QCOMPARE(grid->columnWidth(QStringLiteral("TaskName")), description + 40);
        const int total = header(grid)->length();
        env.restart();
        grid = env.grid();
        QTRY_VERIFY(grid->isVisible());
        QCOMPARE(grid->columnWidth(QStringLiteral("Order")), 28);
        QVERIFY(qAbs(header(grid)->length() - total) <= 2);
    }

    // Each grouped mode keeps its own column order and widths.
    void eachGroupedModeKeepsItsOwnLayout() {
        LayoutEnv env(2);
        TaskGrid* grid = env.areas()->grdNA;
        QTRY_VERIFY(grid->isVisible());
        const QStringList created = shownOrder(grid);
        moveColumn(grid, QStringLiteral("TaskImportance"), QStringLiteral("TaskAssignee"));
        const QStringList moved = shownOrder(grid);
        QVERIFY(moved != created);
        DragColumnEdge(grid, QStringLiteral("TaskAssignee"), 40);
        const int wide = grid->columnWidth(QStringLiteral("TaskAssignee"));

        env.window->SwitchView(4);
        QTRY_COMPARE(toInt(env.ctx.viewMode), 4);
        // Mode 4 groups by importance: its column hides, the project's shows, in the order created.
        QCOMPARE(shownOrder(grid), (QStringList{"TaskCompleted", "TaskName", "ProjectName", "TaskContext",
                                                "TaskDueDateString", "TaskAssignee"}));
        QVERIFY(grid->columnWidth(QStringLiteral("TaskAssignee")) < wide - 20);

        env.window->SwitchView(2);
        QTRY_COMPARE(toInt(env.ctx.viewMode), 2);
        QCOMPARE(shownOrder(grid), moved);
        QVERIFY(qAbs(grid->columnWidth(QStringLiteral("TaskAssignee")) - wide) <= 1);
    }

    // "Reset Columns" in the header's menu: the first order and the default widths again, kept.
    void resetColumns_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("project view") << 0;
        QTest::newRow("grouped") << 3;
        QTest::newRow("next actions") << 9;
        QTest::newRow("ungrouped") << 7;
    }
    void resetColumns() {
        QFETCH(int, mode);
        LayoutEnv env(mode);
        TaskGrid* grid = env.gridOf(mode);
        QTRY_VERIFY(grid->isVisible());
        const auto widths = [&] {
            QList<int> w;
            for (const QString& key : shownOrder(grid))
                w << grid->columnWidth(key);
            return w;
        };
        const auto chooseReset = [&] { chooseResetColumns(grid, mode); };
        const QStringList created = shownOrder(grid);
        chooseReset(); // the default widths at this size
        const QList<int> defaults = widths();

        moveColumn(grid, QStringLiteral("TaskImportance"), QStringLiteral("TaskAssignee"));
        DragColumnEdge(grid, QStringLiteral("TaskContext"), 50);
        QVERIFY(shownOrder(grid) != created);
        env.sounds.played.clear();
        chooseReset();
        QCOMPARE(shownOrder(grid), created);
        QCOMPARE(widths(), defaults);
        QCOMPARE(env.sounds.played, QStringList{"beep"});

        env.restart();
        grid = env.gridOf(mode);
        QTRY_VERIFY(grid->isVisible());
        QCOMPARE(shownOrder(grid), created);
        QCOMPARE(widths(), defaults);
    }

    // The default widths show every date whole, whichever rows the first screen holds: at the
    // first load and after "Reset Columns" (here after the user narrowed the due-date column).
    void defaultWidthsShowWholeDates_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("reset");
        QTest::newRow("project view") << 0 << false;
        QTest::newRow("project view, reset") << 0 << true;
        QTest::newRow("by importance") << 4 << false;
        QTest::newRow("by importance, reset") << 4 << true;
        QTest::newRow("ungrouped") << 7 << false;
        QTest::newRow("ungrouped, reset") << 7 << true;
    }
    void defaultWidthsShowWholeDates() {
        QFETCH(int, mode);
        QFETCH(bool, reset);
        LayoutEnv env(mode);
        TaskGrid* grid = env.gridOf(mode);
        QTRY_VERIFY(grid->isVisible());
        const QString due = QStringLiteral("TaskDueDateString");
        if (reset) {
            DragColumnEdge(grid, due, 20 - grid->columnWidth(due));
            QVERIFY(grid->columnWidth(due) < 40);
            chooseResetColumns(grid, mode);
        }
        QVERIFY(!grid->horizontalScrollBarVisible());
        // A cell shows its text whole when the text and the cell's margins (6 pixels with the grid
        // line) fit in the column.
        const QFontMetrics metrics(grid->view()->font());
        const int room = grid->columnWidth(due) - 6;
        for (int month = 1; month <= 12; ++month) {
            const QString date = QLocale().toString(QDate(2026, month, 28), QLocale::ShortFormat);
            QVERIFY2(metrics.horizontalAdvance(date) <= room,
                     qPrintable(date + QStringLiteral(" in %1 pixels").arg(grid->columnWidth(due))));
        }
        // The other short columns keep their header's text.
        for (const QString& key : shownOrder(grid))
            if (key != QLatin1String("TaskName") && key != QLatin1String("Order") &&
                key != QLatin1String("TaskCompleted"))
                QVERIFY2(grid->columnWidth(key) >= header(grid)->sectionSizeHint(grid->columnIndex(key) - 1),
                         qPrintable(key));
    }
};

QTEST_MAIN(TestColumnLayouts)
#include "tst_columnlayouts.moc"
