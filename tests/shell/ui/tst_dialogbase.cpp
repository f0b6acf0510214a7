// Every dialog on the shared dialog base, opened over an owner window that stands off the screen's
// middle: F1 pressed in it (wherever the focus is) asks the help seam for the dialog's topic,
// Shift+F1 never does and Ctrl+F1 only where the dialog takes it; the dialog opens centred where its
// placement says, over its owner or in the middle of the screen.
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "alarms/ui/frmReminder.h"
#include "alarms/ui/frmSetAlarm.h"
#include "alarms/ui/frmShowAlarms.h"
#include "app/ui/DialogBase.h"
#include "app/ui/HelpKey.h"
#include "capture/ui/frmBrainDump.h"
#include "capture/ui/frmSearch.h"
#include "capture/ui/frmSearchResults.h"
#include "data/DataFileLifecycle.h"
#include "data/ui/DataFileDialogs.h"
#include "data/ui/frmNewDataFile.h"
#include "operations/ui/frmAddEditProject.h"
#include "operations/ui/frmAddEditTask.h"
#include "operations/ui/frmListEntries.h"
#include "reports/ui/frmRPTViewer.h"
#include "reports/ui/frmReports.h"
#include "shell/ui/frmAbout.h"
#include "shell/ui/frmOptions.h"
#include "shell/ui/frmTipOfTheDay.h"
#include "views/ui/ViewReminders.h"

#include <QScreen>
#include <QtTest>
#include <functional>
#include <memory>

using MakeDialog = std::function<DialogBase*(AppContext&, QWidget*)>;
Q_DECLARE_METATYPE(MakeDialog)

namespace {
using Placement = DialogBase::Placement;

// The test environment on a copy of the template data file, for the dialogs that read it.
struct DialogEnv : TestEnv {
    DialogEnv() { SetDataFile(ctx, MakeTemplateFile(dir.path())); }
};

// Off the screen's middle (1366 x 900), and larger than every dialog, so that a dialog centred over
// it lies wholly on the screen.
const QRect kOwnerGeometry(20, 30, 940, 780);

QString describe(const QPoint& p) {
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}
} // namespace

class TestDialogBase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ForwardHelpKeyToDialogs(*qApp); }

    void helpKeyAndPlacement_data();
    void helpKeyAndPlacement();
};

void TestDialogBase::helpKeyAndPlacement_data() {
    QTest::addColumn<MakeDialog>("make");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("topic");
    QTest::addColumn<bool>("ctrlF1Helps");
    QTest::addColumn<Placement>("placement");

    const auto row = [](const char* name, int topic, bool ctrlF1Helps, Placement placement, MakeDialog make) {
        QTest::newRow(name) << make << QString::fromLatin1(name) << topic << ctrlF1Helps << placement;
    };
    const Placement over = Placement::OverOwner;
    const Placement centre = Placement::ScreenCentre;
    row("frmOptions", frmOptions::kHelpTopic, false, over,
        [](AppContext& ctx, QWidget* owner) { return new frmOptions(ctx, {}, owner); });
    row("frmTipOfTheDay", frmTipOfTheDay::kHelpTopic, false, over,
        [](AppContext& ctx, QWidget* owner) { return new frmTipOfTheDay(ctx, owner); });
    row("frmAbout", frmAbout::kHelpTopic, false, over,
        [](AppContext& ctx, QWidget* owner) { return new frmAbout(ctx, owner); });
    row("frmReminder", frmReminder::kHelpTopic, false, centre, [](AppContext& ctx, QWidget* owner) {
        const ReminderFields fields{1, QStringLiteral("Call Bob"), QStringLiteral("09:05:00"), QStringLiteral("Bob")};
        return new frmReminder(ctx, fields, false, nullptr, owner);
    });
    row("frmShowAlarms", frmShowAlarms::kHelpTopic, false, centre,
        [](AppContext& ctx, QWidget* owner) { return new frmShowAlarms(ctx, owner); });
    row("frmSetAlarm", frmSetAlarm::kHelpTopic, false, centre,
        [](AppContext& ctx, QWidget* owner) { return new frmSetAlarm(ctx, owner); });
    row("frmSampleData", 0, false, over, [](AppContext& ctx, QWidget* owner) { return new frmSampleData(ctx, owner); });
    row("frmDataFileNotFound", 0, false, over,
        [](AppContext& ctx, QWidget* owner) { return new frmDataFileNotFound(ctx, owner); });
    row("frmNewDataFile", frmNewDataFile::kHelpTopic, false, over,
        [](AppContext& ctx, QWidget* owner) { return new frmNewDataFile(ctx, {}, {}, owner); });
    row("frmContexts", frmListEntries::kHelpTopic, false, centre,
        [](AppContext& ctx, QWidget* owner) { return new frmListEntries(ctx, ListKind::Contexts, {}, owner); });
    row("frmAddEditTask", frmAddEditTask::kHelpTopic, false, over, [](AppContext& ctx, QWidget* owner) {
        ctx.DialogMessage = QStringLiteral("Add");
        return new frmAddEditTask(ctx, TaskDialogView{}, {}, owner);
    });
    row("frmAddEditProject", frmAddEditProject::kHelpTopic, false, centre,
        [](AppContext& ctx, QWidget* owner) { return new frmAddEditProject(ctx, QString(), owner); });
    row("frmDupeArchivedProjectName", frmDupeArchivedProjectName::kHelpTopic, false, centre,
        [](AppContext& ctx, QWidget* owner) {
            return new frmDupeArchivedProjectName(ctx, QStringLiteral("Garden"), owner);
        });
    row("frmBrainDump", frmBrainDump::kHelpTopic, true, centre,
        [](AppContext& ctx, QWidget* owner) { return new frmBrainDump(ctx, {}, owner); });
    row("frmBrainDumpReminder", frmBrainDump::kHelpTopic, true, centre,
        [](AppContext& ctx, QWidget* owner) { return new frmBrainDumpReminder(ctx, owner); });
    row("frmSearch", frmSearch::kHelpTopic, true, over,
        [](AppContext& ctx, QWidget* owner) { return new frmSearch(ctx, owner); });
    row("frmSearchResults", frmSearch::kHelpTopic, true, centre, [](AppContext& ctx, QWidget* owner) {
        return new frmSearchResults(ctx, SearchCriteria{QStringLiteral("a")}, {}, owner);
    });
    row("frmReports", 19, false, over, [](AppContext& ctx, QWidget* owner) { return new frmReports(ctx, {}, owner); });
    row("frmRPTViewer", 19, true, over, [](AppContext& ctx, QWidget* owner) {
        ReportOptions options;
        options.today = ctx.clock->today();
        return new frmRPTViewer(ctx, options, {QStringLiteral("PDF file"), true}, QRect(), owner);
    });
    row("frmArchiveReminder", 10, true, over,
        [](AppContext& ctx, QWidget* owner) { return new frmArchiveReminder(ctx, owner); });
    row("frmNAContextReminder", 15, true, over,
        [](AppContext& ctx, QWidget* owner) { return new frmNAContextReminder(ctx, owner); });
}

void TestDialogBase::helpKeyAndPlacement() {
    QFETCH(MakeDialog, make);
    QFETCH(QString, name);
    QFETCH(int, topic);
    QFETCH(bool, ctrlF1Helps);
    QFETCH(Placement, placement);
    DialogEnv env;
    QWidget owner;
    owner.setGeometry(kOwnerGeometry);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    std::unique_ptr<DialogBase> dialog(make(env.ctx, &owner));
    QCOMPARE(dialog->objectName(), name);
    QCOMPARE(dialog->helpTopic(), topic);
    QCOMPARE(dialog->placement(), placement);

    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    // Qt places a dialog over its owner with the size it has before it is first laid out; one that
    // grows after (the options, whose quotation is drawn at random) keeps its top-left corner.
    const QRect frame = dialog->frameGeometry();
    const QPoint expected = placement == Placement::ScreenCentre ? dialog->screen()->availableGeometry().center()
                                                                 : owner.frameGeometry().center();
    const QSize slack = placement == Placement::ScreenCentre ? QSize(4, 4) : frame.size() / 8;
    const QPoint centre = frame.center();
    const bool near =
        qAbs(centre.x() - expected.x()) <= slack.width() && qAbs(centre.y() - expected.y()) <= slack.height();
    QVERIFY2(near, qPrintable(describe(centre) + QStringLiteral(" not ") + describe(expected)));

    // The key is released where the focus is, as the user presses it.
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus && focus->window() == dialog.get() ? focus : dialog.get();
    QTest::keyClick(target, Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(env.help.topics.isEmpty());
    QTest::keyClick(target, Qt::Key_F1, Qt::ControlModifier);
    QCOMPARE(env.help.topics, ctrlF1Helps ? QList<int>{topic} : QList<int>{});
    env.help.topics.clear();
    QTest::keyClick(target, Qt::Key_F1);
    QCOMPARE(env.help.topics, QList<int>{topic});
}

int main(int argc, char** argv) {
    // A screen of a desktop's size, with room beside the owner window.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVANE_FIXTURES_DIR "/desktop-screen.json");
    QApplication app(argc, argv);
    TestDialogBase test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dialogbase.moc"
