/*
 * Keeps the recent-files setting, a separator-joined string read and written through the context's
 * settings store. AddToRecentFiles loads three slots, puts the path in slot 0 and writes back
 * every slot that is not "XXX". RemoveFromRecentFiles filters entries out, RecentFileList turns
 * the string into menu entries, and DeleteEmptyRecentFileList drops a setting left empty.
 */
#include "data/RecentFiles.h"

#include "app/AppContext.h"
#include "app/SettingsStore.h"

namespace {
QString readList(const AppContext& ctx) {
    return ctx.settings->read(Key::MRUList);
}
} // namespace

void AddToRecentFiles(AppContext& ctx, const QString& path) {
    // The separator inside a path would split it into two entries.
    if (path.contains(kListSeparator))
        return;
    const QStringList items = readList(ctx).split(kListSeparator);
    // Slot 0 stays empty when there is no list; missing later slots read as "XXX".
    QString slot[3];
    // Example: with no list ("XXX") the slots are "", "XXX", "XXX". Adding "a.dat" gives "a.dat",
    // "", "XXX", which joins as "a.dat¤¤" and is chopped to "a.dat".
    slot[0] = items.value(0) == kNoRecentFiles ? QString() : items.value(0);
    slot[1] = items.size() > 1 ? items.at(1) : kNoRecentFiles;
    slot[2] = items.size() > 2 ? items.at(2) : kNoRecentFiles;

    if (path == slot[0])
        return;
    if (path == slot[1]) {
        slot[1] = slot[0];
        slot[0] = path;
    } else if (path == slot[2]) {
        slot[2] = slot[1];
        slot[1] = slot[0];
        slot[0] = path;
    } else {
        slot[2] = slot[1];
        slot[1] = slot[0];
        slot[0] = path;
    }

    QString joined;
    for (const QString& entry : slot) {
        if (entry != kNoRecentFiles)
            joined += entry + kListSeparator;
    }
    // Chopping every trailing separator also drops the empty slot left by a first entry.
    while (joined.endsWith(kListSeparator))
        joined.chop(1);
    ctx.settings->write(Key::MRUList, joined);
}

void RemoveFromRecentFiles(AppContext& ctx, const QString& path) {
    QString joined;
    for (const QString& item : readList(ctx).split(kListSeparator)) {
        if (item != path)
            joined += item + kListSeparator;
    }
    // Each kept item adds one separator, so one chop ends the string; an emptied list becomes the
    // empty string.
    if (joined.endsWith(kListSeparator))
        joined.chop(1);
    ctx.settings->write(Key::MRUList, joined);
}

QStringList RecentFileList(const AppContext& ctx) {
    const QStringList items = readList(ctx).split(kListSeparator);
    // split always gives at least one item, so first() has a value; "XXX" there means there is no
    // list.
    if (items.first() == kNoRecentFiles)
        return {};
    QStringList entries;
    for (const QString& item : items) {
        // An emptied list reads as one empty item; an empty entry names no file.
        if (!item.isEmpty() && entries.size() < 3)
            entries << item;
    }
    return entries;
}

void DeleteEmptyRecentFileList(AppContext& ctx) {
    // Removing the key makes the next read give the default, "XXX", again.
    if (ctx.settings->contains(Key::MRUList) && readList(ctx).isEmpty())
        ctx.settings->remove(Key::MRUList);
}
