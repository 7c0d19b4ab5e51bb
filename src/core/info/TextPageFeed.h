#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

// The text items of one of the text pages' feeds ("info", "contacts" or "directions", names of
// DataManager's feed table), as blocks ready to draw: {html, color, size}, where size is the design
// size before the page's text scale. It reports each completion of its feed, whoever asked for it,
// and is busy from its own request until the feed completes or is unavailable.
class TextPageFeed : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY loaded)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    // The load waited for ended with nothing to show; a new request clears it.
    Q_PROPERTY(bool unavailable READ unavailable NOTIFY stateChanged)
public:
    explicit TextPageFeed(QObject *parent = nullptr);

    [[nodiscard]] QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    [[nodiscard]] QVariantList blocks() const { return m_blocks; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool unavailable() const { return m_unavailable; }

    // Starts a load of the feed; loaded() follows when it completes.
    Q_INVOKABLE void request();

    // The blocks of a feed's text items as they stand in DataManager.
    [[nodiscard]] static QVariantList blocksOf(const QString &kind);

signals:
    void kindChanged();
    void loaded();
    void stateChanged();

private:
    void setState(bool busy, bool unavailable);

    QString m_kind;
    QVariantList m_blocks;
    bool m_busy = false;
    bool m_unavailable = false;
};
