/*
 * Collects a bay in steps, converts it to and from JSON, and keeps it as one value in the store.
 * setBayFrom() resets the letter, so setLetterFrom() has to come after it. Document texts are cut
 * to length, while fromJson() rejects a stored record with an overlong field. load(), save() and
 * clearStored() each ask folder() anew, so setFolder() affects only later calls.
 */
#include "parking/ParkingRecord.h"

#include "content/ContentElement.h"
#include "foundation/Settings.h"
#include "storage/KeyValueStore.h"

#include <QJsonObject>

quint32 ParkingRecord::parseColor(const QString &text)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        t = t.mid(2);
    bool ok = false;
    const quint32 value = t.toUInt(&ok, 16);
    // 0 stands for "no colour" as well as black, and isComplete() refuses both. The prefix is
    // optional: "8200ab" reads the same as "0x8200ab".
    return ok && value <= MAX_COLOR ? value : 0;
}

namespace {

QString bounded(const QString &text)
{
    return text.left(ParkingRecord::MAX_FIELD_LENGTH);
}

} // namespace

void ParkingRecord::setColorFrom(const ContentElement &zone)
{
    color = parseColor(zone.attribute(QStringLiteral("codice")));
}

bool ParkingRecord::setBayFrom(const ContentElement &bay)
{
    number = bounded(bay.attribute(QStringLiteral("id")));
    const ContentElement parkElement = bay.child(QStringLiteral("park"));
    park = bounded(parkElement.attribute(QStringLiteral("name")));
    level = bounded(parkElement.attribute(QStringLiteral("level")));
    const bool hasLetters = !parkElement.children(QStringLiteral("sel")).isEmpty();
    letter.clear();
    // A bay without `sel` children needs no letter step, so its empty letter is final at once.
    // Otherwise any letter from an earlier choice is dropped and the record stays incomplete until
    // setLetterFrom().
    letterSet = !hasLetters;
    return hasLetters;
}

void ParkingRecord::setLetterFrom(const ContentElement &sel)
{
    // The letter keeps its case here; bayCode() raises it, so "a" and "101" give "A101".
    letter = bounded(sel.ownText().trimmed());
    letterSet = true;
}

QVariantMap ParkingRecord::toVariantMap() const
{
    // An invalid letter means not chosen yet, an empty one that the bay has none.
    return {
        {QStringLiteral("color"), color},
        {QStringLiteral("number"), number},
        {QStringLiteral("park"), park},
        {QStringLiteral("level"), level},
        {QStringLiteral("letter"), letterSet ? QVariant(letter) : QVariant()},
        {QStringLiteral("code"), bayCode()},
    };
}

QJsonValue ParkingRecord::toJson() const
{
    QJsonObject o{
        {QStringLiteral("color"), static_cast<qint64>(color)},
        {QStringLiteral("number"), number},
        {QStringLiteral("park"), park},
        {QStringLiteral("level"), level},
    };
    // The key is left out while no letter is set; fromJson() reads its absence back as letterSet
    // false, and an empty string as true.
    if (letterSet)
        o.insert(QStringLiteral("letter"), letter);
    return o;
}

ParkingRecord ParkingRecord::fromJson(const QJsonValue &value)
{
    ParkingRecord r;
    if (!value.isObject())
        return r;
    const QJsonObject o = value.toObject();
    const qint64 c = o.value(QStringLiteral("color")).toInteger(0);
    // The range is checked on 64 bits before narrowing, so a huge number gives 0 instead of
    // wrapping into a valid colour.
    r.color = c > 0 && c <= MAX_COLOR ? static_cast<quint32>(c) : 0;
    r.number = o.value(QStringLiteral("number")).toString();
    r.park = o.value(QStringLiteral("park")).toString();
    r.level = o.value(QStringLiteral("level")).toString();
    const QJsonValue l = o.value(QStringLiteral("letter"));
    r.letterSet = l.isString();
    r.letter = l.toString();
    // No bay the document can give holds a longer field: such a value was not written by us.
    for (const QString *field : {&r.number, &r.park, &r.level, &r.letter})
        if (field->size() > MAX_FIELD_LENGTH)
            return {};
    return r;
}

namespace {
// Shared by the whole process; empty means not handed in.
QString handedFolder;
}

void ParkingRecord::setFolder(const QString &folder)
{
    handedFolder = folder;
}

QString ParkingRecord::folder()
{
    return handedFolder.isEmpty() ? Settings::folders().data : handedFolder;
}

ParkingRecord ParkingRecord::load()
{
    return fromJson(KeyValueStore(folder(), STORE).value(KEY));
}

bool ParkingRecord::save() const
{
    // Writes the record as it stands; checking isComplete() is up to the caller.
    return KeyValueStore(folder(), STORE).setValue(KEY, toJson());
}

bool ParkingRecord::clearStored()
{
    // The key is overwritten with null, which is not an object, so fromJson() makes an empty
    // record of it.
    return KeyValueStore(folder(), STORE).setValue(KEY, QJsonValue::Null);
}
