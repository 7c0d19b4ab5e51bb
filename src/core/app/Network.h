#pragma once

class QNetworkAccessManager;

// The app's one network access manager. Tests may hand in their own (canned replies).
namespace Network {
[[nodiscard]] QNetworkAccessManager *manager();
void setManager(QNetworkAccessManager *manager);
} // namespace Network
