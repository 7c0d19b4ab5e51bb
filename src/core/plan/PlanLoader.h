#pragma once

#include <QByteArray>
#include <QImage>
#include <QLoggingCategory>
#include <QObject>
#include <QSize>
#include <QString>

// Loads a floor's plan for a screen in two steps that complete later: the image is read on the next
// turn of the event loop, then the plan settles for settleDelay ms and is put into MapPictures under
// the screen's key, at the scale of the width it is shown at; MapPictures keeps it as its file is
// and decodes it for each view that shows it, so a plan not in view holds no pixels. A new load or
// a clear drops a step still pending, so a late plan never replaces the one asked for last. A plan
// that cannot be read is logged under the screen's category and never shown.
class PlanLoader : public QObject
{
    Q_OBJECT
public:
    // `category` is the screen's logging category; it outlives the loader.
    PlanLoader(const QLoggingCategory &category, int settleDelay, QObject *parent = nullptr);

    // Starts loading the floor's plan, stored under `pictureKey` once it has settled.
    void load(int floor, const QString &pictureKey);
    // Forgets the plan shown and drops any step still pending.
    void clear();
    // As clear(), and the plan leaves MapPictures: nothing of it is kept.
    void release();

    [[nodiscard]] bool shown() const { return m_shown; }
    [[nodiscard]] QString picture() const { return m_picture; }
    // The plan image's size in plan pixels, known once it has been read.
    [[nodiscard]] QSize imageSize() const { return m_imageSize; }
    // The part of the image the building is drawn on (what differs from the surround of its
    // corner), in plan pixels; the whole image when nothing does. Known once it has been read.
    [[nodiscard]] QRect drawnRect() const { return m_drawn; }
    [[nodiscard]] static QRect drawnPart(const QImage &image);
    // Plan pixels per shown pixel, set when the plan settles.
    [[nodiscard]] qreal scale() const { return m_scale; }
    // The width the plan is shown at (its own width when 0 or less).
    [[nodiscard]] qreal width() const { return m_width; }
    // True when the width changed; a plan shown already settles again at the new scale.
    bool setWidth(qreal width);
    [[nodiscard]] int settleDelay() const { return m_settleDelay; }
    // True when the delay changed.
    bool setSettleDelay(int ms);

signals:
    // The image has been read: its size and drawn part are known; it settles next.
    void imageRead();
    // The plan is in MapPictures and shown at its scale.
    void settled();

private:
    void read(int ticket);
    void adjust(int ticket);

    const QLoggingCategory &m_category;
    int m_ticket = 0;
    int m_floor = -1;
    QString m_key;
    QByteArray m_plan; // the plan's file, between its reading and its settling
    bool m_shown = false;
    QString m_picture;
    QSize m_imageSize;
    QRect m_drawn;
    qreal m_scale = 1;
    qreal m_width = 0;
    int m_settleDelay;
};
