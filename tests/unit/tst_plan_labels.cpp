// What is written over a plan, placed by one set of rules: numbers whole inside their units, names
// inside or in front of the entrance and never over a number, marker labels on their side or the
// nearest free one, short names a visitor can tell apart.
#include "plan/PlanLabels.h"

#include <QTest>

using namespace PlanLabels;

namespace {
// Names: 6 pixels a character, 10 high. Numbers: 0.6 of the size a character, the size high.
Measures measures()
{
    // Plain arithmetic takes the place of font metrics, so the expected sizes below can be worked
    // out by hand and do not depend on installed fonts.
    Measures m;
    // "107" at size 12 measures 21.6 × 12. Only numbers are measured at a varying size; names and
    // marker labels have one fixed size.
    m.number = [](const QString &text, int size) { return QSizeF(0.6 * size * text.size(), size); };
    m.numberMax = 12;
    m.name = [](const QString &text) { return QSizeF(6.0 * text.size(), 10); };
    // "ARRIVO" measures 6 × 6 + 4 = 40 by 12.
    m.markerLabel = [](const QString &text) { return QSizeF(6.0 * text.size() + 4, 12); };
    m.markerGap = 2;
    return m;
}

bool meets(const QRectF &a, const QRectF &b)
{
    // Boxes that only share an edge do not meet: the overlap must have both width and height,
    // beyond what rounding can produce.
    return a.intersected(b).width() > 1e-9 && a.intersected(b).height() > 1e-9;
}

// Every shown label against every other, every number and every obstacle.
QString firstClash(const Scene &scene, const Layout &layout, qreal zoom)
{
    // Names and marker labels go into one list, so that they are also checked against each other.
    // An empty text marks a label that found no place, and its box is ignored.
    QList<QPair<QString, QRectF>> labels;
    for (const Placed &p : layout.names)
        if (!p.text.isEmpty())
            labels.append({p.text, p.box});
    for (const Placed &p : layout.markers)
        if (!p.text.isEmpty())
            labels.append({p.text, p.box});
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // Starting after i takes each pair once and keeps a label from being compared with itself.
        for (qsizetype j = i + 1; j < labels.size(); ++j)
            if (meets(labels[i].second, labels[j].second))
                return labels[i].first + " / " + labels[j].first;
        for (const Placed &n : layout.numbers)
            if (meets(labels[i].second, n.box))
                return labels[i].first + " / number " + n.text;
        // Obstacles are in plan units while the placed boxes are in screen pixels, so they are
        // scaled by the zoom first.
        for (const QRectF &o : scene.obstacles)
            if (meets(labels[i].second, QRectF(o.topLeft() * zoom, o.size() * zoom)))
                return labels[i].first + " / an obstacle";
        // routeEnds() takes the zoom and already answers in screen pixels.
        for (const QRectF &e : routeEnds(scene.route, scene.routeWidth, zoom))
            if (meets(labels[i].second, e))
                return labels[i].first + " / a route end";
    }
    return {};
}
} // namespace

// The placement tests build a Scene in plan units, run layout() on it at some zoom with the fixed
// measures, and check the returned boxes in screen pixels. Results are read by index, in the order
// in which units and markers were added, so a label without a place keeps its entry with an empty
// text.
class TestPlanLabels : public QObject
{
    Q_OBJECT
private slots:
    void shortNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one word") << "Enoteca" << "Enoteca";
        // Ten characters are kept whole here, while the fourteen of "Sartoria Lumen" below are
        // cut.
        QTest::newRow("two short words") << "Bit e Byte" << "Bit e Byte";
        // "Il" alone would name nothing, so the next word is taken even though the result is
        // longer than ten characters.
        QTest::newRow("not the article alone") << "Il Pescatore di Perle" << "Il Pescatore";
        QTest::newRow("not the articles alone") << "The A Team Store" << "The A Team";
        QTest::newRow("cut at a word") << "Sartoria Lumen" << "Sartoria";
        // "Tende e" would be short enough, but a name must not end in a joining word, so that is
        // dropped too.
        QTest::newRow("no dangling joiner") << "Tende e Tessuti" << "Tende";
        QTest::newRow("a long first word stays whole") << "Gioielleria Aurea" << "Gioielleria";
        // Blanks at the ends go and runs of them become one, before the length matters.
        QTest::newRow("blanks") << "  Casa   Bella " << "Casa Bella";
    }
    void shortNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(shortName(name), expected);
    }

    void uniqueOnAFloor_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        // Both would be cut to "Brace". Each takes the start of its next word, with a dot to show
        // the cut, and a joining word on the way is kept.
        QTest::newRow("alike grow a cut word") << QStringList{"Brace Pizzeria", "Brace e Pane", "Enoteca"}
                                               << QStringList{"Brace P.", "Brace e P.", "Enoteca"};
        // "L" and "Lu" are the same in both names; the third letter is the first that tells them
        // apart.
        QTest::newRow("until they differ") << QStringList{"Ottica Lumen", "Ottica Luce"}
                                           << QStringList{"Ottica Lum.", "Ottica Luc."};
        QTest::newRow("a name that is its short name stays")
            << QStringList{"Casa", "Casa Mia Arredi"} << QStringList{"Casa", "Casa Mia"};
        // "del" and "dei" already differ, but a name may not end there, so each goes on to the
        // first letter of the next word.
        QTest::newRow("never the article alone") << QStringList{"La Bottega del Pane", "La Bottega dei Vini"}
                                                 << QStringList{"La Bottega del P.", "La Bottega dei V."};
        // Equal full names can never be told apart. Growing them must come to an end and leave the
        // short name.
        QTest::newRow("the same store twice stays alike") << QStringList{"Brace", "Brace"}
                                                          << QStringList{"Brace", "Brace"};
        // Empty names are not treated as alike, and they keep their places so that the result
        // still matches the units by index.
        QTest::newRow("units without a name") << QStringList{"", "", "Oro"} << QStringList{"", "", "Oro"};
    }
    void uniqueOnAFloor()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        QCOMPARE(uniqueShortNames(names), expected);
    }

    void numbersWholeInsideTheirUnits_data()
    {
        QTest::addColumn<QRectF>("outline");
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<int>("size");
        QTest::newRow("room enough: the largest size") << QRectF(0, 0, 60, 40) << 1.0 << 12;
        // Three digits take 1.8 times the size in width. Size 7 would be 12.6 and fit the bare 14,
        // so the expected 5 includes a margin to the outline.
        QTest::newRow("narrow: as large as fits") << QRectF(0, 0, 14, 40) << 1.0 << 5;
        // The unit is 28 pixels wide now and the digits need 21.6 at the largest size, which is
        // not exceeded however far the plan is zoomed.
        QTest::newRow("narrow, zoomed in: larger") << QRectF(0, 0, 14, 40) << 2.0 << 12;
        // Here the height of 10 is the limit, not the width, and again a margin is kept.
        QTest::newRow("low") << QRectF(10, 10, 60, 10) << 1.0 << 6;
    }
    void numbersWholeInsideTheirUnits()
    {
        QFETCH(QRectF, outline);
        QFETCH(qreal, zoom);
        QFETCH(int, size);
        Scene scene;
        // The names are empty, so the number has the unit to itself and must sit exactly at its
        // centre.
        scene.units.append({"T107", "107", "", "", outline, Side::Below});
        const Layout l = layout(scene, zoom, measures());
        QCOMPARE(l.numbers.size(), 1);
        QCOMPARE(l.numbers[0].text, QStringLiteral("107"));
        QCOMPARE(l.numbers[0].pixelSize, size);
        const QRectF unit(outline.topLeft() * zoom, outline.size() * zoom);
        QVERIFY(unit.contains(l.numbers[0].box));
        QCOMPARE(l.numbers[0].box.center(), unit.center());
    }

    void nameInsideElseInFrontOfTheEntrance()
    {
        Scene scene;
        // A large unit: the name fits inside, under the number. A small one opening upwards: its
        // name goes in the corridor above it. A third, tiny and boxed in by the others' numbers, with
        // its door onto the small one: no place, no name.
        scene.units.append({"T1", "1", "Enoteca", "Enoteca", {0, 100, 100, 60}, Side::Above});
        // "Oro" is 18 × 10, too much for a unit of 20 × 20 that also holds its number, so the name
        // has to leave by the door side.
        scene.units.append({"T2", "2", "Oro", "Oro", {120, 100, 20, 20}, Side::Above});
        const Layout l = layout(scene, 1, measures());
        const QRectF big(0, 100, 100, 60);
        QCOMPARE(l.names[0].text, QStringLiteral("Enoteca"));
        QVERIFY(big.contains(l.names[0].box));
        QVERIFY(l.numbers[0].box.bottom() <= l.names[0].box.top()); // the number moved up over it
        QVERIFY(big.contains(l.numbers[0].box));
        QCOMPARE(l.names[1].text, QStringLiteral("Oro"));
        // y grows downwards and the unit's top edge is at 100, so a bottom of at most 100 is
        // outside, above the door.
        QVERIFY(l.names[1].box.bottom() <= 100); // in the corridor above the door side
        // The name may be shifted sideways but must still overlap the unit's span from 120 to 140,
        // or it would seem to belong to a neighbour.
        QVERIFY(l.names[1].box.right() > 120 && l.names[1].box.left() < 140);
        QVERIFY(firstClash(scene, l, 1).isEmpty());
    }

    void fullNamesOnceZoomedIn()
    {
        Scene scene;
        // The full name is 78 pixels wide at any zoom, while the unit grows from 40 to 80 pixels;
        // the short one, 24 wide, serves until then.
        scene.units.append({"T1", "1", "Alba Modaiola", "Alba", {0, 100, 40, 20}, Side::Above});
        QCOMPARE(layout(scene, 1, measures()).names[0].text, QStringLiteral("Alba"));
        QCOMPARE(layout(scene, 2, measures()).names[0].text, QStringLiteral("Alba Modaiola"));
    }

    void markerLabelOnItsSideElseTheNearestFree_data()
    {
        // Sides travel as int, so the enum needs no meta-type declaration for the data columns.
        QTest::addColumn<int>("asked");
        QTest::addColumn<QList<QRectF>>("blocked");
        QTest::addColumn<int>("side");
        // The marker at (100, 100) 10 a side; a label is 36 × 12.
        QTest::newRow("free: as asked") << int(Side::Above) << QList<QRectF>{} << int(Side::Above);
        QTest::newRow("below as asked") << int(Side::Below) << QList<QRectF>{} << int(Side::Below);
        // The blocked area ends at y = 98, just where a label above the marker would end with its
        // gap of 2. Beside the marker it is free, and left comes before right.
        QTest::newRow("a lit unit above: beside") << int(Side::Above) << QList<QRectF>{{50, 40, 110, 58}} << int(Side::Left);
        // The second area takes the left side up to x = 98. Below is free as well, so this row
        // also fixes that right is tried before below.
        QTest::newRow("above and left taken: right")
            << int(Side::Above) << QList<QRectF>{{0, 0, 300, 98}, {0, 98, 98, 40}} << int(Side::Right);
    }
    void markerLabelOnItsSideElseTheNearestFree()
    {
        QFETCH(int, asked);
        QFETCH(QList<QRectF>, blocked);
        QFETCH(int, side);
        Scene scene;
        const QRectF marker(100, 100, 10, 10);
        // The marker is an obstacle itself, so firstClash() would also report a label lying over
        // its own marker.
        scene.obstacles.append(marker);
        scene.obstacles.append(blocked);
        scene.markers.append({"ARRIVO", marker, Side(asked)});
        const Layout l = layout(scene, 1, measures(), QRectF(0, 0, 400, 400));
        QCOMPARE(l.markers.size(), 1);
        QCOMPARE(int(l.markers[0].side), side);
        QVERIFY(firstClash(scene, l, 1).isEmpty());
        // Beside the marker, the gap between them.
        const QRectF box = l.markers[0].box;
        // Of the four signed distances only the one on the label's side is positive, so the
        // largest is the gap. A label on the left ending at 98 gives 100 − 98 = 2.
        const qreal gap = std::max({marker.top() - box.bottom(), box.top() - marker.bottom(), marker.left() - box.right(),
                                    box.left() - marker.right()});
        QCOMPARE(gap, 2.0);
    }

    void markerLabelKeepsOffTheRouteEnds()
    {
        Scene scene;
        const QRectF marker(100, 100, 10, 10);
        scene.obstacles.append(marker);
        // The line leaves the marker straight up: the label asked above goes beside.
        scene.route = {{105, 105}, {105, 20}, {300, 20}};
        // The line covers x from 103 to 107, right through the middle of a label placed above the
        // marker.
        scene.routeWidth = 4;
        scene.markers.append({"ARRIVO", marker, Side::Above});
        const Layout l = layout(scene, 1, measures(), QRectF(0, 0, 400, 400));
        // Which other side is chosen is left open; it only has to be clear of the line's end and
        // the marker.
        QVERIFY(l.markers[0].side != Side::Above);
        QVERIFY(firstClash(scene, l, 1).isEmpty());
    }

    void markerOutOfSightHasNoLabel()
    {
        Scene scene;
        scene.markers.append({"ARRIVO", {500, 500, 10, 10}, Side::Above});
        // The marker keeps its entry in the result and only the text is empty, so indexes still
        // match the scene.
        QVERIFY(layout(scene, 1, measures(), QRectF(0, 0, 300, 300)).markers[0].text.isEmpty());
        QCOMPARE(layout(scene, 1, measures(), QRectF(0, 0, 600, 600)).markers[0].text, QStringLiteral("ARRIVO"));
    }

    void routeEndsAreTwentyScreenPixels()
    {
        const QList<QPointF> line{{0, 0}, {100, 0}};
        for (const qreal zoom : {1.0, 2.0}) {
            const QList<QRectF> ends = routeEnds(line, 2, zoom);
            QCOMPARE(ends.size(), 2);
            // Half the line's width of 2 is one plan unit, so the box reaches beyond the line by
            // the zoom on each side. ROUTE_END is in screen pixels and does not grow with it.
            QCOMPARE(ends[0], QRectF(-zoom, -zoom, ROUTE_END + 2 * zoom, 2 * zoom));
            QCOMPARE(ends[1].right(), 100 * zoom + zoom);
            QCOMPARE(ends[1].width(), ROUTE_END + 2 * zoom);
        }
    }

    void denseFloorNeverClashes()
    {
        // A grid of units closer than their names are wide, markers and a route among them.
        Scene scene;
        // Units of 24 × 16 stand 30 and 24 apart, leaving corridors of only 6 and 8. The names are
        // about 100 pixels wide, and the doors take the four sides in turn.
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                scene.units.append({QStringLiteral("T%1").arg(r * 10 + c + 1), QString::number(r * 10 + c + 1),
                                    QStringLiteral("Negozio Numero %1").arg(r * 10 + c), {}, {30.0 * c, 24.0 * r, 24, 16},
                                    Side((r + c) % 4)});
        for (const QPointF at : {QPointF(100, 50), QPointF(170, 170)}) {
            const QRectF marker(at.x() - 5, at.y() - 5, 10, 10);
            scene.obstacles.append(marker);
            scene.markers.append({"YOU ARE HERE", marker, Side::Above});
        }
        // The route starts and ends at the centres of the two markers, so each label has to avoid
        // both its marker and a route end.
        scene.route = {{100, 50}, {100, 170}, {170, 170}};
        scene.routeWidth = 3;
        for (const qreal zoom : {1.0, 1.3, 2.0, 3.0, 5.0}) {
            // The screen is just the grid's extent, 10 × 30 by 10 × 24, scaled by the zoom, so
            // names at the border have no room to spill outwards.
            const QRectF screen(0, 0, 300 * zoom, 240 * zoom);
            const Layout l = layout(scene, zoom, measures(), screen);
            const QString clash = firstClash(scene, l, zoom);
            QVERIFY2(clash.isEmpty(), qPrintable(QStringLiteral("zoom %1: %2").arg(zoom).arg(clash)));
            // Names may be left out when space is short; numbers may not, at any of these zooms.
            for (const Placed &n : l.numbers)
                QVERIFY(!n.text.isEmpty());
            // A name that is shown must lie wholly on the screen, not cut at its edge.
            for (const Placed &p : l.names)
                QVERIFY(p.text.isEmpty() || screen.contains(p.box));
        }
    }
};

// No QGuiApplication is needed, since the measures passed in use no fonts.
QTEST_GUILESS_MAIN(TestPlanLabels)
#include "tst_plan_labels.moc"
