#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

// One of the content feeds a directory screen reads, chosen by its name in DataManager's table of
// feeds, so that twin screens differ only by a parameter: "shops", "restaurants", "searchShops",
// "searchRestaurants" or "all". It reports each completion of its feed, whoever asked for it, and
// whether what it asked for itself is still on its way or could not be had at all.
class DirectoryFeed : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    // The feed's result as it stands: categories, search records or the combined categories.
    Q_PROPERTY(QVariantList records READ records NOTIFY loaded)
    // True from a request (or lookup) of its own until its feed completes or turns out unavailable.
    Q_PROPERTY(bool busy READ busy NOTIFY statusChanged)
    // True when the last of its own requests ended with nothing to show, until the next one.
    Q_PROPERTY(bool unavailable READ unavailable NOTIFY statusChanged)
public:
    explicit DirectoryFeed(QObject *parent = nullptr);

    [[nodiscard]] QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    [[nodiscard]] QVariantList records() const;
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool unavailable() const { return m_unavailable; }

    // Starts a load of the feed; loaded() follows when it completes.
    Q_INVOKABLE void request();
    // Looks a location code up among the stores, then the restaurants; shopFound(record) follows,
    // with a null record when no store or restaurant holds it.
    Q_INVOKABLE void findShop(const QString &code);

signals:
    void kindChanged();
    void loaded();
    void statusChanged();
    void shopFound(const QVariant &record);

private:
    void setStatus(bool busy, bool unavailable);

    QString m_kind;
    bool m_busy = false;
    bool m_unavailable = false;
    int m_lookups = 0; // findShop calls not yet answered
};
