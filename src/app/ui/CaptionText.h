#pragma once
// A caption (button, menu entry, label) shows "&" as the mark of an access key. Text the user typed
// (a name, a path, a column word) has every "&" doubled, so that it shows as typed.
#include <QString>

inline QString AsCaption(QString typed) {
    return typed.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The same with an access key: the first letter of the text that `taken` does not hold yet (letter
// case aside) is marked and added to `taken`. Without such a letter the caption has no key.
inline QString AsCaptionWithAccessKey(const QString& typed, QString& taken) {
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i).toUpper();
        if (c.isLetterOrNumber() && !taken.contains(c)) {
            taken += c;
            return AsCaption(typed.left(i)) + QLatin1Char('&') + AsCaption(typed.mid(i));
        }
    }
    return AsCaption(typed);
}
