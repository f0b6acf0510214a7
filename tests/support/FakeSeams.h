#pragma once
// Fakes of the desktop seams: they record what the program asked and answer from a script.
#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/SettingsStore.h"

#include <QDateTime>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class FakeMessages : public Messages {
public:
    struct Shown {
        QString kind; // "information", "warning", "question"
        QString text;
        QString title;
    };
    QList<Shown> shown;
    QQueue<bool> answers;       // answers to questions, in order
    bool defaultAnswer = false; // when the script has run out

    void information(const QString& text, const QString& title) override {
        shown.append({QStringLiteral("information"), text, title});
    }
    void warning(const QString& text, const QString& title) override {
        shown.append({QStringLiteral("warning"), text, title});
    }
    bool question(const QString& text, const QString& title) override {
        shown.append({QStringLiteral("question"), text, title});
        return answers.isEmpty() ? defaultAnswer : answers.dequeue();
    }
    QStringList texts() const {
        QStringList t;
        for (const Shown& s : shown)
            t << s.text;
        return t;
    }
};

class FakeFileDialogs : public FileDialogs {
public:
    struct Asked {
        QString kind, title, startDir, proposedName, filter;
    };
    QList<Asked> asked;
    QQueue<QString> answers; // paths to return; empty string = cancelled

    QString openFile(const QString& title, const QString& startDir, const QString& filter) override {
        asked.append({QStringLiteral("open"), title, startDir, QString(), filter});
        return next();
    }
    QString saveFile(const QString& title, const QString& startDir, const QString& proposedName,
                     const QString& filter) override {
        asked.append({QStringLiteral("save"), title, startDir, proposedName, filter});
        return next();
    }
    QString chooseFolder(const QString& title, const QString& startDir) override {
        asked.append({QStringLiteral("folder"), title, startDir, QString(), QString()});
        return next();
    }

private:
    QString next() { return answers.isEmpty() ? QString() : answers.dequeue(); }
};

// Answers the modal windows in the order they open; a window with no answer left is rejected and
// counted. See answerDialog() in DialogAnswers.h for typed answers.
class FakeDialogs : public Dialogs {
public:
    QQueue<std::function<int(QDialog&)>> answers;
    int unanswered = 0;
    int exec(QDialog& dialog) override {
        if (answers.isEmpty()) {
            ++unanswered;
            return 0;
        }
        return answers.dequeue()(dialog);
    }
};

class FakeSounds : public Sounds {
public:
    QStringList played;
    void playClick() override { played << QStringLiteral("click"); }
    void playPop() override { played << QStringLiteral("pop"); }
    void playAlarm() override { played << QStringLiteral("alarm"); }
    void beep() override { played << QStringLiteral("beep"); }
};

class FakeHelp : public Help {
public:
    QList<int> topics; // every topic asked for, in order
    void showHelp(int topic) override { topics << topic; }
};

class FakeClock : public Clock {
public:
    QDateTime fixed = QDateTime(QDate(2026, 3, 14), QTime(9, 30, 0));
    QDateTime now() const override { return fixed; }
};

class FakeDesktop : public Desktop {
public:
    QStringList opened;
    QStringList mailed;
    bool mailStarts = true;   // false: the mail program cannot be started
    bool mailGivesUp = false; // true: it starts, then finds no mail program set up
    bool openUrl(const QString& address) override {
        opened << address;
        return true;
    }
    bool mailFile(const QString& path, const QString& subject, const std::function<void()>& failedLater) override {
        mailed << path + QLatin1Char('|') + subject;
        if (mailStarts && mailGivesUp && failedLater)
            failedLater();
        return mailStarts;
    }
};

// A complete test environment: a temporary folder, a settings file inside it, the fakes wired
// into an AppContext, and a record of fatal exits.
struct TestEnv {
    QTemporaryDir dir;
    FakeMessages messages;
    FakeFileDialogs fileDialogs;
    FakeDialogs dialogs;
    FakeSounds sounds;
    FakeClock clock;
    FakeDesktop desktop;
    FakeHelp help;
    std::unique_ptr<SettingsStore> settings;
    AppContext ctx;
    int endProgramCalls = 0;

    TestEnv() {
        settings = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("ORVA.ini")));
        ctx.messages = &messages;
        ctx.fileDialogs = &fileDialogs;
        ctx.dialogs = &dialogs;
        ctx.sounds = &sounds;
        ctx.clock = &clock;
        ctx.desktop = &desktop;
        ctx.help = &help;
        ctx.settings = settings.get();
        ctx.AppDataFolder = dir.filePath(QStringLiteral("appdata")) + QLatin1Char('/');
        ctx.endProgram = [this] { ++endProgramCalls; };
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};
