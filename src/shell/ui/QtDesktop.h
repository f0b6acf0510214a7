#pragma once
// The desktop's handlers: addresses and documents open in their programs; files go to a new mail.
#include "app/Seams.h"

class QtDesktop : public Desktop {
public:
    // Web and mail addresses (anything with a scheme) open as they are; anything else is taken as
    // a local file path.
    bool openUrl(const QString& address) override;
    // Starts `xdg-email --subject SUBJECT --attach FILE` (without --subject when the subject is
    // empty); false when the mail starter is not installed or cannot be started. It runs on after
    // Orvane ends; an exit status other than 0 (no mail program set up) calls failedLater.
    bool mailFile(const QString& path, const QString& subject, const std::function<void()>& failedLater = {}) override;
};
