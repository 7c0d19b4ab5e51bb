// The parking screens' rules: the tile grids of the three steps, what a tile shows, the bay panel,
// the painted ring and which stored values count as a remembered bay.
#include "content/ContentElement.h"
#include "parking/ParkingLayout.h"
#include "parking/ParkingPainter.h"
#include "parking/ParkingRecord.h"

#include <QDomDocument>
#include <QJsonObject>
#include <QTest>

using Kind = ParkingLayout::TileKind;
// Registers the enum with the meta-type system, through which addColumn<Kind>() and QFETCH pass
// the values of the data rows.
Q_DECLARE_METATYPE(ParkingLayout::TileKind)

class TestParkingLayout : public QObject
{
    Q_OBJECT
    ParkingLayout layout;

    // Parses a snippet and returns its root element wrapped as the layout's methods receive it.
    // Malformed XML gives an invalid QVariant instead of an element.
    static QVariant element(const QString &xml)
    {
        // Static, so the documents outlive the call: the variant returned to a test stays usable
        // for the rest of the run. The list only grows.
        static QList<QDomDocument> keep; // the elements share their document's nodes
        QDomDocument doc;
        if (!doc.setContent(xml))
            return {};
        // This copies a handle and not the tree, so the element taken from doc below belongs to
        // the document that is kept.
        keep.append(doc);
        return QVariant::fromValue(ContentElement(doc.documentElement()));
    }

private slots:
    void tileGrid_data()
    {
        // The screen width is the input; the expected rectangle is in list coordinates, so the 20
        // left of a number or letter list is not part of its x. The height is that of the whole
        // grid, not of one tile.
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<qreal>("screenWidth");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRectF>("expected");
        QTest::addColumn<qreal>("height");
        // Colours: the whole width, side = 320 / 4 − 20 = 60; a full row of four is 270 wide.
        QTest::newRow("colour, first of a full row") << Kind::ColorTile << 320.0 << 6 << 0
                                                     << QRectF(25, 0, 60, 60) << 130.0;
        // Three steps of side plus gap from the row's left edge: 25 + 3 × 70 = 235. Six tiles make
        // two rows, 2 × 60 + 10 = 130 high.
        QTest::newRow("colour, fourth") << Kind::ColorTile << 320.0 << 6 << 3 << QRectF(235, 0, 60, 60) << 130.0;
        // The second row holds two tiles (130 wide), centred on its own.
        QTest::newRow("colour, short last row") << Kind::ColorTile << 320.0 << 6 << 4
                                                << QRectF(95, 70, 60, 60) << 130.0;
        // Numbers: the list is 720 − 40 = 680 wide, side = 680 / 6 − 10 = 103.33.., gap 10.
        QTest::newRow("number, sixth") << Kind::NumberTile << 720.0 << 13 << 5
                                       << QRectF(680 - 5 - (680.0 / 6 - 10), 0, 680.0 / 6 - 10, 680.0 / 6 - 10)
                                       << 3 * (680.0 / 6 - 10) + 20;
        // Thirteen tiles at six a row leave one on the third row. It is centred on the list's
        // middle, 680 / 2 = 340, and lies two steps of side plus gap, 2 × 680 / 6, down.
        QTest::newRow("number, alone on the third row") << Kind::NumberTile << 720.0 << 13 << 12
                                                        << QRectF(340 - (680.0 / 6 - 10) / 2, 2 * (680.0 / 6),
                                                                  680.0 / 6 - 10, 680.0 / 6 - 10)
                                                        << 3 * (680.0 / 6 - 10) + 20;
        // The list is 1080 − 40 = 1040 wide. Two tiles are centred on 520 with the gap of 10
        // between them, so the second starts half a gap right of the middle.
        QTest::newRow("letter, two of two") << Kind::LetterTile << 1080.0 << 2 << 1
                                            << QRectF(520 + 5, 0, 1040.0 / 6 - 10, 1040.0 / 6 - 10)
                                            << 1040.0 / 6 - 10;
        // Valid indexes are 0 and 1 here. The tile past them is an empty rectangle, while the
        // height still counts the one row that exists: (320 − 40) / 6 − 10.
        QTest::newRow("index past the end") << Kind::LetterTile << 320.0 << 2 << 2 << QRectF() << 280.0 / 6 - 10;
        // With no tiles even index 0 is past the end, and the height is 0, without a gap or a
        // negative value.
        QTest::newRow("no tiles") << Kind::NumberTile << 320.0 << 0 << 0 << QRectF() << 0.0;
        // 60 / 4 − 20 is −5, which must be held at 0. The empty tile still sits at the middle of
        // the list, x = 30.
        QTest::newRow("a screen too narrow") << Kind::ColorTile << 60.0 << 1 << 0 << QRectF(30, 0, 0, 0) << 0.0;
    }
    void tileGrid()
    {
        QFETCH(Kind, kind);
        QFETCH(qreal, screenWidth);
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(QRectF, expected);
        QFETCH(qreal, height);
        // The list width is derived from the screen first and then handed to tile() and
        // gridHeight(), which work on the list and know nothing of the screen's margins.
        const qreal listWidth = layout.listWidth(kind, screenWidth);
        // Colour tiles use the full width; the other two kinds leave 20 on either side, which is
        // why listX() is 20 for them and the width 40 less.
        QCOMPARE(listWidth, kind == Kind::ColorTile ? screenWidth : screenWidth - 40);
        QCOMPARE(layout.listX(kind), kind == Kind::ColorTile ? 0.0 : 20.0);
        const QRectF tile = layout.tile(kind, index, count, listWidth);
        // Position and size are compared apart, so a failure shows which of them is off.
        QCOMPARE(tile.x(), expected.x());
        QCOMPARE(tile.y(), expected.y());
        QCOMPARE(tile.size(), expected.size());
        QCOMPARE(layout.gridHeight(kind, count, listWidth), height);
    }

    // A tablet lying down: six colour tiles of 1280 / 4 − 20 = 300 in two rows would need 610 of a
    // list 420 high; they shrink so that both rows show, never below the least fitted side.
    void colourTilesFitTheListHeight_data()
    {
        QTest::addColumn<qreal>("listHeight");
        QTest::addColumn<qreal>("side");
        QTest::newRow("room enough") << 700.0 << 300.0;
        // The 20 stays free under the last row and the 10 is the gap between the rows: (420 − 30)
        // / 2 = 195, and 2 × 195 + 10 + 20 fills the 420 exactly.
        QTest::newRow("lying tablet") << 420.0 << (420.0 - 20 - 10) / 2;
        // Fitting would give (100 − 20 − 10) / 2 = 35, under the least side, so the side stops
        // there and the grid is taller than the list.
        QTest::newRow("too low: least side, scrolls") << 100.0 << ParkingLayout::MIN_FITTED_COLOR_TILE;
        // A height of 0 means no limit, not a list without room, so the side is the one the width
        // gives.
        QTest::newRow("height not given") << 0.0 << 300.0;
    }
    void colourTilesFitTheListHeight()
    {
        QFETCH(qreal, listHeight);
        QFETCH(qreal, side);
        QCOMPARE(layout.tileSide(Kind::ColorTile, 1280, listHeight, 6), side);
        // Index 5 is the last of six and lies on the second row, so its bottom edge is the bottom
        // of the grid.
        const QRectF last = layout.tile(Kind::ColorTile, 5, 6, 1280, listHeight);
        QCOMPARE(last.size(), QSizeF(side, side));
        // tileSide(), tile() and gridHeight() must agree on the fitted side; if one ignored the
        // list height, the tiles and the scrolled height would drift apart.
        QCOMPARE(layout.gridHeight(Kind::ColorTile, 6, 1280, listHeight), 2 * side + 10);
        // At the least side the grid may overflow, so the bottom is checked only above it. The
        // small tolerance absorbs rounding, and a height of 0 has no bottom to keep to.
        if (side > ParkingLayout::MIN_FITTED_COLOR_TILE)
            QVERIFY(last.bottom() + ParkingLayout::LIST_BOTTOM <= listHeight + 1e-9 || listHeight == 0);
        // Numbers and letters keep their side and scroll.
        QCOMPARE(layout.tileSide(Kind::NumberTile, 1240, listHeight, 40), 1240.0 / 6 - 10);
    }

    void innerSquareThickensWhenSelected_data()
    {
        QTest::addColumn<qreal>("side");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QRectF>("expected");
        // The frame takes 2 from each edge, 60 − 2 × 2 = 56; selected it takes 4, 60 − 2 × 4 = 52.
        QTest::newRow("plain") << 60.0 << false << QRectF(2, 2, 56, 56);
        QTest::newRow("selected") << 60.0 << true << QRectF(4, 4, 52, 52);
        // 6 − 2 × 4 is negative, so the size is held at 0 while the corner stays at the frame's
        // width.
        QTest::newRow("smaller than the frame") << 6.0 << true << QRectF(4, 4, 0, 0);
    }
    void innerSquareThickensWhenSelected()
    {
        QFETCH(qreal, side);
        QFETCH(bool, selected);
        QFETCH(QRectF, expected);
        QCOMPARE(layout.innerSquare(side, selected), expected);
    }

    void tileFaces_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QString>("label");
        const QColor dark = QColor::fromRgb(ParkingLayout::TILE_FACE);
        QTest::newRow("zone") << Kind::ColorTile << "<colore codice='0x8200ab'/>" << QColor(0x82, 0x00, 0xab) << "";
        // The 0X prefix must be read as well as 0x, and the digits in either case.
        QTest::newRow("zone, upper-case hex") << Kind::ColorTile << "<colore codice='0XC49404'/>"
                                              << QColor(0xc4, 0x94, 0x04) << "";
        // A code that is no number gives black instead of an invalid colour.
        QTest::newRow("zone, unreadable colour") << Kind::ColorTile << "<colore codice='viola'/>" << QColor(Qt::black) << "";
        // The label is the bay's id; the block name and level in the child element do not show on
        // the tile.
        QTest::newRow("bay") << Kind::NumberTile << "<posto id='101'><park name='A' level='-1'/></posto>" << dark << "101";
        // The letter comes from the element's text, with the blanks around it removed and in upper
        // case.
        QTest::newRow("letter") << Kind::LetterTile << "<sel> b </sel>" << dark << "B";
    }
    void tileFaces()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, xml);
        QFETCH(QColor, face);
        QFETCH(QString, label);
        const QVariant e = element(xml);
        QCOMPARE(layout.faceColor(kind, e), face);
        QCOMPARE(layout.label(kind, e), label);
    }

    void bayPanel_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<bool>("small");
        QTest::addColumn<qreal>("top");
        // Worked through: h = 480 / 4 = 120, the box starts at 160 and is 140 wide, the ring is
        // 102 a side and ends at 122, and the button lies at 150 + 120 + 20 = 290.
        QTest::newRow("320 × 480") << QSizeF(320, 480) << true << 150.0;
        QTest::newRow("720 × 1280") << QSizeF(720, 1280) << false << 250.0;
        QTest::newRow("1080 × 1920") << QSizeF(1080, 1920) << false << 260.0;
    }
    void bayPanel()
    {
        QFETCH(QSizeF, screen);
        QFETCH(bool, small);
        QFETCH(qreal, top);
        const ParkingPanel p = layout.panel(screen, top, small);
        const qreal w = screen.width(), h = screen.height() / 4;
        QCOMPARE(p.box, QRectF(w / 2, top, w / 2 - 20, h));
        QCOMPARE(p.colorBox, QRectF(w / 2 + 2, top + 2, w / 2 - 24, h - 4));
        // The square is 2 larger than the ring's diameter, which leaves 1 on each side of the
        // circle.
        QCOMPARE(p.ring, QRectF(20, top + 9, h - 18, h - 18));
        QCOMPARE(p.ringDiameter, h - 20);
        QCOMPARE(p.textX, 40.0);
        // The text starts 20 inside the ring's left edge and must end at least 20 before its right
        // one.
        QVERIFY(p.textX + p.textWidth <= p.ring.right() - 20);
        // The small flag changes only the button's height; the rest follows from the screen and
        // the top.
        QCOMPARE(p.button, QRectF(20, top + h + 20, w - 40, small ? 40 : 80));
        // The ring stays left of the box.
        QVERIFY(p.ring.right() < p.box.left());
    }

    void ringIsAnOutlineOnATransparentSquare()
    {
        const int side = 102;
        // These are the side and diameter panel() gives for a 320 × 480 screen: 120 − 18 and 120 −
        // 20.
        const QImage ring = ParkingPainter::ring(side, 100, 3);
        QCOMPARE(ring.size(), QSize(side, side));
        QCOMPARE(qAlpha(ring.pixel(51, 51)), 0);   // the middle stays clear
        QCOMPARE(qAlpha(ring.pixel(0, 0)), 0);     // so do the corners
        const QRgb onLine = ring.pixel(51, 1);     // the top of the circle, 50 above the centre
        QVERIFY(qAlpha(onLine) > 200);
        // Only darkness is required, not an exact colour, so a blended line edge still passes.
        QVERIFY(qRed(onLine) < 0x60 && qGreen(onLine) < 0x60 && qBlue(onLine) < 0x60);
        QVERIFY(qAlpha(ring.pixel(1, 51)) > 128);  // the left of the circle
    }

    void storedValues_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("code");
        // 8519851 is 0x8200ab. The letter is lower case on purpose of the check: the B of the
        // expected code is this letter in upper case, not the park, as the rows without a letter
        // show.
        const QJsonObject full{{"color", 8519851}, {"number", "101"}, {"park", "B"}, {"level", "1"}, {"letter", "b"}};
        QJsonObject noLetters = full;
        // An empty letter means that the bay has none and the choice is done; a missing or null
        // one means that the choice is still open, so the record is incomplete.
        noLetters.insert("letter", "");
        QJsonObject letterMissing = full;
        letterMissing.remove("letter");
        QJsonObject letterNull = full;
        letterNull.insert("letter", QJsonValue::Null);
        QJsonObject noNumber = full;
        noNumber.insert("number", "");
        QJsonObject blackZone = full;
        blackZone.insert("color", 0);
        QJsonObject colourAsText = full;
        colourAsText.insert("color", "0x8200ab");
        QJsonObject colourTooLarge = full;
        // One past 0xffffff, the largest value that counts as a colour.
        colourTooLarge.insert("color", 0x1000000);
        QTest::newRow("complete") << QJsonValue(full) << true << "B101";
        QTest::newRow("bay without letters") << QJsonValue(noLetters) << true << "101";
        QTest::newRow("letter never chosen") << QJsonValue(letterMissing) << false << "101";
        QTest::newRow("letter null") << QJsonValue(letterNull) << false << "101";
        QTest::newRow("no number") << QJsonValue(noNumber) << false << "B";
        // A fault in the colour makes the record incomplete but leaves the bay code as it is.
        QTest::newRow("colour 0") << QJsonValue(blackZone) << false << "B101";
        QTest::newRow("colour as text") << QJsonValue(colourAsText) << false << "B101";
        QTest::newRow("colour out of range") << QJsonValue(colourTooLarge) << false << "B101";
        QJsonObject longNumber = full;
        longNumber.insert("number", QString(1000000, '7'));
        QJsonObject longPark = full;
        longPark.insert("park", QString(200000, 'B'));
        // An overlong field empties the whole record: had only the number been dropped, the code
        // would still be "B".
        QTest::newRow("number longer than any bay's") << QJsonValue(longNumber) << false << "";
        QTest::newRow("block longer than any bay's") << QJsonValue(longPark) << false << "";
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << false << "";
        QTest::newRow("a text") << QJsonValue("B101") << false << "";
    }
    void storedValues()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(bool, complete);
        QFETCH(QString, code);
        const ParkingRecord r = ParkingRecord::fromJson(stored);
        QCOMPARE(r.isComplete(), complete);
        QCOMPARE(r.bayCode(), code);
        // A complete record must survive being written and read again with every field unchanged.
        if (complete)
            QCOMPARE(ParkingRecord::fromJson(r.toJson()).toVariantMap(), r.toVariantMap());
    }

    // What the bay document gives is what a restart reads back: a zone code past 0xRRGGBB is no
    // colour while running either, and fields are held to the length a stored record may have.
    void documentValuesReadBackAsStored_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("bay");
        QTest::addColumn<bool>("complete");
        QTest::newRow("packaged zone") << "<colore codice='0x8200ab'/>"
                                       << "<posto id='71'><park name='B' level='-1'/></posto>" << true;
        // 0xff8200ab is above 0xffffff, so it sets no colour and the record stays incomplete,
        // though the bay itself is fine.
        QTest::newRow("code with an alpha byte") << "<colore codice='0xff8200ab'/>"
                                                 << "<posto id='71'><park name='B' level='-1'/></posto>" << false;
        // From the document, overlong fields are shortened and the record stays complete, whereas
        // fromJson() drops a stored record with such fields. Without the shortening this bay would
        // be lost on reading back.
        QTest::newRow("long number and block") << "<colore codice='0x8200ab'/>"
                                               << QStringLiteral("<posto id='%1'><park name='%2' level='-1'/></posto>")
                                                      .arg(QString(100000, '9'), QString(200000, 'B'))
                                               << true;
    }
    void documentValuesReadBackAsStored()
    {
        QFETCH(QString, zone);
        QFETCH(QString, bay);
        QFETCH(bool, complete);
        ParkingRecord r;
        r.setColorFrom(ContentElement::fromVariant(element(zone)));
        // These bays hold no letters to choose from, for which setBayFrom() returns false. No
        // letter is set afterwards, yet the rows with a valid zone must be complete.
        QVERIFY(!r.setBayFrom(ContentElement::fromVariant(element(bay))));
        QCOMPARE(r.isComplete(), complete);
        QVERIFY(r.number.size() <= ParkingRecord::MAX_FIELD_LENGTH && r.park.size() <= ParkingRecord::MAX_FIELD_LENGTH);
        const ParkingRecord back = ParkingRecord::fromJson(r.toJson());
        QCOMPARE(back.isComplete(), complete);
        // Compared for the incomplete row too: what is missing before storing must be missing
        // afterwards, not replaced by another value.
        QCOMPARE(back.toVariantMap(), r.toVariantMap());
    }

    // The bay code stays readable on any zone colour: white on the mall's zones, dark on light ones.
    void codeColour_data()
    {
        QTest::addColumn<uint>("zone");
        QTest::addColumn<QColor>("code");
        // The row names are built from the colour in six hex digits, so each has its own name in a
        // failure.
        for (const uint zone : {0x1f78c8u, 0x2e9e44u, 0x8200abu, 0xc49404u, 0xc62828u, 0xef7d00u})
            QTest::addRow("zone %06x", zone) << zone << QColor(Qt::white);
        QTest::newRow("white") << 0xffffffu << QColor::fromRgb(ParkingLayout::DARK_CODE);
        QTest::newRow("yellow") << 0xffff00u << QColor::fromRgb(ParkingLayout::DARK_CODE);
        QTest::newRow("light cyan") << 0x80ffffu << QColor::fromRgb(ParkingLayout::DARK_CODE);
    }
    void codeColour()
    {
        QFETCH(uint, zone);
        // QTEST fetches the expected value from the named column itself, so that column needs no
        // QFETCH.
        QTEST(layout.codeColor(zone), "code");
    }
};

// Runs without a QGuiApplication. Painting the ring on a QImage works that way; a QPixmap or drawn
// text in this test would not.
QTEST_GUILESS_MAIN(TestParkingLayout)
#include "tst_parking_layout.moc"
