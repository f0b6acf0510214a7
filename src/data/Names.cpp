#include "data/Names.h"

QString ToStoredName(const QString& shown) {
    QString stored = shown.trimmed();
    stored.replace(QLatin1Char('&'), QLatin1String("&&"));
    return stored;
}

QString ToShownName(const QString& stored) {
    QString shown = stored;
    shown.replace(QLatin1String("&&"), QLatin1String("&"));
    return shown;
}
