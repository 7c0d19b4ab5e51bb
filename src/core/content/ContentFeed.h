#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

// One of DataManager's feeds as a screen waits for it, chosen by its name in the table of feeds so
// that twin screens differ only by a parameter. It reports each completion of its feed, whoever
// asked for it, and whether what it asked for itself is still on its way or could not be had.
class ContentFeed : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    // True from a request of its own until its feed completes or turns out unavailable.
    Q_PROPERTY(bool busy READ busy NOTIFY statusChanged)
    // True when the last of its own requests ended with nothing to show, until the next one.
    Q_PROPERTY(bool unavailable READ unavailable NOTIFY statusChanged)
public:
    explicit ContentFeed(QObject *parent = nullptr);

    [[nodiscard]] QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool unavailable() const { return m_unavailable; }
    // The feed's result as it stands in DataManager.
    [[nodiscard]] QVariantList results() const;

    // Starts a load of the feed; loaded() follows when it completes.
    Q_INVOKABLE void request();

signals:
    void kindChanged();
    void loaded();
    void statusChanged();

protected:
    void setStatus(bool busy, bool unavailable);

private:
    QString m_kind;
    QMetaObject::Connection m_loadedConnection;
    bool m_busy = false;
    bool m_unavailable = false;
};
