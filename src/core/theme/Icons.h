/*
 * Offers each icon as a read-only QML property whose getter sends its own name through texture(),
 * so the texture names themselves stay in one table. The object holds no state of its own, and
 * names() and texture() are static. A new icon needs a table row, a property and a getter, all
 * with the same name.
 */
#pragma once

#include "foundation/Singleton.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The named textures of the screens' sub-header icons. Three names differ from their textures:
// parking_small, map_small and directions_small.
class Icons : public QObject, public Singleton<Icons>
{
    Q_OBJECT
    Q_PROPERTY(QString news_small READ news_small CONSTANT)
    Q_PROPERTY(QString stores_small READ stores_small CONSTANT)
    Q_PROPERTY(QString restaurants_small READ restaurants_small CONSTANT)
    Q_PROPERTY(QString info_small READ info_small CONSTANT)
    Q_PROPERTY(QString photogallery_small READ photogallery_small CONSTANT)
    Q_PROPERTY(QString parking_small READ parking_small CONSTANT)
    Q_PROPERTY(QString map_small READ map_small CONSTANT)
    Q_PROPERTY(QString contacts_small READ contacts_small CONSTANT)
    Q_PROPERTY(QString card_small READ card_small CONSTANT)
    Q_PROPERTY(QString directions_small READ directions_small CONSTANT)
    Q_PROPERTY(QString newsletter_small READ newsletter_small CONSTANT)
    Q_PROPERTY(QString ticket_small READ ticket_small CONSTANT)
    Q_PROPERTY(QString gift_small READ gift_small CONSTANT)
public:
    using QObject::QObject;

    // The thirteen names, in a fixed order.
    [[nodiscard]] static QStringList names();
    // The texture behind an icon name; "" for an unknown name.
    Q_INVOKABLE [[nodiscard]] static QString texture(const QString &name);

    // The getters can back CONSTANT properties, which have no change signal, because the table is
    // fixed at compile time. A name passed here that is absent from the table compiles all the
    // same and gives "".
    [[nodiscard]] QString news_small() const { return texture(QStringLiteral("news_small")); }
    [[nodiscard]] QString stores_small() const { return texture(QStringLiteral("stores_small")); }
    [[nodiscard]] QString restaurants_small() const { return texture(QStringLiteral("restaurants_small")); }
    [[nodiscard]] QString info_small() const { return texture(QStringLiteral("info_small")); }
    [[nodiscard]] QString photogallery_small() const { return texture(QStringLiteral("photogallery_small")); }
    // Gives the texture "parcheggio_small".
    [[nodiscard]] QString parking_small() const { return texture(QStringLiteral("parking_small")); }
    // Gives "map2_small". The texture called "map_small" belongs to directions_small, so using
    // this property's name directly as a texture would show the directions icon.
    [[nodiscard]] QString map_small() const { return texture(QStringLiteral("map_small")); }
    [[nodiscard]] QString contacts_small() const { return texture(QStringLiteral("contacts_small")); }
    [[nodiscard]] QString card_small() const { return texture(QStringLiteral("card_small")); }
    // Gives "map_small", the other half of that crossing: renaming either texture means checking
    // both rows of the table.
    [[nodiscard]] QString directions_small() const { return texture(QStringLiteral("directions_small")); }
    [[nodiscard]] QString newsletter_small() const { return texture(QStringLiteral("newsletter_small")); }
    [[nodiscard]] QString ticket_small() const { return texture(QStringLiteral("ticket_small")); }
    [[nodiscard]] QString gift_small() const { return texture(QStringLiteral("gift_small")); }
};
