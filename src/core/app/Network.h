#pragma once

class QNetworkAccessManager;

// The app's one network access manager. Tests may hand in their own (canned replies).
namespace Network {
// Documents, pictures and forms are small: a transfer that has not finished in 20 s has failed.
inline constexpr int TRANSFER_TIMEOUT_MS = 20000;

[[nodiscard]] QNetworkAccessManager *manager();
void setManager(QNetworkAccessManager *manager);
} // namespace Network
