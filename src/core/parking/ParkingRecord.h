#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

class ContentElement;

// The parking bay being chosen or the bay remembered, and its place in the persistent store
// "parking" under "parkingData".
struct ParkingRecord
{
    static inline const QString STORE = QStringLiteral("parking");
    static inline const QString KEY = QStringLiteral("parkingData");
    // The longest number, block, level and letter a bay has: longer ones from the bay document are
    // cut to it, and a stored record holding a longer one is not a record.
    static constexpr qsizetype MAX_FIELD_LENGTH = 12;
    // A colour is 0xRRGGBB: the document's zone codes and the stored colours are read in this range.
    static constexpr quint32 MAX_COLOR = 0xFFFFFF;

    quint32 color = 0;
    QString number;
    QString park;
    QString level;
    QString letter;
    bool letterSet = false; // the empty letter of a bay without sub-bay letters counts as set

    [[nodiscard]] bool isComplete() const { return color != 0 && !number.isEmpty() && letterSet; }

    void setColorFrom(const ContentElement &zone);     // a `colore` element
    // A `posto` element; returns true when the bay has sub-bay letters (the letter step follows).
    bool setBayFrom(const ContentElement &bay);
    void setLetterFrom(const ContentElement &letter);  // a `sel` element

    [[nodiscard]] QString bayCode() const { return letter.toUpper() + number; }
    [[nodiscard]] QVariantMap toVariantMap() const;
    [[nodiscard]] QJsonValue toJson() const;
    [[nodiscard]] static ParkingRecord fromJson(const QJsonValue &value);

    // The folder of the "parking" store, handed in by the composition root; until then (tests) the
    // configured data folder.
    static void setFolder(const QString &folder);
    [[nodiscard]] static QString folder();

    // The stored record, or an empty one.
    [[nodiscard]] static ParkingRecord load();
    bool save() const;
    static bool clearStored();

    // "0x8200ab" → 0x8200AB; anything unreadable or past MAX_COLOR ("0xff8200ab") gives 0.
    [[nodiscard]] static quint32 parseColor(const QString &text);
};
