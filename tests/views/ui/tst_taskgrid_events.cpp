// TaskGrid events: edit events of check box, drop-down, text and date cells, current cell, keys,
// mouse, header, drag and drop, group row painting.
#include "FakeSeams.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/WorkAreas.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

struct EventFixture {
    QStringList log; // event names in the order they arrived; outlives the grid that writes to it
    // The grid is declared after log, so it is destroyed first and its edit handlers can no longer
    // write to log once log is gone. Swapping the two fields would break that order.
    TaskGrid grid;

    // Sets up a grid with five columns and three task rows. In the tests, the row numbers 1 to 3
    // are these tasks, and 0 stands for no row. Row 1 is Call Bob (open, @Home, due 2024-05-01),
    // row 2 is Buy milk (done, @Phone, no date), and row 3 is File taxes.
    explicit EventFixture(bool show = true) {
        grid.setObjectName(QStringLiteral("grdSplitView"));
        // The list has four entries, counting the empty one; the drop-down test checks for that
        // count. The list is registered under its own name before column TaskContext is tied to it
        // below.
        grid.setDropDownList("cboContext", {"", "Edit List...", "@Home", "@Phone"});
        grid.addColumn("TaskCompleted", "Done", TaskGrid::CellKind::CheckBox);
        grid.addColumn("TaskName", "Task Description");
        grid.addColumn("TaskContext", "Context", TaskGrid::CellKind::DropDown);
        grid.setColumnDropDown("TaskContext", "cboContext");
        grid.addColumn("TaskDueDateString", "Due Date", TaskGrid::CellKind::Date);
        grid.addColumn("TaskID", "TaskID", TaskGrid::CellKind::Text, true);
        // With 40 pixels, the check box column is narrow enough that a click 2 pixels in from its
        // left edge falls outside the box.
        grid.setColumnWidth("TaskCompleted", 40);
        grid.fill({"TaskCompleted", "TaskName", "TaskContext", "TaskDueDateString", "TaskID"},
                  {{false, "Call Bob", "@Home", QDate(2024, 5, 1), 11},
                   {true, "Buy milk", "@Phone", QVariant(), 12},
                   {false, "File taxes", "", QDate(2024, 4, 15), 13}});
        // These log handlers are connected before any handler a test adds. Qt calls slots in the
        // order they were connected, so each log line is written before a test handler sets the
        // cancel or refuse flag.
        QObject::connect(&grid, &TaskGrid::beforeEdit, [this](int row, const QString& key, bool*) {
            log << QStringLiteral("before %1 %2").arg(row).arg(key);
        });
        QObject::connect(&grid, &TaskGrid::validateEdit, [this](int row, const QString& key, const QVariant& v, bool*) {
            log << QStringLiteral("validate %1 %2 %3").arg(row).arg(key, v.toString());
        });
        QObject::connect(&grid, &TaskGrid::afterEdit, [this](int row, const QString& key) {
            log << QStringLiteral("after %1 %2").arg(row).arg(key);
        });
        QObject::connect(&grid, &TaskGrid::cellDoubleClicked, [this](int row, const QString& key) {
            log << QStringLiteral("double %1 %2").arg(row).arg(key);
        });
        if (show) {
            grid.resize(600, 300);
            grid.show();
            // A failed wait here aborts the whole run. A QVERIFY would only leave the constructor
            // and let the test go on with a grid that was never exposed.
            if (!QTest::qWaitForWindowExposed(&grid))
                qFatal("grid window not exposed");
            // The view makes its first row current when it takes the focus; start from none.
            QApplication::processEvents();
            // Row 0 means no current row, as currentCellChanged shows below.
            grid.setCurrentRow(0);
        }
    }

    // The open editor of a kind (a direct child of the viewport; closed ones linger until deleted).
    template <typename T> T* editor() const {
        // Only the first visible direct child counts. A null result is how the tests check that an
        // editor has closed.
        for (T* w : viewport()->findChildren<T*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                return w;
        return nullptr;
    }

    QWidget* viewport() const { return grid.view()->viewport(); }
    // As a person double-clicks: press, release, then the double click and its release.
    void doubleClick(const QPoint& pos) {
        QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    }
    // A cell's rectangle in viewport coordinates.
    QRect cell(int row, const QString& key) const {
        const QRect global = grid.cellRect(row, key);
        // cellRect gives global coordinates. Only the corner needs mapping, because moving to
        // viewport coordinates is a pure translation that keeps the size.
        return QRect(viewport()->mapFromGlobal(global.topLeft()), global.size());
    }
    // A point 30 pixels below row 3, the last of the three rows. Mouse signals report it as row 0,
    // while drag signals report it as row 4, one past the last row.
    QPoint belowLastRow() const { return QPoint(cell(3, "TaskName").center().x(), cell(3, "TaskName").bottom() + 30); }
};

} // namespace

class TestTaskGridEvents : public QObject {
    Q_OBJECT
private slots:
    void checkBoxEdits_data();
    void checkBoxEdits();
    void dropDownRefusedValueKeepsEditorOpen();
    void afterEditHandlerMayRebuildTheGrid_data();
    void afterEditHandlerMayRebuildTheGrid();
    void textEditorTakesLimitFromBeforeEdit();
    void dateEditorCanBeEmptied();
    void dayChosenInTheCalendarCommits();
    void emptyDateStartsFromTheClock();
    void editingOffOpensNoEditor();
    void doubleClickComesBeforeTheEdit();
    void currentCellChanged();
    void keyDownHandlerCanSwallowKeys();
    void mouseEventsReportRowsAndKeys();
    void headerRightClickAndUserResize();
    void gridResized();
    void dragOverAndDropReportTargetRows();
    void rowDragCarriesTheRow();
    void groupRowsArePaintedAcrossTheRow();
    void groupRowsHaveADefaultLook();
};

// The check box on row 1 starts unchecked. An accepted toggle therefore passes true to
// validateEdit and leaves the value true. A cancel in beforeEdit stops the sequence before
// validation, and a refusal stops it after validation; in both cases the value stays false.
void TestTaskGridEvents::checkBoxEdits_data() {
    QTest::addColumn<QString>("action"); // click, clickOutside, space
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QStringList>("expectedLog");
    QTest::addColumn<bool>("finalValue");
    const QStringList accepted{"before 1 TaskCompleted", "validate 1 TaskCompleted true", "after 1 TaskCompleted"};
    QTest::newRow("click toggles") << "click" << true << false << false << accepted << true;
    QTest::newRow("space toggles") << "space" << true << false << false << accepted << true;
    QTest::newRow("cancelled before edit")
        << "click" << true << true << false << QStringList{"before 1 TaskCompleted"} << false;
    QTest::newRow("refused value kept out")
        << "click" << true << false << true << QStringList{"before 1 TaskCompleted", "validate 1 TaskCompleted true"}
        << false;
    // A click outside the box band, or any click with editing off, raises no edit event at all,
    // not even beforeEdit.
    QTest::newRow("outside the box band") << "clickOutside" << true << false << false << QStringList{} << false;
    QTest::newRow("editing off") << "click" << false << false << false << QStringList{} << false;
}

void TestTaskGridEvents::checkBoxEdits() {
    QFETCH(QString, action);
    QFETCH(bool, editing);
    QFETCH(bool, cancel);
    QFETCH(bool, refuse);
    QFETCH(QStringList, expectedLog);
    QFETCH(bool, finalValue);
    EventFixture f;
    f.grid.setEditingAllowed(editing);
    // Captures by reference the values fetched for this row. The fixture's log handler for the
    // same signal has already run by the time this one sets the flag.
    QObject::connect(&f.grid, &TaskGrid::beforeEdit, [&](int, const QString&, bool* c) { *c = cancel; });
    QObject::connect(&f.grid, &TaskGrid::validateEdit,
                     [&](int, const QString&, const QVariant&, bool* r) { *r = refuse; });
    const QRect cell = f.cell(1, "TaskCompleted");
    if (action == "click") {
        QTest::mouseClick(f.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    } else if (action == "clickOutside") {
        QTest::mouseClick(f.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 2, cell.center().y()));
    } else {
        // The Space path needs the check box cell to be current first, because the key is sent to
        // the view and not to a cell position.
        f.grid.setCurrentCell(1, "TaskCompleted");
        QTest::keyClick(f.grid.view(), Qt::Key_Space);
    }
    QCOMPARE(f.log, expectedLog);
    QCOMPARE(f.grid.value(1, "TaskCompleted").toBool(), finalValue);
}

void TestTaskGridEvents::dropDownRefusedValueKeepsEditorOpen() {
    EventFixture f;
    // Refuses only the "Edit List..." entry, which is index 1 in the cboContext list.
    QObject::connect(&f.grid, &TaskGrid::validateEdit, [](int, const QString&, const QVariant& v, bool* refuse) {
        *refuse = v.toString() == QLatin1String("Edit List...");
    });
    QVERIFY(f.grid.editCell(1, "TaskContext"));
    // QPointer becomes null if the grid deletes the editor when it closes. The later checks can
    // then test for a deleted editor instead of touching freed memory.
    QPointer<QComboBox> combo = f.editor<QComboBox>();
    QVERIFY(combo);
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->currentText(), QStringLiteral("@Home"));

    // Index 1 is "Edit List...". After the refusal, the editor stays visible and the cell keeps
    // @Home.
    combo->setCurrentIndex(1);
    QTest::keyClick(combo, Qt::Key_Return);
    QVERIFY(combo);
    QVERIFY(combo->isVisible());
    QCOMPARE(f.grid.value(1, "TaskContext").toString(), QStringLiteral("@Home"));

    // Index 3 is "@Phone", which is accepted. The log shows a single beforeEdit for both tries, so
    // an editor kept open by a refusal does not start a new edit.
    combo->setCurrentIndex(3);
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(f.grid.value(1, "TaskContext").toString(), QStringLiteral("@Phone"));
    QTRY_VERIFY(!combo || !combo->isVisible());
    QCOMPARE(f.log, (QStringList{"before 1 TaskContext", "validate 1 TaskContext Edit List...",
                                 "validate 1 TaskContext @Phone", "after 1 TaskContext"}));
}

void TestTaskGridEvents::afterEditHandlerMayRebuildTheGrid_data() {
    QTest::addColumn<bool>("refill"); // else the edited row is removed
    QTest::newRow("refill") << true;
    QTest::newRow("row removed") << false;
}

void TestTaskGridEvents::afterEditHandlerMayRebuildTheGrid() {
    QFETCH(bool, refill);
    EventFixture f;
    // Any Qt warning now fails the test. An afterEdit handler that rebuilds or shortens the grid
    // while its editor is closing must therefore not produce warnings.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QObject::connect(&f.grid, &TaskGrid::afterEdit, [&](int row, const QString&) {
        if (refill)
            f.grid.fill({"TaskName"}, {{"fresh"}});
        else
            f.grid.removeRow(row);
    });
    QVERIFY(f.grid.editCell(2, "TaskName"));
    QLineEdit* edit = f.editor<QLineEdit>();
    QVERIFY(edit);
    edit->setText(QStringLiteral("changed"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(!f.editor<QLineEdit>());
    QCOMPARE(f.grid.rowCount(), refill ? 1 : 2);
}

void TestTaskGridEvents::textEditorTakesLimitFromBeforeEdit() {
    EventFixture f;
    // The limit is set inside beforeEdit, yet the editor shows it. This proves the text editor
    // reads the column's maximum length only after beforeEdit has run.
    QObject::connect(&f.grid, &TaskGrid::beforeEdit, [&](int, const QString& key, bool*) {
        if (key == QLatin1String("TaskName"))
            f.grid.setColumnMaxLength("TaskName", 80);
    });
    QVERIFY(f.grid.editCell(2, "TaskName"));
    QLineEdit* edit = f.editor<QLineEdit>();
    QVERIFY(edit);
    QCOMPARE(edit->maxLength(), 80);
    QCOMPARE(edit->text(), QStringLiteral("Buy milk"));
    edit->setText(QStringLiteral("Buy oat milk"));
    // Key_Enter, the keypad key, commits just as Return does.
    QTest::keyClick(edit, Qt::Key_Enter);
    QCOMPARE(f.grid.value(2, "TaskName").toString(), QStringLiteral("Buy oat milk"));
    QCOMPARE(f.log.last(), QStringLiteral("after 2 TaskName"));
}

void TestTaskGridEvents::dateEditorCanBeEmptied() {
    EventFixture f;
    // Starts as a non-null string, so isNull below proves that validateEdit received an empty
    // value rather than that it never ran.
    QVariant committed = QStringLiteral("untouched");
    QObject::connect(&f.grid, &TaskGrid::validateEdit,
                     [&](int, const QString&, const QVariant& v, bool*) { committed = v; });
    QVERIFY(f.grid.editCell(1, "TaskDueDateString"));
    QDateEdit* edit = f.editor<QDateEdit>();
    QVERIFY(edit);
    QCOMPARE(edit->date(), QDate(2024, 5, 1));
    // Delete empties the date editor, and the grid then stores a null value and shows no text.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(committed.isNull());
    QVERIFY(f.grid.value(1, "TaskDueDateString").isNull());
    QCOMPARE(f.grid.displayText(1, "TaskDueDateString"), QString());

    // An empty cell edits into a date again.
    QVERIFY(f.grid.editCell(2, "TaskDueDateString"));
    edit = f.editor<QDateEdit>();
    QVERIFY(edit);
    edit->setDate(QDate(2025, 2, 3));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(f.grid.value(2, "TaskDueDateString"), QVariant(QDate(2025, 2, 3)));
}

void TestTaskGridEvents::dayChosenInTheCalendarCommits() {
    EventFixture f;
    // The name given here becomes the object name of the next date editor.
    f.grid.setDateEditorName(QStringLiteral("dtpFloater0"));
    QVERIFY(f.grid.editCell(1, "TaskDueDateString"));
    QDateEdit* edit = f.editor<QDateEdit>();
    QVERIFY(edit);
    QCOMPARE(edit->objectName(), QStringLiteral("dtpFloater0"));
    // The date editor is 22 pixels wider than the cell it edits.
    QCOMPARE(edit->width(), f.cell(1, "TaskDueDateString").width() + 22);
    // Alt+Down opens the calendar popup of the date editor.
    QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
    QCalendarWidget* calendar = edit->calendarWidget();
    QTRY_VERIFY(calendar->isVisible());
    auto* days = calendar->findChild<QTableView*>();
    QVERIFY(days);
    // One step right from 1 May 2024 selects 2 May. Return picks that day, which closes the editor
    // and commits 2024-05-02.
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Return);
    QTRY_VERIFY(!f.editor<QDateEdit>());
    QCOMPARE(f.grid.value(1, "TaskDueDateString"), QVariant(QDate(2024, 5, 2)));
    QCOMPARE(f.log.last(), QStringLiteral("after 1 TaskDueDateString"));
}

// The clock is fixed to 9 July 2031. F4 on an empty date cell must then start from that day in
// each of the three grids, not from the system date.
void TestTaskGridEvents::emptyDateStartsFromTheClock() {
    // The grids of the main window's work areas take the program's clock.
    TestEnv env;
    env.clock.fixed = QDateTime(QDate(2031, 7, 9), QTime(8, 0));
    QWidget window;
    WorkAreas areas(&window, env.ctx);
    window.resize(900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (TaskGrid* grid : {areas.grdSplitView, areas.grdNA, areas.grdAllTasksATUG}) {
        // Shows the area that holds this grid (0, 1 or 3) before editing in it.
        areas.showArea(grid == areas.grdSplitView ? 0 : grid == areas.grdNA ? 1 : 3);
        grid->addColumn("TaskDueDateString", "Due Date", TaskGrid::CellKind::Date);
        grid->addRow();
        grid->resize(400, 200);
        grid->show();
        // The new row is row 1, which shows that these grids start without rows.
        QVERIFY(grid->editCell(1, "TaskDueDateString"));
        QDateEdit* edit = grid->view()->viewport()->findChild<QDateEdit*>();
        QVERIFY(edit);
        QTest::keyClick(edit, Qt::Key_F4);
        QCOMPARE(edit->date(), QDate(2031, 7, 9));
        // Escape leaves the editor before the loop moves to the next grid.
        QTest::keyClick(edit, Qt::Key_Escape);
    }
}

void TestTaskGridEvents::editingOffOpensNoEditor() {
    EventFixture f;
    f.grid.setEditingAllowed(false);
    // editCell returns false when editing is off. A double click still raises cellDoubleClicked
    // but opens no editor and raises no beforeEdit.
    QVERIFY(!f.grid.editCell(1, "TaskName"));
    f.doubleClick(f.cell(1, "TaskName").center());
    QVERIFY(!f.editor<QLineEdit>());
    QCOMPARE(f.log, QStringList{"double 1 TaskName"});
}

void TestTaskGridEvents::doubleClickComesBeforeTheEdit() {
    EventFixture f;
    f.doubleClick(f.cell(3, "TaskName").center());
    // cellDoubleClicked is raised before beforeEdit.
    QCOMPARE(f.log, (QStringList{"double 3 TaskName", "before 3 TaskName"}));
    QVERIFY(f.editor<QLineEdit>());
    f.log.clear();
    // Escape closes the editor, so the next double click starts from a grid with no open editor.
    QTest::keyClick(f.editor<QLineEdit>(), Qt::Key_Escape);
    f.doubleClick(f.belowLastRow());
    // A double click below the last row reports row 0, together with the key of the column under
    // the pointer, and opens no editor.
    QCOMPARE(f.log, QStringList{"double 0 TaskName"});
}

void TestTaskGridEvents::currentCellChanged() {
    EventFixture f;
    QSignalSpy spy(&f.grid, &TaskGrid::currentCellChanged);
    // There is no current column yet, so the grid picks the first shown column.
    f.grid.setCurrentRow(2);
    // Exactly one signal is raised for one change.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().at(0).toInt(), 2);
    QCOMPARE(spy.last().at(1).toString(), QStringLiteral("TaskCompleted")); // first shown column
    QTest::mouseClick(f.viewport(), Qt::LeftButton, Qt::NoModifier, f.cell(3, "TaskName").center());
    QCOMPARE(spy.last().at(0).toInt(), 3);
    QCOMPARE(spy.last().at(1).toString(), QStringLiteral("TaskName"));
    QCOMPARE(f.grid.currentColumnKey(), QStringLiteral("TaskName"));
    f.grid.setCurrentRow(1); // the current column stays
    QCOMPARE(spy.last().at(1).toString(), QStringLiteral("TaskName"));
    // Row 0 clears the current cell, and the signal then carries an empty column key.
    f.grid.setCurrentRow(0);
    QCOMPARE(spy.last().at(0).toInt(), 0);
    QCOMPARE(spy.last().at(1).toString(), QString());
    QCOMPARE(f.grid.currentRow(), 0);
}

void TestTaskGridEvents::keyDownHandlerCanSwallowKeys() {
    EventFixture f;
    QList<std::pair<int, Qt::KeyboardModifiers>> keys;
    QObject::connect(&f.grid, &TaskGrid::keyDown, [&](int key, Qt::KeyboardModifiers modifiers, bool* handled) {
        if (key != Qt::Key_Shift) // QTest presses the modifier key itself first
            keys.append({key, modifiers});
        *handled = modifiers & Qt::ShiftModifier;
    });
    f.grid.setCurrentCell(1, "TaskName");
    QTest::keyClick(f.grid.view(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(f.grid.currentRow(), 1);
    QTest::keyClick(f.grid.view(), Qt::Key_Down);
    QCOMPARE(f.grid.currentRow(), 2);
    // Two entries remain because the handler skips the Shift key's own press.
    QCOMPARE(keys.size(), 2);
    QCOMPARE(keys.first().first, int(Qt::Key_Down));
    QCOMPARE(keys.first().second, Qt::ShiftModifier);
}

void TestTaskGridEvents::mouseEventsReportRowsAndKeys() {
    EventFixture f;
    QSignalSpy down(&f.grid, &TaskGrid::cellMouseDown);
    QSignalSpy up(&f.grid, &TaskGrid::cellMouseUp);
    QSignalSpy enter(&f.grid, &TaskGrid::cellMouseEnter);
    QSignalSpy leave(&f.grid, &TaskGrid::cellMouseLeave);
    QSignalSpy move(&f.grid, &TaskGrid::cellMouseMove);

    const QPoint inCell = f.cell(2, "TaskContext").center();
    // A right click raises exactly one down and one up signal. The up signal carries the button,
    // the global point, the row and the column key, in that order.
    QTest::mouseClick(f.viewport(), Qt::RightButton, Qt::NoModifier, inCell);
    QCOMPARE(down.count(), 1);
    QCOMPARE(up.count(), 1);
    QCOMPARE(up.last().at(0).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(up.last().at(1).toPoint(), f.viewport()->mapToGlobal(inCell));
    QCOMPARE(up.last().at(2).toInt(), 2);
    QCOMPARE(up.last().at(3).toString(), QStringLiteral("TaskContext"));
    QTest::mouseClick(f.viewport(), Qt::LeftButton, Qt::NoModifier, f.belowLastRow());
    // A click below the last row reports row 0.
    QCOMPARE(up.last().at(2).toInt(), 0);

    QTest::mouseMove(f.viewport(), f.cell(1, "TaskName").center());
    // Enter and leave signals are polled rather than checked at once.
    QTRY_VERIFY(enter.count() > 0);
    QCOMPARE(enter.last().at(0).toInt(), 1);
    QCOMPARE(enter.last().at(1).toString(), QStringLiteral("TaskName"));
    const QPoint global = move.last().at(0).toPoint();
    QVERIFY(f.grid.cellRect(1, "TaskName").contains(global));
    QCOMPARE(move.last().at(1).toInt(), 1);
    // Earlier enter and leave signals are cleared, so the count below shows just the one leave
    // from row 1 as the pointer moves to row 3.
    leave.clear();
    QTest::mouseMove(f.viewport(), f.cell(3, "TaskName").center());
    QTRY_COMPARE(leave.count(), 1);
    QCOMPARE(leave.last().at(0).toInt(), 1);
    QCOMPARE(enter.last().at(0).toInt(), 3);
    // rowAtGlobal and columnKeyAtGlobal take global points, which is why the viewport point is
    // mapped first.
    QCOMPARE(f.grid.rowAtGlobal(f.viewport()->mapToGlobal(f.cell(3, "TaskName").center())), 3);
    QCOMPARE(f.grid.columnKeyAtGlobal(f.viewport()->mapToGlobal(f.cell(3, "TaskName").center())),
             QStringLiteral("TaskName"));
}

void TestTaskGridEvents::headerRightClickAndUserResize() {
    EventFixture f;
    QHeaderView* header = f.grid.view()->horizontalHeader();
    QSignalSpy rightClicked(&f.grid, &TaskGrid::headerRightClicked);
    QSignalSpy widthChanged(&f.grid, &TaskGrid::columnWidthChanged);
    // columnIndex counts from 1, while the header counts its sections from 0.
    const int name = f.grid.columnIndex("TaskName") - 1;
    const QPoint middle(header->sectionViewportPosition(name) + header->sectionSize(name) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::RightButton, Qt::NoModifier, middle);
    QTRY_COMPARE(rightClicked.count(), 1);
    QCOMPARE(rightClicked.last().at(0).toString(), QStringLiteral("TaskName"));

    // Widths set in code raise no columnWidthChanged; only a drag by the user does.
    f.grid.setColumnWidth("TaskName", 150); // the program's own changes are not announced
    QCOMPARE(widthChanged.count(), 0);
    // The last pixel of the section is the resize handle. Dragging it 30 pixels to the right in
    // two steps turns the width of 150 into 180 and raises one signal.
    const QPoint edge(header->sectionViewportPosition(name) + header->sectionSize(name) - 1, header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, edge);
    QTest::mouseMove(header->viewport(), edge + QPoint(15, 0));
    QTest::mouseMove(header->viewport(), edge + QPoint(30, 0));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, edge + QPoint(30, 0));
    QCOMPARE(widthChanged.count(), 1);
    QCOMPARE(widthChanged.last().at(0).toString(), QStringLiteral("TaskName"));
    QCOMPARE(f.grid.columnWidth("TaskName"), 180);
}

void TestTaskGridEvents::gridResized() {
    EventFixture f;
    QSignalSpy resized(&f.grid, &TaskGrid::gridResized);
    f.grid.resize(640, 320);
    // The signal is polled because it may arrive after resize returns. One or more signals are
    // accepted.
    QTRY_VERIFY(resized.count() >= 1);
}

void TestTaskGridEvents::dragOverAndDropReportTargetRows() {
    EventFixture f;
    f.grid.setRowDropEnabled(true);
    QList<std::pair<int, TaskGrid::DragState>> overs;
    bool acceptOver = true;
    // The handler receives the grid's own answer in accept and can only narrow it with &&. It
    // leaves the Leave state alone.
    QObject::connect(&f.grid, &TaskGrid::dragOver,
                     [&](int row, TaskGrid::DragState state, const QPoint&, const QMimeData*, bool* accept) {
                         overs.append({row, state});
                         if (state != TaskGrid::DragState::Leave)
                             *accept = *accept && acceptOver;
                     });
    int droppedOn = -1;
    QObject::connect(&f.grid, &TaskGrid::dropped, [&](int row, const QPoint&, const QMimeData* data, bool*) {
        droppedOn = row;
        // QCOMPARE inside a lambda only returns from the lambda on failure, but the test still
        // records the failure.
        QCOMPARE(data->text(), QStringLiteral("12"));
    });
    QMimeData data;
    // The payload is the grid's object name and a row number, separated by a line feed. This is
    // the same form that a row drag from this grid produces.
    data.setData(TaskGrid::kRowMimeType, "grdSplitView\n2");
    data.setText(QStringLiteral("12"));

    const QPoint row3 = f.cell(3, "TaskName").center();
    QDragEnterEvent enter(row3, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The events are sent straight to the viewport, so no drag loop of the platform runs.
    QApplication::sendEvent(f.viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent over(f.belowLastRow(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.viewport(), &over);
    QVERIFY(over.isAccepted());
    QDropEvent drop(f.cell(1, "TaskName").center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.viewport(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(droppedOn, 1);
    // Exactly two entries, because the drop raises dropped and not dragOver.
    QCOMPARE(overs.size(), 2);
    QCOMPARE(overs.at(0), std::make_pair(3, TaskGrid::DragState::Enter));
    QCOMPARE(overs.at(1), std::make_pair(4, TaskGrid::DragState::Over)); // one past the last row

    // A handler can refuse, and foreign data is refused unless a handler takes it.
    acceptOver = false;
    // Drag data from this grid is refused once the handler says no.
    QDragMoveEvent refused(row3, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.viewport(), &refused);
    QVERIFY(!refused.isAccepted());
    acceptOver = true;
    QMimeData foreign;
    foreign.setText(QStringLiteral("x"));
    // This data has no row payload. The handler keeps the grid's answer, which stays "refused", so
    // foreign data is refused unless a handler accepts it.
    QDragMoveEvent other(row3, Qt::CopyAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.viewport(), &other);
    QVERIFY(!other.isAccepted());
}

void TestTaskGridEvents::rowDragCarriesTheRow() {
    EventFixture f;
    f.grid.setRowDragEnabled(true);
    // Starts at 0, which is no row, so the check below proves that the signal ran.
    int startedRow = 0;
    QByteArray payload;
    QObject::connect(&f.grid, &TaskGrid::dragStarting, [&](int row, QMimeData* data, bool* cancel) {
        startedRow = row;
        payload = data->data(TaskGrid::kRowMimeType);
        *cancel = true; // the test stops before the platform's drag loop
    });
    const QPoint start = f.cell(2, "TaskName").center();
    QTest::mousePress(f.viewport(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(f.viewport(), start + QPoint(0, 8));
    // The second move goes past the platform's drag distance by 20 pixels, which starts the row
    // drag. The 8-pixel move before it may not do so.
    QTest::mouseMove(f.viewport(), start + QPoint(0, QApplication::startDragDistance() + 20));
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 40));
    // The dragged row is the one that was pressed, not the row under the pointer.
    QCOMPARE(startedRow, 2);
    QCOMPARE(payload, QByteArray("grdSplitView\n2"));
    QCOMPARE(f.grid.currentRow(), 2); // moving over row 3 did not drag the selection along
}

void TestTaskGridEvents::groupRowsArePaintedAcrossTheRow() {
    EventFixture f;
    // Inserts a 22-pixel-high row at position 2, which later checks show to be a group row. Buy
    // milk moves to row 3.
    f.grid.addRow(2, "P", 22, true);
    QList<std::pair<QRect, int>> calls;
    QObject::connect(&f.grid, &TaskGrid::drawGroupRow, [&](QPainter* painter, const QRect& rect, int row) {
        calls.append({rect, row});
        painter->fillRect(rect, Qt::red);
    });
    // Grabbing the viewport paints it, and painting calls the drawGroupRow handler.
    const QImage image = f.viewport()->grab().toImage();
    QVERIFY(!calls.isEmpty());
    QCOMPARE(calls.last().second, 2);
    // The rectangle starts at 0,0 and spans the whole viewport, so the painter is set up relative
    // to the group row.
    QCOMPARE(calls.last().first, QRect(0, 0, f.viewport()->width(), 22));
    // The sample is 11 pixels into the row, halfway down its 22 pixels. Points are scaled by the
    // image's device pixel ratio because the grab is in device pixels.
    const int y = f.cell(2, "TaskName").top() + 11;
    const qreal dpr = image.devicePixelRatio();
    for (int x : {2, f.cell(2, "TaskName").center().x(), f.viewport()->width() - 3})
        QCOMPARE(image.pixelColor(QPoint(int(x * dpr), int(y * dpr))), QColor(Qt::red));
    // Task rows are not painted by the handler.
    QCOMPARE(image.pixelColor(QPoint(int(2 * dpr), int((f.cell(1, "TaskName").top() + 10) * dpr))) == QColor(Qt::red),
             false);
}

void TestTaskGridEvents::groupRowsHaveADefaultLook() {
    EventFixture f;
    f.grid.addRow(2, "P", 22, true);
    f.grid.setValue(2, "TaskName", "- Project P");
    // Row 0 clears the current row, so no highlight covers the group row's colour.
    f.grid.setCurrentRow(0);
    QCOMPARE(f.grid.groupRowText(2), QStringLiteral("- Project P"));
    const QImage image = f.viewport()->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const int x = f.viewport()->width() - 3; // away from the text
    const int y = f.cell(2, "TaskName").top() + 11;
    // With no drawGroupRow handler, the grid paints the group row's background in this colour
    // itself.
    QCOMPARE(image.pixelColor(QPoint(int(x * dpr), int(y * dpr))), QColor(226, 233, 245));
}

QTEST_MAIN(TestTaskGridEvents)
#include "tst_taskgrid_events.moc"
