/*
 * Draws receipt photographs, saves receipts that use them and builds the steps to the receipt
 * screens. seed() fills the store once per run, before any step is made, and the steps then read a
 * receipt back by its index. For the form with a photograph, a fake camera is installed and the
 * screen's own takePhoto is called.
 */
#include "ReceiptTour.h"

#include "navigation/Events.h"
#include "foundation/ScreenIds.h"
#include "receipts/ReceiptCamera.h"
#include "receipts/ReceiptPhotos.h"
#include "receipts/ReceiptRules.h"
#include "receipts/ReceiptStore.h"

#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>

namespace {

using Step = ScreenTour::Step;

// A till receipt photographed on a table, drawn in the given size.
QString drawPhoto(const QString &path, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x6d, 0x5a, 0x48));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF paper(size.width() * 0.2, size.height() * 0.06, size.width() * 0.6, size.height() * 0.88);
    p.fillRect(paper, QColor(0xfb, 0xfa, 0xf4));
    QFont font;
    // The text fits for any size: its nine lines end 15.7 font heights below the paper's top, and
    // the paper is about 22 high.
    font.setPixelSize(int(paper.height() / 22));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x30, 0x30, 0x30));
    const QStringList lines = {QStringLiteral("VENDOLO"), QString(), QStringLiteral("1 x 49.90"),
                               QStringLiteral("2 x 12.50"), QStringLiteral("1 x 7.00"), QString(),
                               QStringLiteral("TOT 81.90"), QString(), QStringLiteral("05/03/2026 17:42")};
    qreal y = paper.top() + font.pixelSize() * 1.5;
    for (const QString &line : lines) {
        p.drawText(QRectF(paper.left(), y, paper.width(), font.pixelSize() * 1.4), Qt::AlignHCenter, line);
        y += font.pixelSize() * 1.6;
    }
    // Painting has to end before the image is saved.
    p.end();
    image.save(path);
    return path;
}

// Where the tour's camera writes its files: a folder of this run's own.
QString cameraFolder()
{
    // Created at the first call and deleted with its contents when the program exits, so paths in
    // it hold for the whole run.
    static QTemporaryDir folder;
    return folder.path();
}

struct Seed
{
    QString desc;
    QSize photo;
};

// The stored photographs' paths: the landscape one first, then the portrait one.
QStringList seed()
{
    // Filled by the first call; later calls return here, so the receipts are not appended to the
    // store again.
    static QStringList stored;
    if (!stored.isEmpty())
        return stored;
    const QDir dir(cameraFolder());
    const QList<Seed> seeds = {
        {QStringLiteral("Scarpe da corsa"), QSize(800, 600)},
        {QStringLiteral("Giacca invernale: garanzia di due anni, tenere lo scontrino per il cambio"), QSize(600, 800)},
        {QStringLiteral("Libri"), QSize(800, 600)},
    };
    qint64 moment = QDateTime(QDate(2026, 3, 5), QTime(17, 42)).toMSecsSinceEpoch();
    for (const Seed &s : seeds) {
        const QString drawn = drawPhoto(dir.filePath(QStringLiteral("IMG_0001.jpg")), s.photo);
        const QString kept = ReceiptPhotos::keep(drawn);
        // Each seed is drawn under the same file name, so the drawing goes once keep() has
        // returned the path of the stored photograph.
        QFile::remove(drawn);
        stored << kept;
        (void)ReceiptStore::append(ReceiptRules::record(moment, s.desc, kept));
        // Three days in milliseconds, so the receipts have different moments.
        moment += 86400000LL * 3;
    }
    return stored;
}

// An index past the end gives an invalid QVariant.
QVariant receipt(int index)
{
    const QVariantList list = ReceiptStore::read();
    return list.value(index);
}

} // namespace

QList<ScreenTour::Step> ReceiptTour::stepsTo(const QString &screenId)
{
    // The part before the slash picks the screen and the rest the variant: "ticketDetail/portrait"
    // gives "ticketDetail" with the portrait photograph.
    const QString id = screenId.section(QLatin1Char('/'), 0, 0);
    const bool portrait = screenId.endsWith(QLatin1String("/portrait"));
    if (id != ScreenId::TICKET1 && id != ScreenId::TICKET && id != ScreenId::TICKET2 && id != ScreenId::TICKET_DETAIL)
        return {};
    // Comes after the check above, so tours to other screens store no receipts, and before the
    // list's return below, so the list has receipts to show.
    const QStringList photos = seed();
    const int index = portrait ? 1 : 0;
    // The list is shown directly.
    if (id == ScreenId::TICKET1)
        return {};
    if (id == ScreenId::TICKET) {
        QList<Step> steps = {{ScreenId::TICKET1, Event::NEW_TICKET, {}}};
        // Plain "ticket" stops at the empty form; a variant such as "ticket/photo" goes on to take
        // a photograph.
        if (screenId.contains(QLatin1Char('/'))) {
            // Static because setInstance() is given its address and the camera is used after this
            // method has returned.
            static FakeCamera camera;
            // The camera's file: a fresh drawing, kept by the screen as a new photograph.
            const QString drawn = QDir(cameraFolder()).filePath(QStringLiteral("IMG_0002.jpg"));
            camera.setPhoto(drawPhoto(drawn, portrait ? QSize(600, 800) : QSize(800, 600)));
            ReceiptCamera::setInstance(&camera);
            // A press on the screen: runSteps() passes the payload as the name of the method to
            // call and raises no event.
            steps << Step{ScreenId::TICKET, QString(), QStringLiteral("takePhoto"), true};
        }
        return steps;
    }
    // "ticket2/missing": a receipt whose photograph is gone.
    const bool missing = screenId.endsWith(QLatin1String("/missing"));
    // The receipt is read when the step runs. For "missing" its picture path is replaced in this
    // copy with a file that is never drawn, so the stored receipt stays as it was.
    QList<Step> steps = {{ScreenId::TICKET1, Event::TICKET_SELECTED, {}, false, [index, missing] {
                              QVariantMap r = receipt(index).toMap();
                              if (missing)
                                  r.insert(QStringLiteral("pic"), QDir(cameraFolder()).filePath(QStringLiteral("gone.jpg")));
                              return QVariant(r);
                          }}};
    // The zoom starts from the receipt's own screen, so this step follows the selection above. It
    // carries the photograph's URL as text.
    if (id == ScreenId::TICKET_DETAIL)
        steps << Step{ScreenId::TICKET2, Event::ZOOM, QUrl::fromLocalFile(photos.value(index)).toString()};
    return steps;
}
