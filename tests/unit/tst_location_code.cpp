// What a location code says: the code without blanks, the floor its prefix names, the prefix of a
// floor and the floors' names in both languages.
#include "session/SessionManager.h"
#include "site/LocationCode.h"

#include <QTest>

// Checks LocationCode's plain text functions against tables, then its floor names, which depend on
// the language held by the shared SessionManager. Floors run from 0 to 2 and -1 means that no
// floor is named. Since the language stays set between checks, a name is compared only after the
// language it needs has been chosen.
class TestLocationCode : public QObject
{
    Q_OBJECT

private slots:
    void codes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("stripped");
        QTest::addColumn<int>("floor"); // of the stripped code
        QTest::newRow("blanks around and inside") << " T 12 " << "T12" << 0;
        QTest::newRow("first floor") << "P86" << "P86" << 1;
        QTest::newRow("letter suffix kept") << "S15a" << "S15a" << 2;
        QTest::newRow("other letter") << "X5" << "X5" << -1;
        QTest::newRow("lower-case prefix") << "t12" << "t12" << -1;
        QTest::newRow("empty") << "" << "" << -1;
        QTest::newRow("blanks only") << "   " << "" << -1;
        // Only blanks are removed. The tab stays as first character, so no floor prefix is found
        // there.
        QTest::newRow("tab is no blank") << "\tT1" << "\tT1" << -1;
    }
    void codes()
    {
        QFETCH(QString, code);
        QFETCH(QString, stripped);
        QFETCH(int, floor);
        QCOMPARE(LocationCode::withoutBlanks(code), stripped);
        QCOMPARE(LocationCode::floorOf(stripped), floor);
    }

    // floorOf() does not strip its input: the blank before T12 hides the prefix and gives -1,
    // while the letter T alone is enough for floor 0.
    void theFloorIsReadFromTheCodeAsGiven()
    {
        QCOMPARE(LocationCode::floorOf(QStringLiteral(" T12")), -1);
        QCOMPARE(LocationCode::floorOf(QStringLiteral("T")), 0);
    }

    void prefixesAndNames()
    {
        // These arrays are indexed by floor up to FLOORS, so a larger FLOORS needs more entries
        // here.
        const char *prefixes[] = {"T", "P", "S"};
        const char *italian[] = {"Piano Terra", "Primo Piano", "Secondo Piano"};
        const char *english[] = {"Ground Floor", "First Floor", "Second Floor"};
        SessionManager *session = SessionManager::instance();
        for (int floor = 0; floor < LocationCode::FLOORS; ++floor) {
            QCOMPARE(LocationCode::prefix(floor), QLatin1String(prefixes[floor]));
            // Round trip: prefix 1 is P, and floorOf("P1") has to give 1 again.
            QCOMPARE(LocationCode::floorOf(LocationCode::prefix(floor) + QStringLiteral("1")), floor);
            session->setSessionLanguage(QStringLiteral("ita"));
            QCOMPARE(LocationCode::floorName(floor), QLatin1String(italian[floor]));
            session->setSessionLanguage(QStringLiteral("eng"));
            QCOMPARE(LocationCode::floorName(floor), QLatin1String(english[floor]));
        }
        session->setSessionLanguage(QStringLiteral("ita"));
        QCOMPARE(LocationCode::floorTitle(1), QStringLiteral("PRIMO PIANO"));
        // The values just outside either end of 0 to 2 give empty texts, not a neighbour's name.
        for (int unknown : {-1, 3}) {
            QCOMPARE(LocationCode::prefix(unknown), QString());
            QCOMPARE(LocationCode::floorName(unknown), QString());
            QCOMPARE(LocationCode::floorTitle(unknown), QString());
        }
        session->setSessionLanguage(QStringLiteral("eng"));
        QCOMPARE(LocationCode::floorTitle(2), QStringLiteral("SECOND FLOOR"));
        // Any language other than Italian reads English.
        session->setSessionLanguage(QStringLiteral("fra"));
        QCOMPARE(LocationCode::floorName(0), QStringLiteral("Ground Floor"));
        for (int unknown : {-1, 3})
            QCOMPARE(LocationCode::floorTitle(unknown), QString());
    }
};

QTEST_GUILESS_MAIN(TestLocationCode)
#include "tst_location_code.moc"
