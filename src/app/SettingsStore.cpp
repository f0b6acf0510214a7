/*
 * Keeps settings in an INI file through QSettings, every key under one "Settings" group, and
 * writes the desktop autostart entry. Each read and write passes its name through storedKey, which
 * maps case-folded names to the spelling already in the file, so a key asked for as "Mode" and
 * stored as "mode" is one entry. The map is filled from the file on first use and then updated by
 * writeText and remove. Each write, and each removal that finds something, is synced to disk
 * immediately.
 */
#include "app/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString kGroup = QStringLiteral("Settings");
// No setting holds a number this large; anything beyond is a damaged value, and keeping numbers
// well inside int leaves room for the arithmetic done with them.
constexpr int kLargestNumber = 1000000000;
} // namespace

SettingsStore::SettingsStore(const QString& iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/ORVA/ORVA.ini");
}

QString SettingsStore::path() const {
    return m_settings->fileName();
}

// The map is built on the first call, which is why it is mutable. A name with no stored spelling
// is used as given: with "mode" in the file, "Mode" gives "Settings/mode", while an unknown "Foo"
// gives "Settings/Foo".
QString SettingsStore::storedKey(const QString& key) const {
    if (!m_spellingRead) {
        m_settings->beginGroup(kGroup);
        const QStringList keys = m_settings->childKeys();
        m_settings->endGroup();
        for (const QString& k : keys)
            m_spelling.insert(k.toCaseFolded(), k);
        m_spellingRead = true;
    }
    return kGroup + QLatin1Char('/') + m_spelling.value(key.toCaseFolded(), key);
}

QString SettingsStore::readText(const QString& key, const QString& defaultValue) const {
    const QVariant v = m_settings->value(storedKey(key));
    return v.isValid() ? v.toString() : defaultValue;
}

int SettingsStore::readInt(const QString& key, int defaultValue) const {
    return readInt(key, defaultValue, -kLargestNumber, kLargestNumber);
}

int SettingsStore::readInt(const QString& key, int defaultValue, int minimum, int maximum) const {
    const QVariant v = m_settings->value(storedKey(key));
    if (!v.isValid())
        return defaultValue;
    bool ok = false;
    // The text is trimmed and parsed as a double, so " 12 " and "3.0" both read. A value in range
    // is then truncated toward zero, so "2.9" gives 2 and "-2.9" gives -2.
    const double d = v.toString().trimmed().toDouble(&ok);
    // Written so that NaN fails too; only a value inside the range is converted.
    if (!ok || !(d >= minimum && d <= maximum))
        return defaultValue;
    return static_cast<int>(d);
}

bool SettingsStore::readBool(const QString& key, bool defaultValue) const {
    const QVariant v = m_settings->value(storedKey(key));
    if (!v.isValid())
        return defaultValue;
    const QString text = v.toString().trimmed();
    // "TRUE" and "false" match as well. Numeric text follows, so "-1" is true, "0" is false and
    // "yes" gives the default.
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Numbers convert as the text-to-Boolean rule does: zero is false, anything else true.
    bool ok = false;
    const double d = text.toDouble(&ok);
    return ok ? d != 0.0 : defaultValue;
}

bool SettingsStore::contains(const QString& key) const {
    return m_settings->contains(storedKey(key));
}

void SettingsStore::writeText(const QString& key, const QString& value) {
    const QString stored = storedKey(key);
    // Records the spelling now in use, so later calls in any letter case reach the same entry. The
    // mid call skips "Settings/", which is the group name plus its slash.
    m_spelling.insert(key.toCaseFolded(), stored.mid(kGroup.size() + 1));
    m_settings->setValue(stored, value);
    m_settings->sync();
}

void SettingsStore::writeInt(const QString& key, int value) {
    writeText(key, QString::number(value));
}

void SettingsStore::writeBool(const QString& key, bool value) {
    writeText(key, value ? QStringLiteral("True") : QStringLiteral("False"));
}

void SettingsStore::remove(const QString& key) {
    const QString stored = storedKey(key);
    // The folded name leaves the map even when the file has no such key.
    m_spelling.remove(key.toCaseFolded());
    if (m_settings->contains(stored)) {
        m_settings->remove(stored);
        m_settings->sync();
    }
}

QString AutoStartEntryPath(const QString& exeName) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/") +
           exeName + QStringLiteral(".desktop");
}

bool RegisterAutoStart(const QString& exeName, const QString& exePath) {
    const QString path = AutoStartEntryPath(exeName);
    // The autostart folder may not exist yet. QSaveFile replaces the entry only on commit, whose
    // result is returned, so a failed write leaves any earlier entry in place.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // Exec= takes the path quoted so that folders with spaces work.
    QString quoted = exePath;
    // Backslashes are doubled before quotes are escaped, because the other order would also double
    // the backslash added for each quote. For example, a"b\c becomes a\"b\\c.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=Orvane\n"
                                         "Comment=Task manager for getting things done\nExec=\"%1\"\n"
                                         "Icon=%2\nTerminal=false\nX-GNOME-Autostart-enabled=true\n")
                              .arg(quoted, DesktopAppId());
    file.write(entry.toUtf8());
    return file.commit();
}

bool UnregisterAutoStart(const QString& exeName) {
    const QString path = AutoStartEntryPath(exeName);
    // An entry that is already absent counts as success.
    return !QFile::exists(path) || QFile::remove(path);
}
