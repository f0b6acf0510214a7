// Help: every topic a window asks for opens a page of its own in the help window, an unknown one the
// contents; the pages link to each other; the help window answers while a modal window is open and
// stays open after it.
// The Help menu (F1, the support mail, the web site) and the about box.
#include "DialogAnswers.h"
#include "MainWindowEnv.h"
#include "alarms/ui/frmReminder.h"
#include "alarms/ui/frmSetAlarm.h"
#include "alarms/ui/frmShowAlarms.h"
#include "app/ui/HelpKey.h"
#include "app/ui/LinkLabel.h"
#include "capture/ui/frmBrainDump.h"
#include "capture/ui/frmSearch.h"
#include "data/ui/frmNewDataFile.h"
#include "operations/ui/frmAddEditProject.h"
#include "operations/ui/frmAddEditTask.h"
#include "operations/ui/frmListEntries.h"
#include "shell/HelpTopics.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/ProgramFiles.h"
#include "shell/ui/QtHelp.h"
#include "shell/ui/frmAbout.h"
#include "shell/ui/frmHelp.h"
#include "shell/ui/frmOptions.h"
#include "shell/ui/frmTipOfTheDay.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QtTest>

namespace {
// Keeps only the file name, so comparisons do not depend on where the shared files are installed.
QString pageName(const frmHelp* w) {
    return QFileInfo(w->pageShown()).fileName();
}
} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Installs the application-wide F1 forwarding once, before any test runs, so dialogs receive
    // F1 from their child controls.
    void initTestCase() { ForwardHelpKeyToDialogs(*qApp); }

    // F1 released in a text box (which keeps its key releases) or any other control of a dialog
    // reaches the dialog, once.
    void f1FromEveryControlOfADialog_data() {
        // These are object names of controls inside frmOptions, looked up with findChild.
        QTest::addColumn<QString>("control");
        QTest::newRow("text box") << "txtContextColName";
        QTest::newRow("check box") << "ckToolTips";
        QTest::newRow("button") << "cmdSave";
    }
    // TestEnv records help requests in env.help.topics instead of opening a help window.
    void f1FromEveryControlOfADialog() {
        QFETCH(QString, control);
        TestEnv env;
        frmOptions w(env.ctx, {});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* c = w.findChild<QWidget*>(control);
        QVERIFY(c);
        c->setFocus();
        // The first press must record the dialog's topic exactly once.
        QTest::keyClick(c, Qt::Key_F1);
        QCOMPARE(env.help.topics, QList<int>{frmOptions::kHelpTopic});
        // Shift+F1 must add nothing, so the count stays at 1.
        QTest::keyClick(c, Qt::Key_F1, Qt::ShiftModifier); // not help
        QCOMPARE(env.help.topics.size(), 1);
    }

    // The topic each window asks for on F1, and the page it gets.
    void everyWindowsTopicHasItsPage_data() {
        // Rows 15 and 19 give plain numbers. Several topics share one page, and unknown or
        // negative topics fall back to the contents page, index.html.
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("page");
        QTest::newRow("contents") << 0 << "index.html";
        QTest::newRow("project name") << frmAddEditProject::kHelpTopic << "projects.html";
        QTest::newRow("archived duplicate") << frmDupeArchivedProjectName::kHelpTopic << "projects.html";
        QTest::newRow("lists") << frmListEntries::kHelpTopic << "lists.html";
        QTest::newRow("next actions by context") << 15 << "next-actions-by-context.html";
        QTest::newRow("brain dump") << frmBrainDump::kHelpTopic << "brain-dump.html";
        QTest::newRow("search") << frmSearch::kHelpTopic << "search.html";
        QTest::newRow("quick alarm list") << frmShowAlarms::kHelpTopic << "quick-alarms.html";
        QTest::newRow("set quick alarm") << frmSetAlarm::kHelpTopic << "quick-alarms.html";
        QTest::newRow("reports") << 19 << "reports.html";
        QTest::newRow("options") << frmOptions::kHelpTopic << "options.html";
        QTest::newRow("task") << frmAddEditTask::kHelpTopic << "tasks.html";
        QTest::newRow("reminder") << frmReminder::kHelpTopic << "reminders.html";
        QTest::newRow("about") << frmAbout::kHelpTopic << "index.html";
        QTest::newRow("tip of the day") << frmTipOfTheDay::kHelpTopic << "index.html";
        QTest::newRow("new data file") << frmNewDataFile::kHelpTopic << "index.html";
        QTest::newRow("unknown topic") << 99 << "index.html";
        QTest::newRow("negative topic") << -1 << "index.html";
    }
    void everyWindowsTopicHasItsPage() {
        QFETCH(int, topic);
        QFETCH(QString, page);
        TestEnv env;
        // A real QtHelp is used here instead of the recorder, so the help window actually opens.
        QtHelp help(env.ctx);
        help.showHelp(topic);
        frmHelp* w = help.window();
        QVERIFY(w && w->isVisible());
        QCOMPARE(pageName(w), page);
        // The full path must be the shared path of "help/" plus the page name.
        QCOMPARE(w->pageShown(), ProgramFiles::sharePath(QStringLiteral("help/") + page));
        QVERIFY(!w->browser()->documentTitle().isEmpty());
        // More than 300 characters of plain text shows that a real page loaded, not an empty or
        // failed one.
        QVERIFY(w->browser()->toPlainText().size() > 300); // a page with something to read
    }

    // Every page the topics name is there, and the contents links to every other one.
    void contentsLinksEveryPage() {
        // Reads the contents page from disk through the same topic-to-path mapping the help window
        // uses.
        QFile contents(ProgramFiles::sharePath(HelpTopics::pagePath(HelpTopics::kContents)));
        QVERIFY(contents.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(contents.readAll());
        for (int topic : HelpTopics::topics()) {
            const QString file = QFileInfo(HelpTopics::pagePath(topic)).fileName();
            QVERIFY2(QFile::exists(ProgramFiles::sharePath(HelpTopics::pagePath(topic))), qPrintable(file));
            // The contents page need not link to itself. Every other page must appear as an exact
            // href="file".
            if (topic != HelpTopics::kContents)
                QVERIFY2(html.contains(QStringLiteral("href=\"%1\"").arg(file)), qPrintable(file));
        }
    }

    // Tab to the first link, Enter follows it; Back and Contents return.
    void linksLeadBetweenPages() {
        // In the browser, Tab moves focus to the first link and Enter follows it. The first link
        // on the contents page leads to tasks.html.
        TestEnv env;
        QtHelp help(env.ctx);
        help.showHelp(0);
        frmHelp* w = help.window();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTextBrowser* browser = w->browser();
        browser->setFocus();
        QTest::keyClick(browser, Qt::Key_Tab);
        QTest::keyClick(browser, Qt::Key_Return);
        QCOMPARE(pageName(w), QStringLiteral("tasks.html"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdBack")), Qt::LeftButton);
        QCOMPARE(pageName(w), QStringLiteral("index.html"));
        help.showHelp(frmOptions::kHelpTopic);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdContents")), Qt::LeftButton);
        QCOMPARE(pageName(w), QStringLiteral("index.html"));
        // Following links between help pages must hand nothing to the desktop opener.
        QVERIFY(env.desktop.opened.isEmpty());
    }

    // F1 in a modal window: the help window belongs to it, so the mouse still reaches the help.
    void helpAnswersWhileAModalWindowIsOpen() {
        TestEnv env;
        QtHelp help(env.ctx);
        QDialog modal;
        bool clicked = false;
        // A zero-delay single shot runs inside modal.exec()'s event loop, so help is asked for
        // while the dialog is modal. accept() then ends exec().
        QTimer::singleShot(0, &modal, [&] {
            help.showHelp(frmOptions::kHelpTopic);
            frmHelp* w = help.window();
            QCOMPARE(w->parentWidget(), &modal);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdContents")), Qt::LeftButton);
            clicked = pageName(w) == QLatin1String("index.html");
            modal.accept();
        });
        modal.exec();
        // The flag is set inside the dialog's loop and is checked only after exec() returns.
        QVERIFY(clicked);
    }

    // Back and Forward change the page, and the title with it.
    void titleFollowsThePage() {
        TestEnv env;
        QtHelp help(env.ctx);
        help.showHelp(0);
        frmHelp* w = help.window();
        const QString contentsTitle = w->windowTitle();
        help.showHelp(frmOptions::kHelpTopic);
        const QString optionsTitle = w->windowTitle();
        QVERIFY(optionsTitle.startsWith(QStringLiteral("Orvane Help - ")));
        QVERIFY(optionsTitle != contentsTitle);
        QStringList titles;
        // Back leads to the contents, Forward to options, and Back to the contents again. Each
        // step's title is collected.
        for (const char* button : {"cmdBack", "cmdForward", "cmdBack"}) {
            QTest::mouseClick(w->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
            titles << w->windowTitle();
        }
        QCOMPARE(titles, (QStringList{contentsTitle, optionsTitle, contentsTitle}));
        // A window title is the fixed prefix followed by the page's document title.
        QCOMPARE(contentsTitle, QStringLiteral("Orvane Help - ") + w->browser()->documentTitle());
    }

    // Help asked for with F1 in a dialog stays open when the dialog closes; while a dialog under it
    // is still open the help window belongs to that one, so the mouse still reaches it.
    void helpOutlivesTheDialogItWasOpenedFrom() {
        TestEnv env;
        QtHelp help(env.ctx);
        // Setting ctx.help routes F1 in frmOptions through this QtHelp.
        env.ctx.help = &help;
        QDialog outer;
        bool answeredUnderOuter = false;
        // The outer dialog runs frmOptions modally inside its own loop. The inner scope destroys
        // the options window before the checks that follow.
        QTimer::singleShot(0, &outer, [&] {
            {
                frmOptions options(env.ctx, {});
                QTimer::singleShot(0, &options, [&] {
                    QVERIFY(QTest::qWaitForWindowActive(&options));
                    QTest::keyClick(&options, Qt::Key_F1);
                    QVERIFY(help.window() && help.window()->isVisible());
                    options.reject();
                });
                options.exec();
            }
            // With options gone, the help window stays visible and is re-parented to the outer
            // dialog, which is still open.
            frmHelp* w = help.window();
            QVERIFY(w && w->isVisible());
            QCOMPARE(pageName(w), QStringLiteral("options.html"));
            QCOMPARE(w->parentWidget(), &outer);
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdContents")), Qt::LeftButton);
            answeredUnderOuter = pageName(w) == QLatin1String("index.html");
            outer.accept();
        });
        outer.exec();
        QVERIFY(answeredUnderOuter);
        // Once the outer dialog closes, the help window becomes top-level and keeps its history.
        // Contents was followed from the options page, so Back returns to it.
        frmHelp* w = help.window();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->parentWidget(), nullptr);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdBack")), Qt::LeftButton);
        QCOMPARE(pageName(w), QStringLiteral("options.html"));
    }

    // The two mail entries open the same mail link.
    void helpMenu_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("opened");
        QTest::newRow("contact") << "mnuContactUs"
                                 << "mailto:support@orvane.org?subject=ORVA";
        QTest::newRow("suggestion") << "mnuMakeASuggestion"
                                    << "mailto:support@orvane.org?subject=ORVA";
        QTest::newRow("web site") << "mnuWebsite"
                                  << "https://orvane.org/";
    }
    void helpMenu() {
        QFETCH(QString, entry);
        QFETCH(QString, opened);
        // WindowEnv records the links that are opened and the sounds that are played.
        WindowEnv env;
        auto* action = env.window->findChild<QAction*>(entry);
        QVERIFY(action && action->isEnabled());
        action->trigger();
        QCOMPARE(env.desktop.opened, QStringList{opened});
        // Each Help menu entry plays the click sound once.
        QCOMPARE(env.sounds.played, QStringList{QStringLiteral("click")});
    }

    // F1 anywhere in the main window opens the contents.
    void f1InTheMainWindow() {
        WindowEnv env;
        // F1 in the grid's view and in DList1 must each record topic 0.
        QTest::keyClick(env.grid()->view(), Qt::Key_F1);
        QTest::keyClick(env.areas()->DList1, Qt::Key_F1);
        QCOMPARE(env.help.topics, (QList<int>{0, 0}));
    }

    void aboutBox() {
        // The minor number and the revision are joined with no separator: (1,2,0) gives "1.20" and
        // (2,10,3) gives "2.103".
        QCOMPARE(frmAbout::versionText(1, 2, 0), QStringLiteral("Version 1.20"));
        QCOMPARE(frmAbout::versionText(2, 10, 3), QStringLiteral("Version 2.103"));
        WindowEnv env;
        bool shown = false;
        // answerDialog runs the handler when frmAbout is shown through env.dialogs. The handler
        // drives the dialog and closes it with cmdOK.
        answerDialog<frmAbout>(env.dialogs, [&](frmAbout* w) {
            shown = true;
            QCOMPARE(w->windowTitle(), QStringLiteral(" Orvane"));
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 1.20"));
            QVERIFY(!w->findChild<QLabel*>(QStringLiteral("imgVelmora"))->pixmap().isNull());
            auto* web = w->findChild<LinkLabel*>(QStringLiteral("lblVLMWeb"));
            auto* mail = w->findChild<LinkLabel*>(QStringLiteral("lblVLMEmail"));
            QCOMPARE(web->cursor().shape(), Qt::PointingHandCursor);
            // A click on the web label and Space on the focused mail label each open a link, in
            // that order. F1 in the about box records topic 0.
            QTest::mouseClick(web, Qt::LeftButton);
            mail->setFocus();
            QTest::keyClick(mail, Qt::Key_Space);
            QTest::keyClick(w, Qt::Key_F1);
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        });
        QAction* about = env.window->menus().mnuAbout;
        QVERIFY(about->isEnabled());
        about->trigger();
        // Shows that the about box was actually shown and its handler ran.
        QVERIFY(shown);
        QCOMPARE(env.desktop.opened, (QStringList{QStringLiteral("https://velmora.org/"),
                                                  QStringLiteral("mailto:support@orvane.org?subject=Orvane")}));
        QCOMPARE(env.help.topics, QList<int>{0});
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
