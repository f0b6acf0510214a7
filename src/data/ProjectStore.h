#pragma once
// Reads and writes of projects (tblProjects, and the tasks that carry a project's name).
// The rules of every store (TaskStore.h) hold here too.
//
// Names are given and returned as shown (single "&"); the store writes tblProjects' doubled form
// and compares names without regard to letter case in every alphabet (TextFold.h).
#include "data/WriteResult.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct AppContext;

struct Project {
    qint64 id = 0; // ProjectID; ascending is the order of the project list
    QString name;  // as shown, trimmed
    bool archived = false;

    bool operator==(const Project&) const = default;
};

class ProjectStore {
public:
    explicit ProjectStore(AppContext& ctx);

    // The active or the archived projects, in list order. `readOk`, when given, tells whether the
    // file could be read at all (a busy file gives an empty list and false).
    QList<Project> projects(bool archived, bool* readOk = nullptr) const;
    // Every project's name, active and archived, in list order.
    QStringList allNames() const;
    // The first project (active or archived, or only of the list asked for) whose name equals
    // `name` ignoring letter case in every alphabet; the name is compared trimmed, in its stored form.
    // `readOk`, when given, tells whether the file could be read at all (the shared read's contract).
    std::optional<Project> findByName(const QString& name, std::optional<bool> archived = std::nullopt,
                                      bool* readOk = nullptr) const;

    // Whether the project called `name` (as tasks carry it) is archived; false for no such project.
    bool isArchived(const QString& name) const;
    struct TaskCounts {
        int open = 0;
        int completed = 0;
    };
    // The open and completed tasks carrying the project's name; none for an empty name.
    TaskCounts taskCounts(const QString& name) const;

    // Adds an active project; the name is stored trimmed. The result carries the new ProjectID.
    WriteResult add(const QString& name);
    // Renames the first project called `oldName` and moves its tasks to the new name, in one
    // transaction. Failed when there is no such project.
    WriteResult rename(const QString& oldName, const QString& newName);
    // Deletes the first project called `name` and every task carrying its name, in one transaction.
    // Failed when there is no such project.
    WriteResult remove(const QString& name);
    // Moves the first project called `name` to the archived (or back to the active) list. Failed
    // when there is no such project.
    WriteResult setArchived(const QString& name, bool archived);
    // Gives the projects of the active (or archived) list new ProjectIDs in the order of `names`,
    // in one transaction: the list's rows are deleted and added again. Refused, changing nothing,
    // when `names` does not hold exactly as many projects as the list has in the file.
    WriteResult reorder(bool archived, const QStringList& names);

private:
    AppContext& m_ctx;
};
