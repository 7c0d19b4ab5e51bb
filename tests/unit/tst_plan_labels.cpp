// The choice of store names over a floor plan: no two shown labels overlap at any zoom, the first
// unit wins a contested place, longer names appear only when zoomed in.
#include "plan/PlanLabels.h"

#include <QTest>

using namespace PlanLabels;

namespace {
// 10 pixels a character, 20 high.
QSizeF measure(const QString &text)
{
    return {10.0 * text.size(), 20};
}

bool overlap(const QList<Label> &labels)
{
    for (qsizetype i = 0; i < labels.size(); ++i)
        for (qsizetype j = i + 1; j < labels.size(); ++j)
            if (!labels[i].text.isEmpty() && !labels[j].text.isEmpty() && labels[i].box.intersects(labels[j].box))
                return true;
    return false;
}
} // namespace

class TestPlanLabels : public QObject
{
    Q_OBJECT
private slots:
    void shortNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one word") << "Enoteca" << "Enoteca";
        QTest::newRow("two short words") << "Bit e Byte" << "Bit e Byte";
        QTest::newRow("not the article alone") << "Il Pescatore di Perle" << "Il Pescatore";
        QTest::newRow("not the articles alone") << "The A Team Store" << "The A Team";
        QTest::newRow("cut at a word") << "Sartoria Lumen" << "Sartoria";
        QTest::newRow("no dangling joiner") << "Tende e Tessuti" << "Tende";
        QTest::newRow("a long first word stays whole") << "Gioielleria Aurea" << "Gioielleria";
        QTest::newRow("blanks") << "  Casa   Bella " << "Casa Bella";
    }
    void shortNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(shortName(name), expected);
    }

    void layoutAtZoom_data()
    {
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<QStringList>("texts");
        // Three units 40 apart in a row, one far below. At rest the short names: the second of the
        // row would touch the first. At zoom 2 the first's full name takes the second's place; at
        // zoom 4 the row is 160 apart and every full name fits.
        QTest::newRow("rest") << 1.0 << QStringList{"Alba", "", "Ciro", "Zeta Blu"};
        QTest::newRow("zoom 2") << 2.0 << QStringList{"Alba Modaiola", "", "Ciro", "Zeta Blu Lunga"};
        QTest::newRow("zoom 4") << 4.0 << QStringList{"Alba Modaiola", "Bice", "Ciro", "Zeta Blu Lunga"};
    }
    void layoutAtZoom()
    {
        QFETCH(qreal, zoom);
        QFETCH(QStringList, texts);
        const QList<Unit> units{{"T1", "Alba Modaiola", {100, 100}},
                                {"T2", "Bice", {140, 100}},
                                {"T3", "Ciro", {180, 100}},
                                {"T4", "Zeta Blu Lunga", {100, 400}}};
        const QList<Label> labels = layout(units, zoom, measure);
        QCOMPARE(labels.size(), units.size());
        QStringList got;
        for (const Label &l : labels)
            got.append(l.text);
        QCOMPARE(got, texts);
        QVERIFY(!overlap(labels));
        for (qsizetype i = 0; i < labels.size(); ++i)
            if (!labels[i].text.isEmpty())
                QCOMPARE(labels[i].box.center(), units[i].anchor * zoom);
    }

    void denseFloorNeverOverlaps()
    {
        // A grid of units closer than their names are wide, at many zooms.
        QList<Unit> units;
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 12; ++c)
                units.append({QStringLiteral("T%1").arg(r * 12 + c + 1), QStringLiteral("Negozio Numero %1").arg(r * 12 + c),
                              QPointF(15.0 * c, 9.0 * r)});
        for (const qreal zoom : {1.0, 1.3, 2.0, 2.7, 5.0, 11.0}) {
            const QList<Label> labels = layout(units, zoom, measure);
            QVERIFY2(!overlap(labels), qPrintable(QString::number(zoom)));
            QVERIFY(!labels.first().text.isEmpty()); // the first unit always has its place
        }
    }

    void labelsKeepInsideTheScreen()
    {
        // A unit at the right edge: its label moves in, whole, and still keeps clear of the next one.
        const QList<Unit> units{{"T1", "Gioielleria", {295, 50}}, {"T2", "Oro", {240, 50}}};
        const QRectF screen(0, 0, 300, 200);
        const QList<Label> labels = layout(units, 1, measure, screen);
        QCOMPARE(labels[0].box, QRectF(190, 40, 110, 20));
        QVERIFY(labels[1].text.isEmpty()); // its place is taken by the moved label
        QVERIFY(!overlap(labels));
    }

    void unitsWithoutNameGetNoLabel()
    {
        const QList<Label> labels = layout({{"T1", "", {0, 0}}, {"T2", "   ", {500, 0}}}, 1, measure);
        QVERIFY(labels[0].text.isEmpty());
        QVERIFY(labels[1].text.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPlanLabels)
#include "tst_plan_labels.moc"
