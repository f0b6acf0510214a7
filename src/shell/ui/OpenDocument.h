#pragma once
// Opens a web or mail address (or a document) with the desktop's program, with the link click.
#include <QString>

struct AppContext;

void OpenDocument(AppContext& ctx, const QString& address);
