// The production seams: message boxes, file dialogs and the mail starter, driven as a person would.
#include "app/OperationGuard.h"
#include "shell/ui/QtDesktop.h"
#include "shell/ui/QtFileDialogs.h"
#include "shell/ui/QtMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

// Each data-driven slot has a _data partner that QtTest runs first to supply its rows. The slots
// call the production classes, which open real modal windows that onNextModal answers.
class TestQtSeams : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void messageBoxes_data();
    void messageBoxes();
    void filterConversion_data();
    void filterConversion();
    void saveDialogLeavesOverwriteQuestionToCaller();
    void saveDialogAddsTheExtensionToAName_data();
    void saveDialogAddsTheExtensionToAName();
    void openDialogStartsInFolderWithFilter();
    void mailStarterMissingIsSilent();
    void mailStarterGetsSubjectAndAttachment_data();
    void mailStarterGetsSubjectAndAttachment();
};

namespace {
// Runs the action on the next modal window that opens, once it is showing; with an owner, only
// while the owner lives.
void onNextModal(std::function<void(QWidget*)> action, QObject* owner = nullptr) {
    // The timer is parented to owner, so it is deleted with the owner if no modal window ever
    // appears. Without an owner it polls until it finds one. Polling works because the modal
    // window's own event loop keeps running timers while the call under test blocks.
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        // Waits until the modal window is visible, so the action sees a shown window with its
        // buttons in place.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopped before the action runs, so a window the action opens cannot fire this same timer
        // again. deleteLater is used because the timer's own slot is still running.
        poll->stop();
        poll->deleteLater();
        action(modal);
    });
    poll->start(20);
}

// Saves PATH when made and restores it when destroyed, so a test that changes PATH leaves it
// unchanged even when a failed check returns early.
struct PathGuard {
    QByteArray saved = qgetenv("PATH");
    ~PathGuard() { qputenv("PATH", saved); }
};
} // namespace

void TestQtSeams::messageBoxes_data() {
    QTest::addColumn<QString>("kind");
    // The icon column holds a QMessageBox::Icon value stored as an int.
    QTest::addColumn<QString>("answer"); // the button pressed: "yes", "no", "ok", "escape"
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("icon");

    QTest::newRow("information") << "information"
                                 << "ok" << false << int(QMessageBox::Information);
    QTest::newRow("warning") << "warning"
                             << "ok" << false << int(QMessageBox::Warning);
    QTest::newRow("question answered Yes") << "question"
                                           << "yes" << true << int(QMessageBox::Question);
    QTest::newRow("question answered No") << "question"
                                          << "no" << false << int(QMessageBox::Question);
    // Escape on a Yes/No box must count as No, so question() returns false.
    QTest::newRow("question escaped means No") << "question"
                                               << "escape" << false << int(QMessageBox::Question);
}

void TestQtSeams::messageBoxes() {
    QFETCH(QString, kind);
    QFETCH(QString, answer);
    QFETCH(bool, expected);
    QFETCH(int, icon);

    QtMessages messages;
    // The text is compared exactly, so the markup and ampersand must reach the box unaltered.
    const QString text = QStringLiteral("Delete \"<b>A & B</b>\"?");
    const QString title = QStringLiteral("Delete Task?");
    QString seenTitle;
    QString seenText;
    int seenIcon = -1;
    QStringList seenButtons;
    bool underWayWhileShown = false;
    // Registered before the call, because the call blocks inside the box until it is answered.
    onNextModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        underWayWhileShown = OperationGuard::active();
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        for (QAbstractButton* b : box->buttons())
            seenButtons << QString::number(box->standardButton(b));
        if (answer == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (answer == QLatin1String("yes"))
            box->button(QMessageBox::Yes)->click();
        else if (answer == QLatin1String("no"))
            box->button(QMessageBox::No)->click();
        else
            box->button(QMessageBox::Ok)->click();
    });

    // information() and warning() return nothing, so result stays false and matches expected for
    // those rows.
    bool result = false;
    if (kind == QLatin1String("information"))
        messages.information(text, title);
    else if (kind == QLatin1String("warning"))
        messages.warning(text, title);
    else
        result = messages.question(text, title);

    QCOMPARE(result, expected);
    // The asking command waits inside the box: an operation under way, and only then.
    QVERIFY(underWayWhileShown);
    // Once the box has closed, no operation may still be marked as under way.
    QVERIFY(!OperationGuard::active());
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenText, text);
    QCOMPARE(seenIcon, icon);
    if (kind == QLatin1String("question"))
        QCOMPARE(seenButtons.size(), 2);
    else
        QCOMPARE(seenButtons, QStringList{QString::number(QMessageBox::Ok)});
}

void TestQtSeams::filterConversion_data() {
    // Pipe-separated description|pattern pairs become Qt's ";;" form. Each extension is listed in
    // lower and then upper case, "*.*" becomes "*", and a description without patterns gets "(*)".
    // For example, "Pictures|*.png;*.JPG" becomes "Pictures (*.png *.PNG *.jpg *.JPG)".
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    QTest::newRow("data file") << "Orvane Data File (*.ORV)|*.orv"
                               << "Orvane Data File (*.orv *.ORV)";
    QTest::newRow("two filters") << "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*"
                                 << "PDF Files (*.pdf *.PDF);;All Files (*)";
    QTest::newRow("several patterns") << "Pictures|*.png;*.JPG"
                                      << "Pictures (*.png *.PNG *.jpg *.JPG)";
    QTest::newRow("no patterns given") << "Anything"
                                       << "Anything (*)";
    QTest::newRow("empty") << ""
                           << "";
}

void TestQtSeams::filterConversion() {
    QFETCH(QString, given);
    QFETCH(QString, expected);
    QCOMPARE(QtFileDialogs::toQtFilter(given), expected);
}

void TestQtSeams::saveDialogLeavesOverwriteQuestionToCaller() {
    // The temporary folder and everything in it are removed when dir is destroyed.
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("Mine-original-v1-datafile.orv"));
    QFile f(existing);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    QStringList filters;
    QString proposed;
    // Starts true, so if the handler never runs, the check that the dialog does not confirm
    // overwriting fails.
    bool confirmsOverwrite = true;
    onNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        filters = dialog->nameFilters();
        proposed = dialog->selectedFiles().value(0);
        // With DontConfirmOverwrite set, the dialog does not ask about the existing file; the
        // caller must ask.
        confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        // Should the dialog ask its own question after all, answer it so that the dialog closes and
        // the checks below report the fault.
        onNextModal(
            [&confirmsOverwrite](QWidget* extra) {
                if (auto* box = qobject_cast<QMessageBox*>(extra)) {
                    confirmsOverwrite = true;
                    box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->accept();
                }
            },
            dialog);
        // accept() is virtual, so calling it through QDialog still runs QFileDialog's version,
        // which sets the result.
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, as the Save button does
    });

    QtFileDialogs dialogs;
    const QString chosen =
        dialogs.saveFile(QStringLiteral("Save"), dir.path(), QStringLiteral("Mine-original-v1-datafile.orv"),
                         QStringLiteral("Orvane Data File (*.ORV)|*.orv"));
    // The dialog proposed the existing file and returned it without asking about replacing it.
    QVERIFY(!confirmsOverwrite);
    QCOMPARE(filters, QStringList{QStringLiteral("Orvane Data File (*.orv *.ORV)")});
    QCOMPARE(QFileInfo(proposed).absoluteFilePath(), QFileInfo(existing).absoluteFilePath());
    QCOMPARE(QFileInfo(chosen).absoluteFilePath(), QFileInfo(existing).absoluteFilePath());
}

void TestQtSeams::saveDialogAddsTheExtensionToAName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    // A name without an extension gets .orv appended. A dot inside a name is not taken as an
    // extension, while .orv and other extensions are kept.
    QTest::newRow("no extension") << "Work_12-12-2026" << "Work_12-12-2026.orv";
    QTest::newRow("points inside the name") << "My v1.2 tasks_3-14-2026" << "My v1.2 tasks_3-14-2026.orv";
    QTest::newRow("the data file extension") << "Work.orv" << "Work.orv";
    QTest::newRow("an extension of its own") << "Work.bak" << "Work.bak";
}

// The name is typed into the dialog and Enter pressed, as a person saves.
void TestQtSeams::saveDialogAddsTheExtensionToAName() {
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QTemporaryDir dir;
    onNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        // The name field of Qt's own widget-based file dialog; the QVERIFY fails if the dialog has
        // no such field.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->selectAll();
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
        // If Enter left the dialog open, rejecting it lets saveFile return so the comparison below
        // reports the fault.
        if (dialog->isVisible())
            dialog->reject();
    });
    QtFileDialogs dialogs;
    const QString chosen = dialogs.saveFile(QStringLiteral("Back Up To Disk"), dir.path(), QStringLiteral("Work"),
                                            QStringLiteral("Orvane Data File (*.ORV)|*.orv"));
    // The chosen path is the typed name, with any added extension, inside the starting folder.
    QCOMPARE(chosen, QDir(dir.path()).filePath(saved));
}

void TestQtSeams::openDialogStartsInFolderWithFilter() {
    QTemporaryDir dir;
    QString folder;
    onNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        // Records the folder the dialog starts in, then cancels.
        folder = dialog->directory().absolutePath();
        dialog->reject();
    });
    QtFileDialogs dialogs;
    const QString chosen =
        dialogs.openFile(QStringLiteral("Open"), dir.path(), QStringLiteral("Orvane Data File (*.ORV)|*.orv"));
    // A cancelled dialog gives an empty string.
    QVERIFY(chosen.isEmpty()); // cancelled
    QCOMPARE(folder, QDir(dir.path()).absolutePath());
}

void TestQtSeams::mailStarterMissingIsSilent() {
    QTemporaryDir empty;
    PathGuard guard;
    // PATH holds only an empty folder, so no xdg-email can be found, and mailFile must return
    // false.
    qputenv("PATH", empty.path().toLocal8Bit());
    QtDesktop desktop;
    QVERIFY(!desktop.mailFile(QStringLiteral("/tmp/copy.orv"), QString()));
}

void TestQtSeams::mailStarterGetsSubjectAndAttachment_data() {
    QTest::addColumn<QString>("subject");
    // Each argument on its own line, as the script records them, before the attachment path.
    QTest::addColumn<QString>("arguments"); // before the attachment
    QTest::addColumn<int>("exitCode");
    // xdg-email refuses an empty --subject: the option is left out.
    QTest::newRow("no subject") << QString() << "--attach\n" << 0;
    QTest::newRow("a subject") << "Orvane data" << "--subject\nOrvane data\n--attach\n" << 0;
    // xdg-email ends with 3 when no mail program is set up: that is reported after all.
    QTest::newRow("no mail program set up") << QString() << "--attach\n" << 3;
}

void TestQtSeams::mailStarterGetsSubjectAndAttachment() {
    QFETCH(QString, subject);
    QFETCH(QString, arguments);
    QFETCH(int, exitCode);
    QTemporaryDir bin;
    const QString record = bin.filePath(QStringLiteral("args.txt"));
    const QString script = bin.filePath(QStringLiteral("xdg-email"));
    QFile f(script);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The script writes each argument on its own line to a .tmp file and then renames it, so the
    // record appears complete at once and the wait below never reads half of it. It then exits
    // with the row's code.
    f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.tmp'\nmv '%1.tmp' '%1'\n"
                           "exit %2\n")
                .arg(record)
                .arg(exitCode)
                .toUtf8());
    f.close();
    // The script must be executable by its owner, or it cannot be run.
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    PathGuard guard;
    // The test folder comes first in PATH, so this fake xdg-email is found before any real one.
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + guard.saved);
    QtDesktop desktop;
    // The space and apostrophe check that the path arrives as one argument, recorded on a single
    // line.
    const QString attachment = bin.filePath(QStringLiteral("My Data's copy.orv"));
    int gaveUp = 0;
    // mailFile returns true once the program is started; it runs asynchronously afterwards.
    QVERIFY(desktop.mailFile(attachment, subject, [&] { ++gaveUp; }));
    // Waits up to ten seconds for the script to write its record.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    if (exitCode != 0)
        QTRY_COMPARE_WITH_TIMEOUT(gaveUp, 1, 10000);
    QFile r(record);
    QVERIFY(r.open(QIODevice::ReadOnly));
    // The exact argument list: the optional subject pair, --attach, then the attachment path.
    QCOMPARE(QString::fromUtf8(r.readAll()), arguments + attachment + QLatin1Char('\n'));
}

QTEST_MAIN(TestQtSeams)
#include "tst_qtseams.moc"
