// The tour's text check on small scenes: which texts it finds cut off or covered, and which it
// leaves alone (apart, hidden, scrolled out of view).
#include "TextCheck.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

class TestTextCheck : public QObject
{
    Q_OBJECT
private slots:
    void faults_data()
    {
        QTest::addColumn<QByteArray>("scene");
        QTest::addColumn<QStringList>("kinds"); // the start of each fault, in order
        const QByteArray text = "font.pixelSize: 20;";
        QTest::newRow("apart") << "Text { x: 10; y: 10; text: 'Hello'; " + text + " }"
                                  "Text { x: 10; y: 60; text: 'World'; " + text + " }"
                               << QStringList();
        QTest::newRow("over each other") << "Text { x: 10; y: 10; text: 'Hello'; " + text + " }"
                                            "Text { x: 20; y: 14; text: 'World'; " + text + " }"
                                         << QStringList{QStringLiteral("overlap")};
        // Boxes that meet while the letters do not: the lines' padding is not counted.
        QTest::newRow("lines touching") << "Text { x: 10; y: 10; text: 'HELLO'; " + text + " }"
                                           "Text { x: 10; y: 32; text: 'WORLD'; " + text + " }"
                                        << QStringList();
        QTest::newRow("hidden one") << "Text { x: 10; y: 10; text: 'Hello'; " + text + " }"
                                       "Text { x: 20; y: 14; text: 'World'; visible: false; " + text + " }"
                                    << QStringList();
        QTest::newRow("cut by a panel") << "Item { x: 10; y: 10; width: 40; height: 40; clip: true;"
                                           "  Text { text: 'A long line'; " + text + " } }"
                                        << QStringList{QStringLiteral("clipped")};
        QTest::newRow("cut by its own box") << "Text { x: 10; y: 10; width: 30; clip: true; text: 'A long line'; " + text + " }"
                                            << QStringList{QStringLiteral("clipped")};
        QTest::newRow("elided") << "Text { x: 10; y: 10; width: 60; elide: Text.ElideRight; text: 'A long line'; " + text + " }"
                                << QStringList();
        QTest::newRow("cut by the window") << "Text { x: 250; y: 10; text: 'A long line'; " + text + " }"
                                           << QStringList{QStringLiteral("clipped")};
        // A page that scrolls down: a row half out of view at its foot, and one further down, are
        // scrolled, not cut; a row too wide for it is cut, for it does not scroll sideways.
        QTest::newRow("scrolled") << "Flickable { y: 20; width: 300; height: 100; contentHeight: 400; clip: true;"
                                     "  Text { y: 90; text: 'Half in view'; " + text + " }"
                                     "  Text { y: 300; text: 'Out of view'; " + text + " } }"
                                  << QStringList();
        QTest::newRow("too wide for a list") << "Flickable { width: 100; height: 100; contentHeight: 400; clip: true;"
                                                "  Text { text: 'A row much too wide'; " + text + " } }"
                                             << QStringList{QStringLiteral("clipped")};
        // A panel that pans its content both ways (a floor plan) cuts only what a pan brings in.
        QTest::newRow("panned plan") << "Item { x: 10; y: 10; width: 40; height: 40; clip: true; property bool pans: true;"
                                        "  Text { x: 20; text: 'A long line'; " + text + " } }"
                                     << QStringList();
    }
    void faults()
    {
        QFETCH(QByteArray, scene);
        QFETCH(QStringList, kinds);
        QQuickWindow window;
        window.resize(300, 200);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nItem { width: 300; height: 200\n" + scene + "\n}", QUrl());
        std::unique_ptr<QObject> root(component.create());
        auto *item = qobject_cast<QQuickItem *>(root.get());
        QVERIFY2(item, qPrintable(component.errorString()));
        item->setParentItem(window.contentItem());
        const QStringList faults = TextCheck(window.contentItem()).faults();
        QCOMPARE(faults.size(), kinds.size());
        for (qsizetype i = 0; i < kinds.size(); ++i)
            QVERIFY2(faults.at(i).startsWith(kinds.at(i)), qPrintable(faults.at(i)));
    }
};

QTEST_MAIN(TestTextCheck)
#include "tst_text_check.moc"
