#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

// A link into the app, read as outside input: vendolo://store/T12, vendolo://route?from=P1&to=S15a,
// vendolo://floor/1 and vendolo://news. Codes are read as location codes (blanks removed, case kept)
// and accepted only when the given lookup knows them; nothing of the link is used for anything else.
struct DeepLink
{
    Q_DECLARE_TR_FUNCTIONS(DeepLink)
public:
    enum class Kind {
        Store,        // code
        Route,        // from → code
        Floor,        // floor
        News,
        UnknownCode,  // well formed, but a code or floor the mall does not have
        Malformed,    // the app's scheme, but not one of the forms above
        OtherScheme,  // not a vendolo: link at all
    };

    static constexpr int MAX_LENGTH = 512;
    inline static const QString SCHEME = QStringLiteral("vendolo");

    Kind kind = Kind::Malformed;
    QString code;   // the store, or the route's destination
    QString from;   // the route's start
    int floor = -1; // 0, 1 or 2

    [[nodiscard]] bool isValid() const { return kind <= Kind::News; }

    // Reads a link; isKnownCode tells a location code the mall has (exact, case-sensitive).
    [[nodiscard]] static DeepLink parse(const QString &link, const std::function<bool(const QString &)> &isKnownCode);

    // The short message the visitor sees for a link that is not opened, in the session language;
    // empty for a valid link.
    [[nodiscard]] static QString message(Kind kind);
};
