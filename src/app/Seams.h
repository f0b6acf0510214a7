#pragma once
// Interfaces for everything that waits on a person or touches the desktop. The windows use the
// production implementations; tests use the fakes under tests/support.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

class QDialog;

inline const QString kAppTitle = QStringLiteral("Orvane");

class Messages {
public:
    virtual ~Messages() = default;
    virtual void information(const QString& text, const QString& title = kAppTitle) = 0;
    virtual void warning(const QString& text, const QString& title = kAppTitle) = 0;
    // A Yes/No question; true for Yes.
    virtual bool question(const QString& text, const QString& title = kAppTitle) = 0;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Filters come in the "Description (*.EXT)|*.ext" form. An empty result means cancelled.
    virtual QString openFile(const QString& title, const QString& startDir, const QString& filter) = 0;
    virtual QString saveFile(const QString& title, const QString& startDir, const QString& proposedName,
                             const QString& filter) = 0;
    virtual QString chooseFolder(const QString& title, const QString& startDir) = 0;
};

class Sounds {
public:
    virtual ~Sounds() = default;
    virtual void playClick() = 0;
    virtual void playPop() = 0;
    virtual void playAlarm() = 0;
    virtual void beep() = 0;
};

// Runs the modal windows that commands and the start-up open. The program runs each one to its
// end; tests answer them in the order they open.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows the window modally; returns its result (QDialog::Accepted or QDialog::Rejected).
    virtual int exec(QDialog& dialog) = 0;
};

// The help pages, by topic number (0: the contents).
class Help {
public:
    virtual ~Help() = default;
    virtual void showHelp(int topic) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class Desktop {
public:
    virtual ~Desktop() = default;
    // Opens an address (web page, mailto:) or a document with the desktop's handler.
    virtual bool openUrl(const QString& address) = 0;
    // Starts the mail program with a new message carrying the file as an attachment; false when it
    // could not be started. A mail program that starts but then gives up (none set up) calls
    // failedLater, without waiting for it here.
    virtual bool mailFile(const QString& path, const QString& subject,
                          const std::function<void()>& failedLater = {}) = 0;
};

// The real clock, usable from core code and tests alike.
class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
