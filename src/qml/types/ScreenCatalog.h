#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// Tells the navigator where each registered screen's view is. A screen whose view has not been
// written yet is drawn by the scaffold page, which shows its id.
class ScreenCatalog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // The view of a registered screen, looked up when its slot is first made; empty for an id that
    // is not registered.
    Q_INVOKABLE [[nodiscard]] static QString sourceFor(const QString &id);
    [[nodiscard]] static QString sourceOf(const QString &type);
    // Whether the screen's own type declares the operation. Main's operations share names with
    // methods every item has (update() above all), which must never receive a payload.
    Q_INVOKABLE [[nodiscard]] static bool declaresOperation(QObject *screen, const QString &operation);
};
