/*
 * Gives each main-window control its balloon title and text by the control's name, and counts
 * balloons to add a hint about turning them off. Fixed texts sit in a table built on the first
 * call. The preview-pane button and the two view buttons that carry the user's column words are
 * built on each call from the arguments. A name found nowhere yields a BalloonText with empty
 * title and text. The counter keeps one count that every caller shares through the same
 * BalloonCounter object.
 */
#include "shell/BalloonTexts.h"

#include <QHash>

namespace {
QString Quoted(const QString& word) {
    return QLatin1Char('"') + word + QLatin1Char('"');
}
} // namespace

BalloonText BalloonFor(const QString& name, const QString& contextWord, const QString& assigneeWord,
                       bool previewPaneShown) {
    // Static, so the table is built once, on the first call, and reused by every later call.
    static const QHash<QString, BalloonText> fixed = {
        {"cmdNewProject",
         {"Add Project  (CTRL+INS)",
          "Click to add a project to the database.\nEach project has it's own list of tasks."}},
        {"cmdEditProject", {"Rename Project", "Click to change the name of the\nselected project."}},
        {"cmdDeleteProject",
         {"Delete Project  (CTRL+DEL)", "Click to delete the selected project\nand ALL of its tasks."}},
        {"cmdNewTask", {"Add Task  (INS)", "Click to add a new task to the\nselected project."}},
        {"cmdEditTask", {"Edit Task  (F2)", "Click to change the name (description)\nof the selected task."}},
        {"cmdDeleteTask", {"Delete Task  (DEL)", "Click to delete the selected task."}},
        {"cmdMoveUp", {"Promote Task  (F11)", "Click to move the selected task\nup one slot."}},
        {"cmdMoveDown", {"Demote Task  (F12)", "Click to move the selected task\ndown one slot."}},
        {"cmdSearch", {"Find Tasks  (CTRL+F)", "Search for Orvane Tasks."}},
        {"cmdAlarms", {"Quick Alarms  (F9)", "Click to view, set, and delete\nQuick Alarms."}},
        {"cmdPrint", {"Print/Preview  (CTRL+P)", "Click to print to-do lists\nand reports."}},
        {"cmdMode0",
         {"Project View  (CTRL+F1)",
          "This view shows projects on the left\nand the selected project's tasks on\nthe right."}},
        {"cmdMode1",
         {"Next Actions by Project  (CTRL+F2)",
          "This view shows the top 1-3 tasks for each\nproject. When you mark a task complete,\nthe next task for "
          "that project automatically\ntakes it's place."}},
        {"cmdMode2", {"All Tasks by Project  (CTRL+F3)", "This view shows all tasks, grouped\nby Project."}},
        {"cmdMode4", {"All Tasks by Importance  (CTRL+F5)", "This view shows all tasks, grouped\nby Importance"}},
        {"cmdMode5", {"All Tasks by Due Date  (CTRL+F6)", "This view shows all tasks, grouped\nby Due Date"}},
        {"cmdMode7",
         {"All Tasks (Ungrouped)  (CTRL+F8)",
          "This view shows all tasks, in one big,\nungrouped list, with full control over\nsorting."}},
        {"cmdMode8",
         {"Brain Dump  (CTRL+F9)",
          "Use this feature to quickly get lots\nof tasks out of your head and into\nOrvane."}},
        {"cboWhichTasks",
         {"Choose Tasks to Show", "Choose which tasks to show in the\nlist using this drop-down box."}},
    };
    // Handled before the table because its text depends on whether the pane is shown now.
    if (name == QLatin1String("cmdPreviewPane"))
        return {QStringLiteral("Preview Pane  (CTRL+SHIFT+P)"), previewPaneShown
                                                                    ? QStringLiteral("Click to hide the preview pane")
                                                                    : QStringLiteral("Click to show the preview pane")};
    if (name == QLatin1String("cmdMode3") || name == QLatin1String("cmdMode6")) {
        // cmdMode3 takes the context word and CTRL+F4, cmdMode6 the assignee word and CTRL+F7.
        // With contextWord Place the title reads All Tasks by "Place"  (CTRL+F4).
        const bool context = name.endsWith(QLatin1Char('3'));
        const QString word = Quoted(context ? contextWord : assigneeWord);
        return {QStringLiteral("All Tasks by ") + word +
                    (context ? QStringLiteral("  (CTRL+F4)") : QStringLiteral("  (CTRL+F7)")),
                QStringLiteral("This view shows all tasks, grouped\nby ") + word};
    }
    // QHash::value returns a default-constructed BalloonText for a name not in the table, which
    // gives the empty title.
    return fixed.value(name);
}

QString BalloonCounter::count(const QString& text) {
    // The count runs 1, 2, 3, 4 on the first four calls; the fifth finds 4, resets to 0 and
    // appends the hint, so the hint comes on the 5th, 10th, 15th balloon and so on.
    if (m_count == 4) {
        m_count = 0;
        return text + QStringLiteral("\n---\nHint: You can turn tool tips off by\nclicking on File, Options.");
    }
    ++m_count;
    return text;
}
