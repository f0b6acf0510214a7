/*
 * Holds the lines of the tips file and steps through them, keeping the position across runs in the
 * LastTip setting rather than only in the object. load and setTips replace the list and reset the
 * current number to 0, so currentText gives an empty string until next or previous runs. Each step
 * reads LastTip, moves from it, wraps at either end and writes the new number back.
 */
#include "shell/TipNavigation.h"

#include "app/SettingsStore.h"

#include <QFile>
#include <QTextStream>

namespace {
// The value read when LastTip was never written; meeting it makes the next step show tip 1
// whichever way it goes.
const QString kBlank = QString(Key::LastTip.defaultValue);

// The leading whole number of a stored value, as a number conversion of text reads it: "3" is 3,
// " 7x" is 7, anything without leading digits is 0.
int leadingNumber(const QString& text) {
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    const int digitsStart = i;
    // At most nine digits are taken, so toInt cannot pass the range of int; a leading sign stays
    // in the text handed to it, so "-3" gives -3.
    while (i < t.size() && t[i].isDigit() && i - digitsStart < 9)
        ++i;
    if (i == digitsStart)
        return 0;
    return t.left(i).toInt();
}
} // namespace

QString MissingTipsFileText() {
    return QStringLiteral("That the ") + kTipsFileName + QStringLiteral(" file was not found? ") +
           QStringLiteral("\n\n") + QStringLiteral("Create a text file named ") + kTipsFileName +
           QStringLiteral(" using NotePad with 1 tip per line. ") +
           QStringLiteral("Then place it in the same directory as the application. ");
}

TipNavigation::TipNavigation(SettingsStore& settings) : m_settings(settings) {}

bool TipNavigation::load(const QString& path) {
    m_tips.clear();
    m_current = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    QStringList tips;
    while (!in.atEnd())
        tips.append(in.readLine());
    setTips(tips);
    return hasTips();
}

void TipNavigation::setTips(const QStringList& tips) {
    m_tips = tips;
    m_current = 0;
}

QString TipNavigation::currentText() const {
    if (!hasTips())
        return MissingTipsFileText();
    // Before the first step m_current is 0, which lands here.
    if (m_current < 1 || m_current > count())
        return QString();
    return m_tips.at(m_current - 1);
}

int TipNavigation::next() {
    return step(+1);
}

int TipNavigation::previous() {
    return step(-1);
}

int TipNavigation::step(int delta) {
    if (!hasTips())
        return m_current;
    const QString stored = m_settings.read(Key::LastTip);
    if (stored == kBlank) {
        m_current = 1;
        m_settings.write(Key::LastTip, QStringLiteral("1"));
        return m_current;
    }
    const int last = leadingNumber(stored);
    // A stored number past the end, as after the file lost lines, is reset; the wrap below then
    // also gives 1.
    if (last > count())
        m_settings.write(Key::LastTip, QStringLiteral("1"));
    // With 5 tips: from 5, next gives 6 and wraps to 1; from 1, previous gives 0 and wraps to 5; a
    // stored -3 gives -2 on next, which goes to 1.
    int tip = last + delta;
    if (tip > count())
        tip = 1;
    else if (tip < 1)
        tip = delta < 0 ? count() : 1;
    m_current = tip;
    m_settings.write(Key::LastTip, QString::number(tip));
    return m_current;
}
