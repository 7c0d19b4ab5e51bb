#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

// What a store, restaurant or item detail screen shows for one record: its rows, the floor label
// of its location code, the sources of its logo and first picture, and the code its map button
// asks the route for. A search record and the directory element it came from show the same.
class StoreDetail : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString shortDescription READ shortDescription NOTIFY changed)
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    Q_PROPERTY(QString floorLabel READ floorLabel NOTIFY changed)
    Q_PROPERTY(QString website READ website NOTIFY changed)
    // What a tap on the phone and website rows opens; "" where the row gives no usable link.
    Q_PROPERTY(QString phoneLink READ phoneLink NOTIFY changed)
    Q_PROPERTY(QString websiteLink READ websiteLink NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QUrl logoSource READ logoSource NOTIFY changed)
    Q_PROPERTY(QUrl pictureSource READ pictureSource NOTIFY changed)
    // The location code the map button sends, blanks removed.
    Q_PROPERTY(QString code READ code NOTIFY changed)
public:
    using QObject::QObject;

    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] QString shortDescription() const { return m_shortDescription; }
    [[nodiscard]] QString phone() const { return m_phone; }
    [[nodiscard]] QString floorLabel() const { return m_floorLabel; }
    [[nodiscard]] QString website() const { return m_website; }
    [[nodiscard]] QString phoneLink() const { return m_phoneLink; }
    [[nodiscard]] QString websiteLink() const { return m_websiteLink; }
    [[nodiscard]] QString description() const { return m_description; }
    [[nodiscard]] QUrl logoSource() const { return m_logoSource; }
    [[nodiscard]] QUrl pictureSource() const { return m_pictureSource; }
    [[nodiscard]] QString code() const { return m_code; }

    // What a floor plan's unit shows: the record found at its code, or "Next Opening" when the
    // lookup found none (a null or missing record).
    Q_INVOKABLE void showFound(const QVariant &record, const QString &unitCode, bool online);
    // Shows a record, its floor label in the session language, with the picture sources for the
    // device online or offline.
    Q_INVOKABLE void show(const QVariant &record, bool online);
    // A unit that no record holds: "Next Opening" in the session language and nothing else; the
    // map button then leads to the unit's own place.
    Q_INVOKABLE void showNextOpening(const QString &unitCode);

    // Where a store picture or logo is loaded from (the store picture rule): empty when there is
    // nothing to load.
    [[nodiscard]] static QUrl pictureSourceOf(const QString &address, bool online);

signals:
    void changed();

private:
    QString m_name;
    QString m_shortDescription;
    QString m_phone;
    QString m_floorLabel;
    QString m_website;
    QString m_phoneLink;
    QString m_websiteLink;
    QString m_description;
    QUrl m_logoSource;
    QUrl m_pictureSource;
    QString m_code;
};
