#pragma once
// The per-user settings store: application "ORVA", section "Settings", an INI file. Key names are
// compared without regard to letter case; every read supplies its default and creates nothing;
// Booleans are "True"/"False"; every write reaches the file at once.
//
// Code reads and writes through the keys of SettingsKeys.h (read(Key::Mode), write(Key::Mode, 3)),
// which carry each key's one spelling and default. The name-based calls are for keys built at run
// time (a grid's name and an aspect, a view's number).
#include "app/SettingsKeys.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

class SettingsStore {
public:
    // The production store lives at <config>/ORVA/ORVA.ini; tests pass a file of their own.
    explicit SettingsStore(const QString& iniPath = defaultPath());
    ~SettingsStore();
    static QString defaultPath();

    QString readText(const QString& key, const QString& defaultValue) const;
    // A number that cannot be read (not a number, not finite, or beyond any setting's range of
    // +-1,000,000,000) gives the default; so does one outside [minimum, maximum].
    int readInt(const QString& key, int defaultValue) const;
    int readInt(const QString& key, int defaultValue, int minimum, int maximum) const;
    bool readBool(const QString& key, bool defaultValue) const;
    bool contains(const QString& key) const;

    void writeText(const QString& key, const QString& value);
    void writeInt(const QString& key, int value);
    void writeBool(const QString& key, bool value);
    void remove(const QString& key); // an absent key is no error

    QString path() const;

    QString read(const TextKey& key) const { return readText(key.name, key.defaultValue); }
    // A text key whose default is worked out by the caller (the window's current bounds).
    QString read(const TextKey& key, const QString& fallback) const { return readText(key.name, fallback); }
    int read(const IntKey& key) const { return readInt(key.name, key.defaultValue, key.minimum, key.maximum); }
    bool read(const BoolKey& key) const { return readBool(key.name, key.defaultValue); }
    void write(const TextKey& key, const QString& value) { writeText(key.name, value); }
    void write(const IntKey& key, int value) { writeInt(key.name, value); }
    void write(const BoolKey& key, bool value) { writeBool(key.name, value); }
    template <typename Key> bool contains(const Key& key) const { return contains(QString(key.name)); }
    template <typename Key> void remove(const Key& key) { remove(QString(key.name)); }

private:
    QString storedKey(const QString& key) const; // the spelling already in the file, if any
    std::unique_ptr<QSettings> m_settings;
    // Folded key -> the spelling in the file; read once, then kept up to date by our own writes.
    mutable QHash<QString, QString> m_spelling;
    mutable bool m_spellingRead = false;
};

// "¤" joins the lists kept in one setting.
inline const QChar kListSeparator = QChar(0x00A4);

// The name the desktop knows the program by: its desktop entry and its installed icon.
inline QString DesktopAppId() {
    return QStringLiteral("org.orvane.Orvane");
}

// The start-with-the-system entry: an XDG autostart file named after the executable, showing the
// installed icon.
QString AutoStartEntryPath(const QString& exeName);
bool RegisterAutoStart(const QString& exeName, const QString& exePath);
bool UnregisterAutoStart(const QString& exeName);
