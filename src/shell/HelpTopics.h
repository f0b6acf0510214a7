#pragma once
// The help pages by topic number. Each window asks for its own topic; 0 is the contents. The pages
// are HTML files in the help/ folder of the files installed beside the program.
#include <QList>
#include <QString>

namespace HelpTopics {
inline constexpr int kContents = 0;
// The page of a topic, relative to the folder of the program's files ("help/index.html"); an
// unknown topic gives the contents page.
QString pagePath(int topic);
// Every topic that has a page of its own, the contents first.
QList<int> topics();
} // namespace HelpTopics
