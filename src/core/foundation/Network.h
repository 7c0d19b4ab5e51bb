#pragma once

#include <QtGlobal>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

// The app's one network access manager. Tests may hand in their own (canned replies).
namespace Network {
// Documents, pictures and forms are small: a transfer that has not finished in 20 s has failed.
inline constexpr int TRANSFER_TIMEOUT_MS = 20000;

[[nodiscard]] QNetworkAccessManager *manager();
void setManager(QNetworkAccessManager *manager);

// Whether two addresses share scheme, host and port.
[[nodiscard]] bool sameOrigin(const QUrl &a, const QUrl &b);

// The rules every request for content follows, applied to a reply just made: it is aborted once
// deadlineMs have passed since it was made without its last byte in (however steadily bytes
// arrive), as soon as its headers announce more than maxBytes or more than that arrives, and when
// the server redirects it where mayRedirect says no (the request must have asked for
// QNetworkRequest::UserVerifiedRedirectPolicy; every redirect is refused without a rule).
void guard(QNetworkReply *reply, int deadlineMs, qint64 maxBytes,
           std::function<bool(const QUrl &target)> mayRedirect = {});
} // namespace Network
