/*
 * Copies the data file template built into the program's resources to a new path, so that the file
 * is written whole or not at all.
 */
#include "data/Template.h"

#include <QFile>
#include <QSaveFile>

QByteArray TemplateBytes() {
    QFile resource(QStringLiteral(":/template.orv"));
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

bool WriteTemplate(const QString& path) {
    const QByteArray bytes = TemplateBytes();
    // An unreadable resource gives empty bytes and so false, and an existing file is never
    // overwritten.
    if (bytes.isEmpty() || QFile::exists(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(bytes) == bytes.size() && file.commit();
}
