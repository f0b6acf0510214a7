#pragma once
// The desktop's file dialogs: open, save and choose folder.
#include "app/Seams.h"

class QtFileDialogs : public FileDialogs {
public:
    QString openFile(const QString& title, const QString& startDir, const QString& filter) override;
    // Does not ask about overwriting an existing file: the caller asks its own question. A name
    // typed without an extension gets the file type's ("Work_5-3-2011" becomes "Work_5-3-2011.orv").
    QString saveFile(const QString& title, const QString& startDir, const QString& proposedName,
                     const QString& filter) override;
    QString chooseFolder(const QString& title, const QString& startDir) override;

    // "Orvane Data File (*.ORV)|*.orv" becomes "Orvane Data File (*.orv *.ORV)": description and
    // pattern pairs separated by "|", patterns by ";"; each pattern is offered in lower and upper
    // case, "*.*" as "*"; several pairs are joined with ";;".
    static QString toQtFilter(const QString& filter);
    // The extension of the filter's first file type ("orv"), or empty for "*" and "*.*".
    static QString defaultExtension(const QString& filter);
};
