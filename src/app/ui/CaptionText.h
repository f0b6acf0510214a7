#pragma once
// A caption (button, menu entry, label) shows "&" as the mark of an access key. Text the user typed
// (a name, a path, a column word) has every "&" doubled, so that it shows as typed.
#include <QString>

inline QString AsCaption(QString typed) {
    return typed.replace(QLatin1Char('&'), QLatin1String("&&"));
}
