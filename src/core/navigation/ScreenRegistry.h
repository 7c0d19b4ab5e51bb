#pragma once

#include <QList>
#include <QString>

// The 42 screens of the app: the id the navigator knows a screen by and the QML type that draws it.
namespace ScreenRegistry {

struct Entry
{
    QString id;
    QString type;
};

[[nodiscard]] const QList<Entry> &screens();
[[nodiscard]] bool isRegistered(const QString &id);
[[nodiscard]] QString typeOf(const QString &id);

} // namespace ScreenRegistry
