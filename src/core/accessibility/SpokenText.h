#pragma once

#include "foundation/Singleton.h"

#include <QObject>
#include <QString>

// Texts as screen readers should hear them: labels drawn as simple HTML (directory names with
// character references, marked-up descriptions) become plain text, so that an accessible name
// never reads out a tag or an "&#038;".
class SpokenText : public QObject, public Singleton<SpokenText>
{
    Q_OBJECT
public:
    // The text of the markup: tags (one left open at the end too) taken out, <br> and block ends
    // as a space, character references (amp, lt, gt, quot, apos, nbsp and numeric ones) resolved,
    // white space simplified.
    Q_INVOKABLE [[nodiscard]] static QString plain(const QString &html);

    // How a store or a unit is named: its name as plain text when given, else the name of the store
    // at the location code in the combined directory once that is loaded, else "unit T12".
    Q_INVOKABLE [[nodiscard]] static QString placeName(const QString &name, const QString &code);

private:
    friend class Singleton<SpokenText>;
    SpokenText() = default;
};
