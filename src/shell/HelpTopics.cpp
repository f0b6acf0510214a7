/*
 * Maps help topic numbers to page files through a fixed table. pagePath scans the whole table and
 * falls back to the first entry, the contents page. topics lists the table's topics in table
 * order.
 */
#include "shell/HelpTopics.h"

#include <iterator>

namespace {
struct Page {
    int topic;
    const char* file;
};
const Page kPages[] = {
    {HelpTopics::kContents, "index.html"},
    {10, "projects.html"},
    {12, "lists.html"},
    {15, "next-actions-by-context.html"},
    {16, "brain-dump.html"},
    {17, "search.html"},
    {18, "quick-alarms.html"},
    {19, "reports.html"},
    {20, "options.html"},
    {32, "tasks.html"},
    {33, "reminders.html"},
};
} // namespace

namespace HelpTopics {

QString pagePath(int topic) {
    // Starting at the first entry, the contents, makes an unknown topic give help/index.html;
    // topic 19 gives help/reports.html.
    const Page* found = std::begin(kPages);
    for (const Page& p : kPages) {
        if (p.topic == topic)
            found = &p;
    }
    return QStringLiteral("help/") + QLatin1String(found->file);
}

QList<int> topics() {
    QList<int> out;
    for (const Page& p : kPages)
        out << p.topic;
    return out;
}

} // namespace HelpTopics
