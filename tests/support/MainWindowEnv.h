#pragma once
// For widget tests of the main window: the window on a copy of the template data file, loaded,
// shown and activated as at start-up; the modal windows go to the fake dialog seam. The
// window is the active one, so that keys reach it.
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/DataFileLifecycle.h"
#include "shell/ui/ViewSwitcher.h"
#include "shell/ui/frmMain.h"
#include "views/ui/ProjectView.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/WorkAreas.h"

#include <QDialog>
#include <QHeaderView>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// Notes the class of every modal window before the fake seam answers it.
class RecordingDialogs : public Dialogs {
public:
    explicit RecordingDialogs(Dialogs& answer) : m_answer(answer) {}
    QStringList shown;
    int exec(QDialog& dialog) override {
        shown << QString::fromLatin1(dialog.metaObject()->className());
        return m_answer.exec(dialog);
    }

private:
    Dialogs& m_answer;
};

// Drags the right edge of a column's header by dx pixels, as the user resizes a column.
inline void DragColumnEdge(TaskGrid* grid, const QString& key, int dx) {
    QHeaderView* h = grid->view()->horizontalHeader();
    const int section = grid->columnIndex(key) - 1;
    const QPoint edge(h->sectionViewportPosition(section) + h->sectionSize(section) - 1, h->height() / 2);
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(h->viewport(), edge + QPoint(dx / 2, 0));
    QTest::mouseMove(h->viewport(), edge + QPoint(dx, 0));
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, edge + QPoint(dx, 0));
}

struct WindowEnv : TestEnv {
    RecordingDialogs recordedDialogs{dialogs};
    std::unique_ptr<frmMain> window;
    // `prepare` may change the data file and the settings before the window starts.
    explicit WindowEnv(const std::function<void(const QString&)>& prepare = {},
                       const std::function<void(SettingsStore&)>& settingsBefore = {}) {
        const QString path = MakeTemplateFile(dir.path());
        if (prepare)
            prepare(path);
        ctx.dialogs = &recordedDialogs;
        SetDataFile(ctx, path);
        settings->writeText(QStringLiteral("SkipArchiveReminder"), QStringLiteral("0"));
        if (settingsBefore)
            settingsBefore(*settings);
        window = std::make_unique<frmMain>(ctx);
        window->load(nullptr);
        window->show();
        window->firstActivation();
        settle();
        // Keys go to the active window only.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // The view reminders shown so far ("archive", "context"), in order.
    QStringList reminders() const {
        QStringList out;
        for (const QString& shown : recordedDialogs.shown) {
            if (shown == QLatin1String("frmArchiveReminder"))
                out << QStringLiteral("archive");
            else if (shown == QLatin1String("frmNAContextReminder"))
                out << QStringLiteral("context");
        }
        return out;
    }
    // Waits for the deferred selection of a project (50 ms after it was asked for).
    void settle() { QTRY_VERIFY(!window->projectView()->tmrHack->isActive() || ctx.DialogMessage.isEmpty()); }
    WorkAreas* areas() const { return window->workAreas(); }
    TaskGrid* grid() const { return areas()->grdSplitView; }
    QStringList column(const QString& key) const {
        QStringList out;
        for (int r = 1; r <= grid()->rowCount(); ++r)
            out << grid()->value(r, key).toString();
        return out;
    }
    QListWidgetItem* project(const QString& name) const {
        const auto items = areas()->DList1->findItems(name, Qt::MatchExactly);
        return items.isEmpty() ? nullptr : items.first();
    }
    void selectProject(const QString& name) {
        QListWidgetItem* item = project(name);
        QVERIFY(item);
        areas()->DList1->setCurrentItem(item);
    }
};
