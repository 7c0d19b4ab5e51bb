#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

// One of the content feeds a directory screen reads, chosen by its name in DataManager's table of
// feeds, so that twin screens differ only by a parameter: "shops", "restaurants", "searchShops",
// "searchRestaurants" or "all". It reports each completion of its feed, whoever asked for it.
class DirectoryFeed : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    // The feed's result as it stands: categories, search records or the combined categories.
    Q_PROPERTY(QVariantList records READ records NOTIFY loaded)
public:
    explicit DirectoryFeed(QObject *parent = nullptr);

    [[nodiscard]] QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    [[nodiscard]] QVariantList records() const;

    // Starts a load of the feed; loaded() follows when it completes.
    Q_INVOKABLE void request();
    // Looks a location code up among the stores, then the restaurants; shopFound(record) follows,
    // with a null record when no store or restaurant holds it.
    Q_INVOKABLE void findShop(const QString &code);

signals:
    void kindChanged();
    void loaded();
    void shopFound(const QVariant &record);

private:
    QString m_kind;
    int m_lookups = 0; // findShop calls not yet answered
};
