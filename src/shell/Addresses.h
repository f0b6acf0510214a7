#pragma once
// Where the Help menu and the about box send the user.
#include <QString>

namespace Addresses {
inline const QString ProductWebSite = QStringLiteral("https://orvane.org/");
inline const QString MakerWebSite = QStringLiteral("https://velmora.org/");
inline const QString SupportMail = QStringLiteral("support@orvane.org");
// A new mail to the support address with the subject filled in.
inline QString SupportMailTo(const QString& subject) {
    return QStringLiteral("mailto:") + SupportMail + QStringLiteral("?subject=") + subject;
}
} // namespace Addresses
