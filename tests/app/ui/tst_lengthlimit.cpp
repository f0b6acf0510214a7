// The length limits of the text boxes cut only between whole characters: an emoji (two UTF-16
// units) that would straddle the limit is left out whole, whether it is typed, pasted or set by the
// program, and the text stored from such a box is valid UTF-8.
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "alarms/ui/frmSetAlarm.h"
#include "app/DialogMarkers.h"
#include "capture/ui/frmSearch.h"
#include "data/ProjectStore.h"
#include "operations/TaskForm.h"
#include "operations/ui/NameDialog.h"
#include "operations/ui/frmAddEditTask.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
const QString kEmoji = u"\U0001F600"_s;

// A window holding one of the limited boxes, made in `env`, and the box.
struct LimitedBox {
    std::unique_ptr<QWidget> window;
    QWidget* box = nullptr;
};

LimitedBox makeBox(TestEnv& env, const QString& which, const QString& start = QString()) {
    LimitedBox made;
    if (which == u"project name") {
        NameDialog::Texts texts;
        texts.boxName = u"txtProjectName"_s;
        made.window = std::make_unique<NameDialog>(env.ctx, texts, start);
    } else if (which == u"search phrase") {
        made.window = std::make_unique<frmSearch>(env.ctx);
    } else if (which == u"alarm message") {
        made.window = std::make_unique<frmSetAlarm>(env.ctx);
    } else {
        env.ctx.DialogMessage = Marker::Add;
        made.window = std::make_unique<frmAddEditTask>(env.ctx, TaskDialogView{}, [](const SavedTask&) {});
    }
    const QString name = which == u"project name"    ? u"txtProjectName"_s
                         : which == u"search phrase" ? u"txtSearchTerm"_s
                         : which == u"alarm message" ? u"txtAlarmMessage"_s
                         : which == u"task notes"    ? u"txtNotes"_s
                                                     : u"txtTaskName"_s;
    made.box = made.window->findChild<QWidget*>(name);
    made.window->show();
    return made;
}

QString textOf(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    return static_cast<QPlainTextEdit*>(box)->toPlainText();
}

bool wholeCharacters(const QString& text) {
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    const QByteArray bytes = toUtf8.encode(text);
    return !toUtf8.hasError() && QString::fromUtf8(bytes) == text;
}
} // namespace

class TestLengthLimit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emojiAtTheLimit_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("how");
        for (const auto& [box, limit] : {std::pair{"project name", 25},
                                         {"search phrase", 25},
                                         {"alarm message", 60},
                                         {"task description", kTaskNameMaxLength},
                                         {"task notes", kTaskNotesMaxLength}}) {
            for (const char* how : {"typed", "pasted", "pasted between"})
                QTest::addRow("%s, %s", box, how) << QString::fromLatin1(box) << limit << QString::fromLatin1(how);
        }
    }
    void emojiAtTheLimit() {
        QFETCH(QString, box);
        QFETCH(int, limit);
        QFETCH(QString, how);
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path());
        LimitedBox made = makeBox(env, box);
        QVERIFY(made.box);
        made.box->setFocus();
        // One unit short of the limit, then an emoji: it does not fit whole.
        const QString start(limit - 1, u'a');
        if (how == u"typed") {
            QApplication::clipboard()->setText(start);
            QTest::keyClick(made.box, Qt::Key_V, Qt::ControlModifier);
            QTest::sendKeyEvent(QTest::Click, made.box, Qt::Key_unknown, kEmoji, Qt::NoModifier);
            QCOMPARE(textOf(made.box), start);
        } else if (how == u"pasted") {
            QApplication::clipboard()->setText(start + kEmoji + u"zz"_s);
            QTest::keyClick(made.box, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(textOf(made.box), start);
        } else {
            // Two emoji pasted between two parts of the text with room for three units: the first
            // goes in, the second does not.
            const QString text = u"zz"_s + QString(limit - 5, u'a');
            QApplication::clipboard()->setText(text);
            QTest::keyClick(made.box, Qt::Key_V, Qt::ControlModifier);
            // The start of the text (the notes are one long line, wrapped).
            const bool lineBox = qobject_cast<QLineEdit*>(made.box);
            QTest::keyClick(made.box, Qt::Key_Home, lineBox ? Qt::NoModifier : Qt::ControlModifier);
            QTest::keyClick(made.box, Qt::Key_Right);
            QApplication::clipboard()->setText(kEmoji + kEmoji);
            QTest::keyClick(made.box, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(textOf(made.box), u"z"_s + kEmoji + text.mid(1));
        }
        QVERIFY(wholeCharacters(textOf(made.box)));
    }

    // A name longer than the box, set by the program (a renamed project's name from another
    // program), is cut between whole characters as well; and what the box gives is stored as such.
    void setByTheProgramAndStored() {
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path());
        const QString name = QString(24, u'p') + kEmoji + u"x"_s;
        LimitedBox made = makeBox(env, u"project name"_s, name);
        auto* box = static_cast<QLineEdit*>(made.box);
        QCOMPARE(box->text(), QString(24, u'p'));
        box->setText(QString(23, u'q') + kEmoji + u"y"_s);
        QCOMPARE(box->text(), QString(23, u'q') + kEmoji);
        QApplication::clipboard()->setText(QString(24, u'r') + kEmoji);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(ProjectStore(env.ctx).add(box->text()).isOk());
        const QByteArray stored =
            QueryValue(env.ctx.DataFilePath, u"SELECT CAST(ProjectName AS BLOB) FROM tblProjects ORDER BY ProjectID "
                                             "DESC LIMIT 1"_s)
                .toByteArray();
        QCOMPARE(stored, QByteArray(24, 'r'));
    }
};

QTEST_MAIN(TestLengthLimit)
#include "tst_lengthlimit.moc"
