/*
 * Checks the startup dialogs on their own. The data-file-not-found dialog, in its default and
 * CannotBeUsed forms, records the user's choice in StartupMarker and hides itself; only the
 * CannotBeUsed form also offers Exit, read back through exitChosen. The sample-data dialog cannot
 * be closed or escaped until it is answered, opens help on F1 and, on No, leaves the data file's
 * task and project tables empty.
 */
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/DataFileLifecycle.h"
#include "data/ui/DataFileDialogs.h"
#include "app/ui/PictureButton.h"

#include <QLabel>
#include <QtTest>

class TestDataFileDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void notFoundChoiceSetsTheMarker_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("marker");
        QTest::newRow("browse") << "cmdBrowse" << "\u00A4OPEN\u00A4";
        QTest::newRow("default") << "cmdDefault" << "\u00A4NEW\u00A4";
    }
    void notFoundChoiceSetsTheMarker() {
        QFETCH(QString, button);
        QFETCH(QString, marker);
        TestEnv env;
        frmDataFileNotFound dialog(env.ctx);
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" Data file not found..."));
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("lblText"))->text().startsWith(
            QStringLiteral("The last data file that was open cannot be found.")));
        dialog.show();
        // Showing the dialog plays a beep.
        QCOMPARE(env.sounds.played, QStringList{QStringLiteral("beep")});
        dialog.findChild<PictureButton*>(button)->click();
        QCOMPARE(env.ctx.StartupMarker, marker);
        QVERIFY(!dialog.isVisible());
    }

    // The data file is there but cannot be used: the same choices, and Exit.
    void cannotBeUsedOffersExit_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<bool>("exit");
        QTest::newRow("browse") << "cmdBrowse" << "\u00A4OPEN\u00A4" << false;
        QTest::newRow("default") << "cmdDefault" << "\u00A4NEW\u00A4" << false;
        // Exit leaves the marker empty and is read back through exitChosen instead.
        QTest::newRow("exit") << "cmdExit" << "" << true;
    }
    void cannotBeUsedOffersExit() {
        QFETCH(QString, button);
        QFETCH(QString, marker);
        QFETCH(bool, exit);
        TestEnv env;
        frmDataFileNotFound dialog(env.ctx, nullptr, frmDataFileNotFound::CannotBeUsed);
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" Data file cannot be used..."));
        dialog.show();
        // A real mouse click, so the button's press-and-release path is covered, not only click().
        QTest::mouseClick(dialog.findChild<PictureButton*>(button), Qt::LeftButton);
        QCOMPARE(env.ctx.StartupMarker, marker);
        QCOMPARE(dialog.exitChosen(), exit);
        QVERIFY(!dialog.isVisible());
    }

    void sampleDataMustBeAnswered() {
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path());
        frmSampleData dialog(env.ctx);
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" Orvane"));
        dialog.show();
        // close() returns false while the question is unanswered, and Escape is ignored too.
        QVERIFY(!dialog.close()); // no answer yet: the window stays
        QVERIFY(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        // Help opens on the key release of F1, with topic 0.
        QTest::keyRelease(&dialog, Qt::Key_F1);
        QCOMPARE(env.help.topics, QList<int>{0});
        dialog.findChild<PictureButton*>(QStringLiteral("cmdNo"))->click();
        QVERIFY(!dialog.isVisible());
        // No leaves both tables with no rows.
        QCOMPARE(QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT COUNT(*) FROM tblTasks")).toInt(), 0);
        QCOMPARE(QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT COUNT(*) FROM tblProjects")).toInt(), 0);
    }
};

QTEST_MAIN(TestDataFileDialogs)
#include "tst_datafiledialogs.moc"
