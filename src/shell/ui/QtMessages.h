#pragma once
// Message boxes: information, warnings and Yes/No questions, modal over the active window.
#include "app/Seams.h"

class QtMessages : public Messages {
public:
    void information(const QString& text, const QString& title = kAppTitle) override;
    void warning(const QString& text, const QString& title = kAppTitle) override;
    bool question(const QString& text, const QString& title = kAppTitle) override;
};
