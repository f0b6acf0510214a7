#include "FakeSeams.h"
#include "app/SettingsStore.h"
#include "data/DateStrings.h"
#include "shell/OptionValues.h"
#include "views/CollapsedGroups.h"
#include "views/GroupRows.h"

#include <QLocale>
#include <QtTest>

Q_DECLARE_METATYPE(ViewMode)

namespace {
using Starts = QList<GroupStart>;
const QString kNoDue = QStringLiteral("[No Due Date Set]");
const QString kNoContext = QStringLiteral("[No \"Where\" Set]");

QStringList list(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* s : items)
        out << QString::fromUtf8(s);
    return out;
}
} // namespace

Q_DECLARE_METATYPE(Starts)

class TestGroupRows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The group column and the missing-value label of each mode, with the user's captions.
    void groupColumnAndMissingLabel_data() {
        QTest::addColumn<ViewMode>("mode");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("label");
        QTest::newRow("1") << ViewMode::NextActionsByProject << "ProjectName"
                           << "";
        QTest::newRow("2") << ViewMode::ByProject << "ProjectName"
                           << "";
        QTest::newRow("3") << ViewMode::ByContext << "TaskContext" << kNoContext;
        QTest::newRow("4") << ViewMode::ByImportance << "TaskImportance"
                           << "[No Importance Set]";
        QTest::newRow("5") << ViewMode::ByDueDate << "TaskDueDateString" << kNoDue;
        QTest::newRow("6") << ViewMode::ByAssignee << "TaskAssignee"
                           << "[No \"Who\" Set]";
        QTest::newRow("9") << ViewMode::NextActionsByContext << "TaskContext"
                           << "";
        QTest::newRow("7") << ViewMode::Ungrouped << ""
                           << "";
    }
    void groupColumnAndMissingLabel() {
        QFETCH(ViewMode, mode);
        QFETCH(QString, column);
        QFETCH(QString, label);
        QCOMPARE(GroupColumn(mode), column);
        QCOMPARE(MissingValueLabel(mode, QStringLiteral("Where"), QStringLiteral("Who")), label);
    }

    // A row's group value: the trimmed text; in mode 5 the due date's short date text, and no date
    // (an empty cell) is no value.
    void groupValue() {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QCOMPARE(GroupValue(ViewMode::ByDueDate, QDate(2026, 3, 14)), QStringLiteral("3/14/26"));
        QCOMPARE(GroupValue(ViewMode::ByDueDate, QDateTime(QDate(2026, 3, 14), QTime(17, 30))),
                 QStringLiteral("3/14/26"));
        QCOMPARE(GroupValue(ViewMode::ByDueDate, QVariant()), QString());
        QCOMPARE(GroupValue(ViewMode::ByContext, QStringLiteral("  @Phone ")), QStringLiteral("@Phone"));
        QCOMPARE(GroupValue(ViewMode::ByAssignee, QVariant(QMetaType(QMetaType::QString))), QString());
    }

    // The walk over the loaded rows' group values: a group row before the first row and wherever the
    // value changes; letter case (any alphabet) makes no new group; empty values take the label.
    void groupStarts_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("missingLabel");
        QTest::addColumn<Starts>("expected");
        QTest::newRow("no rows") << QStringList() << QString() << Starts{};
        QTest::newRow("one row") << list({"Alpha"}) << QString() << Starts{{0, "Alpha"}};
        QTest::newRow("projects") << list({"Alpha", "Alpha", "R&D", "Misc."}) << QString()
                                  << Starts{{0, "Alpha"}, {2, "R&D"}, {3, "Misc."}};
        QTest::newRow("case, first spelling")
            << list({"@Phone", "@PHONE", "@phone", "@Work"}) << QString() << Starts{{0, "@Phone"}, {3, "@Work"}};
        QTest::newRow("case outside ASCII")
            << list({"@Büro", "@BÜRO", "Σίσυφος", "ΣΊΣΥΦΟΣ"}) << QString() << Starts{{0, "@Büro"}, {2, "Σίσυφος"}};
        QTest::newRow("empty values first")
            << list({"", "", "@Home", "@Home"}) << kNoContext << Starts{{0, kNoContext}, {2, "@Home"}};
        QTest::newRow("no due date last") << list({"3/14/26", "3/14/26", "4/1/26", "", ""}) << kNoDue
                                          << Starts{{0, "3/14/26"}, {2, "4/1/26"}, {3, kNoDue}};
    }
    void groupStarts() {
        QFETCH(QStringList, values);
        QFETCH(QString, missingLabel);
        QFETCH(Starts, expected);
        const Starts starts = GroupStarts(values, missingLabel);
        QCOMPARE(starts.size(), expected.size());
        for (int i = 0; i < starts.size(); ++i) {
            QCOMPARE(starts[i].firstRow, expected[i].firstRow);
            QCOMPARE(starts[i].label, expected[i].label);
        }
    }

    // The group rows of the rows a view read, before they fill its grid: the mode's group field,
    // found whatever its letter case and wherever it stands; in mode 5 the stored due date string,
    // its time of day and the no-date value as the grid shows them; no rows, no groups.
    void groupStartsOfReadRows_data() {
        QTest::addColumn<ViewMode>("mode");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QVariantList>("values"); // one value of the group field per row
        QTest::addColumn<QString>("missingLabel");
        QTest::addColumn<Starts>("expected");
        const QString day = EncodeDateString(QDate(2026, 3, 14));
        const QString evening = EncodeDateString(QDate(2026, 3, 14), QTime(17, 30));
        const QString later = EncodeDateString(QDate(2026, 4, 1));
        QTest::newRow("no rows") << ViewMode::ByContext << list({"TaskID", "TaskContext"}) << QVariantList()
                                 << kNoContext << Starts{};
        QTest::newRow("contexts, field in lower case")
            << ViewMode::ByContext << list({"TaskID", "taskcontext"})
            << QVariantList{QVariant(), QString(), "@Home", " @HOME ", "@Work"} << kNoContext
            << Starts{{0, kNoContext}, {2, "@Home"}, {4, "@Work"}};
        QTest::newRow("projects") << ViewMode::NextActionsByProject << list({"ProjectName", "TaskID"})
                                  << QVariantList{"Alpha", "Alpha", "R&D"} << QString()
                                  << Starts{{0, "Alpha"}, {2, "R&D"}};
        QTest::newRow("due dates") << ViewMode::ByDueDate << list({"TaskID", "TaskDueDateString"})
                                   << QVariantList{day, evening, later, NoDateString(), ""} << kNoDue
                                   << Starts{{0, "3/14/26"}, {2, "4/1/26"}, {3, kNoDue}};
        QTest::newRow("no group field") << ViewMode::ByAssignee << list({"TaskID"})
                                        << QVariantList{QVariant(), QVariant()} << QStringLiteral("[No \"Who\" Set]")
                                        << Starts{{0, QStringLiteral("[No \"Who\" Set]")}};
    }
    void groupStartsOfReadRows() {
        QFETCH(ViewMode, mode);
        QFETCH(QStringList, fields);
        QFETCH(QVariantList, values);
        QFETCH(QString, missingLabel);
        QFETCH(Starts, expected);
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        TaskRows rows;
        rows.fields = fields;
        const int idField = int(fields.indexOf(QStringLiteral("TaskID")));
        for (int i = 0; i < values.size(); ++i) {
            QList<QVariant> row(fields.size());
            for (int f = 0; f < fields.size(); ++f)
                row[f] = f == idField ? QVariant(i + 1) : values.at(i);
            rows.rows.append(row);
        }
        const Starts starts = GroupStartsOf(mode, rows, missingLabel);
        QCOMPARE(starts.size(), expected.size());
        for (int i = 0; i < starts.size(); ++i) {
            QCOMPARE(starts[i].firstRow, expected[i].firstRow);
            QCOMPARE(starts[i].label, expected[i].label);
        }
    }

    // "<mode>Con": labels round-trip whatever they hold; a "¤" inside one is written doubled; the
    // plain "¤"-joined form of earlier settings reads as before.
    void collapsedGroupsText_data() {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("stored");
        QTest::newRow("none") << QStringList() << "";
        QTest::newRow("plain") << list({"Alpha", "[No Due Date Set]"}) << "+ Alpha¤+ [No Due Date Set]";
        QTest::newRow("¤ inside") << list({"A¤B", "C"}) << "+ A¤¤B¤+ C";
        QTest::newRow("¤ at the end") << list({"A¤", "¤¤", "B"}) << "+ A¤¤¤+ ¤¤¤¤¤+ B";
        QTest::newRow("blank label") << list({"", "x"}) << "+ ¤+ x";
    }
    void collapsedGroupsText() {
        QFETCH(QStringList, labels);
        QFETCH(QString, stored);
        QCOMPARE(EncodeCollapsedGroups(labels), stored);
        QCOMPARE(DecodeCollapsedGroups(stored), labels);
    }

    // The groups a load collapses: the stored ones (letter case aside) and only the mode's own
    // missing-value label; a project called "[Not started]" or another mode's label stays expanded.
    void collapsedAfterLoad_data() {
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("missingLabel");
        QTest::addColumn<QList<int>>("collapsed");
        const QStringList groups = list({"[Not started]", "[No Due Date Set]", "Alpha", "beta"});
        QTest::newRow("mode 2: stored only") << groups << list({"BETA", "Gone"}) << QString() << QList<int>{3};
        QTest::newRow("mode 5: own label too") << groups << list({"Alpha"}) << kNoDue << QList<int>{1, 2};
        QTest::newRow("mode 3: not mode 5's label") << groups << QStringList() << kNoContext << QList<int>{};
        QTest::newRow("label with ¤") << list({"A¤B", "A"})
                                      << DecodeCollapsedGroups(EncodeCollapsedGroups(list({"A¤B"}))) << QString()
                                      << QList<int>{0};
    }
    void collapsedAfterLoad() {
        QFETCH(QStringList, groups);
        QFETCH(QStringList, stored);
        QFETCH(QString, missingLabel);
        QFETCH(QList<int>, collapsed);
        QCOMPARE(GroupsCollapsedAfterLoad(groups, stored, missingLabel), collapsed);
    }

    // Each mode keeps its own setting in the settings file, "¤" in a label included.
    void collapsedGroupsSetting() {
        TestEnv env;
        WriteCollapsedGroups(*env.settings, ViewMode::ByProject, list({"Q1¤Q2", "Misc."}));
        WriteCollapsedGroups(*env.settings, ViewMode::ByContext, list({"@Home"}));
        SettingsStore reopened(env.settings->path());
        QCOMPARE(ReadCollapsedGroups(reopened, ViewMode::ByProject), list({"Q1¤Q2", "Misc."}));
        QCOMPARE(ReadCollapsedGroups(reopened, ViewMode::ByContext), list({"@Home"}));
        QCOMPARE(reopened.readText(QStringLiteral("2con"), QString()), QStringLiteral("+ Q1¤¤Q2¤+ Misc."));
        QCOMPARE(Key::NextActionsSortOrder(ViewMode::ByDueDate), QStringLiteral("grdNA_SortOrder5"));
    }

    // "NANum" is 1 to 3; a stored number outside, none or an unreadable one is read as 2, by the
    // views as by the options window, which shows the number the views use.
    void nextActionCount_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("count");
        QTest::newRow("absent") << QString() << 2;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("0") << "0" << 2;
        QTest::newRow("-4") << "-4" << 2;
        QTest::newRow("7") << "7" << 2;
        QTest::newRow("not a number") << "many" << 2;
    }
    void nextActionCount() {
        QFETCH(QString, stored);
        QFETCH(int, count);
        TestEnv env;
        if (!stored.isNull())
            env.settings->writeText(QStringLiteral("NANum"), stored);
        QCOMPARE(NextActionCount(*env.settings), count);
        QCOMPARE(ReadOptionValues(*env.settings).naNum, count);
    }
};

QTEST_GUILESS_MAIN(TestGroupRows)
#include "tst_grouprows.moc"
